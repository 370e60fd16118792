#pragma once
// A basic trigger on a traffic port: counts the frames the port receives that match its filter.
// Made by the port (RxTriggerBasicAdd), which owns it; the trigger owns its result objects,
// made on first request.
//
// Setting a filter restarts counting: once the server took the text, the trigger clears its
// results here and on the server (ResultClear). A new trigger has the empty filter, set on the
// server and cleared the same way while the port adds it.

#include <memory>
#include <string>

#include "core/Proxy.h"
#include "core/RemoteObject.h"
#include "port/PortChildLists.h"
#include "Quorvane/Communication/Commands/Trigger.h"
#include "trigger/Trigger.h"

namespace API {

class TriggerBasicResultHistory;
class TriggerBasicResultSnapshot;
class ZephrodynePort;

class TriggerBasic : public Trigger,
                     public RemoteObject<TriggerBasic, Quorvane::Communication::Trigger::Destroy>,
                     public proxy::Proxiable<TriggerBasic> {
public:
    static constexpr PortChildKind PortKind = PortChildKind::TriggerBasic;

    // Object name "TriggerBasic", below `port`, on the port's connection: creates the server's
    // trigger with the port's id (an error of the command propagates; nothing is left behind).
    explicit TriggerBasic(ZephrodynePort& port);
    ~TriggerBasic() override;

    // "Filter" after the base's attributes.
    void RegisterAttributes() override;
    // Releases the snapshot, then the history, then sends the trigger's Destroy without waiting;
    // errors are swallowed.
    void Finalize() override;

    // Sends the text as given, keeps it once the server took it, then runs ResultClear. A
    // refused text (BadFilter and the like) keeps the old one and the results.
    void FilterSet(const std::string& filter) override;
    std::string FilterGet() const override;

    // Clears the snapshot (whose cleared reading takes the history's sampling interval, which
    // may make the history), then the history, then resets the server's counters. When the
    // server refuses the reset, the results here are cleared already.
    void ResultClear();
    // Made (and refreshed once) on first use, then the same object; a failure keeps none.
    TriggerBasicResultSnapshot* ResultGet();
    TriggerBasicResultHistory* ResultHistoryGet();

private:
    class Impl;
    Impl& impl() const;

    std::unique_ptr<Impl> impl_;
};

}  // namespace API
