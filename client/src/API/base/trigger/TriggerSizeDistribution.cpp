/*
 * Runs a size distribution trigger: construction creates the server's object, the snapshot is made
 * on demand, and Finalize takes both down.
 */
#include "trigger/TriggerSizeDistribution.h"

#include "core/ChildObject.h"
#include "port/ZephrodynePort.h"
#include "trigger/TriggerSizeDistributionResultSnapshot.h"

namespace API {

namespace Commands = Quorvane::Communication::SizeDistribution;

class TriggerSizeDistribution::Impl {
public:
    ChildObject<TriggerSizeDistributionResultSnapshot> snapshot;
};

// The bases are built before impl_, so a failing Create leaves no Impl allocated.
TriggerSizeDistribution::TriggerSizeDistribution(ZephrodynePort& port)
    : PortFiltered(port, "TriggerSizeDistribution"),
      RemoteObject(port.getClient(), RemoteObject::created<Commands::Create>(port)),
      impl_(std::make_unique<Impl>()) {}

TriggerSizeDistribution::~TriggerSizeDistribution() = default;

void TriggerSizeDistribution::Finalize() {
    // The snapshot sits below this trigger, so it goes first, while the remote object and the base
    // still stand.
    impl_.reset();
    releaseRemote();
    PortFiltered::Finalize();
}

void TriggerSizeDistribution::ResultClear() {
    Impl& i = *impl_;
    // The server comes first: if the command throws, the snapshot keeps its counts.
    send<Commands::ClearCounters>();
    if (i.snapshot) i.snapshot->Clear();
}

TriggerSizeDistributionResultSnapshot* TriggerSizeDistribution::ResultGet() {
    Impl& i = *impl_;
    return KeptOrMade(i.snapshot, [&] { return new TriggerSizeDistributionResultSnapshot(*this); });
}

}  // namespace API
