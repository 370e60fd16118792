/*
 * Implements the part of an HTTP client that two kinds of owner share, with the differences taken
 * from a traits class. Construction creates the server object, and every later command is
 * addressed to it. Setters send first and keep the value afterwards; getters answer from the kept
 * value, ask once, or ask on each read, depending on the setting. Results are reached through a
 * session information object that is made on first use and held until it is destroyed.
 */
#include "http/HTTPClientCore.h"

#include <utility>

#include "coordination/Ambrovant.h"
#include "core/Duration.h"
#include "http/HTTPClient.h"
#include "http/HTTPClientMobile.h"
#include "http/HTTPResultHistory.h"
#include "http/HTTPResultSnapshot.h"
#include "http/HTTPSessionInfo.h"
#include "port/ZephrodynePort.h"
#include "session/ZephrodyneServer.h"
#include "tcp/TCPPortNumber.h"

namespace API {

namespace HTTPClientCommands = Quorvane::Communication::HTTP::Client;

// The base places the object in the tree first; then Create runs and its result initialises the
// remote part. An error from Create leaves the constructor, so no client exists without a server
// object.
template <class Traits>
HTTPClientCore<Traits>::HTTPClientCore(typename Traits::Owner& owner, const char* name)
    : Traits::Base(owner, name),
      Remote(owner.getClient(), Remote::template created<HTTPClientCommands::Create>(owner)) {}

template <class Traits> HTTPClientCore<Traits>::~HTTPClientCore() = default;

template <class Traits> void HTTPClientCore<Traits>::RegisterRequestAttributes() {
    using Self = HTTPClientCore;
    this->RegisterAttribute("Local.Port", &Self::LocalPortGet);
    this->RegisterAttribute("Remote.Address", &Self::RemoteAddressGet);
    this->RegisterAttribute("Remote.Port", &Self::RemotePortGet);
    // The getter returns bare nanoseconds; wrapping them in Duration makes the attribute print as
    // a duration instead of a plain number.
    this->RegisterAttributeImpl("Request.Duration", [this] {
        return MetaData::ToStringImpl(Duration(RequestDurationGet()), MetaData::Identity<Duration>());
    });
    this->RegisterAttribute("Request.Method", &Self::HttpMethodGet);
    this->RegisterAttribute("Request.Size", &Self::RequestSizeGet);
    this->RegisterAttribute("ClientId", &Self::ClientIdGet);
    this->RegisterAttribute("ServerClientId", &Self::ServerClientIdGet);
    this->RegisterAttribute("ServerId", &Self::ServerIdGet);
}

template <class Traits>
Quorvane::Communication::TCP::PortNumber HTTPClientCore<Traits>::checkedPort(int port) {
    // Decided at compile time: an owner whose traits switch the check off passes the number on as
    // it is, and the checking branch is not instantiated for it.
    if constexpr (Traits::ChecksPortNumbers) {
        return try_instantiate<Quorvane::Communication::TCP::PortNumber, int>(*this->ServerGet(), port);
    } else {
        return port;
    }
}

// Size and duration share one kept value, tagged with its kind, so the later setter replaces the
// earlier. After a size of 1000 and then a duration of 5000000000, the size reads 0 and the
// duration 5000000000. A throwing send leaves both fields as they were.
template <class Traits> template <class Command> void HTTPClientCore<Traits>::setRequest(HTTPRequestType type, long long value) {
    this->template send<Command>(value);
    requestType_ = type;
    requestValue_ = value;
}

template <class Traits> long long HTTPClientCore<Traits>::requestValue(HTTPRequestType type) const {
    return requestType_ == type ? requestValue_ : 0;
}

template <class Traits> void HTTPClientCore<Traits>::RequestSizeSet(long long bytes) {
    setRequest<HTTPClientCommands::SetRequestSize>(HTTPRequestType::Size, bytes);
}

template <class Traits> long long HTTPClientCore<Traits>::RequestSizeGet() const { return requestValue(HTTPRequestType::Size); }

template <class Traits> void HTTPClientCore<Traits>::RequestDurationSet(long long nanoseconds) {
    setRequest<HTTPClientCommands::SetRequestDuration>(HTTPRequestType::Duration, nanoseconds);
}

template <class Traits> long long HTTPClientCore<Traits>::RequestDurationGet() const {
    return requestValue(HTTPRequestType::Duration);
}

template <class Traits> void HTTPClientCore<Traits>::RequestRateLimitSet(long long bytesPerSecond) {
    rateLimit_.set(bytesPerSecond, [&] { this->template send<HTTPClientCommands::SetRateLimit>(bytesPerSecond); });
}

template <class Traits> long long HTTPClientCore<Traits>::RequestRateLimitGet() const { return rateLimit_.get(); }

template <class Traits> void HTTPClientCore<Traits>::HttpMethodSet(HTTPRequestMethod method) {
    // The method travels as text but is kept as the enum, so reading it needs no parsing.
    const std::string text = ConvertHTTPRequestMethodToString(method);
    method_.set(method, [&] { this->template send<HTTPClientCommands::SetMethod>(text); });
}

template <class Traits> void HTTPClientCore<Traits>::HttpMethodSet(const std::string& method) {
    HttpMethodSet(ParseHTTPRequestMethodFromString(method));
}

template <class Traits> HTTPRequestMethod HTTPClientCore<Traits>::HttpMethodGet() const { return method_.get(); }

template <class Traits> void HTTPClientCore<Traits>::RemoteAddressSet(const std::string& address) {
    remoteAddress_.set(address, [&] { this->template send<HTTPClientCommands::SetRemoteAddress>(address); });
    // The server has accepted the empty address by now; only the kept copy is dropped, so the next
    // read asks the server.
    if (address.empty()) remoteAddress_.forget();
}

template <class Traits> std::string HTTPClientCore<Traits>::RemoteAddressGet() const {
    // A copy, so it can still be returned after the slot is forgotten below.
    const std::string address =
        remoteAddress_.get([this] { return this->template send<HTTPClientCommands::GetRemoteAddress>(); });
    // Where the traits ask for it, an empty answer is not kept, and a later read sees an address
    // the server has learned since. Otherwise the empty text stays until something replaces it.
    if (Traits::AsksAgainWhenUnknown && address.empty()) remoteAddress_.forget();
    return address;
}

template <class Traits> void HTTPClientCore<Traits>::RemotePortSet(int port) {
    // Checked outside set, so a refused port is neither sent nor kept. The checked form goes to
    // the server, while the plain int is what the getter returns.
    const auto checked = checkedPort(port);
    remotePort_.set(port, [&] { this->template send<HTTPClientCommands::SetRemotePort>(checked); });
}

template <class Traits> int HTTPClientCore<Traits>::RemotePortGet() const {
    const int port = remotePort_.get([this] { return this->template send<HTTPClientCommands::GetRemotePort>(); });
    // -1 plays the part here that the empty text plays for the address: port not known yet.
    if (Traits::AsksAgainWhenUnknown && port == -1) remotePort_.forget();
    return port;
}

template <class Traits> void HTTPClientCore<Traits>::LocalPortSet(int port) {
    // Nothing is kept, so LocalPortGet reports what the server says at that moment.
    this->template send<HTTPClientCommands::SetLocalPort>(checkedPort(port));
}

template <class Traits> int HTTPClientCore<Traits>::LocalPortGet() const {
    return this->template send<HTTPClientCommands::GetLocalPort>();
}

template <class Traits> void HTTPClientCore<Traits>::TypeOfServiceSet(int value) {
    typeOfService_.set(value, [&] { this->template send<HTTPClientCommands::SetTypeOfService>(value); });
}

template <class Traits> int HTTPClientCore<Traits>::TypeOfServiceGet() const { return typeOfService_.get(); }

template <class Traits> std::string HTTPClientCore<Traits>::ClientIdGet() const {
    return this->template send<HTTPClientCommands::GetClientId>();
}

template <class Traits> std::string HTTPClientCore<Traits>::ServerIdGet() const {
    return this->template send<HTTPClientCommands::GetServerId>();
}

template <class Traits> std::string HTTPClientCore<Traits>::ServerClientIdGet() const {
    return serverClientId_.get([this] { return this->template send<HTTPClientCommands::GetServerClientId>(); });
}

template <class Traits> HTTPRequestStatus HTTPClientCore<Traits>::RequestStatusGet() const {
    return HTTPRequestStatusFromWire(static_cast<long long>(this->template send<HTTPClientCommands::GetRequestStatus>()));
}

template <class Traits> HTTPSessionInfo* HTTPClientCore<Traits>::HttpSessionInfoGet() {
    // Returns the same object on every call until HttpSessionInfoDestroy or the owner's teardown
    // empties the slot. The cast is valid because this core is a base of Traits::Self.
    return KeptOrMade(session_, [&] { return new HTTPSessionInfo(static_cast<typename Traits::Self&>(*this)); });
}

template <class Traits> void HTTPClientCore<Traits>::HttpSessionInfoDestroy() {
    // Out of its slot first, so that the slot is empty while the session tears down.
    ChildObject<HTTPSessionInfo> released = std::move(session_);
    // Leaves the slot ready for HttpSessionInfoGet to make a fresh object; pointers to the old one
    // end with this call.
    session_ = ChildObject<HTTPSessionInfo>();
}

// Makes the session information when there is none yet, so a caller need not fetch it first.
template <class Traits> HTTPResultSnapshot* HTTPClientCore<Traits>::ResultGet() { return HttpSessionInfoGet()->ResultGet(); }

template <class Traits> HTTPResultHistory* HTTPClientCore<Traits>::ResultHistoryGet() {
    return HttpSessionInfoGet()->ResultHistoryGet();
}

// The member bodies are defined in this source file, so each traits class needs its instantiation
// here; a further kind of owner would not link without its own line.
template class HTTPClientCore<HTTPClientPortTraits>;
template class HTTPClientCore<HTTPClientAgentTraits>;

}  // namespace API
