#include "latency/LatencyDistributionMobile.h"

#include <stdexcept>
#include <utility>

#include "coordination/Ambrovant.h"
#include "coordination/EndpointFilter.h"
#include "core/ChildObject.h"
#include "latency/LatencyDistributionResultHistory.h"
#include "latency/LatencyDistributionResultSnapshot.h"

namespace API {

namespace Commands = Quorvane::Communication::Latency::Tracker;

class LatencyDistributionMobile::Impl {
public:
    explicit Impl(const LatencyDistributionMobile& analyser) : filter(analyser) {}
    ~Impl() {
        history.reset();
        snapshot.reset();
    }

    ChildObject<LatencyDistributionResultSnapshot> snapshot;
    ChildObject<LatencyDistributionResultHistory> history;
    LatencyDistributionRange range{0, 0};
    EndpointFilter<Commands::FilterCommands> filter;
};

LatencyDistributionMobile::LatencyDistributionMobile(Ambrovant& agent)
    : TaggedRxCommands(agent, "LatencyDistributionMobile"),
      ClientObject(agent.getClient(), agent.send<Commands::Create>()) {
    try {
        impl_ = std::make_unique<Impl>(*this);
        impl_->range = send<Commands::GetRange>();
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

void LatencyDistributionMobile::ResultClear() { send<Commands::Reset>(); }

LatencyDistributionResultSnapshot* LatencyDistributionMobile::ResultGet() {
    Impl& i = impl();
    ChildObject<LatencyDistributionResultSnapshot> made(new LatencyDistributionResultSnapshot(*this));
    std::swap(i.snapshot, made);  // the previous snapshot goes with `made`
    return i.snapshot.Get();
}

LatencyDistributionResultHistory* LatencyDistributionMobile::ResultHistoryGet() {
    Impl& i = impl();
    if (!i.history)
        i.history = ChildObject<LatencyDistributionResultHistory>(new LatencyDistributionResultHistory(*this));
    return i.history.Get();
}

void LatencyDistributionMobile::RangeSet(long long minimum, long long maximum) {
    Impl& i = impl();
    send<Commands::SetRange>(minimum, maximum);
    i.range = {minimum, maximum};
}

LatencyDistributionRange LatencyDistributionMobile::RangeGet() const { return impl().range; }

long long LatencyDistributionMobile::RangeMinimumGet() const { return impl().range.first; }

long long LatencyDistributionMobile::RangeMaximumGet() const { return impl().range.second; }

long long LatencyDistributionMobile::BucketWidthGet() const { return send<Commands::GetBucketWidth>(); }

int LatencyDistributionMobile::BucketCountGet() const { return send<Commands::GetBucketCount>(); }

LatencyDistributionMobile* Ambrovant::RxLatencyDistributionAdd() { return ChildAdd<LatencyDistributionMobile>(); }

std::vector<LatencyDistributionMobile*> Ambrovant::RxLatencyDistributionGet() {
    return ChildGet<LatencyDistributionMobile>();
}

void Ambrovant::RxLatencyDistributionRemove(LatencyDistributionMobile& analyser) { ChildRemove(analyser); }

}  // namespace API
