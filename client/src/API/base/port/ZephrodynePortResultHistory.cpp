#include "port/ZephrodynePortResultHistory.h"

#include "results/CounterHistory.h"
#include "results/CounterSnapshot.h"
#include "results/MergeSample.h"
#include "core/Duration.h"
#include "core/PrivateExceptions.h"
#include "port/ZephrodynePort.h"
#include "port/ZephrodynePortResultViews.h"

namespace API {
namespace {

namespace Commands = Quorvane::Communication::Port;

}  // namespace

ZephrodynePortResultHistory::ZephrodynePortResultHistory(ZephrodynePort& port)
    : OwnedHistory(port, "ZephrodynePortResultHistory") {
    RefreshImpl();
}

ZephrodynePortResultHistory::~ZephrodynePortResultHistory() = default;

void ZephrodynePortResultHistory::RegisterAttributes() {
    RegisterAttributeImpl("Refresh.Timestamp",
                          [this] { return ToStringImpl(Duration(RefreshTimestampGet()), Identity<Duration>()); });
    RegisterAttributeImpl("Sampling.IntervalDuration", [this] {
        return ToStringImpl(Duration(SamplingIntervalDurationGet()), Identity<Duration>());
    });
    RegisterAttribute("Sampling.BufferLength", &ZephrodynePortResultHistory::SamplingBufferLengthGet);
    AbstractObject::RegisterAttributes();
}

void ZephrodynePortResultHistory::CheckResult(const Record& record) {
    // The unicast map carries the sample's time stamp; the rule refuses a sample without one,
    // whatever the lists hold.
    for (const std::vector<Commands::Snapshot>* list : {&record.interval, &record.cumulative}) {
        for (const Commands::Snapshot& s : *list) {
            Commands::Counters unicast = s.unicast;
            PlacingTime<ZephrodynePortHistoryTraits::Untimed>(unicast, Commands::CounterId::Timestamp, false);
        }
    }
}

bool ZephrodynePortResultHistory::NeedsInterval(const Record& record) {
    for (const Commands::Snapshot& s : record.interval)
        if (Detail::PortResultViewsTraits::NeedsInterval(s)) return true;
    for (const Commands::Snapshot& s : record.cumulative)
        if (Detail::PortResultViewsTraits::NeedsInterval(s)) return true;
    return false;
}

void ZephrodynePortResultHistory::setResult(const Record& record) {
    setResult(record, AskedOnce([this] { return SamplingIntervalDurationGet(); }));
}

void ZephrodynePortResultHistory::setResult(const Record& record, const SamplingInterval& samplingInterval) {
    // A sample without a time stamp is refused, and the reply with it.
    CheckResult(record);

    // Build every sample before the first change.
    Samples::Samples interval, cumulative;
    for (const Commands::Snapshot& s : record.interval)
        interval.emplace_back(new ZephrodynePortResultData(*this, s, ResultDataType::Interval, samplingInterval));
    for (const Commands::Snapshot& s : record.cumulative)
        cumulative.emplace_back(new ZephrodynePortResultData(*this, s, ResultDataType::Cumulative, samplingInterval));
    samples_.Accept(record.timestamp, std::move(interval), std::move(cumulative));
}

}  // namespace API
