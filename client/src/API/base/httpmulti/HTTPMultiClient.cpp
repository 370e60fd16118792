/*
 * Configures and runs an HTTP client that handles many connections as one remote object. Each
 * setting lives in Impl as a RemoteSetting that names its commands and its getter rule, and the
 * public setters and getters forward to it with *this, through which the command is sent. Most
 * settings are answered from the local copy, while three are asked from the server once if not yet
 * known. Start, stop, status and the finished flag bypass Impl and send a command on every call.
 * TCP options and result sampling come from templates instantiated here with this client's
 * commands.
 */
#include "httpmulti/HTTPMultiClient.h"

#include "core/DataSize.h"
#include "core/Duration.h"
#include "httpmulti/HTTPMultiResultsDefinitions.h"
#include "httpmulti/HTTPMultiSettings.h"
#include "port/ZephrodynePort.h"
#include "Quorvane/Communication/Commands/HTTPMultiClient.h"
#include "tcp/TCPOptionsDefinitions.h"

namespace API {
namespace {

namespace C = Quorvane::Communication::HTTP::MultiClient;
using Rule = GetterRule;

// The range travels as two numbers, first and last.
struct PortRange {
    // at() checks the index, so a vector with fewer than two entries throws std::out_of_range
    // instead of sending a partial range. The range {5000, 5010} travels as the pair 5000 and
    // 5010.
    template <class Owner> static std::tuple<int, int> toWire(const Owner&, const std::vector<int>& range) {
        return std::tuple<int, int>(range.at(0), range.at(1));
    }
    // The reply already has the form that the getter returns, so it passes through unchanged, even
    // when it is empty.
    static std::vector<int> fromWire(std::vector<int> range) { return range; }
};

}  // namespace

// The TCP options (tcp/TCPOptions.h): the HTTP client's rules, but a maximum segment size of 0
// is asked again.
struct HTTPMultiClientTCPSettings : TCPOptionTraits {
    ZEPH_TCP_OPTION_COMMANDS(C, SetWindowScaleEnabled, IsWindowScaleEnabled, SetReceiveWindowScale, GetReceiveWindowScale);
    static constexpr EmptyIs SegmentSizeEmpty = EmptyIs::Unknown;
};

// Generates the TCP option code for this client here, where the template bodies and the settings
// struct are both visible.
template class TCPOptions<HTTPMultiClient, HTTPMultiClientTCPSettings>;

// The sampling of the aggregate counters (httpmulti/HTTPMultiResults.h).
struct HTTPMultiClientSamplingRows {
    ZEPH_HTTP_MULTI_SAMPLING_ROWS(C);
};

// The rows above supply the sampling commands, so they must be defined before this instantiation.
template class HTTPMultiResults<HTTPMultiClient, HTTPMultiClientSamplingRows>;

// Two patterns occur below. A setting under Rule::Cache has a start value and no get command, so
// its getter reports that start value until a set replaces it. A setting under Rule::AskOnce names
// a get command and has no start value, so its first read goes to the server.
class HTTPMultiClient::Impl {
public:
    // The settings: value, getter rule, set command, get command, wire form, whether empty is unknown.
    RemoteSetting<long long, Rule::Cache, C::SetTotalDuration> duration{0};
    RemoteSetting<long long, Rule::Cache, C::SetTotalSize> size{0};
    RemoteSetting<long long, Rule::Cache, C::SetSessionDuration> sessionDuration{0};
    RemoteSetting<long long, Rule::Cache, C::SetSessionSize> sessionSize{0};
    RemoteSetting<long long, Rule::Cache, C::SetSessionRateLimit> sessionRateLimit{0};
    RemoteSetting<long long, Rule::Cache, C::SetInitialTimeToWait> initialTimeToWait{0};
    // Starts at 1, unlike the other numeric settings, which start at 0. As the server is not asked
    // for it, a changed start value would alter what the getter reports without changing the
    // server.
    RemoteSetting<int, Rule::Cache, C::SetMaximumConcurrentRequests> maximumConcurrentRequests{1};
    RemoteSetting<int, Rule::Cache, C::SetCumulativeConnectionLimit> cumulativeConnectionLimit{0};
    RemoteSetting<int, Rule::AskOnce, C::SetMaximumConcurrentConnectionAttempts,
                  C::GetMaximumConcurrentConnectionAttempts>
        maximumConcurrentConnectionAttempts;
    RemoteSetting<std::string, Rule::Cache, C::SetRemoteAddress> remoteAddress{std::string()};
    RemoteSetting<int, Rule::Cache, C::SetRemotePort> remotePort{0};
    // An empty reply counts as not known yet, so the next read asks again instead of keeping an
    // empty range.
    RemoteSetting<std::vector<int>, Rule::AskOnce, C::SetLocalPortRange, C::GetLocalPortRange, PortRange,
                  EmptyIs::Unknown>
        localPortRange;
    RemoteSetting<int, Rule::Cache, C::SetTypeOfService> typeOfService{0};
    RemoteSetting<int, Rule::Cache, C::SetFlowLabel> flowLabel{0};
    RemoteSetting<HTTPRequestMethod, Rule::AskOnce, C::SetHTTPMethod, C::GetHTTPMethod, MethodText> method;
};

// Construction sends the create command alone. The start values in Impl are local and are not
// transmitted, so the server works with its own until a setter is called.
HTTPMultiClient::HTTPMultiClient(ZephrodynePort& port)
    : AbstractObject(port, "HTTPMultiClient"),
      RemoteObject(port.getClient(), RemoteObject::created<C::Create>(port)),
      impl_(std::make_unique<Impl>()) {}

HTTPMultiClient::~HTTPMultiClient() = default;

void HTTPMultiClient::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    // These two helpers are locals, so the attribute callbacks below capture them by copy. A
    // capture by reference would dangle once this method returns.
    const auto duration = [](long long ns) { return ToStringImpl(Duration(ns), Identity<Duration>()); };
    const auto size = [](long long bytes) { return ToStringImpl(DataSize(bytes), Identity<DataSize>()); };
    // The attributes added here all read settings under Rule::Cache, so printing them sends
    // nothing.
    RegisterAttribute("RemoteAddress", &HTTPMultiClient::RemoteAddressGet);
    RegisterAttributeImpl("RemotePort", [this] { return std::to_string(RemotePortGet()); });
    RegisterAttributeImpl("Duration", [this, duration] { return duration(DurationGet()); });
    RegisterAttributeImpl("Size", [this, size] { return size(SizeGet()); });
    RegisterAttributeImpl("SessionDuration", [this, duration] { return duration(SessionDurationGet()); });
    RegisterAttributeImpl("SessionSize", [this, size] { return size(SessionSizeGet()); });
    // The printed name differs from the setting behind it: this shows the maximum number of
    // concurrent requests, which is 1 until it is set.
    RegisterAttributeImpl("NumberOfConnections", [this] { return std::to_string(MaximumConcurrentRequestsGet()); });
    RegisterAttributeImpl("CumulativeConnectionLimit", [this] { return std::to_string(CumulativeConnectionLimitGet()); });
}

void HTTPMultiClient::Finalize() {
    // impl_ is left in place, so settings held locally can still be read after the remote object
    // has been released.
    releaseRemote();
    AbstractObject::Finalize();
}

void HTTPMultiClient::Start() { send<C::Start>(); }
void HTTPMultiClient::Stop() { send<C::Stop>(); }
// The reply is a wire value, converted on each call. Nothing is remembered, so two calls in a row
// may differ.
HTTPMultiClientStatus HTTPMultiClient::StatusGet() const { return HTTPMultiClientStatusFromWire(send<C::GetStatus>()); }
bool HTTPMultiClient::FinishedGet() const { return send<C::IsFinished>(); }

void HTTPMultiClient::DurationSet(long long v) { impl_->duration.set(*this, v); }
// noexcept fits here because Rule::Cache answers from the local copy. Moving such a setting to a
// rule that asks the server would let a failed request throw inside a noexcept function, which
// ends the program through std::terminate. The same holds for the other noexcept getters below.
long long HTTPMultiClient::DurationGet() noexcept { return impl_->duration.get(*this); }
void HTTPMultiClient::SizeSet(long long v) { impl_->size.set(*this, v); }
long long HTTPMultiClient::SizeGet() noexcept { return impl_->size.get(*this); }
void HTTPMultiClient::SessionDurationSet(long long v) { impl_->sessionDuration.set(*this, v); }
long long HTTPMultiClient::SessionDurationGet() const noexcept { return impl_->sessionDuration.get(*this); }
void HTTPMultiClient::SessionSizeSet(long long v) { impl_->sessionSize.set(*this, v); }
long long HTTPMultiClient::SessionSizeGet() const noexcept { return impl_->sessionSize.get(*this); }
void HTTPMultiClient::SessionRateLimitSet(long long v) { impl_->sessionRateLimit.set(*this, v); }
long long HTTPMultiClient::SessionRateLimitGet() const noexcept { return impl_->sessionRateLimit.get(*this); }
void HTTPMultiClient::InitialTimeToWaitSet(long long v) { impl_->initialTimeToWait.set(*this, v); }
long long HTTPMultiClient::InitialTimeToWaitGet() const noexcept { return impl_->initialTimeToWait.get(*this); }
void HTTPMultiClient::MaximumConcurrentRequestsSet(int v) { impl_->maximumConcurrentRequests.set(*this, v); }
int HTTPMultiClient::MaximumConcurrentRequestsGet() noexcept { return impl_->maximumConcurrentRequests.get(*this); }
void HTTPMultiClient::CumulativeConnectionLimitSet(int v) { impl_->cumulativeConnectionLimit.set(*this, v); }
int HTTPMultiClient::CumulativeConnectionLimitGet() noexcept { return impl_->cumulativeConnectionLimit.get(*this); }
void HTTPMultiClient::MaximumConcurrentConnectionAttemptsSet(int v) {
    impl_->maximumConcurrentConnectionAttempts.set(*this, v);
}
// Not noexcept, because the first read may send a command and fail. Once the value is known, later
// reads return the kept one.
int HTTPMultiClient::MaximumConcurrentConnectionAttemptsGet() {
    return impl_->maximumConcurrentConnectionAttempts.get(*this);
}

void HTTPMultiClient::RemoteAddressSet(const std::string& v) { impl_->remoteAddress.set(*this, v); }
// Returns a copy of the string. Copying may allocate and therefore throw, which is why this getter
// lacks the noexcept of RemotePortGet although both read local values.
std::string HTTPMultiClient::RemoteAddressGet() const { return impl_->remoteAddress.get(*this); }
void HTTPMultiClient::RemotePortSet(int v) { impl_->remotePort.set(*this, v); }
int HTTPMultiClient::RemotePortGet() const noexcept { return impl_->remotePort.get(*this); }
// The braces build a two-element vector, which is the length that PortRange::toWire relies on when
// it reads entries 0 and 1.
void HTTPMultiClient::LocalPortRangeSet(int first, int last) { impl_->localPortRange.set(*this, {first, last}); }
std::vector<int> HTTPMultiClient::LocalPortRangeGet() const { return impl_->localPortRange.get(*this); }

void HTTPMultiClient::TypeOfServiceSet(int v) { impl_->typeOfService.set(*this, v); }
int HTTPMultiClient::TypeOfServiceGet() const noexcept { return impl_->typeOfService.get(*this); }
void HTTPMultiClient::FlowLabelSet(int v) { impl_->flowLabel.set(*this, v); }
int HTTPMultiClient::FlowLabelGet() const noexcept { return impl_->flowLabel.get(*this); }
void HTTPMultiClient::HttpMethodSet(HTTPRequestMethod v) { impl_->method.set(*this, v); }
// The text is parsed before the other overload runs, so both forms store and send the same enum
// value through one setting.
void HTTPMultiClient::HttpMethodSet(const std::string& v) { HttpMethodSet(ParseHTTPRequestMethodFromString(v)); }
// Until a method is known here, the first read asks the server, so this getter can throw as well.
HTTPRequestMethod HTTPMultiClient::HttpMethodGet() const { return impl_->method.get(*this); }

}  // namespace API
