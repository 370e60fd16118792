#pragma once
// The run states of the HTTP multi-client and multi-server.
//
// - HTTPMultiClientStatus: what the server reports (wire 100 to 140, see HTTPMultiClientStatusFromWire),
//   with its text converter and stream output; there is no parser.
// - HTTPMultiServerStatus: which of Start and Stop last succeeded on this side; the server is
//   never asked. Printed "Stopped", "Started", or "(Invalid: <n>)".

#include <ostream>
#include <string>

namespace API {

enum class HTTPMultiClientStatus : int { Configuration = 0, Scheduled = 1, Running = 2, Finished = 3, Stopped = 4 };

enum class HTTPMultiServerStatus : int { Stopped = 0, Started = 1 };

// "Configuration", "Scheduled", "Running", "Finished", "Stopped"; InvalidEnumException otherwise.
std::string ConvertHTTPMultiClientStatusToString(HTTPMultiClientStatus status);
std::ostream& operator<<(std::ostream& out, HTTPMultiClientStatus status);

// Wire 100, 110, 120, 130 and 140 give Configuration to Stopped; any other number raises
// API::InvalidEnumException<Quorvane::Communication::HTTP::MultiClient::Status> naming it.
HTTPMultiClientStatus HTTPMultiClientStatusFromWire(long long number);

std::ostream& operator<<(std::ostream& out, HTTPMultiServerStatus status);

}  // namespace API
