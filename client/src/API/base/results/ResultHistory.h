#pragma once
// The interface of a result history over its sample class T: two lists of samples kept on the
// client, cumulative and interval, each oldest first (ResultLists), and the server's sampling
// settings (ResultHistory; a history whose settings belong to its owner has only the lists).
// Indexes count from 0 at the oldest sample; an index past the end, a time stamp that matches
// no sample and a latest-sample request on an empty list raise API::PrivateExceptions::OutOfRange.

#include <cstddef>
#include <vector>

namespace API {

template <class T> class ResultLists {
public:
    virtual ~ResultLists() = default;

    virtual std::vector<T*> CumulativeGet() const = 0;
    virtual std::vector<T*> IntervalGet() const = 0;
    virtual T* CumulativeGetByIndex(std::size_t index) const = 0;
    virtual T* IntervalGetByIndex(std::size_t index) const = 0;
    virtual T* CumulativeGetByTime(long long timestamp) const = 0;
    virtual T* IntervalGetByTime(long long timestamp) const = 0;
    virtual T* CumulativeLatestGet() const = 0;
    // The newest closed interval: the last interval sample is the server's running one.
    virtual T* IntervalLatestGet() const = 0;
    virtual std::size_t CumulativeLengthGet() const = 0;
    virtual std::size_t IntervalLengthGet() const = 0;
    // The server's time of the last reply taken.
    virtual long long RefreshTimestampGet() const = 0;
};

template <class T> class ResultHistory : public ResultLists<T> {
public:
    // Nanoseconds; may ask the server (each history states whether it keeps the answer).
    virtual long long SamplingIntervalDurationGet() const = 0;
    virtual void SamplingIntervalDurationSet(long long duration) = 0;
    // Samples that the server keeps; may ask the server.
    virtual long long SamplingBufferLengthGet() const = 0;
    virtual void SamplingBufferLengthSet(long long length) = 0;
};

}  // namespace API
