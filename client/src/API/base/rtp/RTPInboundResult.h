#pragma once
// What the server reports of one remote source of an RTP endpoint: a copy of one counter map,
// never changed after it was made. A counter the server did not report raises
// API::PrivateExceptions::CounterUnavailable with its name ("max_seq"); an id reported twice
// reads as its first occurrence. The 32-bit getters take the low 32 bits of the 64-bit value.

#include "Quorvane/Communication/RTP.h"
#include "rtp/RecordObject.h"

namespace API {

class RTPInboundResult : public RTPResultView<Quorvane::Communication::RTP::InboundResult> {
public:
    using Counters = Quorvane::Communication::RTP::InboundResult;

    // Object name "Inbound" below the session information.
    RTPInboundResult(RTPSessionInfo& sessionInfo, RTPProtocol& endpoint, Counters counters);

    // One attribute per counter but the payload bytes.
    void RegisterAttributes() override;

    long long SSRCGet() const;
    int MaxSequenceNumberGet() const;
    long long NumberOfSequenceCyclesGet() const;
    int BaseSequenceNumberGet() const;
    int LastBadSequenceNumberGet() const;
    int ProbationGet() const;
    int PacketsReceivedGet() const;
    long long PayloadBytesReceivedGet() const;
    long long BadPacketsReceivedGet() const;
    long long MisorderedPacketsReceivedGet() const;
    int PriorExpectedGet() const;
    int PriorRecievedGet() const;
    // In seconds: the server's nanoseconds divided by 10^9.
    double InterArrivalJitterGet() const;
    long long TransitGet() const;
    long long TimestampWrapAroundsGet() const;
    long long TimestampPriorGet() const;
};

}  // namespace API
