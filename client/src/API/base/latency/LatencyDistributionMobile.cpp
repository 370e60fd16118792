#include "latency/LatencyDistributionMobile.h"

#include <stdexcept>

#include "coordination/Ambrovant.h"
#include "coordination/EndpointFilter.h"
#include "latency/LatencyDistributionState.h"

namespace API {

namespace Commands = Quorvane::Communication::Latency::Tracker;

class LatencyDistributionMobile::Impl {
public:
    explicit Impl(const LatencyDistributionMobile& analyser) : filter(analyser) {}
    EndpointFilter<Commands::FilterCommands> filter;
    LatencyDistributionState<LatencyDistributionMobile> state;  // its results go first
};

LatencyDistributionMobile::LatencyDistributionMobile(Ambrovant& agent)
    : TaggedRxCommands(agent, "LatencyDistributionMobile"),
      ClientObject(agent.getClient(), agent.send<Commands::Create>()) {
    try {
        impl_ = std::make_unique<Impl>(*this);
        impl_->state.ReadRange(*this);
    } catch (...) {
        getClient()->send_no_return<Commands::Destroy>(getRemoteId());
        throw;
    }
}

LatencyDistributionMobile::~LatencyDistributionMobile() = default;

void LatencyDistributionMobile::Initialize() {
    RegisterAttribute("Duration", &LatencyDistributionMobile::DurationGet);
    RegisterAttribute("Filter.SourceAddress", &LatencyDistributionMobile::FilterSourceAddressGet);
    RegisterAttribute("Filter.Udp.SourcePort", &LatencyDistributionMobile::FilterUdpSourcePortGet);
    RegisterAttribute("Filter.Udp.DestinationPort", &LatencyDistributionMobile::FilterUdpDestinationPortGet);
    TaggedRxCommands::Initialize();
}

void LatencyDistributionMobile::Finalize() {
    getClient()->send_no_return<Commands::Destroy>(getRemoteId());
    TaggedRxCommands::Finalize();
}

LatencyDistributionMobile::Impl& LatencyDistributionMobile::impl() const {
    if (!impl_) throw std::runtime_error("LatencyDistributionMobile: used after Finalize");
    return *impl_;
}

void LatencyDistributionMobile::FilterSet(const std::string&) {}

std::string LatencyDistributionMobile::FilterGet() const { return impl().filter.FilterGet(); }

std::string LatencyDistributionMobile::FilterSourceAddressGet() const { return impl().filter.SourceAddressGet(); }

void LatencyDistributionMobile::FilterSourceAddressSet(const std::string& address) {
    impl().filter.SourceAddressSet(address);
}

int LatencyDistributionMobile::FilterUdpSourcePortGet() const { return impl().filter.UdpSourcePortGet(); }

void LatencyDistributionMobile::FilterUdpSourcePortSet(int port) { impl().filter.UdpSourcePortSet(port); }

int LatencyDistributionMobile::FilterUdpDestinationPortGet() const { return impl().filter.UdpDestinationPortGet(); }

void LatencyDistributionMobile::FilterUdpDestinationPortSet(int port) {
    impl().filter.UdpDestinationPortSet(port);
}

long long LatencyDistributionMobile::DurationGet() const { return impl().filter.DurationGet(); }

void LatencyDistributionMobile::DurationSet(long long duration) { impl().filter.DurationSet(duration); }

void LatencyDistributionMobile::ResultClear() { impl().state.ResultClear(*this); }

LatencyDistributionResultSnapshot* LatencyDistributionMobile::ResultGet() { return impl().state.ResultGet(*this); }

LatencyDistributionResultHistory* LatencyDistributionMobile::ResultHistoryGet() { return impl().state.ResultHistoryGet(*this); }

void LatencyDistributionMobile::RangeSet(long long minimum, long long maximum) { impl().state.RangeSet(*this, minimum, maximum); }

LatencyDistributionRange LatencyDistributionMobile::RangeGet() const { return impl().state.Range(); }

long long LatencyDistributionMobile::RangeMinimumGet() const { return impl().state.Range().first; }

long long LatencyDistributionMobile::RangeMaximumGet() const { return impl().state.Range().second; }

long long LatencyDistributionMobile::BucketWidthGet() const { return impl().state.BucketWidthGet(*this); }

int LatencyDistributionMobile::BucketCountGet() const { return impl().state.BucketCountGet(*this); }

LatencyDistributionMobile* Ambrovant::RxLatencyDistributionAdd() { return ChildAdd<LatencyDistributionMobile>(); }

std::vector<LatencyDistributionMobile*> Ambrovant::RxLatencyDistributionGet() {
    return ChildGet<LatencyDistributionMobile>();
}

void Ambrovant::RxLatencyDistributionRemove(LatencyDistributionMobile& analyser) { ChildRemove(analyser); }

}  // namespace API
