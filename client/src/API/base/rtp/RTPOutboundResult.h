#pragma once
// The sending counters of an RTP endpoint. Made by the session information on first request,
// which fetches them at once; a refresh fetches them again and replaces them only once the reply
// was read. A counter the server did not report raises API::PrivateExceptions::CounterUnavailable
// with its name.

#include "core/AbstractObject.h"
#include "Quorvane/Communication/RTP.h"
#include "results/CounterValues.h"

namespace API {

class RTPProtocol;
class RTPSessionInfo;

class RTPOutboundResult : public AbstractObject {
public:
    using Counters = Quorvane::Communication::RTP::OutboundResult;

    // Object name "Outbound" below the session information; fetches the counters
    // ("RTP.GetOutboundResult"), and an error of the fetch leaves the constructor.
    RTPOutboundResult(RTPSessionInfo& sessionInfo, RTPProtocol& endpoint);
    ~RTPOutboundResult() override;

    void Initialize() override;
    void Finalize() override;
    void RefreshImpl() override;

    long long TimestampWrapAroundsGet() const;
    long long SequenceNumberWrapAroundsGet() const;
    long long NumberOfPacketsSentGet() const;
    long long NumberOfOctetsSentGet() const;
    long long NumberOfPacketsLostGet() const;

    RTPSessionInfo& SessionInfoGet() const { return sessionInfo_; }
    RTPProtocol& EndpointGet() const { return endpoint_; }

private:
    RTPSessionInfo& sessionInfo_;
    RTPProtocol& endpoint_;
    CounterValues<Counters> counters_;
};

}  // namespace API
