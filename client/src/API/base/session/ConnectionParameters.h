#pragma once
// How the port and time-out that a script gives become the arguments of a connection.

namespace API {
namespace Detail {

// The TCP port; API::ConfigError for a port outside 1 to 65535 (nothing is connected then).
unsigned short ConnectionPort(int port);

// The time-out in whole seconds, truncated: less than one second (zero and negative values
// included) gives one second, more than the int range gives its maximum.
int ConnectionTimeoutSeconds(long long timeoutNs);

}  // namespace Detail
}  // namespace API
