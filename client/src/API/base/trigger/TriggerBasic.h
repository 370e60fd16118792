#pragma once
// A basic trigger on a traffic port: counts the frames the port receives that match its filter.
// Made by the port (RxTriggerBasicAdd), which owns it; the trigger owns its result objects, made on
// first request (BasicAnalyser.h).
//
// Setting a filter restarts counting: once the server took the text, the trigger clears its
// results here and on the server (ResultClear). A new trigger has the empty filter, set on the
// server and cleared the same way while the port adds it.

#include "port/PortChildLists.h"
#include "trigger/BasicAnalyser.h"
#include "trigger/PortFilter.h"
#include "trigger/Trigger.h"

namespace API {

class TriggerBasic;
class ZephrodynePort;

namespace Detail {
using PortTriggerBasic = AnalyserTraits<TriggerBasicArea, TriggerBasic, ZephrodynePort,
                                        PortFiltered<TriggerBasic, Quorvane::Communication::Trigger::SetFilter,
                                                     PortFilterRule::DescribedAndClears, Trigger>>;
}  // namespace Detail

class TriggerBasic : public BasicAnalyser<Detail::PortTriggerBasic> {
public:
    static constexpr PortChildKind PortKind = PortChildKind::TriggerBasic;

    // Object name "TriggerBasic", below `port`, on the port's connection.
    explicit TriggerBasic(ZephrodynePort& port);
    ~TriggerBasic() override;
};

}  // namespace API
