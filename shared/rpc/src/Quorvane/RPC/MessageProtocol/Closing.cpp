/*
 * Tracks how far a connection's close has come and supplies the socket operations for its end.
 * begin() collects handlers and starts the draining, shutDown() records the half-closed stage,
 * nextLinger() paces the checks that SocketDrained() answers, and finish() hands the handlers back
 * for RunHandlers(). The class itself touches no socket.
 */
#include "Quorvane/RPC/MessageProtocol/Closing.h"

#include <sys/ioctl.h>

#include <boost/core/demangle.hpp>

#include <cassert>
#include <typeinfo>

#include "Quorvane/Logging/Logging.h"

namespace Quorvane {
namespace RPC {
namespace MessageProtocol {

bool Closing::begin(Handler done) {
    // Kept even when a close is already under way, so a second caller's handler runs with the
    // first's.
    if (done) handlers_.push_back(std::move(done));
    if (stage_ != Stage::Open) return false;
    stage_ = Stage::Draining;
    return true;
}

void Closing::shutDown() {
    assert(stage_ == Stage::Draining);
    stage_ = Stage::HalfClosed;
    // A fresh wait, so that a later close does not inherit the delay that an earlier one had grown
    // to.
    linger_ = SendQueueWait();
}

boost::posix_time::time_duration Closing::nextLinger() {
    return boost::posix_time::milliseconds(linger_.nextDelay().count());
}

std::vector<Closing::Handler> Closing::finish() {
    stage_ = Stage::Open;
    std::vector<Handler> handlers;
    handlers.swap(handlers_);
    return handlers;
}

void Closing::RunHandlers(std::vector<Handler>& handlers) {
    for (auto& handler : handlers) {
        try {
            handler();
        } catch (...) {
            // The connection is closed either way; one failing handler must not skip the others.
        }
    }
}

namespace {

template <class F> void LogSocketFailure(const char* what, F&& operation) {
    try {
        operation();
    } catch (const std::exception& e) {
        QUORVANE_LOG(Logging::ERROR) << what << "caught " << boost::core::demangle(typeid(e).name()) << ": "
                                     << e.what();
    } catch (...) {
        QUORVANE_LOG(Logging::ERROR) << what << "caught unknown exception";
    }
}

}  // namespace

void CloseSocket(boost::asio::ip::tcp::socket& socket) {
    // This overload raises, for instance when the peer has already reset the connection; the
    // failure is logged and the close below still happens.
    LogSocketFailure("MessageClient::close: socket::shutdown: ",
                     [&socket] { socket.shutdown(boost::asio::ip::tcp::socket::shutdown_both); });
    if (socket.is_open()) {
        LogSocketFailure("MessageClient::close: socket::close: ", [&socket] { socket.close(); });
    } else {
        QUORVANE_LOG(Logging::WARNING) << "MessageClient::close: Socket is no longer open after shutdown.";
    }
}

bool SocketDrained(int fd) {
    if (!SendQueueEmpty(fd)) return false;
    int unread = 0;
    // A failed query counts as nothing unread, so it cannot keep the close waiting.
    const bool failed = ::ioctl(fd, FIONREAD, &unread) != 0;
    return failed || unread == 0;
}

}  // namespace MessageProtocol
}  // namespace RPC
}  // namespace Quorvane
