#pragma once
// The interfaces through which scripts read a result's counters, alike on snapshots and on the
// samples of a history: the time stamps of the reading and of its first and last frame, the
// frames and bytes counted and the smallest and largest frame size, and for readings with a
// size distribution the frames counted per size. Times are nanoseconds.

#include <functional>

namespace API {

class MetaData;

class Result {
public:
    virtual long long TimestampGet() const = 0;
    virtual long long TimestampFirstGet() const = 0;
    virtual long long TimestampLastGet() const = 0;
    virtual ~Result() = default;
};

class ResultCounters : public Result {
public:
    virtual long long PacketCountGet() const = 0;
    virtual long long ByteCountGet() const = 0;
    // Bytes, as 32-bit values: the low 32 bits of the counters the server sent.
    virtual int FramesizeMaximumGet() const = 0;
    virtual int FramesizeMinimumGet() const = 0;
};

// A reading that also counts frames per frame size. Sizes are bytes.
class ResultCountersSizeDistribution : public ResultCounters {
public:
    using ResultCounters::PacketCountGet;
    // The frames of exactly `size` bytes; 0 for a size that has no count.
    virtual long long PacketCountGet(int size) const = 0;
    // The frames below the smallest and above the largest size of the distribution.
    virtual long long PacketCountBelowMinimumGet() const = 0;
    virtual long long PacketCountAboveMaximumGet() const = 0;
};

// Registers on `object` the attributes of `result`'s counters: "PacketCount", "ByteCount",
// "Timestamp", "Timestamp.First", "Timestamp.Last", "Framesize.Minimum", "Framesize.Maximum"
// and "Interval.Duration" (read through `intervalDuration`, left out when that is empty); counts print as numbers, bytes and
// frame sizes as sizes, times as durations, and an absent counter as "(unavailable)".
void RegisterCounterAttributes(MetaData& object, const ResultCounters& result,
                               std::function<long long()> intervalDuration);

}  // namespace API
