#pragma once
// Values of the HTTP endpoints as they travel: the status and the kind of a request, how a
// client starts its request, the status of an HTTP server, and the keys of the reply to a
// request URI. The numbers are the wire values; the API has enumerations of its own for them.

#include <cstdint>

namespace Quorvane {
namespace Communication {
namespace HTTP {

enum class RequestStatus : std::int32_t {
    Configuration = 100,
    Scheduled = 110,
    Connecting = 120,
    Running = 130,
    Finished = 140,
    Stopped = 150,
    Error = 160,
};

// Whether the request value is a size in bytes or a duration in nanoseconds.
enum class RequestType : std::int32_t { Size = 1, Duration = 2 };

enum class RequestStartType : std::int32_t { Direct = 1, Scheduled = 2 };

namespace Server {
// Any other number is a status the client does not know.
enum class Status : std::int32_t { Running = 100, Stopped = 110, Error = 900 };
}  // namespace Server

namespace Client {
// The keys of the map that a client's request URI is split into: the server's address, its TCP
// port as decimal text, and the page.
enum class UriInfoId : std::int32_t { RemoteAddress = 10, RemotePort = 20, Page = 30 };
}  // namespace Client

}  // namespace HTTP
}  // namespace Communication
}  // namespace Quorvane
