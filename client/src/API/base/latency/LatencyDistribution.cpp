#include "latency/LatencyDistribution.h"

#include <stdexcept>

#include "frame/FrameTagFormat.h"
#include "frame/FrameTagMetrics.h"
#include "frame/FrameTagRx.h"
#include "frame/FrameTagTx.h"
#include "latency/LatencyDistributionState.h"
#include "port/ZephrodynePort.h"

namespace API {

namespace Commands = Quorvane::Communication::Latency::Tracker;

class LatencyDistribution::Impl {
public:
    LatencyDistributionState<LatencyDistribution> state;
    std::string filter;
};

LatencyDistribution::LatencyDistribution(ZephrodynePort& port)
    : TaggedRxCommands(port, "LatencyDistribution"), ClientObject(port.getClient(), port.send<Commands::Create>()) {
    try {
        impl_ = std::make_unique<Impl>();
        impl_->state.ReadRange(*this);
    } catch (...) {
        getClient()->send_no_return<Commands::Destroy>(getRemoteId());
        throw;
    }
}

LatencyDistribution::~LatencyDistribution() = default;

void LatencyDistribution::Initialize() {
    RegisterAttributeImpl("Filter", [this] { return FilterGet(); });
    TaggedRxCommands::Initialize();
}

void LatencyDistribution::Finalize() {
    getClient()->send_no_return<Commands::Destroy>(getRemoteId());
    TaggedRxCommands::Finalize();
}

LatencyDistribution::Impl& LatencyDistribution::impl() const {
    if (!impl_) throw std::runtime_error("LatencyDistribution: used after Finalize");
    return *impl_;
}

void LatencyDistribution::FilterSet(const std::string& filter) {
    Impl& i = impl();
    send<Commands::SetFilter>(filter);
    i.filter = filter;
}

std::string LatencyDistribution::FilterGet() const { return impl().filter; }

void LatencyDistribution::ResultClear() { impl().state.ResultClear(*this); }

LatencyDistributionResultSnapshot* LatencyDistribution::ResultGet() { return impl().state.ResultGet(*this); }

LatencyDistributionResultHistory* LatencyDistribution::ResultHistoryGet() { return impl().state.ResultHistoryGet(*this); }

void LatencyDistribution::RangeSet(long long minimum, long long maximum) { impl().state.RangeSet(*this, minimum, maximum); }

LatencyDistributionRange LatencyDistribution::RangeGet() const { return impl().state.Range(); }

long long LatencyDistribution::RangeMinimumGet() const { return impl().state.Range().first; }

long long LatencyDistribution::RangeMaximumGet() const { return impl().state.Range().second; }

long long LatencyDistribution::BucketWidthGet() const { return impl().state.BucketWidthGet(*this); }

int LatencyDistribution::BucketCountGet() const { return impl().state.BucketCountGet(*this); }

void LatencyDistribution::FrameTagSet(FrameTagTx& tag) {
    SetTagFormat(tag.FormatGet()->GetPacketTagFormat());
    SetTagMetrics(tag.MetricsGet()->GetPacketTagMetrics());
    SetTagPosition(tag.PositionGet());
    // The tag view's format and metrics objects would show the old values: they go, as after
    // the view's own setters (metrics first).
    if (FrameTagRx* view = FrameTagFound()) {
        view->MetricsDestroy();
        view->FormatDestroy();
    }
}

}  // namespace API

// ZephrodynePort's functions for this kind (declared in port/ZephrodynePort.h).
namespace API {

LatencyDistribution* ZephrodynePort::RxLatencyDistributionAdd() { return ChildAdd<LatencyDistribution>(); }

std::vector<LatencyDistribution*> ZephrodynePort::RxLatencyDistributionGet() const {
    return ChildGet<LatencyDistribution>();
}

void ZephrodynePort::RxLatencyDistributionRemove(LatencyDistribution& analyser) { ChildRemove(analyser); }

}  // namespace API
