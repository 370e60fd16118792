#pragma once
// The running part of a TCP tunnel: a listener on 127.0.0.1 at the tunnel's local port and one
// thread with an event loop of its own, which accepts local connections and relays each through
// a TCP socket that the traffic server opens from the port (TCPTunnelSession).
//
// Nothing on the tunnel's thread waits: the requests of a connection's set-up and its Receive
// requests go out asynchronously, and their replies come back to the loop as events (the RPC
// connection's I/O thread posts a notice); writes to local sockets are asynchronous too. So a
// slow reply or a local program that stops reading holds up no other connection, no accept and
// no Stop. The thread touches no API object: it has the port's connection and remote id, copied
// at the start.
//
// Failures while running never reach the script: a connection whose set-up fails is logged at
// WARNING; an accept that fails ends accepting, without a log line (the connections already
// relayed go on).

#include <memory>
#include <set>
#include <string>
#include <thread>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include "Quorvane/RPC/ClientFwd.h"
#include "Quorvane/RPC/RemoteId.h"

namespace API {

class TCPTunnelSession;

namespace Detail {
// The way from the RPC connection's I/O thread into a tunnel's event loop, cut when the tunnel
// stops (TCPTunnelSession).
struct TunnelMailbox;
}  // namespace Detail

// What every relayed connection needs; copied when the tunnel starts.
struct TunnelTarget {
    const Quorvane::RPC::Client* client = nullptr;  // the port's connection
    Quorvane::RPC::RemoteId port;                   // the port's remote id
    std::string remoteAddress;
    int remotePort = 0;
};

class TCPTunnelServer {
public:
    // Listens on 127.0.0.1 at `localPort` (0: a free one) and starts the thread. Raises
    // boost::system::system_error naming the failed step ("open", "set_option", "bind",
    // "listen") and the system's reason, or std::system_error when the thread cannot start;
    // nothing is left open then.
    TCPTunnelServer(TunnelTarget target, unsigned short localPort);
    // Stops the loop and joins the thread, then releases every relayed connection (each sends
    // its "TCP.Socket.Destroy" and closes its local socket) and closes the listener. Runs on the
    // caller's thread; bounded, since no handler of the loop waits.
    ~TCPTunnelServer();
    TCPTunnelServer(const TCPTunnelServer&) = delete;
    TCPTunnelServer& operator=(const TCPTunnelServer&) = delete;

    // The port the listener is bound to.
    unsigned short LocalPortGet() const;

    // The loop's side (TCPTunnelSession): the connection ended both ways and can go.
    void SessionEnded(const std::shared_ptr<TCPTunnelSession>& session);

private:
    // The thread's body: arms the first accept and runs the loop until the tunnel stops.
    void run_thread();
    // Arms one accept; each accepted connection is set up and relayed, and the next accept armed.
    void do_accept();

    TunnelTarget target_;
    boost::asio::io_context io_;
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work_;
    boost::asio::ip::tcp::acceptor acceptor_;
    std::shared_ptr<Detail::TunnelMailbox> mailbox_;
    // The relayed connections; their handlers hold them only weakly.
    std::set<std::shared_ptr<TCPTunnelSession>> sessions_;
    std::thread thread_;
};

}  // namespace API
