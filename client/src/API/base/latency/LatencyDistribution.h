#pragma once
// A latency distribution analyser on a traffic port: counts the frames the port receives that
// match its filter, reports their latency like a basic analyser, and has the server sort each
// latency into the buckets of a range (LatencyDistributionRange, minimum counted in, maximum
// counted out). Made by the port (RxLatencyDistributionAdd), which owns it; the analyser owns its
// result objects.
//
// The range is the server's: the analyser asks for it once when made and then keeps the range
// the server last took; the bucket width and count are asked on every call. Setting a filter
// clears nothing, and ResultClear only resets the server's counters: results already read keep
// their values until refreshed. Every ResultGet reads a new snapshot and releases the one before.

#include <memory>
#include <string>
#include <utility>

#include "core/Proxy.h"
#include "latency/Latency.h"
#include "port/PortChildLists.h"
#include "Quorvane/Communication/Commands/Latency.h"
#include "Quorvane/RPC/ClientObject.h"
#include "trigger/TaggedRxCommands.h"

namespace API {

class FrameTagTx;
class LatencyDistributionResultHistory;
class LatencyDistributionResultSnapshot;
class ZephrodynePort;

// (minimum, maximum) in nanoseconds.
using LatencyDistributionRange = std::pair<long long, long long>;

class LatencyDistribution
    : public TaggedRxCommands<LatencyDistribution, Quorvane::Communication::Latency::Tracker::TagCommands, Latency>,
      public Quorvane::RPC::ClientObject<LatencyDistribution>,
      public proxy::Proxiable<LatencyDistribution> {
public:
    static constexpr PortChildKind PortKind = PortChildKind::LatencyDistribution;

    // Object name "LatencyDistribution", below `port`, on the port's connection: creates the
    // server's analyser with the port's id and reads its range. When reading the range fails, the
    // new server object is destroyed again (one-way) and the error propagates.
    explicit LatencyDistribution(ZephrodynePort& port);
    ~LatencyDistribution() override;

    // Registers "Filter", then sets the empty filter.
    void Initialize() override;
    // Sends the analyser's Destroy without waiting (errors swallowed), then the tagged base's
    // tear-down; the result objects go with the analyser.
    void Finalize() override;

    // Sends the text as given and keeps it once the server took it; clears nothing.
    void FilterSet(const std::string& filter) override;
    std::string FilterGet() const override;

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

    // Applies the format, the metrics and the position of a transmit tag (three requests, in
    // this order), whatever the tag's type; what was set before a failure stays set. Once all
    // three were taken, a tag view made before (FrameTagGet) drops its format and metrics objects,
    // so that it reads them again; no view is made. TaggedRx::FrameTagSet, which checks the
    // type and goes through the view, stays reachable through a TaggedRx.
    virtual void FrameTagSet(FrameTagTx& tag);

private:
    class Impl;
    Impl& impl() const;

    std::unique_ptr<Impl> impl_;
};

}  // namespace API
