// The one rule by which result histories take in samples.
#include <gtest/gtest.h>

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
        std::vector<Sample> history = c.held;
        EXPECT_EQ(API::MergeSample(history, c.sample, [](const Sample& s) { return s.first; }), c.outcome)
            << c.sample.first;
        EXPECT_EQ(history, c.after) << c.sample.first;
    }
}

}  // namespace
