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

#include "core/PrivateExceptions.h"

namespace API {

// A sample without a time stamp cannot be placed, and the reply that brings one is refused
// whole: raises PrivateExceptions::CounterUnavailable for the time stamp counter `id` when a
// sample of either list lacks it (`countersOf(sample)` is the map that must hold it). A batched
// refresh runs it on every record of a reply before any history takes one.
template <class Sample, class Id, class CountersOf>
void RequireTimestamps(const std::vector<Sample>& interval, const std::vector<Sample>& cumulative, Id id,
                       CountersOf countersOf) {
    for (const std::vector<Sample>* list : {&interval, &cumulative})
        for (const Sample& sample : *list)
            if (!countersOf(sample).contains(id)) throw PrivateExceptions::CounterUnavailable(id);
}

// As above, for samples that are counter maps themselves.
template <class Counters, class Id>
void RequireTimestamps(const std::vector<Counters>& interval, const std::vector<Counters>& cumulative, Id id) {
    RequireTimestamps(interval, cumulative, id, [](const Counters& counters) -> const Counters& { return counters; });
}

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
