#pragma once
// A basic trigger of an endpoint agent: counts the UDP frames that the agent's device receives
// from one source address and port on one destination port, while it listens. Made by the agent
// (RxTriggerBasicAdd), which owns it; every request goes over the connection of the agent's
// coordination server. Its results are those of a port's trigger, made on first request.
//
// The filter is three fields and a listening duration (coordination/EndpointFilter.h): asked
// from the server while unknown, kept once known; ports and durations below 1 raise
// Quorvane::Communication::InvalidConfig. The free filter text of a port's trigger has no place
// here: FilterSet does nothing and FilterGet composes the text from the fields. A new trigger
// sends nothing but its create command.

#include <memory>
#include <string>

#include "coordination/AgentChildLists.h"
#include "core/Proxy.h"
#include "Quorvane/RPC/ClientObject.h"
#include "trigger/Trigger.h"

namespace API {

class Ambrovant;
class TriggerBasicResultHistory;
class TriggerBasicResultSnapshot;

class TriggerBasicMobile : public Trigger,
                           public Quorvane::RPC::ClientObject<TriggerBasicMobile>,
                           public proxy::Proxiable<TriggerBasicMobile> {
public:
    static constexpr AgentChildKind AgentKind = AgentChildKind::TriggerBasic;

    // Object name "TriggerBasicMobile", below `agent`, on its connection: creates the server's
    // trigger with the agent's id (an error of the command propagates; nothing is left behind).
    explicit TriggerBasicMobile(Ambrovant& agent);
    ~TriggerBasicMobile() override;

    // Registers "Duration", "Filter.SourceAddress", "Filter.Udp.SourcePort" and
    // "Filter.Udp.DestinationPort" (printing them asks while unknown); sends nothing.
    void Initialize() override;
    // Releases the snapshot, then the history, then sends the trigger's Destroy without waiting;
    // errors are swallowed.
    void Finalize() override;

    // Does nothing.
    void FilterSet(const std::string& filter) override;
    // " ip src <address> && udp src <port> && udp dst <port>", from the three getters.
    std::string FilterGet() const override;

    std::string FilterSourceAddressGet() const;
    void FilterSourceAddressSet(const std::string& address);
    int FilterUdpSourcePortGet() const;
    void FilterUdpSourcePortSet(int port);
    int FilterUdpDestinationPortGet() const;
    void FilterUdpDestinationPortSet(int port);
    // Nanoseconds.
    long long DurationGet() const;
    void DurationSet(long long duration);

    // As a port's trigger: clears the snapshot (which may make the history), then the history,
    // then resets the server's counters.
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
