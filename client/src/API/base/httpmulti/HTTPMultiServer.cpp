#include "httpmulti/HTTPMultiServer.h"

#include "core/ChildObject.h"
#include "core/MakeString.h"
#include "httpmulti/HTTPMultiResultHistory.h"
#include "httpmulti/HTTPMultiResultSnapshot.h"
#include "httpmulti/HTTPMultiSettings.h"
#include "httpmulti/RemoteSetting.h"
#include "port/ZephrodynePort.h"
#include "Quorvane/Communication/Commands/HTTPMultiServer.h"
#include "tcp/TCPPortNumber.h"

namespace API {
namespace {

namespace S = Quorvane::Communication::HTTP::MultiServer;
using Rule = GetterRule;

// A port number below 1 is refused through the traffic server's error table, unsent.
struct CheckedPort {
    static std::tuple<Quorvane::Communication::TCP::PortNumber> ToWire(HTTPMultiServer& owner, int port) {
        return std::make_tuple(TCPPortNumber(*owner.ZephrodyneServerGet(), port));
    }
    static int FromWire(int port) { return port; }
};

// Any non-zero answer is true.
struct NonZero {
    template <class Owner> static std::tuple<bool> ToWire(const Owner&, bool enable) { return std::tuple<bool>(enable); }
    static bool FromWire(int answer) { return answer != 0; }
};

}  // namespace

class HTTPMultiServer::Impl {
public:
    explicit Impl(ZephrodynePort& port) : port(port) {}

    ZephrodynePort& port;
    HTTPMultiServerStatus status = HTTPMultiServerStatus::Stopped;

    // The settings: value, getter rule, set command, get command, wire form.
    RemoteSetting<int, Rule::AskOnce, S::SetPort, S::GetPort, CheckedPort> port_;
    RemoteSetting<int, Rule::AskOnce, S::SetMaximumSegmentSize, S::GetMaximumSegmentSize> maximumSegmentSize;
    RemoteSetting<int, Rule::AskOnce, S::SetInitialWindowSize, S::GetInitialWindowSize> receiveWindowInitialSize;
    RemoteSetting<bool, Rule::AskOnce, S::SetWindowScaleEnabled, S::IsWindowScaleEnabled, NonZero> receiveWindowScaling;
    RemoteSetting<int, Rule::AskOnce, S::SetWindowScaleFactor, S::GetWindowScaleFactor> receiveWindowScale;
    RemoteSetting<int, Rule::AskOnce, S::SetSlowStartThreshold, S::GetSlowStartThreshold> slowStartThreshold;
    RemoteSetting<TCPCongestionAvoidanceAlgorithm, Rule::AskOnce, S::SetCongestionAvoidanceAlgorithm,
                  S::GetCongestionAvoidanceAlgorithm, AlgorithmText>
        congestionAvoidanceAlgorithm;
    RemoteSetting<bool, Rule::AskWhileUnset, S::SetPragueEnabled, S::IsPragueEnabled> prague;
    RemoteSetting<long long, Rule::AskOnce, S::SetSnapshotInterval, S::GetSnapshotInterval> samplingInterval;
    RemoteSetting<long long, Rule::AskOnce, S::SetSnapshotBufferLength, S::GetSnapshotBufferLength> samplingBufferLength;

    // Declared last, released first: the history, then the snapshot.
    ChildObject<HTTPMultiResultSnapshot> snapshot;
    ChildObject<HTTPMultiResultHistory> history;
};

HTTPMultiServer::HTTPMultiServer(ZephrodynePort& port)
    : AbstractObject(port, "HTTPMultiServer"),
      RemoteObject(port.getClient(), port.send<S::Create>()),
      impl_(std::make_unique<Impl>(port)) {}

HTTPMultiServer::~HTTPMultiServer() = default;

void HTTPMultiServer::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterAttribute("Port", &HTTPMultiServer::PortGet);
    RegisterAttributeImpl("Status", [this] { return std::string(MakeString() << StatusGet()); });
}

void HTTPMultiServer::Initialize() { AbstractObject::Initialize(); }


void HTTPMultiServer::Finalize() {
    ReleaseRemote();
    AbstractObject::Finalize();
}

void HTTPMultiServer::Start() {
    send<S::Start>();
    impl_->status = HTTPMultiServerStatus::Started;
}

void HTTPMultiServer::Stop() {
    send<S::Stop>();
    impl_->status = HTTPMultiServerStatus::Stopped;
}

HTTPMultiServerStatus HTTPMultiServer::StatusGet() const noexcept { return impl_->status; }

void HTTPMultiServer::PortSet(int v) { impl_->port_.Set(*this, v); }
int HTTPMultiServer::PortGet() const { return impl_->port_.Get(*this); }
void HTTPMultiServer::MaximumSegmentSizeSet(int v) { impl_->maximumSegmentSize.Set(*this, v); }
int HTTPMultiServer::MaximumSegmentSizeGet() const { return impl_->maximumSegmentSize.Get(*this); }
void HTTPMultiServer::ReceiveWindowInitialSizeSet(int v) { impl_->receiveWindowInitialSize.Set(*this, v); }
int HTTPMultiServer::ReceiveWindowInitialSizeGet() const { return impl_->receiveWindowInitialSize.Get(*this); }
void HTTPMultiServer::ReceiveWindowScalingEnable(bool v) { impl_->receiveWindowScaling.Set(*this, v); }
bool HTTPMultiServer::ReceiveWindowScalingIsEnabled() const { return impl_->receiveWindowScaling.Get(*this); }
void HTTPMultiServer::ReceiveWindowScalingValueSet(int v) { impl_->receiveWindowScale.Set(*this, v); }
int HTTPMultiServer::ReceiveWindowScalingValueGet() const { return impl_->receiveWindowScale.Get(*this); }
void HTTPMultiServer::SlowStartThresholdSet(int v) { impl_->slowStartThreshold.Set(*this, v); }
int HTTPMultiServer::SlowStartThresholdGet() const { return impl_->slowStartThreshold.Get(*this); }
void HTTPMultiServer::TcpCongestionAvoidanceAlgorithmSet(TCPCongestionAvoidanceAlgorithm v) {
    impl_->congestionAvoidanceAlgorithm.Set(*this, v);
}
TCPCongestionAvoidanceAlgorithm HTTPMultiServer::TcpCongestionAvoidanceAlgorithmGet() const {
    return impl_->congestionAvoidanceAlgorithm.Get(*this);
}
void HTTPMultiServer::TcpPragueEnable(bool v) { impl_->prague.Set(*this, v); }
bool HTTPMultiServer::TcpPragueIsEnabled() { return impl_->prague.Get(*this); }

void HTTPMultiServer::SamplingIntervalDurationSet(long long v) { impl_->samplingInterval.Set(*this, v); }
long long HTTPMultiServer::SamplingIntervalDurationGet() const { return impl_->samplingInterval.Get(*this); }
void HTTPMultiServer::SamplingBufferLengthSet(long long v) { impl_->samplingBufferLength.Set(*this, v); }
long long HTTPMultiServer::SamplingBufferLengthGet() const { return impl_->samplingBufferLength.Get(*this); }

HTTPMultiResultSnapshot* HTTPMultiServer::ResultGet() {
    if (!impl_->snapshot) impl_->snapshot = ChildObject<HTTPMultiResultSnapshot>(HTTPMultiResultSnapshot::Create(*this));
    return impl_->snapshot.Get();
}

HTTPMultiResultHistory* HTTPMultiServer::ResultHistoryGet() {
    if (!impl_->history) impl_->history = ChildObject<HTTPMultiResultHistory>(HTTPMultiResultHistory::Create(*this));
    return impl_->history.Get();
}

ZephrodynePort* HTTPMultiServer::ZephrodynePortGet() { return &impl_->port; }

ZephrodyneServer* HTTPMultiServer::ZephrodyneServerGet() { return impl_->port.ServerGet(); }

}  // namespace API

// ZephrodynePort's functions for this kind (declared in port/ZephrodynePort.h).
namespace API {

HTTPMultiServer* ZephrodynePort::ProtocolHttpMultiServerAdd() { return ChildAdd<HTTPMultiServer>(); }

std::vector<HTTPMultiServer*> ZephrodynePort::ProtocolHttpMultiServerGet() const { return ChildGet<HTTPMultiServer>(); }

void ZephrodynePort::ProtocolHttpMultiServerRemove(HTTPMultiServer& server) { ChildRemove(server); }

}  // namespace API
