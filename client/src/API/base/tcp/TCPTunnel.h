#pragma once
// A TCP tunnel on a traffic port: while it runs, every connection that a program on this host
// opens to 127.0.0.1 at the local port is carried on by the traffic server as a TCP connection
// from the port to the remote address and port (TCPTunnelServer). The tunnel has no server
// object of its own and sends nothing itself; its configuration lives here only.
//
// Start checks, in this order: not running (ConfigAttemptedDuringRun "AlreadyStarted"), local
// port set, remote port set, remote address not empty (IncompleteConfig naming the first
// missing item). A listener that cannot be opened raises SystemError ("System error: bind:
// ..."), any other failure TechnicalError; the tunnel stays stopped. The setters are refused
// while it runs. Stop (and Finalize, and the destructor) end the tunnel's thread before its
// listener and relayed connections go.

#include <memory>
#include <string>

#include "core/AbstractObject.h"
#include "core/PrivateState.h"
#include "core/Proxy.h"
#include "port/PortChildLists.h"

namespace API {

class ZephrodynePort;

class TCPTunnel : public AbstractObject, public proxy::Proxiable<TCPTunnel> {
public:
    static constexpr PortChildKind PortKind = PortChildKind::TCPTunnel;

    // Object name "TCPTunnel" below `port`; sends nothing. Only the port's TunnelTcpAdd builds one.
    explicit TCPTunnel(ZephrodynePort& port);
    ~TCPTunnel() override;

    // Registers "LocalPort", "RemotePort", "RemoteAddress" ("(empty)" while unset) and "Status"
    // ("Started" or "Stopped").
    void RegisterAttributes() override;
    // Stops a running tunnel first.
    void Finalize() override;

    // Any value is kept as given (and described so); the listener binds its low 16 bits, so
    // 70000 listens on 4464, -1 on 65535, and 0 on a port that the system chooses.
    void LocalPortSet(int port);
    // Passed on to the server as it is.
    void RemotePortSet(int port);
    // An empty text unsets the address.
    void RemoteAddressSet(const std::string& address);

    void Start();
    // Nothing when stopped; never raises.
    void Stop();

    ZephrodynePort* PortGet() const;

private:
    bool IsRunning() const;

    class Impl;
    PrivateState<TCPTunnel, Impl> impl_;
    ZephrodynePort& port_;
};

}  // namespace API
