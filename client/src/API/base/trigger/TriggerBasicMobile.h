#pragma once
// A basic trigger of an endpoint agent: counts the UDP frames that the agent's device receives
// from one source address and port on one destination port, while it listens. Made by the agent
// (RxTriggerBasicAdd), which owns it; every request goes over the connection of the agent's
// coordination server. Its results are those of a port's trigger (BasicAnalyser.h).
//
// The filter is three fields and a listening duration (coordination/EndpointFilter.h): asked
// from the server while unknown, kept once known; ports and durations below 1 raise
// Quorvane::Communication::InvalidConfig. The free filter text of a port's trigger has no place
// here: FilterSet does nothing and FilterGet composes the text from the fields. A new trigger
// sends nothing but its create command.

#include "coordination/AgentChildLists.h"
#include "coordination/EndpointFilter.h"
#include "trigger/BasicAnalyser.h"
#include "trigger/Trigger.h"

namespace API {

class Ambrovant;
class TriggerBasicMobile;

namespace Detail {
using AgentTriggerBasic =
    AnalyserTraits<TriggerBasicArea, TriggerBasicMobile, Ambrovant,
                   EndpointFiltered<TriggerBasicMobile, Quorvane::Communication::Trigger::FilterCommands, Trigger>>;
}  // namespace Detail

class TriggerBasicMobile : public BasicAnalyser<Detail::AgentTriggerBasic> {
public:
    static constexpr AgentChildKind AgentKind = AgentChildKind::TriggerBasic;

    // Object name "TriggerBasicMobile", below `agent`, on its connection.
    explicit TriggerBasicMobile(Ambrovant& agent);
    ~TriggerBasicMobile() override;
};

}  // namespace API
