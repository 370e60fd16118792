#pragma once
// A latency distribution analyser of an endpoint agent: the latency of the UDP frames that the
// agent's device receives from one source address and port on one destination port, while it
// listens, with their number per bucket of a range. Made by the agent
// (RxLatencyDistributionAdd), which owns it; every request goes over the connection of the
// agent's coordination server. Range, buckets, results and tag operations are those of a port's
// distribution analyser (LatencyDistribution.h), except that a transmit tag is applied only
// through TaggedRx::FrameTagSet, with its type check.
//
// The filter is three fields and a listening duration (coordination/EndpointFilter.h): asked
// from the server while unknown, kept once known; ports and durations below 1 raise
// Quorvane::Communication::InvalidConfig. FilterSet does nothing and FilterGet composes the text
// from the fields. A new analyser sends its create command and reads its range, nothing else.

#include <memory>
#include <string>

#include "coordination/AgentChildLists.h"
#include "core/Proxy.h"
#include "latency/Latency.h"
#include "latency/LatencyDistribution.h"
#include "Quorvane/Communication/Commands/Latency.h"
#include "Quorvane/RPC/ClientObject.h"
#include "trigger/TaggedRxCommands.h"

namespace API {

class Ambrovant;
class LatencyDistributionResultHistory;
class LatencyDistributionResultSnapshot;

class LatencyDistributionMobile
    : public TaggedRxCommands<LatencyDistributionMobile, Quorvane::Communication::Latency::Tracker::TagCommands,
                              Latency>,
      public Quorvane::RPC::ClientObject<LatencyDistributionMobile>,
      public proxy::Proxiable<LatencyDistributionMobile> {
public:
    static constexpr AgentChildKind AgentKind = AgentChildKind::LatencyDistribution;

    // Object name "LatencyDistributionMobile", below `agent`, on its connection: creates the
    // server's analyser with the agent's id and reads its range. When reading the range fails,
    // the new server object is destroyed again (one-way) and the error propagates.
    explicit LatencyDistributionMobile(Ambrovant& agent);
    ~LatencyDistributionMobile() override;

    // Registers "Duration", "Filter.SourceAddress", "Filter.Udp.SourcePort" and
    // "Filter.Udp.DestinationPort" (printing them asks while unknown); sends nothing.
    void Initialize() override;
    // Sends the analyser's Destroy without waiting (errors swallowed), then the tagged base's
    // tear-down; the result objects go with the analyser.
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

    // Resets the server's counters; nothing local changes.
    void ResultClear();
    // A new snapshot, read once; the one that the previous call returned is released only once
    // the new one exists (a failure keeps it).
    LatencyDistributionResultSnapshot* ResultGet();
    // Made (and refreshed once) on first use, then the same object; a failure keeps none.
    LatencyDistributionResultHistory* ResultHistoryGet();

    // Sends both values as given; keeps them once the server took them.
    void RangeSet(long long minimum, long long maximum);
    LatencyDistributionRange RangeGet() const;
    long long RangeMinimumGet() const;
    long long RangeMaximumGet() const;
    // Asked from the server on every call.
    long long BucketWidthGet() const;
    int BucketCountGet() const;

private:
    class Impl;
    Impl& impl() const;

    std::unique_ptr<Impl> impl_;
};

}  // namespace API
