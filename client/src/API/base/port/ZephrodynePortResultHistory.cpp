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

// The samples of one record as the history takes them (CounterHistory.h): every sample is
// built from its reading before the insert rule places it, whether it is appended, updates a
// held one of the same time or is dropped (building asks the sampling interval when its maps
// lack the interval duration, and the RxAll merge logs what it logs).
class ZephrodynePortResultHistory::Taking {
public:
    using Reading = Commands::Snapshot;
    using Handle = Samples::Handle;
    struct TakingTraits : API::TakingTraits {
        static constexpr bool Stages = true;
        static constexpr bool MakesDropped = true;
    };

    Taking(ZephrodynePortResultHistory& history, const Record& record) : history_(history), record_(record) {}

    std::size_t Count(ResultDataType list) const { return Of(list).size(); }
    Reading Read(ResultDataType list, std::size_t index) const { return Of(list)[index]; }
    std::optional<long long> Place(Reading& reading, bool empty) const {
        return PlacingTime<ZephrodynePortHistoryTraits::Untimed>(reading.unicast, Commands::CounterId::Timestamp, empty);
    }
    [[noreturn]] void Untimed() const { throw PrivateExceptions::CounterUnavailable(Commands::CounterId::Timestamp); }
    Handle Make(Reading&& reading, ResultDataType list) {
        return Handle(new ZephrodynePortResultData(history_, reading, list, Interval()));
    }
    Handle Stage(Reading&& reading) { return Make(std::move(reading), ResultDataType::Interval); }
    void Update(ZephrodynePortResultData& held, Handle&& sample) { held.UpdateCounters(*sample); }

private:
    const std::vector<Reading>& Of(ResultDataType list) const {
        return list == ResultDataType::Interval ? record_.interval : record_.cumulative;
    }
    SamplingInterval Interval() const {
        return [&history = history_] { return history.SamplingIntervalDurationGet(); };
    }

    ZephrodynePortResultHistory& history_;
    const Record& record_;
};

void ZephrodynePortResultHistory::setResult(const Record& record) {
    Taking taking(*this, record);
    samples_.Accept(record.timestamp, taking);
}

}  // namespace API
