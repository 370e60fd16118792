// The docstrings of the latency classes (help() and __doc__ in scripts), by class file.
// Included by zephrodyne.i before any class. A text that several places share is written
// once, as a ZEPH_DOC_ constant: here when only this folder uses it, else in zephrodyne_docs.i.

%define ZEPH_DOC_AnalyserCountersMadeRefreshed "The analyser's counters; made and refreshed on first use, then the same object.\n\n:rtype: LatencyBasicResultSnapshot"
%enddef
%define ZEPH_DOC_AnalyserSampledCountersMade "The analyser's sampled counters; made and refreshed on first use, then the same object.\n\n:rtype: LatencyBasicResultHistory"
%enddef
%define ZEPH_DOC_MetaPrivate ":meta private:"
%enddef
%define ZEPH_DOC_LatencyBasicResultHistory "The sampled counters of a latency analyser: cumulative and interval samples, oldest first, merged by time stamp."
%enddef
%define ZEPH_DOC_ReadsAnalyserCountersInto "Reads the analyser's counters into a new snapshot; the snapshot of the previous call is gone afterwards.\n\n:rtype: LatencyDistributionResultSnapshot"
%enddef
%define ZEPH_DOC_AnalyserSampledCountersMadeRefreshed "The analyser's sampled counters; made and refreshed on first use, then the same object.\n\n:rtype: LatencyDistributionResultHistory"
%enddef
%define ZEPH_DOC_NumberBucketsAskedServer "The number of buckets, asked from the server.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_WidthOneBucketNanoseconds "The width of one bucket in nanoseconds, asked from the server.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_LowestLatencyRangeCounted "The lowest latency of the range (counted in), in nanoseconds.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_HighestLatencyRangeCounted "The highest latency of the range (counted out), in nanoseconds.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_SetsRangeBucketsServer "Sets the range of the buckets; the server judges it and divides it into buckets.\n\n:param minimum: nanoseconds\n:type minimum: int\n:param maximum: nanoseconds\n:type maximum: int"
%enddef
%define ZEPH_DOC_RangeBucketsMinimumMaximum "The range of the buckets as (minimum, maximum) in nanoseconds: a new pair.\n\n:rtype: Int64Pair"
%enddef
%define ZEPH_DOC_ClearsAnalyserCountersServerResults "Clears the analyser's counters on the server; results already read keep their values until refreshed."
%enddef

namespace API {

// Latency.i
%feature("docstring") Latency "A latency analyser: reads the time tag of the received frames that match its filter."

// LatencyBasic.i
%feature("docstring") LatencyBasic "A basic latency analyser of a traffic port: the latency and jitter of the received frames that match its filter."
%feature("docstring") LatencyBasic::ResultClear ZEPH_DOC_ClearsAnalyserCountersServer
%feature("docstring") LatencyBasic::ResultGet ZEPH_DOC_AnalyserCountersMadeRefreshed
%feature("docstring") LatencyBasic::ResultHistoryGet ZEPH_DOC_AnalyserSampledCountersMade
%feature("docstring") LatencyBasic::FilterGet ZEPH_DOC_FilterLastAcceptedServer
%feature("docstring") LatencyBasic::FilterSet ZEPH_DOC_SetsFilterRestartsCounting

// LatencyBasicMobile.i
%feature("docstring") LatencyBasicMobile "A basic latency analyser of an endpoint agent: the latency and jitter of the UDP frames the agent receives from one source address and port on one destination port, while it listens."
%feature("docstring") LatencyBasicMobile::ResultClear ZEPH_DOC_ClearsAnalyserCountersServer
%feature("docstring") LatencyBasicMobile::ResultHistoryGet ZEPH_DOC_AnalyserSampledCountersMade
%feature("docstring") LatencyBasicMobile::ResultGet ZEPH_DOC_AnalyserCountersMadeRefreshed
%feature("docstring") LatencyBasicMobile::FilterGet ZEPH_DOC_MetaPrivate
%feature("docstring") LatencyBasicMobile::FilterSet ZEPH_DOC_MetaPrivate

// LatencyBasicResultData.i
%feature("docstring") LatencyBasicResultData "One sample of a basic latency analyser's history: cumulative counters, or those of one sampling interval."

// LatencyBasicResultHistory.i
%feature("docstring") LatencyBasicResultHistory ZEPH_DOC_LatencyBasicResultHistory

// LatencyBasicResultSnapshot.i
%feature("docstring") LatencyBasicResultSnapshot "The counters of a basic latency analyser as of its last refresh."

// LatencyDistribution.i
%feature("docstring") LatencyDistribution "A latency distribution analyser of a traffic port: the latency and jitter of the received frames that match its filter, and their number per latency bucket of a range."
%feature("docstring") LatencyDistribution::ResultGet ZEPH_DOC_ReadsAnalyserCountersInto
%feature("docstring") LatencyDistribution::ResultHistoryGet ZEPH_DOC_AnalyserSampledCountersMadeRefreshed
%feature("docstring") LatencyDistribution::BucketCountGet ZEPH_DOC_NumberBucketsAskedServer
%feature("docstring") LatencyDistribution::BucketWidthGet ZEPH_DOC_WidthOneBucketNanoseconds
%feature("docstring") LatencyDistribution::RangeMinimumGet ZEPH_DOC_LowestLatencyRangeCounted
%feature("docstring") LatencyDistribution::RangeMaximumGet ZEPH_DOC_HighestLatencyRangeCounted
%feature("docstring") LatencyDistribution::RangeSet ZEPH_DOC_SetsRangeBucketsServer
%feature("docstring") LatencyDistribution::RangeGet ZEPH_DOC_RangeBucketsMinimumMaximum
%feature("docstring") LatencyDistribution::ResultClear ZEPH_DOC_ClearsAnalyserCountersServerResults
%feature("docstring") LatencyDistribution::FilterSet "Sets the filter; the counters go on.\n\n:param filter: a filter expression, empty for every frame\n:type filter: str"
%feature("docstring") LatencyDistribution::FilterGet ZEPH_DOC_FilterLastAcceptedServer
%feature("docstring") LatencyDistribution::FrameTagSet "Reads the time tag as a frame's transmit tag is set: its format, its length and alignment, and its position.\n\n:param tag: the frame's transmit tag\n:type tag: FrameTagTx"

// LatencyDistributionMobile.i
%feature("docstring") LatencyDistributionMobile "A latency distribution analyser of an endpoint agent: the latency and jitter of the UDP frames the agent receives from one source address and port on one destination port, while it listens, and their number per latency bucket of a range."
%feature("docstring") LatencyDistributionMobile::ResultGet ZEPH_DOC_ReadsAnalyserCountersInto
%feature("docstring") LatencyDistributionMobile::ResultHistoryGet ZEPH_DOC_AnalyserSampledCountersMadeRefreshed
%feature("docstring") LatencyDistributionMobile::BucketCountGet ZEPH_DOC_NumberBucketsAskedServer
%feature("docstring") LatencyDistributionMobile::BucketWidthGet ZEPH_DOC_WidthOneBucketNanoseconds
%feature("docstring") LatencyDistributionMobile::RangeGet ZEPH_DOC_RangeBucketsMinimumMaximum
%feature("docstring") LatencyDistributionMobile::RangeMinimumGet ZEPH_DOC_LowestLatencyRangeCounted
%feature("docstring") LatencyDistributionMobile::RangeMaximumGet ZEPH_DOC_HighestLatencyRangeCounted
%feature("docstring") LatencyDistributionMobile::RangeSet ZEPH_DOC_SetsRangeBucketsServer
%feature("docstring") LatencyDistributionMobile::ResultClear ZEPH_DOC_ClearsAnalyserCountersServerResults
%feature("docstring") LatencyDistributionMobile::FilterSet ZEPH_DOC_MetaPrivate
%feature("docstring") LatencyDistributionMobile::FilterGet ZEPH_DOC_FilterComposedSourceAddress

// LatencyDistributionResultData.i
%feature("docstring") LatencyDistributionResultData "One sample of a latency distribution analyser's history: cumulative counters and buckets, or those of one sampling interval."

// LatencyDistributionResultHistory.i
%feature("docstring") LatencyDistributionResultHistory ZEPH_DOC_LatencyBasicResultHistory

// LatencyDistributionResultSnapshot.i
%feature("docstring") LatencyDistributionResultSnapshot "The counters and buckets of a latency distribution analyser as of its last refresh."

}  // namespace API
