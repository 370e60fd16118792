#pragma once
// TCP values shared by the HTTP endpoints, the tunnel and the telnet client: the state of a
// connection in the TCP state machine as servers report it, and the port numbers that commands
// take.

#include <cstdint>

#include "Quorvane/Communication/RangedValue.h"

namespace Quorvane {
namespace Communication {
namespace TCP {

// A connection's state; the numbers are the wire values (there is no 0).
enum class ConnectionState : std::int32_t {
    Closed = 1,
    Listen = 2,
    SynReceived = 3,
    SynSent = 4,
    Established = 5,
    FinWait1 = 6,
    FinWait2 = 7,
    Closing = 8,
    CloseWait = 9,
    LastAck = 10,
    TimeWait = 11,
};

// A TCP port number as commands take it: at least 1 (the upper bound is the server's to check).
using PortNumber = RangedValue<int, 1, 2147483647>;

}  // namespace TCP
}  // namespace Communication
}  // namespace Quorvane
