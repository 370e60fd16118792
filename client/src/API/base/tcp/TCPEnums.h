#pragma once
// The TCP vocabulary of the HTTP endpoints and their results: the state of a connection and the
// congestion-avoidance algorithm, each with its text converter, parser and stream output, and
// the one mapping of a state as servers report it.
//
// Texts: a state is its upper-case name ("ESTABLISHED") and parses only from exactly that name;
// an algorithm is its lower-case wire name ("newreno") and parses ignoring letter case. A value
// without a text raises API::InvalidEnumException of its enumeration.

#include <ostream>
#include <string>

namespace API {

// Numbered as on the wire, from 1.
enum class TCPConnectionState : int {
    CLOSED = 1,
    LISTEN = 2,
    SYN_RECEIVED = 3,
    SYN_SENT = 4,
    ESTABLISHED = 5,
    FIN_WAIT_1 = 6,
    FIN_WAIT_2 = 7,
    CLOSING = 8,
    CLOSE_WAIT = 9,
    LAST_ACK = 10,
    TIME_WAIT = 11,
};

enum class TCPCongestionAvoidanceAlgorithm : int { None = 0, NewReno = 1, NewRenoWithCubic = 2, Sack = 3, SackWithCubic = 4 };

std::string ConvertTCPConnectionStateToString(TCPConnectionState state);
// Exactly one of the eleven names, letter case included; PrivateExceptions::ParseEnumException
// with the text as info otherwise.
TCPConnectionState ParseTCPConnectionStateFromString(const std::string& text);
std::ostream& operator<<(std::ostream& out, TCPConnectionState state);

// "none", "newreno", "newreno-with-cubic", "sack", "sack-with-cubic".
std::string ConvertTCPCongestionAvoidanceAlgorithmToString(TCPCongestionAvoidanceAlgorithm algorithm);
// Ignores letter case; PrivateExceptions::InvalidCongestionAvoider with the text as given
// otherwise.
TCPCongestionAvoidanceAlgorithm ParseTCPCongestionAvoidanceAlgorithmFromString(std::string text);
std::ostream& operator<<(std::ostream& out, TCPCongestionAvoidanceAlgorithm algorithm);

}  // namespace API
