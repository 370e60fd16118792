#pragma once
// An out-of-sequence analyser's counters sampled by the server at a fixed interval, with the
// server's sampling settings. Made by the analyser on first request
// (OutOfSequence::ResultHistoryGet), or by its snapshot when that needs the sampling interval,
// and refreshed once then; see FrameLevelResults.h for the rest.
//
// The sampling settings are kept once the server gave or took them, whatever the value (-1
// included). The samples go when the history is finalized.

#include "Quorvane/Communication/Commands/OutOfSequence.h"
#include "results/CachedSampling.h"
#include "results/FrameLevelResults.h"
#include "trigger/OutOfSequenceResultData.h"

namespace API {

namespace Detail {

struct OutOfSequenceHistoryTraits : HistoryTraits {
    static constexpr const char* LogName = "OutOfSequence History";
    // A sample without its time stamp goes into an empty list as it came, otherwise with the
    // time stamp 0.
    static constexpr UntimedSample Untimed = UntimedSample::ZeroAdded;
    static constexpr const char* IntervalAttribute = "Sampling.Duration";
    static constexpr SamplingCache Cache = SamplingCache::KeepAnswer;
    ZEPH_SAMPLING_COMMANDS(Quorvane::Communication::OutOfSequence, GetIntervalBufferLength, SetIntervalBufferLength);
};

}  // namespace Detail

class OutOfSequenceResultHistory
    : public FrameLevelHistory<OutOfSequenceResultHistory, OutOfSequenceResultData,
                               Quorvane::Communication::OutOfSequence::GetHistoryCounters,
                               Detail::OutOfSequenceHistoryTraits> {
public:
    // Object name "OutOfSequenceBasicResultHistory", below `analyser` (an OutOfSequence);
    // refreshes once (an error leaves the constructor).
    template <class Owner>
    explicit OutOfSequenceResultHistory(Owner& analyser)
        : FrameLevelHistory(analyser, analyser, "OutOfSequenceBasicResultHistory") {
        RefreshImpl();
    }
};

}  // namespace API
