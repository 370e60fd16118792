#include "latency/LatencyDistribution.h"

#include <stdexcept>

#include "core/ChildObject.h"
#include "frame/FrameTagFormat.h"
#include "frame/FrameTagMetrics.h"
#include "frame/FrameTagRx.h"
#include "frame/FrameTagTx.h"
#include "latency/LatencyDistributionResultHistory.h"
#include "latency/LatencyDistributionResultSnapshot.h"
#include "port/ZephrodynePort.h"

namespace API {

namespace Commands = Quorvane::Communication::Latency::Tracker;

class LatencyDistribution::Impl {
public:
    ~Impl() {
        history.reset();
        snapshot.reset();
    }

    ChildObject<LatencyDistributionResultSnapshot> snapshot;
    ChildObject<LatencyDistributionResultHistory> history;
    LatencyDistributionRange range{0, 0};
    std::string filter;
};

LatencyDistribution::LatencyDistribution(ZephrodynePort& port)
    : TaggedRxCommands(port, "LatencyDistribution"), ClientObject(port.getClient(), port.send<Commands::Create>()) {
    try {
        impl_ = std::make_unique<Impl>();
        impl_->range = send<Commands::GetRange>();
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

void LatencyDistribution::ResultClear() { send<Commands::Reset>(); }

LatencyDistributionResultSnapshot* LatencyDistribution::ResultGet() {
    Impl& i = impl();
    ChildObject<LatencyDistributionResultSnapshot> made(new LatencyDistributionResultSnapshot(*this));
    std::swap(i.snapshot, made);  // the previous snapshot goes with `made`
    return i.snapshot.Get();
}

LatencyDistributionResultHistory* LatencyDistribution::ResultHistoryGet() {
    Impl& i = impl();
    if (!i.history)
        i.history = ChildObject<LatencyDistributionResultHistory>(new LatencyDistributionResultHistory(*this));
    return i.history.Get();
}

void LatencyDistribution::RangeSet(long long minimum, long long maximum) {
    Impl& i = impl();
    send<Commands::SetRange>(minimum, maximum);
    i.range = {minimum, maximum};
}

LatencyDistributionRange LatencyDistribution::RangeGet() const { return impl().range; }

long long LatencyDistribution::RangeMinimumGet() const { return impl().range.first; }

long long LatencyDistribution::RangeMaximumGet() const { return impl().range.second; }

long long LatencyDistribution::BucketWidthGet() const { return send<Commands::GetBucketWidth>(); }

int LatencyDistribution::BucketCountGet() const { return send<Commands::GetBucketCount>(); }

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
