// The counters of an out-of-sequence analyser as of its last refresh, owned by the analyser.

%{
#include "trigger/OutOfSequenceResultSnapshot.h"
%}

namespace API {

class OutOfSequenceResultSnapshot : public AbstractRefreshableResult {
public:
    int64_t TimestampGet() const;
    int64_t TimestampFirstGet() const;
    int64_t TimestampLastGet() const;
    int64_t PacketCountGet() const;
    int64_t ByteCountGet() const;
    int FramesizeMaximumGet() const;
    int FramesizeMinimumGet() const;
    int64_t PacketCountOutOfSequenceGet() const;
    int64_t PacketCountValidGet() const;
    int64_t PacketCountInvalidGet() const;
    int64_t PacketCountMissingGet() const;
    int64_t BiggestSequenceNumberGapGet() const;
    int64_t IntervalDurationGet() const;
    int64_t RefreshTimestampGet() const;
};

}  // namespace API
