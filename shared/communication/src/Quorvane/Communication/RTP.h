#pragma once
// RTP sessions: the protocol kinds, the records of outbound payload blocks and received packets,
// and the ids and names of the inbound and outbound counters.

#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "Quorvane/Communication/FastMap.h"

namespace Quorvane {
namespace Communication {
namespace RTP {

// The server's own vocabularies: the client passes any value through unchanged as one 32-bit
// integer; 0 is the value before the first set.
enum class EncryptionProtocol : std::int32_t {};
enum class AuthenticationProtocol : std::int32_t {};

// One block of the outbound payload: five numbers, then the bytes.
struct PayloadBlock {
    static constexpr auto fields() {
        return std::make_tuple(&PayloadBlock::first, &PayloadBlock::second, &PayloadBlock::third,
                               &PayloadBlock::fourth, &PayloadBlock::fifth, &PayloadBlock::bytes);
    }

    int first = 0;
    int second = 0;
    int third = 0;
    int fourth = 0;
    int fifth = 0;
    std::vector<unsigned char> bytes;
};

// One received packet: eight 32-bit numbers, four 64-bit numbers, the payload bytes. A shorter
// record keeps the defaults of the members it lacks (the first number defaults to 2).
struct PacketInfo {
    static constexpr auto fields() {
        return std::make_tuple(&PacketInfo::version, &PacketInfo::padding, &PacketInfo::extension,
                               &PacketInfo::csrcCount, &PacketInfo::marker, &PacketInfo::payloadType,
                               &PacketInfo::sequenceNumber, &PacketInfo::payloadSize, &PacketInfo::timestamp,
                               &PacketInfo::ssrc, &PacketInfo::arrivalTime, &PacketInfo::transit,
                               &PacketInfo::payload);
    }

    int version = 2;
    int padding = 0;
    int extension = 0;
    int csrcCount = 0;
    int marker = 0;
    int payloadType = 0;
    int sequenceNumber = 0;
    int payloadSize = 0;
    long long timestamp = 0;
    long long ssrc = 0;
    long long arrivalTime = 0;
    long long transit = 0;
    std::vector<unsigned char> payload;
};

// The receive state that the server keeps per remote source.
enum class InboundResultId : std::int32_t {
    SSRC = 0,
    MaxSequenceNumber = 1,
    NumberOfSequenceCycles = 2,
    BaseSequenceNumber = 3,
    LastBadSequenceNumber = 4,
    Probation = 5,
    PacketsReceived = 6,
    PayloadBytesReceived = 7,
    BadPacketsReceived = 8,
    MisorderedPacketsReceived = 9,
    PriorExpected = 10,
    PriorRecieved = 11,
    InterArrivalJitter = 12,
    Transit = 13,
    TimestampWrapArounds = 14,
    TimestampPrior = 15,
};

// The counters of the endpoint's sending.
enum class OutboundResultId : std::int32_t {
    TimestampWrapArounds = 100,
    SequenceNumberWrapArounds = 110,
    NumberOfPacketsSent = 120,
    NumberOfOctetsSent = 130,
    NumberOfPacketsLost = 140,
};

// The counter's name ("max_seq", "NumberOfPacketsSent"); "InboundResultId(n)" or
// "OutboundResultId(n)" for a number outside the table.
std::string ConvertInboundResultId(InboundResultId id);
std::string ConvertOutboundResultId(OutboundResultId id);
std::ostream& operator<<(std::ostream& os, InboundResultId id);
std::ostream& operator<<(std::ostream& os, OutboundResultId id);

using InboundResult = FastMap<InboundResultId, long long>;
using OutboundResult = FastMap<OutboundResultId, long long>;

}  // namespace RTP
}  // namespace Communication
}  // namespace Quorvane
