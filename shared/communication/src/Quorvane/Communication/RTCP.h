#pragma once
// RTCP sessions: the protocol kinds and the records of the inbound results (one per remote
// source, with the reception reports that source sent) and of the outbound result.

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace Quorvane {
namespace Communication {
namespace RTCP {

// The server's own vocabularies, distinct from the RTP area's: passed through unchanged.
enum class EncryptionProtocol : std::int32_t {};
enum class AuthenticationProtocol : std::int32_t {};

// One reception report of a remote source, with its average transmission delay.
struct ReceiverDetails {
    static constexpr auto fields() {
        return std::make_tuple(&ReceiverDetails::ssrc, &ReceiverDetails::jitter, &ReceiverDetails::packetLoss,
                               &ReceiverDetails::fractionLoss, &ReceiverDetails::extendedHighestSequence,
                               &ReceiverDetails::lastSenderReport, &ReceiverDetails::delaySinceLastSenderReport,
                               &ReceiverDetails::averageTransmissionDelay);
    }

    long long ssrc = 0;
    long long jitter = 0;
    long long packetLoss = 0;
    double fractionLoss = 0.0;
    long long extendedHighestSequence = 0;
    long long lastSenderReport = 0;
    long long delaySinceLastSenderReport = 0;
    double averageTransmissionDelay = 0.0;
};

// What the endpoint knows of one remote source. A shorter record keeps zero or empty members.
struct InboundResult {
    static constexpr auto fields() {
        return std::make_tuple(&InboundResult::ssrc, &InboundResult::packetsReceived,
                               &InboundResult::remotePacketsSent, &InboundResult::remoteOctetsSent,
                               &InboundResult::lastSenderReport, &InboundResult::lastSenderReportSeconds,
                               &InboundResult::lastSenderReportMicroseconds, &InboundResult::reserved,
                               &InboundResult::remoteRtpTimeStampIncrement, &InboundResult::cname,
                               &InboundResult::name, &InboundResult::email, &InboundResult::phone,
                               &InboundResult::location, &InboundResult::tool, &InboundResult::note,
                               &InboundResult::priv, &InboundResult::receivers);
    }

    long long ssrc = 0;
    long long packetsReceived = 0;
    long long remotePacketsSent = 0;
    long long remoteOctetsSent = 0;
    long long lastSenderReport = 0;
    long long lastSenderReportSeconds = 0;
    long long lastSenderReportMicroseconds = 0;
    long long reserved = 0;  // carried, read by nothing
    double remoteRtpTimeStampIncrement = 0.0;
    std::string cname;
    std::string name;
    std::string email;
    std::string phone;
    std::string location;
    std::string tool;
    std::string note;
    std::string priv;
    std::vector<ReceiverDetails> receivers;
};

struct OutboundResult {
    static constexpr auto fields() { return std::make_tuple(&OutboundResult::packetsSent); }

    long long packetsSent = 0;
};

}  // namespace RTCP
}  // namespace Communication
}  // namespace Quorvane
