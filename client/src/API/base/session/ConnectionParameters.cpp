/*
 * Checks or converts a script's connection arguments with pure functions that open nothing
 * themselves.
 */
#include "session/ConnectionParameters.h"

#include <limits>

#include "core/Exception.h"
#include "core/MakeString.h"

namespace API {
namespace Detail {

// Returns the caller's own string by reference, so the argument must outlive the result.
const std::string& ConnectionHost(const std::string& host) {
    if (host.find('\0') != std::string::npos) {
        std::string shown;
        for (char c : host) shown += c == '\0' ? std::string("\\0") : std::string(1, c);
        throw ConfigError(MakeString() << "Invalid host " << shown);
    }
    return host;
}

unsigned short ConnectionPort(int port) { return static_cast<unsigned short>(port); }

int ConnectionTimeoutSeconds(long long timeoutNs) {
    constexpr int DefaultSeconds = 10;
    // Integer division drops the fraction: 1999999999 ns gives 1 s, and 999999999 ns gives 0,
    // which selects the default.
    const long long seconds = timeoutNs / 1000000000LL;
    if (seconds < 1) return DefaultSeconds;
    // Reachable, since the largest long long is about 9.2 billion seconds.
    if (seconds > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(seconds);
}

}  // namespace Detail
}  // namespace API
