/*
 * Reads a size distribution reading in two ways: per-size counts come from the distribution, the
 * out-of-range totals from the counters. Both reflect the last refresh, the first of which runs in
 * the constructor.
 */
#include "trigger/TriggerSizeDistributionResultSnapshot.h"

#include <string>

#include "trigger/TriggerSizeDistribution.h"

namespace API {

namespace {
using Id = Quorvane::Communication::SizeDistribution::CounterId;
using Values = CounterValues<Quorvane::Communication::SizeDistribution::Counters>;
}  // namespace

TriggerSizeDistributionResultSnapshot::TriggerSizeDistributionResultSnapshot(TriggerSizeDistribution& trigger)
    : FrameLevelSnapshot(trigger, trigger, "TriggerSizeDistributionResult", SamplingInterval()) {
    // Called from this body because virtual calls made during the base's construction would not
    // reach this class.
    RefreshImpl();
}

TriggerSizeDistributionResultSnapshot::~TriggerSizeDistributionResultSnapshot() = default;

void TriggerSizeDistributionResultSnapshot::RegisterAttributes() {
    FrameLevelSnapshot::RegisterAttributes();
    // The lambdas capture this and read when called, so an attribute follows later refreshes
    // instead of freezing the value at registration.
    RegisterAttributeImpl("PacketCount.BelowMinimum", [this] { return std::to_string(PacketCountBelowMinimumGet()); });
    RegisterAttributeImpl("PacketCount.AboveMaximum", [this] { return std::to_string(PacketCountAboveMaximumGet()); });
}

long long TriggerSizeDistributionResultSnapshot::PacketCountGet(int size) const {
    return DistributionGet().CountGet(size);
}

long long TriggerSizeDistributionResultSnapshot::PacketCountBelowMinimumGet() const {
    // Looked up by counter id, apart from the counts that PacketCountGet(size) reads.
    return Values::Read(CountersGet(), Id::PacketCountBelowMinimum);
}

long long TriggerSizeDistributionResultSnapshot::PacketCountAboveMaximumGet() const {
    return Values::Read(CountersGet(), Id::PacketCountAboveMaximum);
}

}  // namespace API
