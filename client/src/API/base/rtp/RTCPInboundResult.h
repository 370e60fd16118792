#pragma once
// What an RTCP endpoint knows of one remote source: its counters, its last sender report, its
// source description texts and the reception reports it sent (one child each). A copy of one
// record of the server's reply, never changed after it was made.

#include <string>
#include <vector>

#include "core/ChildObjects.h"
#include "Quorvane/Communication/RTCP.h"
#include "rtp/RecordObject.h"

namespace API {

class RTCPInboundReceiverDetails;
class RTCPSessionInfo;

class RTCPInboundResult : public RecordObject<Quorvane::Communication::RTCP::InboundResult> {
public:

    // Object name "InboundResult" below the session information; makes one receiver details child
    // per reception report of the record, in order.
    RTCPInboundResult(RTCPSessionInfo& sessionInfo, const Quorvane::Communication::RTCP::InboundResult& record);
    ~RTCPInboundResult() override;

    void RegisterAttributes() override;
    // Releases the receiver details.
    void Finalize() override;

    long long SSRCGet() const;
    long long PacketsReceivedGet() const;
    long long RemotePacketsSentGet() const;
    // Bytes; the "RemoteOctetsSent" attribute prints it as a byte count.
    long long RemoteOctetsSentGet() const;
    long long LastSenderReportGet() const;
    long long LastSenderReportTimevalSecGet() const;
    long long LastSenderReportTimevalUsecGet() const;
    double RemoteRtpTimeStampIncrementGet() const;
    std::string RemoteCNameGet() const;
    std::string RemoteNameGet() const;
    std::string RemoteEmailGet() const;
    std::string RemotePhoneGet() const;
    std::string RemoteLocationGet() const;
    std::string RemoteToolGet() const;
    std::string RemoteNoteGet() const;
    std::string RemotePrivGet() const;
    std::vector<RTCPInboundReceiverDetails*> ReceiverDetailsGet() const;

    RTCPSessionInfo& SessionInfoGet() const { return sessionInfo_; }

private:
    RTCPSessionInfo& sessionInfo_;
    ChildObjects<RTCPInboundReceiverDetails> receivers_;
};

}  // namespace API
