#pragma once
// Connecting a client's socket, on the caller's thread before its I/O loop runs elsewhere, and the
// options that a connected socket takes.

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <string>

namespace Quorvane {
namespace RPC {
namespace MessageProtocol {

// Resolves `host` and connects `socket` to the first address of it that accepts within
// `timeout`, running `io` on this thread meanwhile; the wait wakes every WaitSlice for the wait
// check (Wait.h). False, with the socket closed, when no address accepted in time. Raises the
// resolver's error when the host cannot be resolved; what the wait check raises leaves, with
// the socket closed.
bool ConnectSocket(boost::asio::io_context& io, boost::asio::ip::tcp::socket& socket, const std::string& host,
                   unsigned short port, boost::posix_time::time_duration timeout);

// No delay for small messages, and keep-alive: after `idle` seconds of silence a probe every
// `interval` seconds; lost after `count` unanswered probes, or once a request has gone
// unacknowledged for as long. A setting that the system refuses is logged; the connection goes
// on without it.
void ConfigureSocket(boost::asio::ip::tcp::socket& socket, int idle, int interval, int count);

}  // namespace MessageProtocol
}  // namespace RPC
}  // namespace Quorvane
