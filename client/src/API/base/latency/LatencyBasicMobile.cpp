#include "latency/LatencyBasicMobile.h"

#include <stdexcept>

#include "coordination/Ambrovant.h"
#include "coordination/EndpointFilter.h"
#include "core/ChildObject.h"
#include "latency/LatencyBasicResultHistory.h"
#include "latency/LatencyBasicResultSnapshot.h"

namespace API {

namespace Commands = Quorvane::Communication::Latency::Basic;

class LatencyBasicMobile::Impl {
public:
    explicit Impl(const LatencyBasicMobile& analyser) : filter(analyser) {}
    // Releases the children in the analyser's tear-down order.
    ~Impl() {
        history.reset();
        snapshot.reset();
    }

    EndpointFilter<Commands::FilterCommands> filter;
    ChildObject<LatencyBasicResultSnapshot> snapshot;
    ChildObject<LatencyBasicResultHistory> history;
};

LatencyBasicMobile::LatencyBasicMobile(Ambrovant& agent)
    : TaggedRxCommands(agent, "LatencyBasicMobile"), ClientObject(agent.getClient(), agent.send<Commands::Create>()) {
    try {
        impl_ = std::make_unique<Impl>(*this);
    } catch (...) {
        getClient()->send_no_return<Commands::Destroy>(getRemoteId());
        throw;
    }
}

LatencyBasicMobile::~LatencyBasicMobile() = default;

void LatencyBasicMobile::Initialize() {
    RegisterAttribute("Duration", &LatencyBasicMobile::DurationGet);
    RegisterAttribute("Filter.SourceAddress", &LatencyBasicMobile::FilterSourceAddressGet);
    RegisterAttribute("Filter.Udp.SourcePort", &LatencyBasicMobile::FilterUdpSourcePortGet);
    RegisterAttribute("Filter.Udp.DestinationPort", &LatencyBasicMobile::FilterUdpDestinationPortGet);
    TaggedRxCommands::Initialize();
}

void LatencyBasicMobile::Finalize() {
    impl_.reset();
    getClient()->send_no_return<Commands::Destroy>(getRemoteId());
    TaggedRxCommands::Finalize();
}

LatencyBasicMobile::Impl& LatencyBasicMobile::impl() const {
    if (!impl_) throw std::runtime_error("LatencyBasicMobile: used after Finalize");
    return *impl_;
}

void LatencyBasicMobile::FilterSet(const std::string&) {}

std::string LatencyBasicMobile::FilterGet() const { return impl().filter.FilterGet(); }

std::string LatencyBasicMobile::FilterSourceAddressGet() const { return impl().filter.SourceAddressGet(); }

void LatencyBasicMobile::FilterSourceAddressSet(const std::string& address) {
    impl().filter.SourceAddressSet(address);
}

int LatencyBasicMobile::FilterUdpSourcePortGet() const { return impl().filter.UdpSourcePortGet(); }

void LatencyBasicMobile::FilterUdpSourcePortSet(int port) { impl().filter.UdpSourcePortSet(port); }

int LatencyBasicMobile::FilterUdpDestinationPortGet() const { return impl().filter.UdpDestinationPortGet(); }

void LatencyBasicMobile::FilterUdpDestinationPortSet(int port) { impl().filter.UdpDestinationPortSet(port); }

long long LatencyBasicMobile::DurationGet() const { return impl().filter.DurationGet(); }

void LatencyBasicMobile::DurationSet(long long duration) { impl().filter.DurationSet(duration); }

void LatencyBasicMobile::ResultClear() {
    Impl& i = impl();
    send<Commands::ClearCounters>();
    if (i.history) i.history->Clear();
    if (i.snapshot) i.snapshot->Clear();
}

LatencyBasicResultSnapshot* LatencyBasicMobile::ResultGet() {
    Impl& i = impl();
    if (!i.snapshot) i.snapshot = ChildObject<LatencyBasicResultSnapshot>(new LatencyBasicResultSnapshot(*this));
    return i.snapshot.Get();
}

LatencyBasicResultHistory* LatencyBasicMobile::ResultHistoryGet() {
    Impl& i = impl();
    if (!i.history) i.history = ChildObject<LatencyBasicResultHistory>(new LatencyBasicResultHistory(*this));
    return i.history.Get();
}

LatencyBasicMobile* Ambrovant::RxLatencyBasicAdd() { return ChildAdd<LatencyBasicMobile>(); }

std::vector<LatencyBasicMobile*> Ambrovant::RxLatencyBasicGet() { return ChildGet<LatencyBasicMobile>(); }

void Ambrovant::RxLatencyBasicRemove(LatencyBasicMobile& analyser) { ChildRemove(analyser); }

}  // namespace API
