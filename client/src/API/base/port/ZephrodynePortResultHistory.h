#pragma once
// The receive counters of a traffic port sampled by the server at a fixed interval: each refresh
// fetches the server's sample buffer and merges it into two lists kept on the client, one of
// cumulative and one of interval samples, by the one insert rule of MergeSample.h (a sample
// whose time stamp is held updates that sample in place, an older one is dropped with a
// warning, a newer one is appended). The lists grow until Clear, the port's ResultClear or a new
// sampling interval empties them. Made by the port on first request and refreshed once then.
//
// A failed request, a reply that does not decode, or a sample without a time stamp (its rule
// refuses it: API::PrivateExceptions::CounterUnavailable for "Timestamp") leaves both lists and
// the refresh time stamp as they were. A reply is merged interval samples first, then
// cumulative ones, and every received sample is built before the insert rule places it, a
// dropped one too: one whose maps both lack the interval duration asks the server for the
// sampling interval while it is built, and again when it updates a held sample (whose RxAll
// merge runs again). When such a request fails, the refresh stops there: the refresh time stamp
// and the samples merged before stay.


#include "Quorvane/Communication/Commands/Port.h"
#include "results/OwnedHistory.h"
#include "port/ZephrodynePortResultData.h"

namespace API {

class ZephrodynePort;

struct ZephrodynePortHistoryTraits : HistoryTraits {
    static constexpr const char* LogName = "ZephrodynePort History";
    ZEPH_SAMPLING_COMMANDS(Quorvane::Communication::Port, GetIntervalCount, SetIntervalCount);
    // A sample's time stamp is that of its unicast counters; a sample without one is refused.
    static constexpr UntimedSample Untimed = UntimedSample::Refused;
    static constexpr ResultDataType MergedFirst = ResultDataType::Interval;
};

class ZephrodynePortResultHistory
    : public OwnedHistory<ZephrodynePortResultHistory, Quorvane::Communication::Port::GetHistoryCounters,
                          ZephrodynePort, ZephrodynePortResultData, ZephrodynePortHistoryTraits> {
    friend class API::RefreshableResultImpl<ZephrodynePortResultHistory, Quorvane::Communication::Port::GetHistoryCounters>;

public:
    struct RefreshTraits : OwnedResult::RefreshTraits {
        static constexpr bool ChecksResult = true;
    };

    // Object name "ZephrodynePortResultHistory", below `port`; refreshes once (an error leaves
    // the constructor).
    explicit ZephrodynePortResultHistory(ZephrodynePort& port);
    ~ZephrodynePortResultHistory() override;

    // Registers "Refresh.Timestamp", "Sampling.IntervalDuration" and "Sampling.BufferLength"
    // (the last two ask the server when printed).
    void RegisterAttributes() override;

    // Raises API::PrivateExceptions::CounterUnavailable for "Timestamp" when a sample of the
    // reply lacks its time stamp (unicast). A batched refresh runs it on every record of the
    // reply before any history takes one.
    static void CheckResult(const Record& record);

private:
    class Taking;
    void setResult(const Record& record);
};

}  // namespace API
