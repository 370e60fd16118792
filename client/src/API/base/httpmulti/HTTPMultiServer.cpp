/*
 * Controls an HTTP server object that lives on the traffic server: the constructor creates it, the
 * setters, Start and Stop send commands for it, and Finalize releases it. The listening port goes
 * through a RemoteSetting row kept in Impl, while the TCP options and the sampling come from two
 * base templates that get their commands and rows here. The status is kept locally and follows
 * Start and Stop.
 */
#include "httpmulti/HTTPMultiServer.h"

#include "core/MakeString.h"
#include "httpmulti/HTTPMultiResultsDefinitions.h"
#include "httpmulti/HTTPMultiSettings.h"
#include "port/ZephrodynePort.h"
#include "Quorvane/Communication/Commands/HTTPMultiServer.h"
#include "tcp/TCPOptionsDefinitions.h"
#include "tcp/TCPPortNumber.h"

namespace API {
namespace {

namespace S = Quorvane::Communication::HTTP::MultiServer;
using Rule = GetterRule;

// A port number below 1 is refused through the traffic server's error table, unsent.
struct CheckedPort {
    // The owner is needed to find the traffic server, which it reaches through its port object; an
    // accepted 8080 becomes the single element of the command's argument tuple.
    static std::tuple<Quorvane::Communication::TCP::PortNumber> toWire(HTTPMultiServer& owner, int port) {
        return std::make_tuple(
            try_instantiate<Quorvane::Communication::TCP::PortNumber, int>(*owner.ZephrodyneServerGet(), port));
    }
    static int fromWire(int port) { return port; }
};

}  // namespace

// The TCP options (tcp/TCPOptions.h): each asked once (TCP Prague while unset), and any
// non-zero answer of the window scaling switch is true.
struct HTTPMultiServerTCPSettings : TCPOptionTraits {
    // The setter sends a bool but the getter's answer arrives as an int, hence the two types: an
    // answer of 2 reads as true.
    struct NonZero {
        template <class Owner> static std::tuple<bool> toWire(const Owner&, bool enable) { return std::tuple<bool>(enable); }
        static bool fromWire(int answer) { return answer != 0; }
    };

    ZEPH_TCP_OPTION_COMMANDS(S, SetWindowScaleEnabled, IsWindowScaleEnabled, SetWindowScaleFactor, GetWindowScaleFactor);
    static constexpr GetterRule Asked = GetterRule::AskOnce;
    using ScalingWire = NonZero;
};

template class TCPOptions<HTTPMultiServer, HTTPMultiServerTCPSettings>;

// The sampling of the aggregate counters (httpmulti/HTTPMultiResults.h).
struct HTTPMultiServerSamplingRows {
    ZEPH_HTTP_MULTI_SAMPLING_ROWS(S);
};

// The header declares this instantiation extern, so the members are compiled here, where the rows
// are a complete type that make_unique can build.
template class HTTPMultiResults<HTTPMultiServer, HTTPMultiServerSamplingRows>;

class HTTPMultiServer::Impl {
public:
    explicit Impl(ZephrodynePort& port) : port(port) {}

    ZephrodynePort& port;
    HTTPMultiServerStatus status = HTTPMultiServerStatus::Stopped;

    // The settings: value, getter rule, set command, get command, wire form.
    RemoteSetting<int, Rule::AskOnce, S::SetPort, S::GetPort, CheckedPort> port_;
};

// The RemoteObject base creates the server object before impl_ is made, so an error from Create
// ends the construction with no Impl built.
HTTPMultiServer::HTTPMultiServer(ZephrodynePort& port)
    : AbstractObject(port, "HTTPMultiServer"),
      RemoteObject(port.getClient(), RemoteObject::created<S::Create>(port)),
      impl_(std::make_unique<Impl>(port)) {}

HTTPMultiServer::~HTTPMultiServer() = default;

void HTTPMultiServer::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterAttribute("Port", &HTTPMultiServer::PortGet);
    RegisterAttributeImpl("Status", [this] { return std::string(MakeString() << StatusGet()); });
}

void HTTPMultiServer::Finalize() {
    releaseRemote();
    AbstractObject::Finalize();
}

// The status changes only once send has returned; if it throws, a stopped server still reads
// Stopped.
void HTTPMultiServer::Start() {
    send<S::Start>();
    impl_->status = HTTPMultiServerStatus::Started;
}

void HTTPMultiServer::Stop() {
    send<S::Stop>();
    impl_->status = HTTPMultiServerStatus::Stopped;
}

HTTPMultiServerStatus HTTPMultiServer::StatusGet() const noexcept { return impl_->status; }

void HTTPMultiServer::PortSet(int v) { impl_->port_.set(*this, v); }
int HTTPMultiServer::PortGet() const { return impl_->port_.get(*this); }

ZephrodynePort* HTTPMultiServer::ZephrodynePortGet() { return &impl_->port; }

ZephrodyneServer* HTTPMultiServer::ZephrodyneServerGet() { return impl_->port.ServerGet(); }

}  // namespace API
