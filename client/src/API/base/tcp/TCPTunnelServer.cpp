/*
 * Listens on the loopback address and gives each accepted connection a TCPTunnelSession, all of
 * them served by one io_context on one thread. The constructor opens the listener on the caller's
 * thread, so its errors reach the caller, and then starts run_thread, where do_accept arms itself
 * again after each connection. sessions_ has no lock: the loop's thread alone uses it until the
 * destructor has joined that thread.
 */
#include "tcp/TCPTunnelServer.h"

#include <boost/asio/ip/address_v4.hpp>
#include <boost/system/system_error.hpp>
#include <exception>

#include "Quorvane/Logging/Logging.h"
#include "tcp/TCPTunnelSession.h"

namespace API {
namespace {

using boost::asio::ip::tcp;

void Check(const boost::system::error_code& error, const char* step) {
    if (error) throw boost::system::system_error(error, step);
}

}  // namespace

TCPTunnelServer::TCPTunnelServer(TunnelTarget target, unsigned short localPort)
    : target_(std::move(target)),
      work_(boost::asio::make_work_guard(io_)),
      acceptor_(io_),
      mailbox_(std::make_shared<Detail::TunnelMailbox>(io_)) {
    // Only programs on this host may use the tunnel.
    const tcp::endpoint at(boost::asio::ip::address_v4::loopback(), localPort);
    boost::system::error_code error;
    acceptor_.open(at.protocol(), error);
    Check(error, "open");
    acceptor_.set_option(tcp::acceptor::reuse_address(true), error);
    Check(error, "set_option");
    acceptor_.bind(at, error);
    Check(error, "bind");
    acceptor_.listen(128, error);
    Check(error, "listen");
    // Started last, so that the thread finds the listener ready and no later step can throw while
    // it runs.
    thread_ = std::thread([this] { run_thread(); });
}

TCPTunnelServer::~TCPTunnelServer() {
    io_.stop();
    // Joined before sessions_ is cleared, so no handler can be using a session while it is
    // destroyed.
    if (thread_.joinable()) thread_.join();
    mailbox_->cut();
    sessions_.clear();
    boost::system::error_code ignored;
    acceptor_.close(ignored);
}

unsigned short TCPTunnelServer::LocalPortGet() const {
    boost::system::error_code ignored;
    // On an error the endpoint is a default one, and the result is 0.
    return acceptor_.local_endpoint(ignored).port();
}

void TCPTunnelServer::SessionEnded(const std::shared_ptr<TCPTunnelSession>& session) { sessions_.erase(session); }

void TCPTunnelServer::run_thread() {
    try {
        do_accept();
        // work_ keeps this from returning when accepting has ended and no connection is left.
        io_.run();
    } catch (const std::exception& e) {
        QUORVANE_LOG(Quorvane::Logging::WARNING) << "TCP Tunnel: failed to start TCP Tunneling server. Reason: " << e.what();
    } catch (...) {
        QUORVANE_LOG(Quorvane::Logging::WARNING) << "TCP Tunnel: failed to start TCP Tunneling server.";
    }
}

void TCPTunnelServer::do_accept() {
    acceptor_.async_accept([this](const boost::system::error_code& error, tcp::socket local) {
        // An accept error ends accepting, without a log line; relayed connections go on.
        if (error) return;
        std::shared_ptr<TCPTunnelSession> session;
        try {
            session = std::make_shared<TCPTunnelSession>(*this, target_, mailbox_, std::move(local));
            // Inserted before start, because the set holds the lasting reference that the weak
            // handlers rely on.
            sessions_.insert(session);
            session->start();
        } catch (const std::exception& e) {
            if (session) sessions_.erase(session);
            QUORVANE_LOG(Quorvane::Logging::WARNING) << "TCP Tunnel: failed to create a connection to "
                                                     << target_.remoteAddress << ":" << target_.remotePort
                                                     << ". Reason: " << e.what();
        }
        // Reached after a failed set-up as well, so one bad connection does not end accepting.
        do_accept();
    });
}

}  // namespace API
