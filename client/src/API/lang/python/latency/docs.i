// The docstrings of the latency classes (help() and __doc__ in scripts), by class file.
// Included by zephrodyne.i before any class. A text that several places share is written
// once, as a ZEPH_DOC_ constant: here when only this folder uses it, else in zephrodyne_docs.i.

%define ZEPH_DOC_MetaPrivate ":meta private:"
%enddef
%define ZEPH_DOC_LatencyAnalyserSampledCounters "The sampled counters of a latency analyser: cumulative and interval samples, oldest first, merged by time stamp."
%enddef

namespace API {

// Latency.i
%feature("docstring") Latency "A latency analyser: reads the time tag of the received frames that match its filter."

// LatencyBasic.i
%feature("docstring") LatencyBasic "A basic latency analyser of a traffic port: the latency and jitter of the received frames that match its filter."

// LatencyBasicMobile.i
%feature("docstring") LatencyBasicMobile "A basic latency analyser of an endpoint agent: the latency and jitter of the UDP frames the agent receives from one source address and port on one destination port, while it listens."
%feature("docstring") LatencyBasicMobile::FilterGet ZEPH_DOC_MetaPrivate
%feature("docstring") LatencyBasicMobile::FilterSet ZEPH_DOC_MetaPrivate

// LatencyBasicResultData.i
%feature("docstring") LatencyBasicResultData "One sample of a basic latency analyser's history: cumulative counters, or those of one sampling interval."

// LatencyBasicResultHistory.i
%feature("docstring") LatencyBasicResultHistory ZEPH_DOC_LatencyAnalyserSampledCounters

// LatencyBasicResultSnapshot.i
%feature("docstring") LatencyBasicResultSnapshot "The counters of a basic latency analyser as of its last refresh."

// LatencyDistribution.i
%feature("docstring") LatencyDistribution "A latency distribution analyser of a traffic port: the latency and jitter of the received frames that match its filter, and their number per latency bucket of a range."
%feature("docstring") LatencyDistribution::FrameTagSet "Reads the time tag as a frame's transmit tag is set: its format, its length and alignment, and its position.\n\n:param tag: the frame's transmit tag\n:type tag: FrameTagTx"

// LatencyDistributionMobile.i
%feature("docstring") LatencyDistributionMobile "A latency distribution analyser of an endpoint agent: the latency and jitter of the UDP frames the agent receives from one source address and port on one destination port, while it listens, and their number per latency bucket of a range."
%feature("docstring") LatencyDistributionMobile::FilterSet ZEPH_DOC_MetaPrivate
%feature("docstring") LatencyDistributionMobile::FilterGet ZEPH_DOC_FilterComposedSourceAddress

// LatencyDistributionResultData.i
%feature("docstring") LatencyDistributionResultData "One sample of a latency distribution analyser's history: cumulative counters and buckets, or those of one sampling interval."

// LatencyDistributionResultHistory.i
%feature("docstring") LatencyDistributionResultHistory ZEPH_DOC_LatencyAnalyserSampledCounters

// LatencyDistributionResultSnapshot.i
%feature("docstring") LatencyDistributionResultSnapshot "The counters and buckets of a latency distribution analyser as of its last refresh."

}  // namespace API
