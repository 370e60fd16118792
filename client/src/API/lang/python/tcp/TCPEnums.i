// The TCP vocabulary: connection states and congestion-avoidance algorithms, their constants and
// their text converters and parsers.

%{
#include "tcp/TCPEnums.h"
%}

namespace API {

// Declared scoped for the binding, so that their constants carry the enumeration's name; the
// algorithm "none" is TCPCongestionAvoidanceAlgorithm__None.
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
    TIME_WAIT = 11
};

%rename(_None) TCPCongestionAvoidanceAlgorithm::None;
enum class TCPCongestionAvoidanceAlgorithm : int { None = 0, NewReno = 1, NewRenoWithCubic = 2, Sack = 3, SackWithCubic = 4 };

std::string ConvertTCPConnectionStateToString(TCPConnectionState state);
TCPConnectionState ParseTCPConnectionStateFromString(const std::string& text);
std::string ConvertTCPCongestionAvoidanceAlgorithmToString(TCPCongestionAvoidanceAlgorithm algorithm);
TCPCongestionAvoidanceAlgorithm ParseTCPCongestionAvoidanceAlgorithmFromString(std::string text);

}  // namespace API
