#include "trigger/TriggerSizeDistribution.h"

#include <stdexcept>

#include "core/ChildObject.h"
#include "port/ZephrodynePort.h"
#include "Quorvane/Communication/Commands/SizeDistribution.h"
#include "trigger/TriggerSizeDistributionResultSnapshot.h"

namespace API {

namespace Commands = Quorvane::Communication::SizeDistribution;

class TriggerSizeDistribution::Impl {
public:
    std::string filter;
    ChildObject<TriggerSizeDistributionResultSnapshot> snapshot;
};

TriggerSizeDistribution::TriggerSizeDistribution(ZephrodynePort& port)
    : Trigger(port, "TriggerSizeDistribution"), ClientObject(port.getClient(), port.send<Commands::Create>()) {
    try {
        impl_ = std::make_unique<Impl>();
    } catch (...) {
        getClient()->send_no_return<Commands::Destroy>(getRemoteId());
        throw;
    }
}

TriggerSizeDistribution::~TriggerSizeDistribution() = default;

void TriggerSizeDistribution::Initialize() { Trigger::Initialize(); }

void TriggerSizeDistribution::Finalize() {
    impl_.reset();
    getClient()->send_no_return<Commands::Destroy>(getRemoteId());
    Trigger::Finalize();
}

TriggerSizeDistribution::Impl& TriggerSizeDistribution::impl() const {
    if (!impl_) throw std::runtime_error("TriggerSizeDistribution: used after Finalize");
    return *impl_;
}

void TriggerSizeDistribution::FilterSet(const std::string& filter) {
    Impl& i = impl();
    send<Commands::SetFilter>(filter);
    i.filter = filter;
}

std::string TriggerSizeDistribution::FilterGet() const { return impl().filter; }

void TriggerSizeDistribution::ResultClear() {
    Impl& i = impl();
    send<Commands::ClearCounters>();
    if (i.snapshot) i.snapshot->Clear();
}

TriggerSizeDistributionResultSnapshot* TriggerSizeDistribution::ResultGet() {
    Impl& i = impl();
    if (!i.snapshot)
        i.snapshot = ChildObject<TriggerSizeDistributionResultSnapshot>(new TriggerSizeDistributionResultSnapshot(*this));
    return i.snapshot.Get();
}

}  // namespace API

// ZephrodynePort's functions for this kind (declared in port/ZephrodynePort.h).
namespace API {

TriggerSizeDistribution* ZephrodynePort::RxTriggerSizeDistributionAdd() { return ChildAdd<TriggerSizeDistribution>(); }

std::vector<TriggerSizeDistribution*> ZephrodynePort::RxTriggerSizeDistributionGet() const {
    return ChildGet<TriggerSizeDistribution>();
}

void ZephrodynePort::RxTriggerSizeDistributionRemove(TriggerSizeDistribution& trigger) { ChildRemove(trigger); }

}  // namespace API
