#pragma once
// The sending counters of an RTP endpoint. Made by the session information on first request,
// which fetches them at once; a refresh fetches them again and replaces them only once the reply
// was read. A counter the server did not report raises API::PrivateExceptions::CounterUnavailable
// with its name.

#include "Quorvane/Communication/RTP.h"
#include "rtp/RecordObject.h"

namespace API {

class RTPOutboundResult : public RTPResultView<Quorvane::Communication::RTP::OutboundResult> {
public:

    // Object name "Outbound" below the session information; fetches the counters
    // ("RTP.GetOutboundResult"), and an error of the fetch leaves the constructor.
    RTPOutboundResult(RTPSessionInfo& sessionInfo, RTPProtocol& endpoint);

    void RegisterAttributes() override;
    void RefreshImpl() override;

    long long TimestampWrapAroundsGet() const;
    long long SequenceNumberWrapAroundsGet() const;
    long long NumberOfPacketsSentGet() const;
    long long NumberOfOctetsSentGet() const;
    long long NumberOfPacketsLostGet() const;
};

}  // namespace API
