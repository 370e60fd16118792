/*
 * Drives the server's monitor through one-way commands and keeps on the client what the getters
 * answer from. A setter passes its value and its command to a cached setting through TellMonitor;
 * the filter and switch getters read that setting alone, while the two sampling getters may ask
 * the server. The snapshot and the history are made on demand and kept in the same Impl, so Start
 * and ResultClear can empty them before telling the server. After Finalize none of this state is
 * left.
 */
#include "capture/InterfaceMonitor.h"

#include "capture/InterfaceMonitorResultHistory.h"
#include "capture/InterfaceMonitorResultSnapshot.h"
#include "core/CachedSetting.h"
#include "core/ChildObject.h"
#include "core/PublicExceptions.h"
#include "Quorvane/Communication/Commands/InterfaceMonitor.h"
#include "session/ZephrodyneInterface.h"

namespace API {

namespace Commands = Quorvane::Communication::InterfaceMonitor;

class InterfaceMonitor::Impl {
public:
    template <class T> using Kept = CachedSetting<T, GetterRule::Cache>;
    using ReadOnce = CachedSetting<long long, GetterRule::AskOnce>;

    ChildObject<InterfaceMonitorResultSnapshot> snapshot;
    ChildObject<InterfaceMonitorResultHistory> history;
    // These four need a starting value, because their getters call get() with no way to ask the
    // server. The two sampling settings below start unknown instead, and their getters pass a
    // command to ask with.
    Kept<std::string> rxFilter{std::string()};
    Kept<std::string> txFilter{std::string()};
    Kept<bool> rxEnabled{true};
    Kept<bool> txEnabled{true};
    ReadOnce intervalDuration;
    ReadOnce bufferLength;
};

namespace {

// Sends `Command` without waiting and keeps `value` in `setting`.
template <class Command, class Setting, class T>
void TellMonitor(const InterfaceMonitor& monitor, Setting& setting, const T& value) {
    setting.set(value, [&] { monitor.getClient()->send_no_return<Command>(monitor.getRemoteId(), value); });
}

}  // namespace

InterfaceMonitor::InterfaceMonitor(ZephrodyneInterface& interface)
    : InterfaceObject(interface, "InterfaceMonitor"), impl_(std::make_unique<Impl>()) {}

InterfaceMonitor::~InterfaceMonitor() = default;

void InterfaceMonitor::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterAttribute("Rx.Filter", &InterfaceMonitor::RxFilterGet);
    RegisterAttribute("Tx.Filter", &InterfaceMonitor::TxFilterGet);
    RegisterAttribute("Rx.Enabled", &InterfaceMonitor::RxEnabledGet);
    RegisterAttribute("Tx.Enabled", &InterfaceMonitor::TxEnabledGet);
    RegisterAttribute("Sampling.Interval", &InterfaceMonitor::SamplingIntervalDurationGet);
    RegisterAttribute("Sampling.BufferLength", &InterfaceMonitor::SamplingBufferLengthGet);
}

void InterfaceMonitor::Finalize() {
    if (impl_) {
        // Both results hold a reference to this monitor and ask with its remote id, so they go
        // while the settings and the id still exist; releaseRemote comes after them.
        impl_->history.reset();
        impl_->snapshot.reset();
        impl_.reset();
    }
    releaseRemote();
    AbstractObject::Finalize();
}

void InterfaceMonitor::Start() {
    Impl& i = *impl_;
    // Only results already made are emptied: making one here would cost a fetch, since their
    // constructors refresh. Emptying comes before the command, so if the send throws, the old
    // counters are gone although the server was not told to start.
    if (i.snapshot) i.snapshot->Clear();
    if (i.history) i.history->Clear();
    getClient()->send_no_return<Commands::Start>(getRemoteId());
}

// Leaves the results alone, so the counters fetched last stay readable after the stop.
void InterfaceMonitor::Stop() { getClient()->send_no_return<Commands::Stop>(getRemoteId()); }

void InterfaceMonitor::FilterSet(const std::string& filter) {
    Impl& i = *impl_;
    // One command covers both directions, so the two settings are only stored, not sent again.
    // They are stored after the send: if it throws, both keep their earlier filters. After
    // FilterSet("a") and then TxFilterSet("b"), RxFilterGet gives "a" and TxFilterGet gives "b".
    getClient()->send_no_return<Commands::SetFilter>(getRemoteId(), filter);
    i.rxFilter.store(filter);
    i.txFilter.store(filter);
}

std::string InterfaceMonitor::RxFilterGet() const { return impl_->rxFilter.get(); }
void InterfaceMonitor::RxFilterSet(const std::string& filter) {
    TellMonitor<Commands::SetRxFilter>(*this, impl_->rxFilter, filter);
}
std::string InterfaceMonitor::TxFilterGet() const { return impl_->txFilter.get(); }
void InterfaceMonitor::TxFilterSet(const std::string& filter) {
    TellMonitor<Commands::SetTxFilter>(*this, impl_->txFilter, filter);
}
bool InterfaceMonitor::RxEnabledGet() const { return impl_->rxEnabled.get(); }
void InterfaceMonitor::RxEnabledSet(bool enabled) { TellMonitor<Commands::SetRxEnabled>(*this, impl_->rxEnabled, enabled); }
bool InterfaceMonitor::TxEnabledGet() const { return impl_->txEnabled.get(); }
void InterfaceMonitor::TxEnabledSet(bool enabled) { TellMonitor<Commands::SetTxEnabled>(*this, impl_->txEnabled, enabled); }

long long InterfaceMonitor::SamplingIntervalDurationGet() const {
    return impl_->intervalDuration.get([this] { return send<Commands::GetIntervalDuration>(); });
}
void InterfaceMonitor::SamplingIntervalDurationSet(long long duration) {
    TellMonitor<Commands::SetIntervalDuration>(*this, impl_->intervalDuration, duration);
}
long long InterfaceMonitor::SamplingBufferLengthGet() const {
    return impl_->bufferLength.get([this] { return send<Commands::GetIntervalBufferLength>(); });
}
void InterfaceMonitor::SamplingBufferLengthSet(long long length) {
    TellMonitor<Commands::SetIntervalBufferLength>(*this, impl_->bufferLength, length);
}

InterfaceMonitorResultSnapshot* InterfaceMonitor::ResultGet() {
    ChildObject<InterfaceMonitorResultSnapshot>& slot = impl_->snapshot;
    // The constructor fetches from the server, so the first call waits for a reply. If that
    // throws, it does so before there is a pointer to keep, and the next call tries again.
    return KeptOrMade(slot, [&] { return new InterfaceMonitorResultSnapshot(*this); });
}

InterfaceMonitorResultHistory* InterfaceMonitor::ResultHistoryGet() {
    ChildObject<InterfaceMonitorResultHistory>& slot = impl_->history;
    return KeptOrMade(slot, [&] { return new InterfaceMonitorResultHistory(*this); });
}

void InterfaceMonitor::ResultClear() {
    Impl& i = *impl_;
    if (i.history) i.history->Clear();
    if (i.snapshot) i.snapshot->Clear();
    getClient()->send_no_return<Commands::ClearCounters>(getRemoteId());
}

}  // namespace API
