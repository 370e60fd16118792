#pragma once
// How the host, port and time-out that a script gives become the arguments of a connection.

#include <string>

namespace API {
namespace Detail {

// The host text as given; API::ConfigError for one with a NUL byte, which the resolver would
// read only up to the NUL (nothing is connected then; each NUL shows as \0 in the error).
const std::string& ConnectionHost(const std::string& host);

// The TCP port; API::ConfigError for a port outside 1 to 65535 (nothing is connected then).
unsigned short ConnectionPort(int port);

// The time-out in whole seconds, truncated: less than one second (zero and negative values
// included) gives one second, more than the int range gives its maximum.
int ConnectionTimeoutSeconds(long long timeoutNs);

}  // namespace Detail
}  // namespace API
