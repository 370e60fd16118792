/*
 * Represents one HTTP session from the side of its owner, which is a client, an endpoint agent's
 * client or a server. Construction creates the remote object, reads the request from it and stores
 * both the owner and the request in Impl. Initialize then checks the request type and makes the
 * snapshot, while the history and the TCP information wait until they are asked for. Status and
 * error text come from the owning client, or from the traffic server in the server role. Destroy
 * goes back through the owner, because the owner holds this object.
 */
#include "http/HTTPSessionInfo.h"

#include "core/ChildObject.h"
#include "core/DataSize.h"
#include "core/Duration.h"
#include "core/EnumText.h"
#include "core/PrivateExceptions.h"
#include "core/PublicExceptions.h"
#include "core/ServedObjects.h"
#include "http/HTTPClient.h"
#include "http/HTTPClientMobile.h"
#include "http/HTTPResultHistory.h"
#include "http/HTTPResultSnapshot.h"
#include "http/HTTPServer.h"
#include "Quorvane/Communication/Commands/HTTPSessionInfo.h"
#include "tcp/TCPSessionInfo.h"

namespace API {
namespace {

namespace Commands = Quorvane::Communication::HTTP::SessionInfo;
using WireType = Quorvane::Communication::HTTP::RequestType;

const auto sRoles = MakeEnumTextTable<HTTPSessionInfo::Role>(
    {{HTTPSessionInfo::Role::Client, "Client"}, {HTTPSessionInfo::Role::Server, "Server"}}, EnumTextMatch::IgnoreCase);

// The request as the server read it when the session was made.
struct Request {
    WireType type;
    long long value;
    HTTPRequestMethod method;
};

// Reads the request of the new server object `session` (an error leaves the constructor, and the
// base removes the server object).
Request ReadRequest(const HTTPSessionInfo& session) {
    // The type is kept in its wire form and converted later by RequestTypeGet. An unexpected type
    // therefore passes here and is reported by Initialize.
    const WireType type = session.send<Commands::GetRequestType>();
    const long long value = session.send<Commands::GetRequestValue>();
    const HTTPRequestMethod method = ParseHTTPRequestMethodFromString(session.send<Commands::GetMethod>());
    return Request{type, value, method};
}

}  // namespace

class HTTPSessionInfo::Impl {
public:
    // Serves both the client and the server role: the caller passes null for the side that does
    // not apply, and mobile stays null through its member initializer.
    Impl(HTTPClient* client, HTTPServer* server, std::string clientId, Request request)
        : client(client), server(server), clientId(std::move(clientId)), request(request) {}
    Impl(HTTPClientMobile* mobile, Request request) : mobile(mobile), request(request) {}

    // Released in this order: TCP session information, history, snapshot.
    ~Impl() {
        // Members are destroyed in reverse order of declaration, which would give the same
        // sequence. The explicit resets keep it fixed even if the fields below are rearranged.
        tcp.reset();
        history.reset();
        snapshot.reset();
    }

    // Exactly one owner is set.
    HTTPClient* client = nullptr;
    HTTPServer* server = nullptr;
    HTTPClientMobile* mobile = nullptr;
    // Filled in the server role only, where it is also the key under which the server's map keeps
    // this session.
    std::string clientId;
    Request request;
    ChildObject<HTTPResultSnapshot> snapshot;
    ChildObject<HTTPResultHistory> history;
    ChildObject<TCPSessionInfo> tcp;
};

std::string HTTPSessionInfo::ConvertRoleToString(Role role) { return sRoles.text(role); }

// ReadRequest may use *this here because both bases are complete and can send. impl_ is still
// being made, so ReadRequest must not call a getter that reads it. If one of the reads throws, the
// finished RemoteObject base is destroyed and removes the remote object.
HTTPSessionInfo::HTTPSessionInfo(HTTPClient& client)
    : AbstractObject(client, "HTTPSessionInfo"),
      RemoteObject(client.getClient(), RemoteObject::created<Commands::CreateClientInfo>(client)),
      impl_(std::make_unique<Impl>(&client, nullptr, std::string(), ReadRequest(*this))) {}

HTTPSessionInfo::HTTPSessionInfo(HTTPClientMobile& client)
    : AbstractObject(client, "HTTPSessionInfo"),
      RemoteObject(client.getClient(), RemoteObject::created<Commands::CreateClientInfo>(client)),
      impl_(std::make_unique<Impl>(&client, ReadRequest(*this))) {}

// The identifier is used twice: the create command names the served session with it, and Impl
// keeps a copy for Destroy and ServerClientIdGet.
HTTPSessionInfo::HTTPSessionInfo(HTTPServer& server, const std::string& clientId)
    : AbstractObject(server, "HTTPSessionInfo"),
      RemoteObject(server.getClient(), RemoteObject::created<Commands::CreateServerInfoForClient>(server, clientId)),
      impl_(std::make_unique<Impl>(nullptr, &server, clientId, ReadRequest(*this))) {}

HTTPSessionInfo::~HTTPSessionInfo() = default;

void HTTPSessionInfo::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterAttributeImpl("Role", [this] { return ConvertRoleToString(RoleGet()); });
    // In the server role this attribute is left out. Reading the status there sends a command,
    // whereas both client kinds answer through their owner.
    if (impl_->client != nullptr || impl_->mobile != nullptr) RegisterAttribute("Request.Status", &HTTPSessionInfo::RequestStatusGet);
    RegisterAttribute("Request.Method", &HTTPSessionInfo::RequestMethodGet);
    // Only the attribute that fits the request is registered. A size request of 1000 gets
    // "Request.Size", formatted from 1000 bytes, and no "Request.Duration".
    switch (RequestTypeGet()) {
        case HTTPRequestType::Size:
            RegisterAttributeImpl("Request.Size",
                                  [this] { return ToStringImpl(DataSize(RequestValueGet()), Identity<DataSize>()); });
            break;
        case HTTPRequestType::Duration:
            RegisterAttributeImpl("Request.Duration",
                                  [this] { return ToStringImpl(Duration(RequestValueGet()), Identity<Duration>()); });
            break;
    }
}

void HTTPSessionInfo::Initialize() {
    // Called for its check alone, the result being dropped. An unknown type throws here, before
    // the snapshot is made and sends its first refresh.
    RequestTypeGet();
    ResultGet();
    AbstractObject::Initialize();
}

void HTTPSessionInfo::Finalize() {
    releaseRemote();
    // The owner pointers and the stored request go away here as well, so the getters that read
    // impl_ must not be called after this step.
    impl_.reset();
    AbstractObject::Finalize();
}

// The server pointer alone decides, so a session of an endpoint agent's client also reports
// Client.
HTTPSessionInfo::Role HTTPSessionInfo::RoleGet() const { return impl_->server != nullptr ? Role::Server : Role::Client; }

HTTPRequestMethod HTTPSessionInfo::RequestMethodGet() const { return impl_->request.method; }

HTTPRequestType HTTPSessionInfo::RequestTypeGet() const {
    return HTTPRequestTypeFromWire(static_cast<long long>(impl_->request.type));
}

long long HTTPSessionInfo::RequestValueGet() const { return impl_->request.value; }

long long HTTPSessionInfo::RequestSizeGet() const {
    // A result of 0 can mean a request of the other type as well as a value of 0. A duration
    // request of 5000000000 nanoseconds gives 0 here and 5000000000 from RequestDurationGet.
    return RequestTypeGet() == HTTPRequestType::Size ? impl_->request.value : 0;
}

long long HTTPSessionInfo::RequestDurationGet() const {
    return RequestTypeGet() == HTTPRequestType::Duration ? impl_->request.value : 0;
}

HTTPRequestStatus HTTPSessionInfo::RequestStatusGet() const {
    // At most one of the two client pointers is set, so the order of the checks does not matter.
    // Reaching the last line means the server role, the one case that sends a command.
    if (impl_->client != nullptr) return impl_->client->RequestStatusGet();
    if (impl_->mobile != nullptr) return impl_->mobile->RequestStatusGet();
    return HTTPRequestStatusFromWire(static_cast<long long>(send<Commands::GetRequestStatus>()));
}

std::string HTTPSessionInfo::ErrorMessageGet() const {
    if (impl_->client != nullptr) return impl_->client->ErrorMessageGet();
    if (impl_->mobile != nullptr) return impl_->mobile->ErrorMessageGet();
    // The exception object is built for its message and is not thrown. In the server role each
    // call asks for the status again, so the text can change between two calls.
    return RequestStatusGet() == HTTPRequestStatus::Error ? TCPConnectionResetByPeer().getMessage() : std::string();
}

std::string HTTPSessionInfo::ServerClientIdGet() const { return impl_->clientId; }

TCPSessionInfo* HTTPSessionInfo::TcpSessionInfoGet() {
    // The check stands before KeptOrMade so that no TCP object is constructed for this kind of
    // owner.
    if (impl_->mobile != nullptr)
        throw PrivateExceptions::UnsupportedConfig("TCP session information of an endpoint agent's HTTP client");
    return KeptOrMade(impl_->tcp, [&] { return new TCPSessionInfo(*this, *this); });
}

HTTPResultSnapshot* HTTPSessionInfo::ResultGet() {
    // Initialize has already filled this slot for a completed session, so later calls return the
    // kept snapshot without a refresh.
    return KeptOrMade(impl_->snapshot, [&] { return new HTTPResultSnapshot(*this); });
}

HTTPResultHistory* HTTPSessionInfo::ResultHistoryGet() {
    // A kept history is returned before the guard is set up, because without a construction there
    // is no first refresh to wait for.
    if (impl_->history) return impl_->history.Get();
    // The owner's call reaches here by the owner alone: the history's first refresh waits, and a
    // signal handler that drops this session meanwhile ends the call before the session is
    // touched again.
    const ServedObject served(*this);
    return KeptOrMade(impl_->history, [&] { return new HTTPResultHistory(*this); });
}

void HTTPSessionInfo::Destroy() {
    if (impl_->server != nullptr) {
        // The copy is needed because the call below destroys this object, and impl_->clientId with
        // it, while the server still holds a reference to the string. No member may be touched
        // after any of the three owner calls.
        const std::string clientId = impl_->clientId;
        impl_->server->HttpSessionInfoDestroy(clientId);
    } else if (impl_->mobile != nullptr) {
        impl_->mobile->HttpSessionInfoDestroy();
    } else {
        impl_->client->HttpSessionInfoDestroy();
    }
}

}  // namespace API
