#pragma once
// The information on one HTTP session, seen from one side: the session of an HTTP client (client
// role), or the session that an HTTP server served for one client, named by that client's
// identifier (server role). It tells the request that was made (type, value and method, read
// once when it is made), the request's status and error text, and owns the session's HTTP
// results and its TCP session information, each made on first request (the snapshot from the
// start).
//
// The owner makes it on first request and keeps it. Made with a server object that is removed
// when the object is finalized, or at once when the object cannot be completed.

#include <memory>
#include <string>

#include "core/AbstractObject.h"
#include "core/PrivateState.h"
#include "core/Proxy.h"
#include "http/HTTPEnums.h"
#include "core/RemoteObject.h"
#include "Quorvane/Communication/Commands/HTTPSessionInfo.h"

namespace API {

class HTTPClient;
class HTTPClientMobile;
class HTTPResultHistory;
class HTTPResultSnapshot;
class HTTPServer;
class TCPSessionInfo;

class HTTPSessionInfo : public AbstractObject,
                        public RemoteObject<HTTPSessionInfo, Quorvane::Communication::HTTP::SessionInfo::Destroy>,
                        public proxy::Proxiable<HTTPSessionInfo> {
public:
    enum class Role : int { Client = 0, Server = 1 };

    // "Client", "Server"; InvalidEnumException otherwise.
    static std::string ConvertRoleToString(Role role);

    // Object name "HTTPSessionInfo" below the owner, on its connection. Creates the server
    // object, then reads the request's type, value and method; any error leaves the constructor
    // (after removing the server object it made).
    explicit HTTPSessionInfo(HTTPClient& client);
    // The client role of an endpoint agent's HTTP client, on the coordination server's connection.
    explicit HTTPSessionInfo(HTTPClientMobile& client);
    HTTPSessionInfo(HTTPServer& server, const std::string& clientId);
    ~HTTPSessionInfo() override;

    // "Role", "Request.Status" (for an HTTP client only), "Request.Method" and "Request.Size" or
    // "Request.Duration".
    void RegisterAttributes() override;
    // A request type other than size or duration raises InvalidEnumException; then makes the
    // snapshot.
    void Initialize() override;
    // Sends the server object's Destroy without waiting (errors swallowed), then releases the TCP
    // session information, the history and the snapshot.
    void Finalize() override;

    Role RoleGet() const;
    HTTPRequestMethod RequestMethodGet() const;
    HTTPRequestType RequestTypeGet() const;
    // Bytes for a size request, nanoseconds for a duration request.
    long long RequestValueGet() const;
    // The value when the request is of that type, else 0.
    long long RequestSizeGet() const;
    long long RequestDurationGet() const;
    // Client role: the client's status and error text. Server role: asked on every call; the
    // error text of a session in Error is that of a connection reset by the peer, else empty.
    HTTPRequestStatus RequestStatusGet() const;
    std::string ErrorMessageGet() const;
    // The client identifier of the server role; empty in the client role.
    std::string ServerClientIdGet() const;

    // Made on first use, then the same object. The session of an endpoint agent's HTTP client
    // has none: PrivateExceptions::UnsupportedConfig, nothing sent. The history's first refresh
    // names this object (core/ServedObjects.h): script code that its wait runs and that drops
    // the session ends the call with ServedObjectDied.
    TCPSessionInfo* TcpSessionInfoGet();
    HTTPResultSnapshot* ResultGet();
    HTTPResultHistory* ResultHistoryGet();

    // Asks the owner to release this object; nothing may use it afterwards.
    void Destroy();

private:
    class Impl;
    PrivateState<HTTPSessionInfo, Impl> impl_;
};

}  // namespace API
