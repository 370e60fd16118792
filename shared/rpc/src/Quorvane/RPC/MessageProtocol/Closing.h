#pragma once
// The close of a connection (MessageClient::close), the I/O loop's only: messages already queued
// are written first (Draining); then the sending direction is shut down (HalfClosed) and the
// socket is closed as soon as the peer has acknowledged every byte, answered every awaited request
// and nothing unread is left, which is checked at growing intervals (linger). Closing earlier
// would reset the connection under replies still on their way, and a reset makes the peer drop
// requests it has received but not read yet (the wait for the send queue: SendQueueWait). The
// handlers of the close run once it is over.

#include <functional>
#include <vector>

#include <boost/asio/ip/tcp.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "Quorvane/RPC/MessageProtocol/SendQueueWait.h"

namespace Quorvane {
namespace RPC {
namespace MessageProtocol {

class Closing {
public:
    using Handler = std::function<void()>;
    enum class Stage { Open, Draining, HalfClosed };

    Stage stage() const { return stage_; }
    bool closing() const { return stage_ != Stage::Open; }
    bool halfClosed() const { return stage_ == Stage::HalfClosed; }

    // Adds `done` (if any) to the handlers; true when this starts the close (Open to Draining).
    bool begin(Handler done);
    // Draining to HalfClosed: the sending direction is shut down; the linger starts at 1 ms.
    void shutDown();
    // The delay before the next check of the delivery: doubles from 1 ms, to at most 50 ms.
    boost::posix_time::time_duration nextLinger();
    // Back to Open: the close is over. Returns its handlers, to be run by RunHandlers.
    std::vector<Handler> finish();
    // Runs every handler; one that raises does not keep the others from running.
    static void RunHandlers(std::vector<Handler>& handlers);

private:
    Stage stage_ = Stage::Open;
    SendQueueWait linger_;
    std::vector<Handler> handlers_;
};

// Shuts both directions of `socket` down and closes it; a failure of either is logged.
void CloseSocket(boost::asio::ip::tcp::socket& socket);

// True once the peer has acknowledged every byte written on `fd` and nothing unread is left.
bool SocketDrained(int fd);

}  // namespace MessageProtocol
}  // namespace RPC
}  // namespace Quorvane
