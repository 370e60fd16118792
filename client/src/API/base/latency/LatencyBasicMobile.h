#pragma once
// A basic latency analyser of an endpoint agent: the latency and jitter of the UDP frames that
// the agent's device receives from one source address and port on one destination port, while
// it listens. Made by the agent (RxLatencyBasicAdd), which owns it; every request goes over the
// connection of the agent's coordination server. Its results and tag operations are those of a
// port's basic analyser.
//
// The filter is three fields and a listening duration (coordination/EndpointFilter.h): asked
// from the server while unknown, kept once known; ports and durations below 1 raise
// Quorvane::Communication::InvalidConfig. Setting them clears nothing. FilterSet does nothing and
// FilterGet composes the text from the fields. A new analyser sends nothing but its create
// command.

#include <memory>
#include <string>

#include "coordination/AgentChildLists.h"
#include "core/Proxy.h"
#include "latency/Latency.h"
#include "Quorvane/Communication/Commands/Latency.h"
#include "Quorvane/RPC/ClientObject.h"
#include "trigger/TaggedRxCommands.h"

namespace API {

class Ambrovant;
class LatencyBasicResultHistory;
class LatencyBasicResultSnapshot;

class LatencyBasicMobile
    : public TaggedRxCommands<LatencyBasicMobile, Quorvane::Communication::Latency::Basic::TagCommands, Latency>,
      public Quorvane::RPC::ClientObject<LatencyBasicMobile>,
      public proxy::Proxiable<LatencyBasicMobile> {
public:
    static constexpr AgentChildKind AgentKind = AgentChildKind::LatencyBasic;

    // Object name "LatencyBasicMobile", below `agent`, on its connection: creates the server's
    // analyser with the agent's id (an error of the command propagates; nothing is left behind).
    explicit LatencyBasicMobile(Ambrovant& agent);
    ~LatencyBasicMobile() override;

    // Registers "Duration", "Filter.SourceAddress", "Filter.Udp.SourcePort" and
    // "Filter.Udp.DestinationPort" (printing them asks while unknown); sends nothing.
    void Initialize() override;
    // Releases the history, then the snapshot, sends the analyser's Destroy without waiting
    // (errors swallowed), then the tagged base's tear-down.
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

    // As a port's basic analyser: clears the server's counters; once the server did, drops the
    // history's samples and the snapshot's counters (the objects stay). Makes no result object.
    void ResultClear();
    // Made (and refreshed once) on first use, then the same object; a failure keeps none.
    LatencyBasicResultSnapshot* ResultGet();
    LatencyBasicResultHistory* ResultHistoryGet();

private:
    class Impl;
    Impl& impl() const;

    std::unique_ptr<Impl> impl_;
};

}  // namespace API
