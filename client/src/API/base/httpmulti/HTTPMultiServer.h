#pragma once
// The serving side of many HTTP sessions on a traffic port: its listening port, the TCP options
// of the sessions it accepts, start and stop, the sampling of its aggregate counters, and those
// counters as a cumulative snapshot and a history.
//
// Every setting is asked from the server once and then kept (TCP Prague: kept once set here,
// asked on every read before); a setter stores its value only after the server accepted it.
// The status is this side's alone: which of Start and Stop last succeeded.
//
// Port numbers below 1 are refused before anything is sent (tcp/TCPPortNumber.h); an algorithm
// without a text raises InvalidEnumException, unsent.

#include <memory>

#include "core/AbstractObject.h"
#include "core/PrivateState.h"
#include "core/Proxy.h"
#include "httpmulti/HTTPMultiEnums.h"
#include "httpmulti/HTTPMultiResults.h"
#include "port/PortChildLists.h"
#include "core/RemoteObject.h"
#include "Quorvane/Communication/Commands/HTTPMultiServer.h"
#include "tcp/TCPEnums.h"
#include "tcp/TCPOptions.h"

namespace API {

class ZephrodynePort;
class ZephrodyneServer;
struct HTTPMultiServerSamplingRows;
struct HTTPMultiServerTCPSettings;

class HTTPMultiServer : public AbstractObject,
                        public RemoteObject<HTTPMultiServer, Quorvane::Communication::HTTP::MultiServer::Destroy>,
                        public TCPOptions<HTTPMultiServer, HTTPMultiServerTCPSettings>,
                        public HTTPMultiResults<HTTPMultiServer, HTTPMultiServerSamplingRows>,
                        public proxy::Proxiable<HTTPMultiServer> {
public:
    static constexpr PortChildKind PortKind = PortChildKind::HTTPMultiServer;

    // Object name "HTTPMultiServer" below `port`; creates the server object (its error leaves the
    // constructor). Only the port's ProtocolHttpMultiServerAdd builds one.
    explicit HTTPMultiServer(ZephrodynePort& port);
    ~HTTPMultiServer() override;

    // Registers "Port" (asks the server while unknown) and "Status".
    void RegisterAttributes() override;
    // Sends the server object's Destroy without waiting; errors are swallowed.
    void Finalize() override;

    void Start();
    void Stop();
    // Sends nothing.
    HTTPMultiServerStatus StatusGet() const noexcept;

    void PortSet(int port);
    int PortGet() const;

    ZephrodynePort* ZephrodynePortGet();
    ZephrodyneServer* ZephrodyneServerGet();

private:
    class Impl;
    PrivateState<HTTPMultiServer, Impl> impl_;
};

extern template class TCPOptions<HTTPMultiServer, HTTPMultiServerTCPSettings>;
extern template class HTTPMultiResults<HTTPMultiServer, HTTPMultiServerSamplingRows>;

}  // namespace API
