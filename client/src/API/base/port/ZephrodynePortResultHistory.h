#pragma once
// The receive counters of a traffic port sampled by the server at a fixed interval: each refresh
// fetches the server's sample buffer and merges it into two lists kept on the client, one of
// cumulative and one of interval samples, by the one insert rule of MergeSample.h (a sample
// whose time stamp is held updates that sample in place, an older one is dropped with a
// warning, a newer one is appended). The lists grow until Clear, the port's ResultClear or a new
// sampling interval empties them. Made by the port on first request and refreshed once then.
//
// A reply is taken whole or not at all: a failed request, a reply that does not decode, a sample
// without a time stamp (its rule refuses it: API::PrivateExceptions::CounterUnavailable for
// "Timestamp"), or a failed request for the sampling interval (asked at most once per reply,
// when a sample carries no interval duration) leaves both lists and the refresh time stamp as
// they were.

#include <cstddef>
#include <functional>
#include <vector>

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
};

class ZephrodynePortResultHistory
    : public OwnedHistory<ZephrodynePortResultHistory, Quorvane::Communication::Port::GetHistoryCounters,
                          ZephrodynePort, ZephrodynePortResultData, ZephrodynePortHistoryTraits> {
    friend class API::RefreshableResultImpl<ZephrodynePortResultHistory, Quorvane::Communication::Port::GetHistoryCounters>;

public:
    struct RefreshTraits : OwnedResult::RefreshTraits {
        static constexpr bool ChecksResult = true;
        static constexpr bool AsksInterval = true;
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
    // Whether taking `record` asks for the sampling interval: a sample carries no interval
    // duration in either map (a batched refresh asks it first, RefreshableResultImpl.h).
    static bool NeedsInterval(const Record& record);

private:
    // Refreshing alone: the sampling interval is asked at most once, while the samples are built.
    void setResult(const Record& record);
    void setResult(const Record& record, const std::function<long long()>& samplingInterval);
};

}  // namespace API
