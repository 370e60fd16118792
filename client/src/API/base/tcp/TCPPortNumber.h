#pragma once
// The one check of the TCP port numbers that HTTP and telnet endpoints send (a listening port, a
// server's port, a local port): the value must be at least 1, the upper bound is the server's to
// check. A smaller value is refused before anything is sent, as the server would refuse it: the
// protocol's InvalidConfig for the value goes through the traffic server's error table
// (ZephrodyneServer::HandleError), which raises API::PrivateExceptions::InvalidConfig (a
// ConfigError, "Invalid config: <value>") carrying the server's name.
//
//     send<Commands::SetPort>(try_instantiate<Quorvane::Communication::TCP::PortNumber, int>(*ServerGet(), port));

#include "Quorvane/Communication/TCP.h"

namespace API {

class ZephrodyneServer;

Quorvane::Communication::TCP::PortNumber try_instantiate<Quorvane::Communication::TCP::PortNumber, int>(const ZephrodyneServer& server, int port);

}  // namespace API
