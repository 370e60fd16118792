#pragma once
// The one rule by which every result history takes in a sample that the server sent. The
// history is ordered by time stamp, oldest first:
// - a sample whose time stamp is held already replaces the held sample;
// - a sample older than the newest held one, with a time stamp not held, is dropped;
// - a sample newer than every held one is appended.
//
//     API::MergeSample(samples, reading, [](const Reading& r) { return r.timestamp; });

#include <algorithm>
#include <utility>
#include <vector>

namespace API {

enum class SampleMerge { Updated, Dropped, Appended };

// `update(held, sample)` takes a sample into the held one of the same time stamp; histories
// whose samples keep their identity pass one that updates in place.
template <class Sample, class TimestampOf, class Update>
SampleMerge MergeSample(std::vector<Sample>& samples, Sample sample, TimestampOf timestampOf, Update update) {
    const long long timestamp = timestampOf(sample);
    if (samples.empty() || timestampOf(samples.back()) < timestamp) {
        samples.push_back(std::move(sample));
        return SampleMerge::Appended;
    }
    const auto held = std::lower_bound(samples.begin(), samples.end(), timestamp,
                                       [&](const Sample& s, long long t) { return timestampOf(s) < t; });
    if (held != samples.end() && timestampOf(*held) == timestamp) {
        update(*held, std::move(sample));
        return SampleMerge::Updated;
    }
    return SampleMerge::Dropped;
}

template <class Sample, class TimestampOf>
SampleMerge MergeSample(std::vector<Sample>& samples, Sample sample, TimestampOf timestampOf) {
    return MergeSample(samples, std::move(sample), timestampOf, [](Sample& held, Sample&& s) { held = std::move(s); });
}

}  // namespace API
