#pragma once
// What every transmit stream offers, on a traffic port or elsewhere: its frame count, its gap
// between frames and its wait before the first frame (the last values the server accepted,
// nanoseconds for the times), and its counters.

namespace API {

class StreamResultHistory;
class StreamResultSnapshot;

class AbstractStream {
public:
    virtual long long NumberOfFramesGet() const = 0;
    // -1: send until stopped.
    virtual void NumberOfFramesSet(long long count) = 0;
    virtual long long InterFrameGapGet() const = 0;
    virtual void InterFrameGapSet(long long gap) = 0;
    virtual long long InitialTimeToWaitGet() const = 0;
    virtual void InitialTimeToWaitSet(long long wait) = 0;
    // Resets the server's counters, then clears the result objects made so far.
    virtual void ResultClear() = 0;
    // Made (and refreshed once) on first use, then the same object.
    virtual StreamResultSnapshot* ResultGet() = 0;
    virtual StreamResultHistory* ResultHistoryGet() = 0;
    virtual ~AbstractStream() = default;
};

}  // namespace API
