#include "tcp/TCPTunnelSession.h"

#include "Quorvane/Logging/Logging.h"
#include "Quorvane/RPC/Client.h"
#include "tcp/TCPTunnelServer.h"

namespace API {

TCPTunnelSession::TCPTunnelSession(TCPTunnelServer& server, const TunnelTarget& target,
                                   std::shared_ptr<Detail::TunnelMailbox> mailbox, boost::asio::ip::tcp::socket local)
    : server_(server), target_(target), mailbox_(std::move(mailbox)), local_(std::move(local)), setUp_(target),
      toRemote_(*this, local_, *target.client), toLocal_(*this, local_, *target.client) {}

TCPTunnelSession::~TCPTunnelSession() = default;

void TCPTunnelSession::start() {
    setUp_.start(notice([this] { setUpReplied(); }));
}

void TCPTunnelSession::setUpReplied() {
    try {
        if (!setUp_.advance()) return;  // the next set-up request is out
    } catch (const std::exception& e) {
        setUpFailed(std::string(". Reason: ") + e.what());
        return;
    } catch (...) {
        setUpFailed(".");
        return;
    }
    toLocal_.start(setUp_.socket());
    toRemote_.start(setUp_.socket());
}

void TCPTunnelSession::setUpFailed(const std::string& reason) {
    QUORVANE_LOG(Quorvane::Logging::WARNING) << "TCP Tunnel: failed to create a connection to " << target_.remoteAddress
                                             << ":" << target_.remotePort << reason;
    // A reset: a plain close would tell the local program that the connection was made and the
    // remote peer sent nothing. Nothing was relayed yet, so nothing waits to be delivered.
    boost::system::error_code ignored;
    local_.set_option(boost::asio::socket_base::linger(true, 0), ignored);
    local_.close(ignored);
    setUp_.fail();
    server_.SessionEnded(shared_from_this());
}

void TCPTunnelSession::stepFailed(const std::exception& e) {
    QUORVANE_LOG(Quorvane::Logging::WARNING) << "TCP Tunnel: connection to " << target_.remoteAddress << ":"
                                             << target_.remotePort << " ended. Reason: " << e.what();
    end();
}

void TCPTunnelSession::failOnRefusedSend() {
    if (!toRemote_.refuse()) return;
    QUORVANE_LOG(Quorvane::Logging::WARNING) << "TCP Tunnel: bytes for " << target_.remoteAddress << ":"
                                             << target_.remotePort << " were refused; the connection is reset";
    toLocal_.refuse();
}

void TCPTunnelSession::endReadingLocal() {
    toRemote_.endReading();
    endIfDone();
}

void TCPTunnelSession::endIfDone() {
    if (toRemote_.ended() && toLocal_.ended()) end();
}

void TCPTunnelSession::end() {
    if (setUp_.end()) server_.SessionEnded(shared_from_this());
}

}  // namespace API
