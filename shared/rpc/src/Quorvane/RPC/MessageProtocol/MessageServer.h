#pragma once
// Accepts connections on one TCP port and gives each a MessageSession. Everything runs on the
// event loop given to the constructor; the owner runs that loop.

#include <memory>
#include <string>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include "Quorvane/RPC/MessageProtocol/MessageSession.h"

namespace Quorvane {
namespace RPC {
namespace MessageProtocol {

class MessageServer {
public:
    // Opens the acceptor on `address` (address reuse on) and `port` (0 picks a free port) and
    // arms the first accept. Raises boost::system::system_error when the address cannot be read
    // or the port cannot be opened.
    MessageServer(boost::asio::io_context& io, const std::string& address, unsigned short port,
                  AbstractMessageSession::MessageHandler& handler);
    // As above, on every IPv4 address.
    MessageServer(boost::asio::io_context& io, unsigned short port, AbstractMessageSession::MessageHandler& handler)
        : MessageServer(io, "0.0.0.0", port, handler) {}
    MessageServer(const MessageServer&) = delete;
    MessageServer& operator=(const MessageServer&) = delete;
    // Closes the acceptor and the sockets of every listed session. Call it only once the event
    // loop has stopped: handlers still queued on the loop must never run afterwards.
    ~MessageServer();

    // Arms one asynchronous accept.
    void start_accept();

    // The port the acceptor is bound to.
    unsigned short port() const noexcept { return port_; }

private:
    void onAccept(const std::shared_ptr<MessageSession>& session, const boost::system::error_code& error);

    boost::asio::io_context& io_;
    boost::asio::ip::tcp::acceptor acceptor_;
    SessionList sessions_;
    AbstractMessageSession::MessageHandler& handler_;
    unsigned short port_ = 0;
};

}  // namespace MessageProtocol
}  // namespace RPC
}  // namespace Quorvane
