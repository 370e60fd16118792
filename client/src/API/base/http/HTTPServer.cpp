#include "http/HTTPServer.h"

#include <algorithm>
#include <map>

#include "core/CachedSetting.h"
#include "core/ChildObject.h"
#include "http/HTTPSessionInfo.h"
#include "port/ZephrodynePort.h"
#include "Quorvane/Communication/Commands/HTTPServer.h"
#include "Quorvane/Communication/HTTP.h"
#include "session/ZephrodyneServer.h"
#include "tcp/TCPPortNumber.h"

namespace API {
namespace {

namespace Commands = Quorvane::Communication::HTTP::Server;
using WireStatus = Quorvane::Communication::HTTP::Server::Status;

}  // namespace

std::ostream& operator<<(std::ostream& out, HTTPServerStatus status) {
    switch (status) {
        case HTTPServerStatus::Running: return out << "Running";
        case HTTPServerStatus::Stopped: return out << "Stopped";
        case HTTPServerStatus::Error: return out << "Error";
        case HTTPServerStatus::Unknown: return out << "Unknown";
    }
    return out << "(Invalid: " << static_cast<int>(status) << ")";
}

class HTTPServer::Impl {
public:
    explicit Impl(ZephrodynePort& port) : port(port) {}

    ZephrodynePort& port;
    // By client identifier, byte-wise.
    std::map<std::string, ChildObject<HTTPSessionInfo>> sessions;
    CachedSetting<long long, GetterRule::AskOnce> historyIntervalDuration;
    CachedSetting<long long, GetterRule::AskOnce> historyBufferLength;
    CachedSetting<long long, GetterRule::AskOnce> tcpHistoryIntervalDuration;
    CachedSetting<long long, GetterRule::AskOnce> tcpHistoryBufferLength;
    CachedSetting<int, GetterRule::AskOnce> maximumSegmentSize;
    CachedSetting<bool, GetterRule::AskWhileUnset> prague;
    CachedSetting<bool, GetterRule::Cache> sessionStorage{true};
};

HTTPServer::HTTPServer(ZephrodynePort& port)
    : AbstractObject(port, "HTTPServer"),
      RemoteObject(port.getClient(), port.send<Commands::Create>()),
      impl_(std::make_unique<Impl>(port)) {}

HTTPServer::~HTTPServer() = default;

void HTTPServer::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterAttributeImpl("NumberOfClients", [this] { return std::to_string(ClientIdentifiersGet().size()); });
    RegisterAttribute("Status", &HTTPServer::StatusGet);
    RegisterAttribute("LocalPort", &HTTPServer::PortGet);
    RegisterAttribute("History.Sampling.IntervalDuration", &HTTPServer::HistorySamplingIntervalDurationGet);
    RegisterAttribute("History.Sampling.BufferLength", &HTTPServer::HistorySamplingBufferLengthGet);
    RegisterAttribute("TCP.CongestionAvoidanceAlgorithm", &HTTPServer::TcpCongestionAvoidanceAlgorithmGet);
    RegisterAttribute("TCP.MaximumSegmentSize", &HTTPServer::MaximumSegmentSizeGet);
    RegisterAttribute("TCP.ReceiveWindow.InitialSize", &HTTPServer::ReceiveWindowInitialSizeGet);
    RegisterAttribute("TCP.ReceiveWindow.ScalingEnabled", &HTTPServer::ReceiveWindowScalingIsEnabled);
    RegisterAttribute("TCP.ReceiveWindow.ScalingValue", &HTTPServer::ReceiveWindowScalingValueGet);
    RegisterAttribute("TCP.History.Sampling.IntervalDuration", &HTTPServer::TcpHistorySamplingIntervalDurationGet);
    RegisterAttribute("TCP.History.Sampling.BufferLength", &HTTPServer::TcpHistorySamplingBufferLengthGet);
}

void HTTPServer::Initialize() { AbstractObject::Initialize(); }

void HTTPServer::Finalize() {
    if (impl_) {
        impl_->sessions.clear();
        impl_.reset();
    }
    ReleaseRemote();
    AbstractObject::Finalize();
}

void HTTPServer::Start() { send<Commands::Start>(); }

void HTTPServer::Stop() { send<Commands::Stop>(); }

HTTPServerStatus HTTPServer::StatusGet() const {
    switch (static_cast<WireStatus>(send<Commands::GetStatus>())) {
        case WireStatus::Running: return HTTPServerStatus::Running;
        case WireStatus::Stopped: return HTTPServerStatus::Stopped;
        case WireStatus::Error: return HTTPServerStatus::Error;
    }
    return HTTPServerStatus::Unknown;
}

void HTTPServer::PortSet(int port) { send<Commands::SetPort>(TCPPortNumber(*impl_->port.ServerGet(), port)); }

int HTTPServer::PortGet() const { return send<Commands::GetPort>(); }

void HTTPServer::MaximumSegmentSizeSet(int size) {
    impl_->maximumSegmentSize.Set(size, [&] { send<Commands::SetMaximumSegmentSize>(size); });
}

int HTTPServer::MaximumSegmentSizeGet() const {
    return impl_->maximumSegmentSize.Get([this] { return send<Commands::GetMaximumSegmentSize>(); });
}

void HTTPServer::ReceiveWindowInitialSizeSet(int size) { send<Commands::SetInitialWindowSize>(size); }

int HTTPServer::ReceiveWindowInitialSizeGet() const { return send<Commands::GetInitialWindowSize>(); }

void HTTPServer::ReceiveWindowScalingEnable(bool enable) { send<Commands::EnableWindowScaling>(enable); }

bool HTTPServer::ReceiveWindowScalingIsEnabled() const { return send<Commands::GetWindowScaling>(); }

void HTTPServer::ReceiveWindowScalingValueSet(int value) { send<Commands::SetReceiveWindowScale>(value); }

int HTTPServer::ReceiveWindowScalingValueGet() const { return send<Commands::GetReceiveWindowScale>(); }

void HTTPServer::SlowStartThresholdSet(int threshold) { send<Commands::SetSlowStartThreshold>(threshold); }

int HTTPServer::SlowStartThresholdGet() const { return send<Commands::GetSlowStartThreshold>(); }

void HTTPServer::TcpCongestionAvoidanceAlgorithmSet(TCPCongestionAvoidanceAlgorithm algorithm) {
    send<Commands::SetCongestionAvoidanceAlgorithm>(ConvertTCPCongestionAvoidanceAlgorithmToString(algorithm));
}

TCPCongestionAvoidanceAlgorithm HTTPServer::TcpCongestionAvoidanceAlgorithmGet() const {
    return ParseTCPCongestionAvoidanceAlgorithmFromString(send<Commands::GetCongestionAvoidanceAlgorithm>());
}

void HTTPServer::TcpPragueEnable(bool enable) {
    impl_->prague.Set(enable, [&] { send<Commands::SetPragueEnabled>(enable); });
}

bool HTTPServer::TcpPragueIsEnabled() {
    return impl_->prague.Get([this] { return send<Commands::IsPragueEnabled>(); });
}

void HTTPServer::SessionStorageEnable(bool enable) {
    impl_->sessionStorage.Set(enable, [&] { send<Commands::StoreSessions>(enable); });
}

bool HTTPServer::SessionStorageIsEnabled() { return impl_->sessionStorage.Get(); }

void HTTPServer::HistorySamplingIntervalDurationSet(long long duration) {
    impl_->historyIntervalDuration.Set(duration, [&] { send<Commands::SetHistoryIntervalDuration>(duration); });
}

long long HTTPServer::HistorySamplingIntervalDurationGet() const {
    return impl_->historyIntervalDuration.Get([this] { return send<Commands::GetHistoryIntervalDuration>(); });
}

void HTTPServer::HistorySamplingBufferLengthSet(long long length) {
    impl_->historyBufferLength.Set(length, [&] { send<Commands::SetHistoryIntervalBufferLength>(length); });
}

long long HTTPServer::HistorySamplingBufferLengthGet() const {
    return impl_->historyBufferLength.Get([this] { return send<Commands::GetHistoryBufferLength>(); });
}

void HTTPServer::TcpHistorySamplingIntervalDurationSet(long long duration) {
    impl_->tcpHistoryIntervalDuration.Set(duration, [&] { send<Commands::SetTcpHistoryIntervalDuration>(duration); });
}

long long HTTPServer::TcpHistorySamplingIntervalDurationGet() const {
    return impl_->tcpHistoryIntervalDuration.Get([this] { return send<Commands::GetTcpHistoryIntervalDuration>(); });
}

void HTTPServer::TcpHistorySamplingBufferLengthSet(long long length) {
    impl_->tcpHistoryBufferLength.Set(length, [&] { send<Commands::SetTcpHistoryIntervalBufferLength>(length); });
}

long long HTTPServer::TcpHistorySamplingBufferLengthGet() const {
    return impl_->tcpHistoryBufferLength.Get([this] { return send<Commands::GetTcpHistoryBufferLength>(); });
}

std::vector<std::string> HTTPServer::ClientIdentifiersGet() const { return send<Commands::GetClientIdentifiers>(); }

bool HTTPServer::HasSession(const std::string& clientId) const {
    const std::vector<std::string> ids = ClientIdentifiersGet();
    return std::find(ids.begin(), ids.end(), clientId) != ids.end();
}

HTTPSessionInfo* HTTPServer::HttpSessionInfoGet(const std::string& clientId) {
    auto held = impl_->sessions.find(clientId);
    if (held == impl_->sessions.end()) {
        ChildObject<HTTPSessionInfo> made(new HTTPSessionInfo(*this, clientId));
        held = impl_->sessions.emplace(clientId, std::move(made)).first;
    }
    return held->second.Get();
}

void HTTPServer::HttpSessionInfoDestroy(const std::string& clientId) {
    const auto held = impl_->sessions.find(clientId);
    if (held == impl_->sessions.end()) return;
    // Out of the map first, so that the session is gone from it while it tears down.
    ChildObject<HTTPSessionInfo> released = std::move(held->second);
    impl_->sessions.erase(held);
}

HTTPResultSnapshot* HTTPServer::ResultGet(const std::string& clientId) {
    return HttpSessionInfoGet(clientId)->ResultGet();
}

HTTPResultHistory* HTTPServer::ResultHistoryGet(const std::string& clientId) {
    return HttpSessionInfoGet(clientId)->ResultHistoryGet();
}

ZephrodyneServer* HTTPServer::ZephrodyneServerGet() { return impl_->port.ServerGet(); }

ZephrodynePort* HTTPServer::ZephrodynePortGet() { return &impl_->port; }

}  // namespace API

// ZephrodynePort's functions for this kind (declared in port/ZephrodynePort.h).
namespace API {

HTTPServer* ZephrodynePort::ProtocolHttpServerAdd() { return ChildAdd<HTTPServer>(); }

std::vector<HTTPServer*> ZephrodynePort::ProtocolHttpServerGet() const { return ChildGet<HTTPServer>(); }

void ZephrodynePort::ProtocolHttpServerRemove(HTTPServer& server) { ChildRemove(server); }

}  // namespace API
