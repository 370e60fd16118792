#pragma once
// A frame size distribution trigger on a traffic port: counts the frames the port receives that
// match its filter, per frame size and below and above the server's size range. Made by the port
// (RxTriggerSizeDistributionAdd), which owns it; the trigger owns its snapshot, made on first
// request. It has no history.
//
// Setting a filter clears nothing (the counts go on until ResultClear), and the filter is not
// described. A new trigger has the empty filter, set on the server while the port adds it.

#include <memory>

#include "core/Proxy.h"
#include "core/RemoteObject.h"
#include "port/PortChildLists.h"
#include "Quorvane/Communication/Commands/SizeDistribution.h"
#include "trigger/PortFilter.h"
#include "trigger/Trigger.h"

namespace API {

class TriggerSizeDistribution;
class TriggerSizeDistributionResultSnapshot;
class ZephrodynePort;

class TriggerSizeDistribution
    : public PortFiltered<TriggerSizeDistribution, Quorvane::Communication::SizeDistribution::SetFilter,
                          PortFilterRule::Undescribed, Trigger>,
      public RemoteObject<TriggerSizeDistribution, Quorvane::Communication::SizeDistribution::Destroy>,
      public proxy::Proxiable<TriggerSizeDistribution> {
public:
    static constexpr PortChildKind PortKind = PortChildKind::TriggerSizeDistribution;

    // Object name "TriggerSizeDistribution", below `port`, on the port's connection: creates the
    // server's trigger with the port's id (an error of the command propagates; nothing is left
    // behind).
    explicit TriggerSizeDistribution(ZephrodynePort& port);
    ~TriggerSizeDistribution() override;

    // Releases the snapshot, then sends the trigger's Destroy without waiting; errors are
    // swallowed.
    void Finalize() override;

    // Resets the server's counters; once the server did, clears the snapshot if there is one.
    void ResultClear();
    // Made (and refreshed once) on first use, then the same object; a failure keeps none.
    TriggerSizeDistributionResultSnapshot* ResultGet();

private:
    class Impl;
    PrivateState<TriggerSizeDistribution, Impl> impl_;
};

}  // namespace API
