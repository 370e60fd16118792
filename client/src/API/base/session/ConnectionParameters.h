#pragma once
// How the host, port and time-out that a script gives become the arguments of a connection.

#include <string>

namespace API {
namespace Detail {

// The host text as given; API::ConfigError for one with a NUL byte, which the resolver would
// read only up to the NUL (nothing is connected then; each NUL shows as \0 in the error).
const std::string& ConnectionHost(const std::string& host);

// The TCP port: the number modulo 65536 (its low 16 bits), so 9002 + 65536 connects to 9002 and
// 0 to port 0, which no server listens on.
unsigned short ConnectionPort(int port);

// The time-out in whole seconds, truncated: less than one second (zero and negative values
// included) gives the connection's default of 10 s; more than the int range gives its maximum.
int ConnectionTimeoutSeconds(long long timeoutNs);

}  // namespace Detail
}  // namespace API
