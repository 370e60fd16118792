#pragma once
// The one check of the TCP port numbers that HTTP and telnet endpoints send (a listening port, a
// server's port, a local port): a ranged value (Quorvane::Communication::TCP::PortNumber, at
// least 1; the upper bound is the server's to check) made from the script's number. A number out
// of range is refused before anything is sent, as the server would refuse it: the protocol's
// InvalidConfig for the value goes through the traffic server's error table
// (ZephrodyneServer::HandleError), which raises API::PrivateExceptions::InvalidConfig (a
// ConfigError, "Invalid config: <value>") carrying the server's name.
//
//     using Quorvane::Communication::TCP::PortNumber;
//     send<Commands::SetPort>(try_instantiate<PortNumber, int>(*ServerGet(), port));

#include "Quorvane/Communication/TCP.h"

namespace API {

class ZephrodyneServer;

namespace Detail {

// Raises the InvalidConfig of `value` through the error table of `server`.
[[noreturn]] void RefuseRangedValue(const ZephrodyneServer& server, long long value);

}  // namespace Detail

// `value` as a Ranged (a Quorvane::Communication::RangedValue); outside its bounds, the error
// above.
template <class Ranged, class Value> Ranged try_instantiate(const ZephrodyneServer& server, Value value) {
    if (value < Ranged::minimum || value > Ranged::maximum) Detail::RefuseRangedValue(server, value);
    return Ranged(value);
}

}  // namespace API
