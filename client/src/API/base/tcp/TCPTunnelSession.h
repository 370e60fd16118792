#pragma once
// One relayed connection of a TCP tunnel, alive on the tunnel's event loop only. It joins three
// parts, each in a file of its own with one state:
//
//   TCPTunnelSetUp          the server's TCP socket on the port: its set-up (Create,
//                           SetRemotePort, SetRemoteAddress, Open) and its Destroy; where the
//                           connection stands
//   TCPTunnelLocalToRemote  the local program's bytes, read from the local socket and sent
//   TCPTunnelRemoteToLocal  the remote peer's bytes, received and written to the local socket
//
// and what passes between them: the end of the set-up starts both directions; a Send that the
// server refuses fails the connection as a failed Receive does (both directions hear of it, and a
// WARNING line tells it); the reset of the local connection ends the reading of it; the end of
// both directions ends the connection. A failed set-up resets the local connection (a WARNING
// line) and ends the connection.
//
// Every request goes out without waiting; its reply comes back to the loop as a posted event
// (notice) that holds the connection only weakly, and so does every handler of the local socket
// (step). An exception inside one ends the connection (a WARNING line). The tunnel server owns
// the connection: it drops it when both directions have ended or the set-up failed, or when the
// tunnel stops. The parts go in the reverse order of their members below: the Receive out is
// forgotten, then the set-up's socket destroyed, then the local socket closed.

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "tcp/TCPTunnelLocalToRemote.h"
#include "tcp/TCPTunnelRemoteToLocal.h"
#include "tcp/TCPTunnelSetUp.h"

namespace API {

class TCPTunnelServer;
struct TunnelTarget;

namespace Detail {

// Posts from any thread into a tunnel's loop until the tunnel cuts it (before its loop goes).
struct TunnelMailbox {
    explicit TunnelMailbox(boost::asio::io_context& loop) : io(&loop) {}
    void post(std::function<void()> event) {
        const std::lock_guard<std::mutex> lock(mutex);
        if (io != nullptr) boost::asio::post(*io, std::move(event));
    }
    void cut() {
        const std::lock_guard<std::mutex> lock(mutex);
        io = nullptr;
    }

    std::mutex mutex;
    boost::asio::io_context* io;
};

}  // namespace Detail

class TCPTunnelSession : public std::enable_shared_from_this<TCPTunnelSession> {
public:
    // The directions' sizes, where the tests and the benchmark read them.
    static constexpr std::size_t MaxBytesInFlight = TCPTunnelLocalToRemote::MaxBytesInFlight;
    static constexpr std::size_t ReadSize = TCPTunnelLocalToRemote::ReadSize;
    static constexpr std::size_t LendFrom = TCPTunnelLocalToRemote::LendFrom;
    static constexpr std::size_t WriteChunk = TCPTunnelRemoteToLocal::WriteChunk;

    TCPTunnelSession(TCPTunnelServer& server, const TunnelTarget& target,
                     std::shared_ptr<Detail::TunnelMailbox> mailbox, boost::asio::ip::tcp::socket local);
    ~TCPTunnelSession();
    TCPTunnelSession(const TCPTunnelSession&) = delete;
    TCPTunnelSession& operator=(const TCPTunnelSession&) = delete;

    // Sends "TCP.Socket.Create"; the rest follows on the loop.
    void start();

    // ---- the parts' side (loop thread)

    // A handler for the loop: calls `body` with the handler's arguments as a step of this
    // connection while it lives.
    template <class Body> auto step(Body body) {
        return [self = weak_from_this(), body = std::move(body)](const auto&... arguments) {
            if (const std::shared_ptr<TCPTunnelSession> session = self.lock())
                session->guarded([&] { body(arguments...); });
        };
    }
    // A notice for the RPC connection's I/O thread: posts `body` to the loop as a step.
    template <class Body> std::function<void()> notice(Body body) {
        return [mailbox = mailbox_, posted = step(std::move(body))] { mailbox->post(posted); };
    }
    const std::shared_ptr<Detail::TunnelMailbox>& mailbox() const { return mailbox_; }
    // A Send was refused: the connection fails (both directions hear of it, once).
    void failOnRefusedSend();
    // The local connection was reset: the reading of it ends.
    void endReadingLocal();
    // A direction ended: ends the connection when both have.
    void endIfDone();

private:
    // Runs a step of the loop; a failure inside it ends the connection.
    template <class Body> void guarded(const Body& body) {
        try {
            body();
        } catch (const std::exception& e) {
            stepFailed(e);
        }
    }
    void stepFailed(const std::exception& e);
    void setUpReplied();
    void setUpFailed(const std::string& reason);
    void end();

    TCPTunnelServer& server_;
    const TunnelTarget& target_;
    std::shared_ptr<Detail::TunnelMailbox> mailbox_;
    boost::asio::ip::tcp::socket local_;
    TCPTunnelSetUp setUp_;
    TCPTunnelLocalToRemote toRemote_;
    TCPTunnelRemoteToLocal toLocal_;
};

}  // namespace API
