#pragma once
// What a latency distribution analyser on a traffic port (LatencyDistribution) and one of an
// endpoint agent (LatencyDistributionMobile) share: the server object of the Latency.Tracker area,
// its range, its result objects and the commands behind them. The traits type is an AnalyserTraits
// (trigger/BasicAnalyser.h) over LatencyDistributionArea: the class itself (`Self`), its owner (a
// port or an endpoint agent) and its filter base over the tagged latency analyser
// (trigger/PortFilter.h, coordination/EndpointFilter.h).
//
// - The range is the server's: the analyser asks for it once when made and then keeps the range
//   the server last took. When reading it fails, the new server object is destroyed again
//   (one-way) and the error propagates. The bucket width and count are asked on every call.
// - ResultClear only resets the server's counters: results already read keep their values until
//   refreshed. Every ResultGet reads a new snapshot and releases the one before only once the new
//   one exists (a failure keeps it); the history is made (and refreshed once) on first use, then
//   the same object.
// - Finalize sends the Destroy one-way (errors swallowed), then runs the filter base's tear-down;
//   the result objects go with the analyser (the history first).

#include <memory>
#include <utility>

#include "core/Proxy.h"
#include "core/RemoteObject.h"
#include "Quorvane/Communication/Commands/Latency.h"
#include "trigger/BasicAnalyser.h"

namespace API {

class LatencyDistributionResultHistory;
class LatencyDistributionResultSnapshot;

// (minimum, maximum) in nanoseconds.
using LatencyDistributionRange = std::pair<long long, long long>;

using LatencyDistributionArea =
    AnalyserArea<LatencyDistributionResultSnapshot, LatencyDistributionResultHistory,
                 Quorvane::Communication::Latency::Tracker::Create, Quorvane::Communication::Latency::Tracker::Destroy,
                 Quorvane::Communication::Latency::Tracker::Reset, ClearOrder::ServerFirst>;

template <class Traits>
class DistributionAnalyser
    : public RemoteObject<typename Traits::Self, typename Traits::Destroy>,
      public Traits::Filter,
      public proxy::Proxiable<typename Traits::Self> {
public:
    ~DistributionAnalyser() override;

    void Finalize() override;

    void ResultClear();
    LatencyDistributionResultSnapshot* ResultGet();
    LatencyDistributionResultHistory* ResultHistoryGet();

    // Sends both values as given; keeps them once the server took them.
    void RangeSet(long long minimum, long long maximum);
    LatencyDistributionRange RangeGet() const;
    long long RangeMinimumGet() const;
    long long RangeMaximumGet() const;
    long long BucketWidthGet() const;
    int BucketCountGet() const;

protected:
    // Creates the server's analyser with the owner's id on the owner's connection, becomes object
    // `name` below `owner` and reads the range.
    DistributionAnalyser(typename Traits::Owner& owner, const char* name);

private:
    class Impl;
    PrivateState<typename Traits::Self, Impl> impl_;
};

}  // namespace API
