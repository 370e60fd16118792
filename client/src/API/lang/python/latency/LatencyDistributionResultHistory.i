// The sampled counters and buckets of a latency distribution analyser, owned by the analyser; the samples are owned by the history.

%{
#include "latency/LatencyDistributionResultHistory.h"
%}

%zeph_history_typemaps(API::LatencyDistributionResultData)
%zeph_result_begin(LatencyDistributionResultHistory, AbstractRefreshableResult)
%zeph_sample_lists(LatencyDistributionResultData, std::size_t)
%zeph_cached_sampling
    std::vector<API::LatencyDistributionResultData*> IntervalCompletedGet() const;
    std::vector<API::LatencyDistributionResultData*> CumulativeCompletedGet() const;
%zeph_result_end
%clear long long timestamp;
