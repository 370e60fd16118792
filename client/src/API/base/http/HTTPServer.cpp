/*
 * Drives one HTTP server application on a port by sending commands to the traffic server. Control
 * methods translate a call into a command, and the status reply is mapped from wire values to the
 * public enum. The state held here is a map of session information objects by client identifier
 * and the session storage flag. Result and history requests go through that map, so asking for a
 * client's results may first create its session information. Tear-down empties the map before it
 * removes the remote server object.
 */
#include "http/HTTPServer.h"

#include <algorithm>
#include <map>

#include "core/CachedSetting.h"
#include "core/ChildObject.h"
#include "core/EnumText.h"
#include "http/HTTPHistorySamplingDefinitions.h"
#include "http/HTTPSessionInfo.h"
#include "port/ZephrodynePort.h"
#include "Quorvane/Communication/Commands/HTTPServer.h"
#include "Quorvane/Communication/HTTP.h"
#include "session/ZephrodyneServer.h"
#include "tcp/TCPOptionsDefinitions.h"
#include "tcp/TCPPortNumber.h"

namespace API {
namespace {

namespace Commands = Quorvane::Communication::HTTP::Server;
using WireStatus = Quorvane::Communication::HTTP::Server::Status;

const auto sServerStatuses = MakeEnumTextTable<HTTPServerStatus>({{HTTPServerStatus::Running, "Running"},
                                                                  {HTTPServerStatus::Stopped, "Stopped"},
                                                                  {HTTPServerStatus::Error, "Error"},
                                                                  {HTTPServerStatus::Unknown, "Unknown"}},
                                                                 EnumTextMatch::Exact);

}  // namespace

// The TCP options and the history sampling (tcp/TCPOptions.h, http/HTTPHistorySampling.h): the
// server names the commands of its window scaling switch its own way and asks for the scaling
// value on every call.
struct HTTPServerSettings : TCPOptionTraits {
    ZEPH_TCP_OPTION_COMMANDS(Commands, EnableWindowScaling, GetWindowScaling, SetReceiveWindowScale,
                             GetReceiveWindowScale);
    ZEPH_HTTP_HISTORY_COMMANDS(Commands);
    static constexpr GetterRule ScaleAsked = GetterRule::AskAlways;
};

// The header declares these two instantiations extern, so other files rely on the code generated
// here. The included Definitions headers supply the template bodies, and the settings struct above
// must be complete at this point.
template class TCPOptions<HTTPServer, HTTPServerSettings>;
template class HTTPHistorySampling<HTTPServer, HTTPServerSettings>;

std::ostream& operator<<(std::ostream& out, HTTPServerStatus status) {
    return sServerStatuses.writeOrInvalid(out, status);
}

class HTTPServer::Impl {
public:
    explicit Impl(ZephrodynePort& port) : port(port) {}

    ZephrodynePort& port;
    // By client identifier, byte-wise.
    std::map<std::string, ChildObject<HTTPSessionInfo>> sessions;
    CachedSetting<bool, GetterRule::Cache> sessionStorage{true};
};

// Bases are built before members, so the remote object exists by the time impl_ is made. An error
// from Create therefore ends construction with no local state to undo.
HTTPServer::HTTPServer(ZephrodynePort& port)
    : AbstractObject(port, "HTTPServer"),
      RemoteObject(port.getClient(), RemoteObject::created<Commands::Create>(port)),
      impl_(std::make_unique<Impl>(port)) {}

HTTPServer::~HTTPServer() = default;

void HTTPServer::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    // The count has no command of its own. It is the length of the identifier list, fetched anew
    // at each print, so a reply with three identifiers prints "3".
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

void HTTPServer::Finalize() {
    // The check lets the method run again after impl_ is gone. Sessions go first because each one
    // has its own remote object, made from this server, which has to be released while the server
    // object still exists.
    if (impl_) {
        impl_->sessions.clear();
        impl_.reset();
    }
    releaseRemote();
    AbstractObject::Finalize();
}

void HTTPServer::Start() { send<Commands::Start>(); }

void HTTPServer::Stop() { send<Commands::Stop>(); }

HTTPServerStatus HTTPServer::StatusGet() const {
    // A status outside the three cases falls out of the switch instead of raising: wire 110
    // returns Stopped, while a value such as 500 reaches the last line and returns Unknown.
    switch (static_cast<WireStatus>(send<Commands::GetStatus>())) {
        case WireStatus::Running: return HTTPServerStatus::Running;
        case WireStatus::Stopped: return HTTPServerStatus::Stopped;
        case WireStatus::Error: return HTTPServerStatus::Error;
    }
    return HTTPServerStatus::Unknown;
}

void HTTPServer::PortSet(int port) {
    // The number becomes a PortNumber while the argument of send is evaluated, so a rejected port
    // throws before the command goes out.
    send<Commands::SetPort>(
        try_instantiate<Quorvane::Communication::TCP::PortNumber, int>(*impl_->port.ServerGet(), port));
}

int HTTPServer::PortGet() const { return send<Commands::GetPort>(); }

void HTTPServer::SessionStorageEnable(bool enable) {
    // The command is passed as a callback so that the setting can run it first and keep the new
    // value only if it does not throw.
    impl_->sessionStorage.set(enable, [&] { send<Commands::StoreSessions>(enable); });
}

bool HTTPServer::SessionStorageIsEnabled() { return impl_->sessionStorage.get(); }

std::vector<std::string> HTTPServer::ClientIdentifiersGet() const { return send<Commands::GetClientIdentifiers>(); }

bool HTTPServer::HasSession(const std::string& clientId) const {
    // Asks the server and ignores the local map. A client can be listed with no information object
    // kept here, and calling this creates none.
    const std::vector<std::string> ids = ClientIdentifiersGet();
    return std::find(ids.begin(), ids.end(), clientId) != ids.end();
}

HTTPSessionInfo* HTTPServer::HttpSessionInfoGet(const std::string& clientId) {
    auto held = impl_->sessions.find(clientId);
    if (held == impl_->sessions.end()) {
        // The object is completed before the map is touched, so a throwing constructor leaves no
        // empty entry behind. The returned pointer stays owned by the map and ends with
        // HttpSessionInfoDestroy or Finalize.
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
    // The local `released` outlives this erase and is destroyed at the closing brace, so a lookup
    // made during the tear-down no longer finds the identifier.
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
