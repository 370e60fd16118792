#include "trigger/TriggerBasicMobile.h"

#include <stdexcept>

#include "coordination/Ambrovant.h"
#include "coordination/EndpointFilter.h"
#include "core/ChildObject.h"
#include "Quorvane/Communication/Commands/Trigger.h"
#include "trigger/TriggerBasicResultHistory.h"
#include "trigger/TriggerBasicResultSnapshot.h"

namespace API {

namespace Commands = Quorvane::Communication::Trigger;

class TriggerBasicMobile::Impl {
public:
    explicit Impl(const TriggerBasicMobile& trigger) : filter(trigger) {}
    // Releases the children in the trigger's tear-down order.
    ~Impl() {
        snapshot.reset();
        history.reset();
    }

    ChildObject<TriggerBasicResultSnapshot> snapshot;
    ChildObject<TriggerBasicResultHistory> history;
    EndpointFilter<Commands::FilterCommands> filter;
};

TriggerBasicMobile::TriggerBasicMobile(Ambrovant& agent)
    : Trigger(agent, "TriggerBasicMobile"), ClientObject(agent.getClient(), agent.send<Commands::CreateBasic>()) {
    try {
        impl_ = std::make_unique<Impl>(*this);
    } catch (...) {
        getClient()->send_no_return<Commands::Destroy>(getRemoteId());
        throw;
    }
}

TriggerBasicMobile::~TriggerBasicMobile() = default;

void TriggerBasicMobile::Initialize() {
    RegisterAttribute("Duration", &TriggerBasicMobile::DurationGet);
    RegisterAttribute("Filter.SourceAddress", &TriggerBasicMobile::FilterSourceAddressGet);
    RegisterAttribute("Filter.Udp.SourcePort", &TriggerBasicMobile::FilterUdpSourcePortGet);
    RegisterAttribute("Filter.Udp.DestinationPort", &TriggerBasicMobile::FilterUdpDestinationPortGet);
    Trigger::Initialize();
}

void TriggerBasicMobile::Finalize() {
    impl_.reset();
    getClient()->send_no_return<Commands::Destroy>(getRemoteId());
    Trigger::Finalize();
}

TriggerBasicMobile::Impl& TriggerBasicMobile::impl() const {
    if (!impl_) throw std::runtime_error("TriggerBasicMobile: used after Finalize");
    return *impl_;
}

void TriggerBasicMobile::FilterSet(const std::string&) {}

std::string TriggerBasicMobile::FilterGet() const { return impl().filter.FilterGet(); }

std::string TriggerBasicMobile::FilterSourceAddressGet() const { return impl().filter.SourceAddressGet(); }

void TriggerBasicMobile::FilterSourceAddressSet(const std::string& address) {
    impl().filter.SourceAddressSet(address);
}

int TriggerBasicMobile::FilterUdpSourcePortGet() const { return impl().filter.UdpSourcePortGet(); }

void TriggerBasicMobile::FilterUdpSourcePortSet(int port) { impl().filter.UdpSourcePortSet(port); }

int TriggerBasicMobile::FilterUdpDestinationPortGet() const { return impl().filter.UdpDestinationPortGet(); }

void TriggerBasicMobile::FilterUdpDestinationPortSet(int port) { impl().filter.UdpDestinationPortSet(port); }

long long TriggerBasicMobile::DurationGet() const { return impl().filter.DurationGet(); }

void TriggerBasicMobile::DurationSet(long long duration) { impl().filter.DurationSet(duration); }

void TriggerBasicMobile::ResultClear() {
    Impl& i = impl();
    if (i.snapshot) i.snapshot->Clear();
    if (i.history) i.history->Clear();
    send<Commands::ClearCounters>();
}

TriggerBasicResultSnapshot* TriggerBasicMobile::ResultGet() {
    Impl& i = impl();
    if (!i.snapshot) i.snapshot = ChildObject<TriggerBasicResultSnapshot>(new TriggerBasicResultSnapshot(*this));
    return i.snapshot.Get();
}

TriggerBasicResultHistory* TriggerBasicMobile::ResultHistoryGet() {
    Impl& i = impl();
    if (!i.history) i.history = ChildObject<TriggerBasicResultHistory>(new TriggerBasicResultHistory(*this));
    return i.history.Get();
}

TriggerBasicMobile* Ambrovant::RxTriggerBasicAdd() { return ChildAdd<TriggerBasicMobile>(); }

std::vector<TriggerBasicMobile*> Ambrovant::RxTriggerBasicGet() { return ChildGet<TriggerBasicMobile>(); }

void Ambrovant::RxTriggerBasicRemove(TriggerBasicMobile& trigger) { ChildRemove(trigger); }

}  // namespace API
