#pragma once
// A telnet client that the traffic server runs on a traffic port: where it connects (remote
// address and port) and from which local port, opening and closing its connection, the text it
// sends and the text it has received, the state of its TCP connection and its byte counts.
//
// Kept here: the remote address, remote port and local port, each asked once and then kept
// (a setter stores its value after the server accepted it; an empty address is asked again);
// the byte counts of the last refresh (0 before), which only the description shows. The remote
// address must be an address of the port's layer-3 version (IPv4 when the port had an IPv4
// configuration at creation, else IPv6): BadIPv4Address or BadIPv6Address otherwise, unsent.
// Ports below 1 raise InvalidConfig unsent; above 65535 they are the server's to judge.

#include <memory>
#include <string>

#include "core/AbstractObject.h"
#include "core/PrivateState.h"
#include "core/Proxy.h"
#include "port/PortChildLists.h"
#include "core/RemoteObject.h"
#include "Quorvane/Communication/Commands/Telnet.h"
#include "tcp/TCPEnums.h"

namespace API {

class ZephrodynePort;

class TelnetClient : public AbstractObject,
                     public RemoteObject<TelnetClient, Quorvane::Communication::Telnet::Client::Destroy>,
                     public proxy::Proxiable<TelnetClient> {
public:
    static constexpr PortChildKind PortKind = PortChildKind::TelnetClient;

    // Object name "TelnetClient" below `port`; creates the server's client. A port without a
    // layer-3 configuration raises Layer3NotSet, after the client was removed again.
    explicit TelnetClient(ZephrodynePort& port);
    ~TelnetClient() override;

    // Registers "RemoteAddress", "RemotePort", "LocalPort", "RxBytes" and "TxBytes".
    void RegisterAttributes() override;
    // Sends the client's Destroy without waiting; errors are swallowed.
    void Finalize() override;

    ZephrodynePort* PortGet() const;

    void RemoteAddressSet(const std::string& address);
    std::string RemoteAddressGet() const;
    void RemotePortSet(int port);
    int RemotePortGet() const;
    void LocalPortSet(int port);
    int LocalPortGet() const;

    // Byte counts of the last refresh.
    long long RxBytesGet() const;
    long long TxBytesGet() const;

    void Open();
    // Returns at once; never raises.
    void Close();
    void Send(const std::string& data);
    // The bytes the client has received since the last call, as they came.
    std::string Receive() const;
    // Asked on every call; the number the server gives, unchecked (a number outside 1 to 11 names
    // no state).
    TCPConnectionState ConnectionStateGet() const;

    // Fetches the byte counts; a reply without both leaves them as they were.
    void RefreshImpl() override;

private:
    class Impl;
    PrivateState<TelnetClient, Impl> impl_;
    ZephrodynePort& port_;
};

}  // namespace API
