#pragma once
// One accepted connection of the message server, as its message handler sees it.

#include <cstdint>
#include <functional>
#include <string>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

namespace Quorvane {
namespace RPC {
namespace MessageProtocol {

class AbstractMessageSession {
public:
    // Receives what the sessions of a message server read. Every call is made on the thread
    // that runs the server's event loop.
    class MessageHandler {
    public:
        // One request. `reply` frames its argument under the request's id and queues it for
        // writing; it may be called any number of times, on the event-loop thread only, and does
        // nothing once the session is gone. `body` is valid only during the call.
        virtual void handleRequest(AbstractMessageSession& session, const std::string& body,
                                   std::function<void(std::string)> reply) = 0;
        // The session stopped reading (end of stream, read or write error, a bad header or a
        // body that does not decode, a failure while handling a request or setting up).
        virtual void notifySessionClosed(AbstractMessageSession& session) = 0;
        // A connection was accepted; called before its first read.
        virtual void notifySessionCreated(AbstractMessageSession& session) = 0;
        virtual ~MessageHandler() = default;
    };

    AbstractMessageSession(boost::asio::io_context& io, MessageHandler& handler);
    AbstractMessageSession(const AbstractMessageSession&) = delete;
    AbstractMessageSession& operator=(const AbstractMessageSession&) = delete;
    // Closes the socket.
    virtual ~AbstractMessageSession();

    boost::asio::ip::tcp::socket& socket() noexcept { return socket_; }
    std::uint64_t id() const noexcept { return id_; }

    // The next session id of the process (starts at 0). Event-loop threads only.
    static std::uint64_t getId();

protected:
    boost::asio::io_context& io_;
    boost::asio::ip::tcp::socket socket_;
    MessageHandler& handler_;
    const std::uint64_t id_;
};

}  // namespace MessageProtocol
}  // namespace RPC
}  // namespace Quorvane
