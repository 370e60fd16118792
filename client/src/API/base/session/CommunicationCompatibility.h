#pragma once
// Whether a plain TCP connection can be opened to a host and port. ServerAdd uses it to tell a
// host that runs an older, incompatible traffic server (listening on port 9001) from a host
// where nothing usable runs. No byte is sent and no connection is left open; every network
// failure answers false.

#include <string>

namespace API {
namespace CommunicationCompatibility {

// Resolves `host` (address families configured on this machine only), connects to the first
// address and closes again. True when the connect succeeded within 10 seconds; the wait runs the
// library's wait check (Quorvane/RPC/Wait.h), whose exception leaves.
bool CheckServer(const std::string& host, int port);

// CheckServer on the port of the older server generation (9001 unless changed below).
bool CheckServer1x(const std::string& host);
// CheckServer on port 9002, the current generation.
bool CheckServer2x(const std::string& host);

// The port that CheckServer1x probes; returns the previous one. For tests, which cannot use
// the fixed port.
int SetServer1xPort(int port);

}  // namespace CommunicationCompatibility
}  // namespace API
