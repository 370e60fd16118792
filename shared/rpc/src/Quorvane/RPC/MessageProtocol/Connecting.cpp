/*
 * Brings a client's socket up. ConnectSocket() starts a timer and a connect on the same io_context
 * and runs that context on the calling thread until the connect's handler reports or the context
 * stops; the timer ends a slow connect by closing the socket under it. ConfigureSocket() needs the
 * open socket that this leaves, as it works on the descriptor. The process-wide keep-alive
 * settings live here too, copied in and out whole under their own mutex.
 */
#include "Quorvane/RPC/MessageProtocol/Connecting.h"

#include <mutex>

#include <boost/asio/connect.hpp>
#include <boost/asio/deadline_timer.hpp>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>

#include "Quorvane/Logging/Logging.h"
#include "Quorvane/RPC/MessageProtocol/MessageClient.h"
#include "Quorvane/RPC/Wait.h"

namespace Quorvane {
namespace RPC {
namespace MessageProtocol {

namespace {

std::mutex sKeepAliveMutex;
MessageClient::KeepAlive sKeepAlive;

boost::asio::ip::tcp::resolver::results_type Resolve(boost::asio::io_context& io, const std::string& host,
                                                      unsigned short port) {
    boost::asio::ip::tcp::resolver resolver(io);
    boost::system::error_code resolveError;
    auto endpoints = resolver.resolve(host, std::to_string(port), boost::asio::ip::tcp::resolver::address_configured,
                                      resolveError);
    // Any failure is retried without the flag, so an unknown host is looked up twice and the
    // second lookup's error is the one raised.
    if (!resolveError) return endpoints;
    // A machine whose only interface is the loopback one configures no address family in the
    // resolver's sense; loopback and literal addresses must still resolve there.
    return resolver.resolve(host, std::to_string(port));
}

// What the connect's handlers share with its wait; the handlers may run after the wait is over.
struct Attempt {
    explicit Attempt(boost::asio::io_context& io) : timer(io) {}
    boost::asio::deadline_timer timer;
    // Cleared by `end` before it cancels the timer: an expiry already queued can no longer be
    // cancelled and arrives without an error, and this flag keeps it from closing a connected
    // socket.
    bool connecting = true;
    bool done = false;
    boost::system::error_code ec = boost::asio::error::would_block;
};

}  // namespace

MessageClient::KeepAlive MessageClient::keepAlive() {
    const std::lock_guard<std::mutex> lock(sKeepAliveMutex);
    return sKeepAlive;
}

void MessageClient::setKeepAlive(KeepAlive settings) {
    const std::lock_guard<std::mutex> lock(sKeepAliveMutex);
    sKeepAlive = settings;
}

bool ConnectSocket(boost::asio::io_context& io, boost::asio::ip::tcp::socket& socket, const std::string& host,
                   unsigned short port, boost::posix_time::time_duration timeout) {
    // The lookup blocks this thread before the timer is started, so its time does not count
    // towards `timeout`.
    const auto endpoints = Resolve(io, host, port);
    // Shared with both handlers, because a cancelled one still runs on a later turn of `io`, after
    // this function has returned.
    auto attempt = std::make_shared<Attempt>(io);
    attempt->timer.expires_from_now(timeout);
    attempt->timer.async_wait([attempt, &socket](const boost::system::error_code& ec) {
        if (!ec) {
            if (!attempt->connecting) return;  // the connect completed just before
            QUORVANE_LOG(Logging::INFO) << "Connection timeout detected. Closing the socket!";
            boost::system::error_code ignored;
            // Closing makes the pending connect complete with an error, which sets `done` and ends
            // the loop below. The one timer thus covers all the addresses together, not each in
            // turn.
            socket.close(ignored);
        } else if (ec != boost::asio::error::operation_aborted) {
            QUORVANE_LOG(Logging::ERROR) << "Unexpected error_code in connection timeout handler: " << ec.message();
        }
    });
    boost::asio::async_connect(socket, endpoints,
                               [attempt](const boost::system::error_code& ec, const boost::asio::ip::tcp::endpoint&) {
                                   attempt->ec = ec;
                                   attempt->done = true;
                               });
    const auto end = [&](bool keep) {
        attempt->connecting = false;
        boost::system::error_code ignored;
        attempt->timer.cancel(ignored);
        if (!keep) socket.close(ignored);
        return keep;
    };
    try {
        while (!attempt->done) {
            // Returns 0 when the slice passed with no handler run, or at once when `io` is
            // stopped. The wait check therefore runs only after a quiet slice, and without the
            // test for a stopped `io` the loop would spin.
            if (io.run_one_for(std::chrono::duration_cast<std::chrono::steady_clock::duration>(WaitSlice)) != 0) {
                continue;
            }
            if (io.stopped()) break;
            RunWaitCheck();
        }
    } catch (...) {
        end(false);
        throw;
    }
    // The socket is tested as well as the error: the timer's handler may have closed it just
    // before a successful connect's handler ran.
    if (!attempt->done || attempt->ec || !socket.is_open()) return end(false);
    QUORVANE_LOG(Logging::TRACE) << "Timer: Connection succeeded. Canceling the timer.";
    return end(true);
}

void ConfigureSocket(boost::asio::ip::tcp::socket& socket, int idle, int interval, int count) {
    boost::system::error_code ignored;
    socket.set_option(boost::asio::ip::tcp::no_delay(true), ignored);
    const int on = 1;
    // In milliseconds, where the keep-alive options take seconds: an idle time of 60, an interval
    // of 10 and 3 probes give 90 seconds, so 90000.
    const unsigned int userTimeout = static_cast<unsigned int>(idle + interval * count) * 1000u;
    const struct {
        int level, name;
        const void* value;
        socklen_t size;
        const char* text;
    } options[] = {
        {SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on, "SO_KEEPALIVE"},
        {IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle, "TCP_KEEPIDLE"},
        {IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval, "TCP_KEEPINTVL"},
        {IPPROTO_TCP, TCP_KEEPCNT, &count, sizeof count, "TCP_KEEPCNT"},
        {IPPROTO_TCP, TCP_USER_TIMEOUT, &userTimeout, sizeof userTimeout, "TCP_USER_TIMEOUT"},
    };
    for (const auto& option : options) {
        if (::setsockopt(socket.native_handle(), option.level, option.name, option.value, option.size) != 0) {
            QUORVANE_LOG(Logging::WARNING) << "MessageClient::connect: " << option.text
                                           << " not set: " << std::strerror(errno);
        }
    }
}

}  // namespace MessageProtocol
}  // namespace RPC
}  // namespace Quorvane
