/*
 * Converts connection states and congestion-avoidance algorithms to text, from text and onto
 * streams. One table per enumeration holds the value and name pairs, and the public functions only
 * forward to it, so converter, parser and stream output can't disagree on a name. A new enumerator
 * needs its row here, or it has no text.
 */
#include "tcp/TCPEnums.h"

#include "core/EnumText.h"

namespace API {
namespace {

using State = TCPConnectionState;
using Algorithm = TCPCongestionAvoidanceAlgorithm;

const auto sStates = MakeEnumTextTable<State>(
    {{State::CLOSED, "CLOSED"},
     {State::LISTEN, "LISTEN"},
     {State::SYN_RECEIVED, "SYN_RECEIVED"},
     {State::SYN_SENT, "SYN_SENT"},
     {State::ESTABLISHED, "ESTABLISHED"},
     {State::FIN_WAIT_1, "FIN_WAIT_1"},
     {State::FIN_WAIT_2, "FIN_WAIT_2"},
     {State::CLOSING, "CLOSING"},
     {State::CLOSE_WAIT, "CLOSE_WAIT"},
     {State::LAST_ACK, "LAST_ACK"},
     {State::TIME_WAIT, "TIME_WAIT"}},
    EnumTextMatch::Exact);

// Handed to the algorithm table as its refusal handler, so a bad name raises
// InvalidCongestionAvoider instead of the general parse error that states give.
[[noreturn]] void RefuseAlgorithm(const std::string& text) { throw PrivateExceptions::InvalidCongestionAvoider(text); }

// IgnoreCase lets "NewReno" and "NEWRENO" both parse to Algorithm::NewReno.
const auto sAlgorithms = MakeEnumTextTable<Algorithm>({{Algorithm::None, "none"},
                                                       {Algorithm::NewReno, "newreno"},
                                                       {Algorithm::NewRenoWithCubic, "newreno-with-cubic"},
                                                       {Algorithm::Sack, "sack"},
                                                       {Algorithm::SackWithCubic, "sack-with-cubic"}},
                                                      EnumTextMatch::IgnoreCase, "", &RefuseAlgorithm);


}  // namespace

std::string ConvertTCPConnectionStateToString(TCPConnectionState state) { return sStates.text(state); }

TCPConnectionState ParseTCPConnectionStateFromString(const std::string& text) { return sStates.parse(text); }

std::ostream& operator<<(std::ostream& out, TCPConnectionState state) { return sStates.write(out, state); }

std::string ConvertTCPCongestionAvoidanceAlgorithmToString(TCPCongestionAvoidanceAlgorithm algorithm) {
    return sAlgorithms.text(algorithm);
}

// The text goes to the table unaltered, so a refusal quotes it as given.
TCPCongestionAvoidanceAlgorithm ParseTCPCongestionAvoidanceAlgorithmFromString(std::string text) {
    return sAlgorithms.parse(text);
}

std::ostream& operator<<(std::ostream& out, TCPCongestionAvoidanceAlgorithm algorithm) {
    return sAlgorithms.write(out, algorithm);
}

}  // namespace API
