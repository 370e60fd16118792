/*
 * Listens on one endpoint and turns incoming connections into running sessions, as a chain of
 * asynchronous accepts. The constructor binds and arms the first; a completion that brings a
 * connection has its session announced to the handler and started, then arms the next accept, even
 * when that setup threw.
 */
#include "Quorvane/RPC/MessageProtocol/MessageServer.h"

#include "Quorvane/Logging/Logging.h"

namespace Quorvane {
namespace RPC {
namespace MessageProtocol {

MessageServer::MessageServer(boost::asio::io_context& io, const std::string& address, unsigned short port,
                             AbstractMessageSession::MessageHandler& handler)
    : io_(io), acceptor_(io), handler_(handler) {
    const boost::asio::ip::tcp::endpoint endpoint(boost::asio::ip::make_address(address), port);
    acceptor_.open(endpoint.protocol());
    acceptor_.set_option(boost::asio::socket_base::reuse_address(true));
    acceptor_.bind(endpoint);
    acceptor_.listen();
    // Read back from the bound socket, since with port 0 the number exists only after the bind.
    port_ = acceptor_.local_endpoint().port();
    start_accept();
}

MessageServer::~MessageServer() {
    boost::system::error_code ignored;
    acceptor_.close(ignored);
    // Closing a socket runs no completion handler here, so nothing erases from the list during
    // this loop.
    for (const auto& session : sessions_) session->socket().close(ignored);
}

// The log lines name the accept step as readers of the log have always searched for it.
void MessageServer::start_accept() {
    QUORVANE_LOG(Logging::TRACE) << "MessageServer::start_accept";
    // The accept needs a socket to fill, so the session exists before its connection; the lambda's
    // copy keeps it alive meanwhile, as it is listed only by start().
    auto session = std::make_shared<MessageSession>(io_, sessions_, handler_);
    acceptor_.async_accept(session->socket(), [this, session](const boost::system::error_code& error) {
        onAccept(session, error);
    });
}

void MessageServer::onAccept(const std::shared_ptr<MessageSession>& session, const boost::system::error_code& error) {
    if (error) {
        QUORVANE_LOG(Logging::CRITICAL) << "MessageServer::start_accept ERROR: " << error.message();
        return;
    }
    // A session that cannot be set up is closed; the server goes on accepting.
    try {
        // Announced before start() arms the first read, so the handler knows the session before
        // its first request.
        handler_.notifySessionCreated(*session);
        session->start();
    } catch (const std::exception& e) {
        QUORVANE_LOG(Logging::ERROR) << "MessageServer: a new session failed: " << e.what();
        session->abandon();
    } catch (...) {
        QUORVANE_LOG(Logging::ERROR) << "MessageServer: a new session failed";
        session->abandon();
    }
    start_accept();
}

}  // namespace MessageProtocol
}  // namespace RPC
}  // namespace Quorvane
