#include "capture/InterfaceMonitor.h"

#include <optional>

#include "capture/InterfaceMonitorResultHistory.h"
#include "capture/InterfaceMonitorResultSnapshot.h"
#include "core/ChildObject.h"
#include "core/ChildObjects.h"
#include "core/PublicExceptions.h"
#include "Quorvane/Communication/Commands/InterfaceMonitor.h"
#include "session/ZephrodyneInterface.h"
#include "session/ZephrodyneServer.h"

namespace API {

namespace Commands = Quorvane::Communication::InterfaceMonitor;

namespace {

Quorvane::RPC::RemoteId CreateMonitor(ZephrodyneInterface& interface) {
    if (!interface.getClient()->hasCommand<Commands::Create>()) throw UnsupportedFeature("InterfaceMonitor");
    return interface.send<Commands::Create>();
}

}  // namespace

class InterfaceMonitor::Impl {
public:
    explicit Impl(ZephrodyneInterface& interface) : interface(interface) {}

    // A setting read once from the server (`Get`), or known from a set.
    template <class Get> static long long Cached(const InterfaceMonitor& monitor, std::optional<long long>& value) {
        if (!value) value = monitor.send<Get>();
        return *value;
    }

    ZephrodyneInterface& interface;
    ChildObject<InterfaceMonitorResultSnapshot> snapshot;
    ChildObject<InterfaceMonitorResultHistory> history;
    std::string rxFilter;
    std::string txFilter;
    bool rxEnabled = true;
    bool txEnabled = true;
    mutable std::optional<long long> intervalDuration;
    mutable std::optional<long long> bufferLength;
};

InterfaceMonitor::InterfaceMonitor(ZephrodyneInterface& interface)
    : AbstractObject(interface, "InterfaceMonitor"),
      ClientObject(interface.getClient(), CreateMonitor(interface)),
      impl_(std::make_unique<Impl>(interface)) {}

InterfaceMonitor::~InterfaceMonitor() = default;

void InterfaceMonitor::Initialize() {
    RegisterAttribute("Rx.Filter", &InterfaceMonitor::RxFilterGet);
    RegisterAttribute("Tx.Filter", &InterfaceMonitor::TxFilterGet);
    RegisterAttribute("Rx.Enabled", &InterfaceMonitor::RxEnabledGet);
    RegisterAttribute("Tx.Enabled", &InterfaceMonitor::TxEnabledGet);
    RegisterAttribute("Sampling.Interval", &InterfaceMonitor::SamplingIntervalDurationGet);
    RegisterAttribute("Sampling.BufferLength", &InterfaceMonitor::SamplingBufferLengthGet);
    AbstractObject::Initialize();
}

void InterfaceMonitor::Finalize() {
    if (impl_ != nullptr) {
        impl_->history.reset();
        impl_->snapshot.reset();
        impl_.reset();
    }
    AbstractObject::Finalize();
}

void InterfaceMonitor::Start() {
    if (impl_->snapshot) impl_->snapshot->Clear();
    if (impl_->history) impl_->history->Clear();
    getClient()->send_no_return<Commands::Start>(getRemoteId());
}

void InterfaceMonitor::Stop() { getClient()->send_no_return<Commands::Stop>(getRemoteId()); }

void InterfaceMonitor::FilterSet(const std::string& filter) {
    getClient()->send_no_return<Commands::SetFilter>(getRemoteId(), filter);
    impl_->rxFilter = filter;
    impl_->txFilter = filter;
}

std::string InterfaceMonitor::RxFilterGet() const { return impl_->rxFilter; }

void InterfaceMonitor::RxFilterSet(const std::string& filter) {
    getClient()->send_no_return<Commands::SetRxFilter>(getRemoteId(), filter);
    impl_->rxFilter = filter;
}

std::string InterfaceMonitor::TxFilterGet() const { return impl_->txFilter; }

void InterfaceMonitor::TxFilterSet(const std::string& filter) {
    getClient()->send_no_return<Commands::SetTxFilter>(getRemoteId(), filter);
    impl_->txFilter = filter;
}

bool InterfaceMonitor::RxEnabledGet() const { return impl_->rxEnabled; }

void InterfaceMonitor::RxEnabledSet(bool enabled) {
    getClient()->send_no_return<Commands::SetRxEnabled>(getRemoteId(), enabled);
    impl_->rxEnabled = enabled;
}

bool InterfaceMonitor::TxEnabledGet() const { return impl_->txEnabled; }

void InterfaceMonitor::TxEnabledSet(bool enabled) {
    getClient()->send_no_return<Commands::SetTxEnabled>(getRemoteId(), enabled);
    impl_->txEnabled = enabled;
}

long long InterfaceMonitor::SamplingIntervalDurationGet() const {
    return Impl::Cached<Commands::GetIntervalDuration>(*this, impl_->intervalDuration);
}

void InterfaceMonitor::SamplingIntervalDurationSet(long long duration) {
    getClient()->send_no_return<Commands::SetIntervalDuration>(getRemoteId(), duration);
    impl_->intervalDuration = duration;
}

long long InterfaceMonitor::SamplingBufferLengthGet() const {
    return Impl::Cached<Commands::GetIntervalBufferLength>(*this, impl_->bufferLength);
}

void InterfaceMonitor::SamplingBufferLengthSet(long long length) {
    getClient()->send_no_return<Commands::SetIntervalBufferLength>(getRemoteId(), length);
    impl_->bufferLength = length;
}

InterfaceMonitorResultSnapshot* InterfaceMonitor::ResultGet() {
    if (!impl_->snapshot)
        impl_->snapshot = ChildObject<InterfaceMonitorResultSnapshot>(new InterfaceMonitorResultSnapshot(*this));
    return impl_->snapshot.Get();
}

InterfaceMonitorResultHistory* InterfaceMonitor::ResultHistoryGet() {
    if (!impl_->history)
        impl_->history = ChildObject<InterfaceMonitorResultHistory>(new InterfaceMonitorResultHistory(*this));
    return impl_->history.Get();
}

void InterfaceMonitor::ResultClear() {
    if (impl_->history) impl_->history->Clear();
    if (impl_->snapshot) impl_->snapshot->Clear();
    getClient()->send_no_return<Commands::ClearCounters>(getRemoteId());
}

ZephrodyneInterface* InterfaceMonitor::GetZephrodyneInterface() { return &impl_->interface; }

}  // namespace API

// ---- ZephrodyneInterface's and ZephrodyneServer's functions for interface monitors (declared in session/) ----
namespace API {

InterfaceMonitor* ZephrodyneInterface::InterfaceMonitorCreate() {
    return monitorList().Add(new InterfaceMonitor(*this));
}

void ZephrodyneInterface::InterfaceMonitorDestroy(InterfaceMonitor& monitor) { monitorList().Remove(monitor); }

void ZephrodyneServer::InterfaceMonitorDestroy(InterfaceMonitor& monitor) {
    monitor.GetZephrodyneInterface()->InterfaceMonitorDestroy(monitor);
}

}  // namespace API
