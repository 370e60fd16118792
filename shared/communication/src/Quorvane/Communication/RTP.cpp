/*
 * Gives RTP counter ids their printable names, from one constant table per direction. Streaming an
 * id calls its conversion function, which searches the table of that id type.
 */
#include "Quorvane/Communication/RTP.h"

#include "Quorvane/Communication/IdNames.h"

namespace Quorvane {
namespace Communication {
namespace RTP {

namespace {
// These texts differ from the enumerators, in word order too: PriorExpected prints as
// "expected_prior".
constexpr IdName<InboundResultId> kInboundNames[] = {
    {InboundResultId::SSRC, "ssrc"},
    {InboundResultId::MaxSequenceNumber, "max_seq"},
    {InboundResultId::NumberOfSequenceCycles, "seq_cycles"},
    {InboundResultId::BaseSequenceNumber, "base_seq"},
    {InboundResultId::LastBadSequenceNumber, "bad_seq"},
    {InboundResultId::Probation, "probation"},
    {InboundResultId::PacketsReceived, "received"},
    {InboundResultId::PayloadBytesReceived, "payload_bytes_received"},
    {InboundResultId::BadPacketsReceived, "bad_packets_received"},
    {InboundResultId::MisorderedPacketsReceived, "misordered"},
    {InboundResultId::PriorExpected, "expected_prior"},
    {InboundResultId::PriorRecieved, "received_prior"},
    {InboundResultId::InterArrivalJitter, "inter_arrival_jitter"},
    {InboundResultId::Transit, "transit"},
    {InboundResultId::TimestampWrapArounds, "timestamp_wraparounds"},
    {InboundResultId::TimestampPrior, "timestamp_prior"},
};
// Both id types have a TimestampWrapArounds: 100 here prints under the enumerator's own name,
// while the inbound 14 prints as "timestamp_wraparounds".
constexpr IdName<OutboundResultId> kOutboundNames[] = {
    {OutboundResultId::TimestampWrapArounds, "TimestampWrapArounds"},
    {OutboundResultId::SequenceNumberWrapArounds, "SequenceNumberWrapArounds"},
    {OutboundResultId::NumberOfPacketsSent, "NumberOfPacketsSent"},
    {OutboundResultId::NumberOfOctetsSent, "NumberOfOctetsSent"},
    {OutboundResultId::NumberOfPacketsLost, "NumberOfPacketsLost"},
};
}  // namespace

std::string ConvertInboundResultId(InboundResultId id) { return NameOrNumber(kInboundNames, id, "InboundResultId"); }
// The last argument is the prefix for numbers without a row: 150 gives "OutboundResultId(150)".
std::string ConvertOutboundResultId(OutboundResultId id) {
    return NameOrNumber(kOutboundNames, id, "OutboundResultId");
}
// A scoped enumeration does not convert to an integer implicitly, so streaming an id needs these
// overloads.
std::ostream& operator<<(std::ostream& os, InboundResultId id) { return os << ConvertInboundResultId(id); }
std::ostream& operator<<(std::ostream& os, OutboundResultId id) { return os << ConvertOutboundResultId(id); }

}  // namespace RTP
}  // namespace Communication
}  // namespace Quorvane
