// The one rule by which result histories take in samples.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "results/MergeSample.h"

namespace {

using Sample = std::pair<long long, std::string>;  // time stamp, value

TEST(MergeSample, HeldTimestampsUpdateOlderOnesAreDroppedNewerOnesAppended) {
    struct Case {
        std::vector<Sample> held;
        Sample sample;
        API::SampleMerge outcome;
        std::vector<Sample> after;
    };
    // Time stamps rise from old to new, with gaps that let a sample fall between two held ones.
    // For example, 25 matches none and is older than 30, so it is dropped and not inserted, while
    // 10 is found and updated although it is the oldest.
    const std::vector<Sample> three = {{10, "a"}, {20, "b"}, {30, "c"}};
    const std::vector<Case> cases = {
        {{}, {5, "x"}, API::SampleMerge::Appended, {{5, "x"}}},
        {three, {40, "x"}, API::SampleMerge::Appended, {{10, "a"}, {20, "b"}, {30, "c"}, {40, "x"}}},
        {three, {30, "x"}, API::SampleMerge::Updated, {{10, "a"}, {20, "b"}, {30, "x"}}},
        {three, {10, "x"}, API::SampleMerge::Updated, {{10, "x"}, {20, "b"}, {30, "c"}}},
        {three, {25, "x"}, API::SampleMerge::Dropped, three},
        {three, {1, "x"}, API::SampleMerge::Dropped, three},
    };
    for (const Case& c : cases) {
        // A copy, because the merge changes the vector it is given.
        std::vector<Sample> history = c.held;
        EXPECT_EQ(API::MergeSample(history, c.sample, [](const Sample& s) { return s.first; }), c.outcome)
            << c.sample.first;
        // Compared for dropped samples too, which must leave the history as it was.
        EXPECT_EQ(history, c.after) << c.sample.first;
    }
}

// Held samples without a time stamp are passed over: they are no sample's place, and a newer
// sample goes after them.
TEST(MergeSample, APlaceAmongSamplesWithoutATimeStampPassesThemOver) {
    using Held = std::vector<std::optional<long long>>;
    struct Case {
        Held held;
        long long t;
        API::SampleMerge outcome;
        // For an appended sample this is the size, for an updated one the match, and for a dropped
        // one the next newer held sample. In mixed, 20 gives 2, since index 1 has no time stamp
        // and 30 is the first newer one.
        std::size_t index;
        // True when a dropped sample is older than every held time stamp: 5 before 10, even with
        // an unstamped sample in front.
        bool first;
    };
    const Held mixed = {10, std::nullopt, 30};
    const std::vector<Case> cases = {
        {mixed, 40, API::SampleMerge::Appended, 3, false},
        {mixed, 30, API::SampleMerge::Updated, 2, false},
        {mixed, 10, API::SampleMerge::Updated, 0, false},
        {mixed, 20, API::SampleMerge::Dropped, 2, false},
        {mixed, 5, API::SampleMerge::Dropped, 0, true},
        {{std::nullopt}, 5, API::SampleMerge::Appended, 1, false},
        {{std::nullopt, 10}, 5, API::SampleMerge::Dropped, 1, true},
    };
    for (const Case& c : cases) {
        // Only a size and a way to read time stamps are passed, so the place is worked out without
        // changing the samples.
        const API::SamplePlace place =
            API::PlaceSample(c.held.size(), c.t, [&](std::size_t i) { return c.held[i]; });
        EXPECT_EQ(place.outcome, c.outcome) << c.t;
        EXPECT_EQ(place.index, c.index) << c.t;
        EXPECT_EQ(place.first, c.first) << c.t;
    }
}

}  // namespace
