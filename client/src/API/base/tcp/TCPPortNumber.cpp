#include "tcp/TCPPortNumber.h"

#include "Quorvane/Communication/Exception.h"
#include "session/ZephrodyneServer.h"

namespace API {

Quorvane::Communication::TCP::PortNumber try_instantiate<Quorvane::Communication::TCP::PortNumber, int>(const ZephrodyneServer& server, int port) {
    using Quorvane::Communication::TCP::PortNumber;
    if (port < PortNumber::minimum) server.HandleError(Quorvane::Communication::InvalidConfig(port));
    return PortNumber(port);
}

}  // namespace API
