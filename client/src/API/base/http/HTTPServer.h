#pragma once
// An HTTP server application on a traffic port: its listening port, the TCP options of the
// sessions it accepts, start, stop and status, the sampling of its sessions' histories, the
// identifiers of the clients it served, and the session information of each such client. All its
// state lives on the traffic server; the object keeps only these copies (the getter rules of
// core/CachedSetting.h):
//
// - asked once, then kept: the maximum segment size and the four history sampling settings;
// - kept once set here, asked on every read before: TCP Prague;
// - never asked: whether the server keeps its sessions (true until a set to false succeeds);
// - asked on every read: everything else.
//
// A setter stores its value only after the server accepted it. Session information objects are
// made per client identifier on first request (compared byte for byte, letter case included) and
// kept until HttpSessionInfoDestroy or the server's own tear-down.

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/AbstractObject.h"
#include "core/PrivateState.h"
#include "core/Proxy.h"
#include "port/PortChildLists.h"
#include "core/RemoteObject.h"
#include "http/HTTPHistorySampling.h"
#include "Quorvane/Communication/Commands/HTTPServer.h"
#include "tcp/TCPEnums.h"
#include "tcp/TCPOptions.h"

namespace API {

class HTTPResultHistory;
class HTTPResultSnapshot;
class HTTPSessionInfo;
class ZephrodynePort;
class ZephrodyneServer;
struct HTTPServerSettings;

enum class HTTPServerStatus : int { Running = 0, Stopped = 1, Error = 2, Unknown = 3 };

// "Running", "Stopped", "Error", "Unknown"; "(Invalid: <n>)" for any other value.
std::ostream& operator<<(std::ostream& out, HTTPServerStatus status);

// The TCP options (tcp/TCPOptions.h) follow the rules above, the algorithm travels as its text;
// the history sampling: http/HTTPHistorySampling.h.
class HTTPServer : public AbstractObject,
                   public RemoteObject<HTTPServer, Quorvane::Communication::HTTP::Server::Destroy>,
                   public TCPOptions<HTTPServer, HTTPServerSettings>,
                   public HTTPHistorySampling<HTTPServer, HTTPServerSettings>,
                   public proxy::Proxiable<HTTPServer> {
public:
    static constexpr PortChildKind PortKind = PortChildKind::HTTPServer;

    // Object name "HTTPServer" below `port`; creates the server object (its error leaves the
    // constructor). Only the port's ProtocolHttpServerAdd builds one.
    explicit HTTPServer(ZephrodynePort& port);
    ~HTTPServer() override;

    // Twelve attributes ("NumberOfClients", "Status", "LocalPort", the history and TCP settings);
    // several ask the server when printed.
    void RegisterAttributes() override;
    // Releases the session information objects (each removes its server object), then sends the
    // server's Destroy without waiting; errors are swallowed.
    void Finalize() override;

    void Start();
    void Stop();
    // Wire 100, 110 and 900 give Running, Stopped and Error; any other status is Unknown.
    HTTPServerStatus StatusGet() const;

    // The listening port: 0 and below raise InvalidConfig before anything is sent.
    void PortSet(int port);
    int PortGet() const;

    void SessionStorageEnable(bool enable);
    bool SessionStorageIsEnabled();

    // In the server's order.
    std::vector<std::string> ClientIdentifiersGet() const;
    // Whether the server lists exactly `clientId`.
    bool HasSession(const std::string& clientId) const;

    // The kept session information of `clientId`, made (and kept) when there is none; the
    // server's refusal (an identifier it does not know) leaves the constructor and keeps nothing.
    HTTPSessionInfo* HttpSessionInfoGet(const std::string& clientId);
    // Releases the kept session information of `clientId` (its server object is removed); an
    // identifier without one changes nothing.
    void HttpSessionInfoDestroy(const std::string& clientId);
    // HttpSessionInfoGet(clientId), then its results.
    HTTPResultSnapshot* ResultGet(const std::string& clientId);
    HTTPResultHistory* ResultHistoryGet(const std::string& clientId);

    ZephrodyneServer* ZephrodyneServerGet();
    ZephrodynePort* ZephrodynePortGet();

private:
    class Impl;
    PrivateState<HTTPServer, Impl> impl_;
};

extern template class TCPOptions<HTTPServer, HTTPServerSettings>;
extern template class HTTPHistorySampling<HTTPServer, HTTPServerSettings>;

}  // namespace API
