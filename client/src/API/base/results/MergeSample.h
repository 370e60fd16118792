#pragma once
// The one rule by which every result history takes in a sample that the server sent. The
// history is ordered by time stamp, oldest first:
// - a sample whose time stamp is held already replaces the held sample;
// - a sample older than the newest held one, with a time stamp not held, is dropped;
// - a sample newer than every held one is appended.
//
//     API::MergeSample(samples, reading, [](const Reading& r) { return r.timestamp; });
//
// PlaceSample gives the same answer without a list of samples, from the time stamps alone: a
// history decides where each sample of a reply goes before it changes anything.

#include <cstddef>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace API {

enum class SampleMerge { Updated, Dropped, Appended };

// Where a sample goes: for Updated the held sample that it updates; for Dropped the oldest held
// sample newer than it (the one it would have stood before; `first` when no held sample with a
// time stamp is older); for Appended the end of the list.
struct SamplePlace {
    SampleMerge outcome;
    std::size_t index;
    bool first;
};

// The place of a sample of time stamp `t` in a list of `size` held samples whose time stamps
// `timeAt(i)` gives, oldest first. When `timeAt` answers a std::optional, a held sample without
// a time stamp (nullopt) is passed over: it is no sample's place, and a sample newer than every
// held time stamp is appended after it. Otherwise every held sample has one, and only the newest
// and a binary search are read.
template <class TimeAt> SamplePlace PlaceSample(std::size_t size, long long t, TimeAt timeAt) {
    using Time = std::decay_t<decltype(timeAt(std::size_t()))>;
    if constexpr (std::is_same_v<Time, std::optional<long long>>) {
        std::size_t newer = size;  // the oldest held sample passed that is newer than t
        for (std::size_t i = size; i-- > 0;) {
            const std::optional<long long> held = timeAt(i);
            if (!held) continue;
            if (*held == t) return {SampleMerge::Updated, i, false};
            if (*held < t) return newer == size ? SamplePlace{SampleMerge::Appended, size, false}
                                                : SamplePlace{SampleMerge::Dropped, newer, false};
            newer = i;
        }
        return newer == size ? SamplePlace{SampleMerge::Appended, size, false}
                             : SamplePlace{SampleMerge::Dropped, newer, true};
    } else {
        if (size == 0 || timeAt(size - 1) < t) return {SampleMerge::Appended, size, false};
        // The first held sample not older than t; the newest is not, so there is one.
        std::size_t low = 0, high = size - 1;
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if (timeAt(middle) < t)
                low = middle + 1;
            else
                high = middle;
        }
        if (timeAt(low) == t) return {SampleMerge::Updated, low, false};
        return {SampleMerge::Dropped, low, low == 0};
    }
}

// `update(held, sample)` takes a sample into the held one of the same time stamp; histories
// whose samples keep their identity pass one that updates in place.
template <class Sample, class TimestampOf, class Update>
SampleMerge MergeSample(std::vector<Sample>& samples, Sample sample, TimestampOf timestampOf, Update update) {
    const SamplePlace place =
        PlaceSample(samples.size(), timestampOf(sample), [&](std::size_t i) { return timestampOf(samples[i]); });
    if (place.outcome == SampleMerge::Appended) samples.push_back(std::move(sample));
    if (place.outcome == SampleMerge::Updated) update(samples[place.index], std::move(sample));
    return place.outcome;
}

template <class Sample, class TimestampOf>
SampleMerge MergeSample(std::vector<Sample>& samples, Sample sample, TimestampOf timestampOf) {
    return MergeSample(samples, std::move(sample), timestampOf, [](Sample& held, Sample&& s) { held = std::move(s); });
}

}  // namespace API
