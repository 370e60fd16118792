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

template <class Form>
HTTPClientCore<Form>::HTTPClientCore(typename Form::Owner& owner, const char* name)
    : Form::Base(owner, name),
      Remote(owner.getClient(), Remote::template created<HTTPClientCommands::Create>(owner)) {}

template <class Form> HTTPClientCore<Form>::~HTTPClientCore() = default;

template <class Form> void HTTPClientCore<Form>::RegisterRequestAttributes() {
    using Self = HTTPClientCore;
    this->RegisterAttribute("Local.Port", &Self::LocalPortGet);
    this->RegisterAttribute("Remote.Address", &Self::RemoteAddressGet);
    this->RegisterAttribute("Remote.Port", &Self::RemotePortGet);
    this->RegisterAttributeImpl("Request.Duration", [this] {
        return MetaData::ToStringImpl(Duration(RequestDurationGet()), MetaData::Identity<Duration>());
    });
    this->RegisterAttribute("Request.Method", &Self::HttpMethodGet);
    this->RegisterAttribute("Request.Size", &Self::RequestSizeGet);
    this->RegisterAttribute("ClientId", &Self::ClientIdGet);
    this->RegisterAttribute("ServerClientId", &Self::ServerClientIdGet);
    this->RegisterAttribute("ServerId", &Self::ServerIdGet);
}

template <class Form>
Quorvane::Communication::TCP::PortNumber HTTPClientCore<Form>::checkedPort(int port) {
    if constexpr (Form::ChecksPortNumbers) {
        return try_instantiate<Quorvane::Communication::TCP::PortNumber, int>(*this->ServerGet(), port);
    } else {
        return port;
    }
}

template <class Form> template <class Command> void HTTPClientCore<Form>::setRequest(HTTPRequestType type, long long value) {
    this->template send<Command>(value);
    requestType_ = type;
    requestValue_ = value;
}

template <class Form> long long HTTPClientCore<Form>::requestValue(HTTPRequestType type) const {
    return requestType_ == type ? requestValue_ : 0;
}

template <class Form> void HTTPClientCore<Form>::RequestSizeSet(long long bytes) {
    setRequest<HTTPClientCommands::SetRequestSize>(HTTPRequestType::Size, bytes);
}

template <class Form> long long HTTPClientCore<Form>::RequestSizeGet() const { return requestValue(HTTPRequestType::Size); }

template <class Form> void HTTPClientCore<Form>::RequestDurationSet(long long nanoseconds) {
    setRequest<HTTPClientCommands::SetRequestDuration>(HTTPRequestType::Duration, nanoseconds);
}

template <class Form> long long HTTPClientCore<Form>::RequestDurationGet() const {
    return requestValue(HTTPRequestType::Duration);
}

template <class Form> void HTTPClientCore<Form>::RequestRateLimitSet(long long bytesPerSecond) {
    rateLimit_.set(bytesPerSecond, [&] { this->template send<HTTPClientCommands::SetRateLimit>(bytesPerSecond); });
}

template <class Form> long long HTTPClientCore<Form>::RequestRateLimitGet() const { return rateLimit_.get(); }

template <class Form> void HTTPClientCore<Form>::HttpMethodSet(HTTPRequestMethod method) {
    const std::string text = ConvertHTTPRequestMethodToString(method);
    method_.set(method, [&] { this->template send<HTTPClientCommands::SetMethod>(text); });
}

template <class Form> void HTTPClientCore<Form>::HttpMethodSet(const std::string& method) {
    HttpMethodSet(ParseHTTPRequestMethodFromString(method));
}

template <class Form> HTTPRequestMethod HTTPClientCore<Form>::HttpMethodGet() const { return method_.get(); }

template <class Form> void HTTPClientCore<Form>::RemoteAddressSet(const std::string& address) {
    remoteAddress_.set(address, [&] { this->template send<HTTPClientCommands::SetRemoteAddress>(address); });
    if (address.empty()) remoteAddress_.forget();
}

template <class Form> std::string HTTPClientCore<Form>::RemoteAddressGet() const {
    const std::string address =
        remoteAddress_.get([this] { return this->template send<HTTPClientCommands::GetRemoteAddress>(); });
    if (Form::AsksAgainWhenUnknown && address.empty()) remoteAddress_.forget();
    return address;
}

template <class Form> void HTTPClientCore<Form>::RemotePortSet(int port) {
    const auto checked = checkedPort(port);
    remotePort_.set(port, [&] { this->template send<HTTPClientCommands::SetRemotePort>(checked); });
}

template <class Form> int HTTPClientCore<Form>::RemotePortGet() const {
    const int port = remotePort_.get([this] { return this->template send<HTTPClientCommands::GetRemotePort>(); });
    if (Form::AsksAgainWhenUnknown && port == -1) remotePort_.forget();
    return port;
}

template <class Form> void HTTPClientCore<Form>::LocalPortSet(int port) {
    this->template send<HTTPClientCommands::SetLocalPort>(checkedPort(port));
}

template <class Form> int HTTPClientCore<Form>::LocalPortGet() const {
    return this->template send<HTTPClientCommands::GetLocalPort>();
}

template <class Form> void HTTPClientCore<Form>::TypeOfServiceSet(int value) {
    typeOfService_.set(value, [&] { this->template send<HTTPClientCommands::SetTypeOfService>(value); });
}

template <class Form> int HTTPClientCore<Form>::TypeOfServiceGet() const { return typeOfService_.get(); }

template <class Form> std::string HTTPClientCore<Form>::ClientIdGet() const {
    return this->template send<HTTPClientCommands::GetClientId>();
}

template <class Form> std::string HTTPClientCore<Form>::ServerIdGet() const {
    return this->template send<HTTPClientCommands::GetServerId>();
}

template <class Form> std::string HTTPClientCore<Form>::ServerClientIdGet() const {
    return serverClientId_.get([this] { return this->template send<HTTPClientCommands::GetServerClientId>(); });
}

template <class Form> HTTPRequestStatus HTTPClientCore<Form>::RequestStatusGet() const {
    return HTTPRequestStatusFromWire(static_cast<long long>(this->template send<HTTPClientCommands::GetRequestStatus>()));
}

template <class Form> HTTPSessionInfo* HTTPClientCore<Form>::HttpSessionInfoGet() {
    return KeptOrMade(session_, [&] { return new HTTPSessionInfo(static_cast<typename Form::Self&>(*this)); });
}

template <class Form> void HTTPClientCore<Form>::HttpSessionInfoDestroy() {
    // Out of its slot first, so that the slot is empty while the session tears down.
    ChildObject<HTTPSessionInfo> released = std::move(session_);
    session_ = ChildObject<HTTPSessionInfo>();
}

template <class Form> HTTPResultSnapshot* HTTPClientCore<Form>::ResultGet() { return HttpSessionInfoGet()->ResultGet(); }

template <class Form> HTTPResultHistory* HTTPClientCore<Form>::ResultHistoryGet() {
    return HttpSessionInfoGet()->ResultHistoryGet();
}

template class HTTPClientCore<HTTPClientPortForm>;
template class HTTPClientCore<HTTPClientAgentForm>;

}  // namespace API
