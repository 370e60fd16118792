#pragma once
// The interfaces of results whose frames carry a tag that the server checks: the frames whose
// tag was valid and invalid, and for sequence tags the frames that arrived out of sequence.
// Valid is always computed: the frames counted minus the invalid ones (never clamped).

#include "results/ResultCounters.h"

namespace API {

class ResultValidated : public ResultCounters {
public:
    virtual long long PacketCountValidGet() const = 0;
    virtual long long PacketCountInvalidGet() const = 0;
};

class ResultOutOfSequence : public ResultValidated {
public:
    virtual long long PacketCountOutOfSequenceGet() const = 0;
};

}  // namespace API
