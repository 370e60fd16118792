#include "http/HTTPClientMobile.h"

#include <optional>
#include <utility>

#include "coordination/Ambrovant.h"
#include "core/CachedSetting.h"
#include "core/ChildObject.h"
#include "core/Duration.h"
#include "core/InvalidEnumException.h"
#include "http/HTTPResultHistory.h"
#include "http/HTTPResultSnapshot.h"
#include "http/HTTPSessionInfo.h"
#include "Quorvane/Communication/Commands/HTTPClient.h"

namespace API {

namespace Commands = Quorvane::Communication::HTTP::Client;

class HTTPClientMobile::Impl {
public:
    CachedSetting<HTTPRequestMethod, GetterRule::Cache> method{HTTPRequestMethod::Get};
    HTTPRequestType requestType = HTTPRequestType::Duration;
    long long requestValue = 0;
    CachedSetting<long long, GetterRule::Cache> rateLimit{0};
    CachedSetting<long long, GetterRule::Cache> initialTimeToWait{0};
    CachedSetting<std::string, GetterRule::AskOnce> remoteAddress;
    CachedSetting<int, GetterRule::AskOnce> remotePort;
    CachedSetting<std::string, GetterRule::AskOnce> serverClientId;
    CachedSetting<int, GetterRule::Cache> typeOfService{0};
    CachedSetting<bool, GetterRule::Cache> restart{false};
    bool prague = false;  // the agent's last answer after TcpPragueEnable
    CachedSetting<long long, GetterRule::AskOnce> historyInterval;
    ChildObject<HTTPSessionInfo> session;
};

namespace {

// An ask-once read whose answer `unknown` stays unknown, so that the next read asks again.
template <class T, class Ask> T AskUntilKnown(CachedSetting<T, GetterRule::AskOnce>& setting, const T& unknown, Ask ask) {
    const T value = setting.Get(ask);
    if (value == unknown) setting.Forget();
    return value;
}

}  // namespace

HTTPClientMobile::HTTPClientMobile(Ambrovant& agent)
    : AbstractObject(agent, "HTTPClientMobile"),
      ClientObject(agent.getClient(), agent.send<Commands::Create>()),
      impl_(std::make_unique<Impl>()) {}

HTTPClientMobile::~HTTPClientMobile() = default;

void HTTPClientMobile::Initialize() {
    using Self = HTTPClientMobile;
    RegisterAttribute("Local.Port", &Self::LocalPortGet);
    RegisterAttribute("Remote.Address", &Self::RemoteAddressGet);
    RegisterAttribute("Remote.Port", &Self::RemotePortGet);
    RegisterAttributeImpl("Request.Duration",
                          [this] { return ToStringImpl(Duration(RequestDurationGet()), Identity<Duration>()); });
    RegisterAttributeImpl("Request.InitialTimeToWait",
                          [this] { return ToStringImpl(Duration(RequestInitialTimeToWaitGet()), Identity<Duration>()); });
    RegisterAttribute("Request.Method", &Self::HttpMethodGet);
    RegisterAttribute("Request.Size", &Self::RequestSizeGet);
    RegisterAttribute("ClientId", &Self::ClientIdGet);
    RegisterAttribute("ServerClientId", &Self::ServerClientIdGet);
    RegisterAttribute("ServerId", &Self::ServerIdGet);
    AbstractObject::Initialize();
}

void HTTPClientMobile::Finalize() {
    if (Quorvane::RPC::Client* client = getClient()) client->send_no_return<Commands::Destroy>(getRemoteId());
    AbstractObject::Finalize();
}

void HTTPClientMobile::RequestSizeSet(long long bytes) {
    send<Commands::SetRequestSize>(bytes);
    impl_->requestValue = bytes;
    impl_->requestType = HTTPRequestType::Size;
}

long long HTTPClientMobile::RequestSizeGet() const {
    return impl_->requestType == HTTPRequestType::Size ? impl_->requestValue : 0;
}

void HTTPClientMobile::RequestDurationSet(long long nanoseconds) {
    send<Commands::SetRequestDuration>(nanoseconds);
    impl_->requestValue = nanoseconds;
    impl_->requestType = HTTPRequestType::Duration;
}

long long HTTPClientMobile::RequestDurationGet() const {
    return impl_->requestType == HTTPRequestType::Duration ? impl_->requestValue : 0;
}

void HTTPClientMobile::RequestRateLimitSet(long long bytesPerSecond) {
    impl_->rateLimit.Set(bytesPerSecond, [&] { send<Commands::SetRateLimit>(bytesPerSecond); });
}

long long HTTPClientMobile::RequestRateLimitGet() const { return impl_->rateLimit.Get(); }

void HTTPClientMobile::RequestInitialTimeToWaitSet(long long nanoseconds) {
    impl_->initialTimeToWait.Set(nanoseconds, [&] { send<Commands::SetRequestInitialTimeToWait>(nanoseconds); });
}

long long HTTPClientMobile::RequestInitialTimeToWaitGet() { return impl_->initialTimeToWait.Get(); }

void HTTPClientMobile::HttpMethodSet(HTTPRequestMethod method) {
    const std::string text = ConvertHTTPRequestMethodToString(method);
    impl_->method.Set(method, [&] { send<Commands::SetMethod>(text); });
}

void HTTPClientMobile::HttpMethodSet(const std::string& method) {
    HttpMethodSet(ParseHTTPRequestMethodFromString(method));
}

HTTPRequestMethod HTTPClientMobile::HttpMethodGet() const { return impl_->method.Get(); }

void HTTPClientMobile::RemoteAddressSet(const std::string& address) {
    impl_->remoteAddress.Set(address, [&] { send<Commands::SetRemoteAddress>(address); });
    if (address.empty()) impl_->remoteAddress.Forget();
}

std::string HTTPClientMobile::RemoteAddressGet() const {
    return AskUntilKnown(impl_->remoteAddress, std::string(), [this] { return send<Commands::GetRemoteAddress>(); });
}

void HTTPClientMobile::RemotePortSet(int port) {
    impl_->remotePort.Set(port, [&] { send<Commands::SetRemotePort>(port); });
}

int HTTPClientMobile::RemotePortGet() const {
    return AskUntilKnown(impl_->remotePort, -1, [this] { return send<Commands::GetRemotePort>(); });
}

void HTTPClientMobile::LocalPortSet(int port) { send<Commands::SetLocalPort>(port); }

int HTTPClientMobile::LocalPortGet() const { return send<Commands::GetLocalPort>(); }

void HTTPClientMobile::TypeOfServiceSet(int value) {
    impl_->typeOfService.Set(value, [&] { send<Commands::SetTypeOfService>(value); });
}

int HTTPClientMobile::TypeOfServiceGet() const { return impl_->typeOfService.Get(); }

void HTTPClientMobile::HistorySamplingIntervalDurationSet(long long duration) {
    impl_->historyInterval.Set(duration, [&] { send<Commands::SetHistoryIntervalDuration>(duration); });
}

long long HTTPClientMobile::HistorySamplingIntervalDurationGet() const {
    return impl_->historyInterval.Get([this] { return send<Commands::GetHistoryIntervalDuration>(); });
}

void HTTPClientMobile::RestartEnable(bool enable) {
    impl_->restart.Set(enable, [&] { send<Commands::EnableTcpRestart>(enable); });
}

bool HTTPClientMobile::RestartIsEnabled() const { return impl_->restart.Get(); }

void HTTPClientMobile::TcpPragueEnable(bool enable) {
    send<Commands::SetPragueEnabled>(enable);
    impl_->prague = send<Commands::IsPragueEnabled>();
}

bool HTTPClientMobile::TcpPragueIsEnabled() const {
    return impl_->prague || send<Commands::IsPragueEnabled>();
}

void HTTPClientMobile::LatencyEnable(bool enable) { send<Commands::SetLatencyEnabled>(enable ? 1 : 0); }

std::string HTTPClientMobile::ClientIdGet() const { return send<Commands::GetClientId>(); }

std::string HTTPClientMobile::ServerIdGet() const { return send<Commands::GetServerId>(); }

std::string HTTPClientMobile::ServerClientIdGet() const {
    return impl_->serverClientId.Get([this] { return send<Commands::GetServerClientId>(); });
}

HTTPRequestStatus HTTPClientMobile::RequestStatusGet() const {
    return HTTPRequestStatusFromWire(static_cast<long long>(send<Commands::GetRequestStatus>()));
}

std::string HTTPClientMobile::ErrorMessageGet() const { return std::string(); }

HTTPSessionInfo* HTTPClientMobile::HttpSessionInfoGet() {
    if (!impl_->session) impl_->session = ChildObject<HTTPSessionInfo>(new HTTPSessionInfo(*this));
    return impl_->session.Get();
}

void HTTPClientMobile::HttpSessionInfoDestroy() {
    // Out of its slot first, so that the slot is empty while the session tears down.
    ChildObject<HTTPSessionInfo> released = std::move(impl_->session);
    impl_->session = ChildObject<HTTPSessionInfo>();
}

HTTPResultSnapshot* HTTPClientMobile::ResultGet() { return HttpSessionInfoGet()->ResultGet(); }

HTTPResultHistory* HTTPClientMobile::ResultHistoryGet() { return HttpSessionInfoGet()->ResultHistoryGet(); }

// The agent's HTTP client list.
HTTPClientMobile* Ambrovant::ProtocolHttpClientAdd() { return ChildAdd<HTTPClientMobile>(); }

std::vector<HTTPClientMobile*> Ambrovant::ProtocolHttpClientGet() { return ChildGet<HTTPClientMobile>(); }

void Ambrovant::ProtocolHttpClientRemove(HTTPClientMobile& client) { ChildRemove(client); }

}  // namespace API
