#pragma once
// The list half of the ResultHistory interface (ResultLists), answered from one CounterHistory: a
// history class derives from SampleLists<Sample, Traits> (Traits as CounterHistory.h describes
// them), feeds `samples_` with Accept when a reply arrives, and adds only its sampling settings;
// one whose sampling settings belong to its owner names `Interface` ResultLists<Sample>.

#include <cstddef>
#include <vector>

#include "results/CounterHistory.h"
#include "results/ResultHistory.h"

namespace API {

template <class Sample, class Traits, class Interface = ResultHistory<Sample>> class SampleLists : public Interface {
public:
    using Samples = CounterHistory<Sample, Traits>;

    std::vector<Sample*> CumulativeGet() const override { return samples_.CumulativeGet(); }
    std::vector<Sample*> IntervalGet() const override { return samples_.IntervalGet(); }
    Sample* CumulativeGetByIndex(std::size_t index) const override { return samples_.CumulativeGetByIndex(index); }
    Sample* IntervalGetByIndex(std::size_t index) const override { return samples_.IntervalGetByIndex(index); }
    Sample* CumulativeGetByTime(long long timestamp) const override { return samples_.CumulativeGetByTime(timestamp); }
    Sample* IntervalGetByTime(long long timestamp) const override { return samples_.IntervalGetByTime(timestamp); }
    Sample* CumulativeLatestGet() const override { return samples_.CumulativeLatestGet(); }
    Sample* IntervalLatestGet() const override { return samples_.IntervalLatestGet(); }
    std::size_t CumulativeLengthGet() const override { return samples_.CumulativeLengthGet(); }
    std::size_t IntervalLengthGet() const override { return samples_.IntervalLengthGet(); }
    long long RefreshTimestampGet() const override { return samples_.RefreshTimestampGet(); }

    // Empties both lists (interval first); sends nothing; the refresh time stamp stays.
    void Clear() { samples_.Clear(); }

protected:
    SampleLists() = default;
    ~SampleLists() override = default;

    Samples samples_;
};

}  // namespace API
