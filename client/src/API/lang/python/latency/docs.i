// The docstrings of the latency classes (help() and __doc__ in scripts), by class file.
// Included by zephrodyne.i before any class. A text that several places share is written
// once, as a ZEPH_DOC_ constant: here when only this folder uses it, else in zephrodyne_docs.i.

%define ZEPH_DOC_LatencyBasic_ResultGet "The analyser's counters; made and refreshed on first use, then the same object.\n\n:rtype: LatencyBasicResultSnapshot"
%enddef
%define ZEPH_DOC_LatencyBasic_ResultHistoryGet "The analyser's sampled counters; made and refreshed on first use, then the same object.\n\n:rtype: LatencyBasicResultHistory"
%enddef
%define ZEPH_DOC_LatencyBasicMobile_FilterSourceAddressGet "The source address of the frames to measure; asked from the server until it is known.\n\n:rtype: str"
%enddef
%define ZEPH_DOC_LatencyBasicMobile_FilterSourceAddressSet "Sets the source address of the frames to measure, unchecked.\n\n:param address: the address\n:type address: str"
%enddef
%define ZEPH_DOC_LatencyBasicMobile_FilterUdpSourcePortGet "The UDP source port of the frames to measure; asked from the server until it is known.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_LatencyBasicMobile_FilterUdpSourcePortSet "Sets the UDP source port of the frames to measure; a port below 1 raises RuntimeError and sends nothing.\n\n:param port: the port\n:type port: int"
%enddef
%define ZEPH_DOC_LatencyBasicMobile_FilterGet ":meta private:"
%enddef
%define ZEPH_DOC_LatencyBasicResultData_TimestampFirstGet "Time of the first frame counted, in nanoseconds.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_LatencyBasicResultData_TimestampLastGet "Time of the last frame counted, in nanoseconds.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_LatencyBasicResultData_PacketCountGet "The number of frames counted, valid and invalid.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_LatencyBasicResultData_PacketCountValidGet "The frames counted minus the invalid ones.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_LatencyBasicResultData_PacketCountInvalidGet "The frames whose time tag the server found invalid.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_LatencyBasicResultData_LatencyMinimumGet "The smallest latency, in nanoseconds.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_LatencyBasicResultData_LatencyMaximumGet "The largest latency, in nanoseconds.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_LatencyBasicResultData_LatencyAverageGet "The average latency, in nanoseconds.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_LatencyBasicResultData_JitterGet "The jitter (standard deviation of the latency), in nanoseconds.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_LatencyBasicResultHistory "The sampled counters of a latency analyser: cumulative and interval samples, oldest first, merged by time stamp."
%enddef
%define ZEPH_DOC_LatencyBasicResultHistory_SamplingBufferLengthSet "Sets the number of samples that the server keeps; the samples stay.\n\n:param length: samples\n:type length: int"
%enddef
%define ZEPH_DOC_LatencyDistribution_ResultGet "Reads the analyser's counters into a new snapshot; the snapshot of the previous call is gone afterwards.\n\n:rtype: LatencyDistributionResultSnapshot"
%enddef
%define ZEPH_DOC_LatencyDistribution_ResultHistoryGet "The analyser's sampled counters; made and refreshed on first use, then the same object.\n\n:rtype: LatencyDistributionResultHistory"
%enddef
%define ZEPH_DOC_LatencyDistribution_BucketCountGet "The number of buckets, asked from the server.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_LatencyDistribution_BucketWidthGet "The width of one bucket in nanoseconds, asked from the server.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_LatencyDistribution_RangeMinimumGet "The lowest latency of the range (counted in), in nanoseconds.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_LatencyDistribution_RangeMaximumGet "The highest latency of the range (counted out), in nanoseconds.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_LatencyDistribution_RangeSet "Sets the range of the buckets; the server judges it and divides it into buckets.\n\n:param minimum: nanoseconds\n:type minimum: int\n:param maximum: nanoseconds\n:type maximum: int"
%enddef
%define ZEPH_DOC_LatencyDistribution_RangeGet "The range of the buckets as (minimum, maximum) in nanoseconds: a new pair.\n\n:rtype: Int64Pair"
%enddef
%define ZEPH_DOC_LatencyDistribution_ResultClear "Clears the analyser's counters on the server; results already read keep their values until refreshed."
%enddef
%define ZEPH_DOC_LatencyDistributionResultData_RangeMinimumGet "The lowest latency of the buckets' range (counted in), in nanoseconds.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_LatencyDistributionResultData_RangeMaximumGet "The highest latency of the buckets' range (counted out), in nanoseconds.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_LatencyDistributionResultData_BucketWidthGet "The width of one bucket, in nanoseconds.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_LatencyDistributionResultData_BucketCountGet "The number of buckets.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_LatencyDistributionResultData_PacketCountBucketsGet "The frames per bucket, in the order of the buckets: a new list.\n\n:rtype: Int64List"
%enddef

namespace API {

// Latency.i
%feature("docstring") Latency "A latency analyser: reads the time tag of the received frames that match its filter."

// LatencyBasic.i
%feature("docstring") LatencyBasic "A basic latency analyser of a traffic port: the latency and jitter of the received frames that match its filter."
%feature("docstring") LatencyBasic::ResultClear ZEPH_DOC_LatencyBasic_ResultClear
%feature("docstring") LatencyBasic::ResultGet ZEPH_DOC_LatencyBasic_ResultGet
%feature("docstring") LatencyBasic::ResultHistoryGet ZEPH_DOC_LatencyBasic_ResultHistoryGet
%feature("docstring") LatencyBasic::FilterGet ZEPH_DOC_LatencyBasic_FilterGet
%feature("docstring") LatencyBasic::FilterSet ZEPH_DOC_LatencyBasic_FilterSet

// LatencyBasicMobile.i
%feature("docstring") LatencyBasicMobile "A basic latency analyser of an endpoint agent: the latency and jitter of the UDP frames the agent receives from one source address and port on one destination port, while it listens."
%feature("docstring") LatencyBasicMobile::ResultClear ZEPH_DOC_LatencyBasic_ResultClear
%feature("docstring") LatencyBasicMobile::ResultHistoryGet ZEPH_DOC_LatencyBasic_ResultHistoryGet
%feature("docstring") LatencyBasicMobile::ResultGet ZEPH_DOC_LatencyBasic_ResultGet
%feature("docstring") LatencyBasicMobile::FilterSourceAddressGet ZEPH_DOC_LatencyBasicMobile_FilterSourceAddressGet
%feature("docstring") LatencyBasicMobile::FilterSourceAddressSet ZEPH_DOC_LatencyBasicMobile_FilterSourceAddressSet
%feature("docstring") LatencyBasicMobile::FilterUdpSourcePortGet ZEPH_DOC_LatencyBasicMobile_FilterUdpSourcePortGet
%feature("docstring") LatencyBasicMobile::FilterUdpSourcePortSet ZEPH_DOC_LatencyBasicMobile_FilterUdpSourcePortSet
%feature("docstring") LatencyBasicMobile::FilterUdpDestinationPortGet ZEPH_DOC_LatencyBasicMobile_FilterUdpDestinationPortGet
%feature("docstring") LatencyBasicMobile::FilterUdpDestinationPortSet ZEPH_DOC_LatencyBasicMobile_FilterUdpDestinationPortSet
%feature("docstring") LatencyBasicMobile::DurationGet ZEPH_DOC_LatencyBasicMobile_DurationGet
%feature("docstring") LatencyBasicMobile::DurationSet ZEPH_DOC_LatencyBasicMobile_DurationSet
%feature("docstring") LatencyBasicMobile::FilterGet ZEPH_DOC_LatencyBasicMobile_FilterGet
%feature("docstring") LatencyBasicMobile::FilterSet ZEPH_DOC_LatencyBasicMobile_FilterGet

// LatencyBasicResultData.i
%feature("docstring") LatencyBasicResultData "One sample of a basic latency analyser's history: cumulative counters, or those of one sampling interval."
%feature("docstring") LatencyBasicResultData::TimestampGet ZEPH_DOC_InterfaceMonitorResultData_TimestampGet
%feature("docstring") LatencyBasicResultData::TimestampFirstGet ZEPH_DOC_LatencyBasicResultData_TimestampFirstGet
%feature("docstring") LatencyBasicResultData::TimestampLastGet ZEPH_DOC_LatencyBasicResultData_TimestampLastGet
%feature("docstring") LatencyBasicResultData::PacketCountGet ZEPH_DOC_LatencyBasicResultData_PacketCountGet
%feature("docstring") LatencyBasicResultData::ByteCountGet ZEPH_DOC_LatencyBasicResultData_ByteCountGet
%feature("docstring") LatencyBasicResultData::FramesizeMaximumGet ZEPH_DOC_LatencyBasicResultData_FramesizeMaximumGet
%feature("docstring") LatencyBasicResultData::FramesizeMinimumGet ZEPH_DOC_LatencyBasicResultData_FramesizeMinimumGet
%feature("docstring") LatencyBasicResultData::PacketCountValidGet ZEPH_DOC_LatencyBasicResultData_PacketCountValidGet
%feature("docstring") LatencyBasicResultData::PacketCountInvalidGet ZEPH_DOC_LatencyBasicResultData_PacketCountInvalidGet
%feature("docstring") LatencyBasicResultData::LatencyMinimumGet ZEPH_DOC_LatencyBasicResultData_LatencyMinimumGet
%feature("docstring") LatencyBasicResultData::LatencyMaximumGet ZEPH_DOC_LatencyBasicResultData_LatencyMaximumGet
%feature("docstring") LatencyBasicResultData::LatencyAverageGet ZEPH_DOC_LatencyBasicResultData_LatencyAverageGet
%feature("docstring") LatencyBasicResultData::JitterGet ZEPH_DOC_LatencyBasicResultData_JitterGet
%feature("docstring") LatencyBasicResultData::IntervalDurationGet ZEPH_DOC_LatencyBasicResultData_IntervalDurationGet

// LatencyBasicResultHistory.i
%feature("docstring") LatencyBasicResultHistory ZEPH_DOC_LatencyBasicResultHistory
%feature("docstring") LatencyBasicResultHistory::Clear ZEPH_DOC_InterfaceMonitorResultHistory_Clear
%feature("docstring") LatencyBasicResultHistory::CumulativeGet "The cumulative samples, oldest first.\n\n:rtype: tuple of LatencyBasicResultData"
%feature("docstring") LatencyBasicResultHistory::CumulativeGetByIndex "The cumulative sample at that index (0 is the oldest); ``ConfigError`` past the end.\n\n:param index: the index\n:type index: int\n:rtype: LatencyBasicResultData"
%feature("docstring") LatencyBasicResultHistory::CumulativeLengthGet ZEPH_DOC_InterfaceMonitorResultHistory_CumulativeLengthGet
%feature("docstring") LatencyBasicResultHistory::SamplingIntervalDurationGet ZEPH_DOC_FrameResultHistory_SamplingIntervalDurationGet
%feature("docstring") LatencyBasicResultHistory::SamplingBufferLengthGet ZEPH_DOC_FrameResultHistory_SamplingBufferLengthGet
%feature("docstring") LatencyBasicResultHistory::SamplingIntervalDurationSet ZEPH_DOC_FrameResultHistory_SamplingIntervalDurationSet
%feature("docstring") LatencyBasicResultHistory::SamplingBufferLengthSet ZEPH_DOC_LatencyBasicResultHistory_SamplingBufferLengthSet
%feature("docstring") LatencyBasicResultHistory::IntervalGet "The interval samples, oldest first.\n\n:rtype: tuple of LatencyBasicResultData"
%feature("docstring") LatencyBasicResultHistory::IntervalGetByIndex "The interval sample at that index (0 is the oldest); ``ConfigError`` past the end.\n\n:param index: the index\n:type index: int\n:rtype: LatencyBasicResultData"
%feature("docstring") LatencyBasicResultHistory::IntervalLengthGet ZEPH_DOC_InterfaceMonitorResultHistory_IntervalLengthGet
%feature("docstring") LatencyBasicResultHistory::RefreshTimestampGet ZEPH_DOC_InterfaceMonitorResultHistory_RefreshTimestampGet
%feature("docstring") LatencyBasicResultHistory::CumulativeGetByTime "The cumulative sample of exactly that time stamp; ``ConfigError`` for none.\n\n:param timestamp: nanoseconds\n:type timestamp: int\n:rtype: LatencyBasicResultData"
%feature("docstring") LatencyBasicResultHistory::IntervalGetByTime "The interval sample of exactly that time stamp; ``ConfigError`` for none.\n\n:param timestamp: nanoseconds\n:type timestamp: int\n:rtype: LatencyBasicResultData"
%feature("docstring") LatencyBasicResultHistory::CumulativeLatestGet "The newest cumulative sample; ``ConfigError`` when there is none.\n\n:rtype: LatencyBasicResultData"
%feature("docstring") LatencyBasicResultHistory::IntervalLatestGet "The newest closed interval sample (the last one is still running); ``ConfigError`` when there is none.\n\n:rtype: LatencyBasicResultData"

// LatencyBasicResultSnapshot.i
%feature("docstring") LatencyBasicResultSnapshot "The counters of a basic latency analyser as of its last refresh."
%feature("docstring") LatencyBasicResultSnapshot::TimestampGet ZEPH_DOC_InterfaceMonitorResultSnapshot_TimestampGet
%feature("docstring") LatencyBasicResultSnapshot::TimestampFirstGet ZEPH_DOC_LatencyBasicResultData_TimestampFirstGet
%feature("docstring") LatencyBasicResultSnapshot::TimestampLastGet ZEPH_DOC_LatencyBasicResultData_TimestampLastGet
%feature("docstring") LatencyBasicResultSnapshot::PacketCountGet ZEPH_DOC_LatencyBasicResultData_PacketCountGet
%feature("docstring") LatencyBasicResultSnapshot::ByteCountGet ZEPH_DOC_LatencyBasicResultData_ByteCountGet
%feature("docstring") LatencyBasicResultSnapshot::FramesizeMaximumGet ZEPH_DOC_LatencyBasicResultData_FramesizeMaximumGet
%feature("docstring") LatencyBasicResultSnapshot::FramesizeMinimumGet ZEPH_DOC_LatencyBasicResultData_FramesizeMinimumGet
%feature("docstring") LatencyBasicResultSnapshot::PacketCountValidGet ZEPH_DOC_LatencyBasicResultData_PacketCountValidGet
%feature("docstring") LatencyBasicResultSnapshot::PacketCountInvalidGet ZEPH_DOC_LatencyBasicResultData_PacketCountInvalidGet
%feature("docstring") LatencyBasicResultSnapshot::LatencyMinimumGet ZEPH_DOC_LatencyBasicResultData_LatencyMinimumGet
%feature("docstring") LatencyBasicResultSnapshot::LatencyMaximumGet ZEPH_DOC_LatencyBasicResultData_LatencyMaximumGet
%feature("docstring") LatencyBasicResultSnapshot::LatencyAverageGet ZEPH_DOC_LatencyBasicResultData_LatencyAverageGet
%feature("docstring") LatencyBasicResultSnapshot::JitterGet ZEPH_DOC_LatencyBasicResultData_JitterGet
%feature("docstring") LatencyBasicResultSnapshot::IntervalDurationGet "The sampling interval of the counters, in nanoseconds, as the server reported it.\n\n:rtype: int"
%feature("docstring") LatencyBasicResultSnapshot::RefreshTimestampGet "The server's time of the last refresh, in nanoseconds; 0 after the analyser's ResultClear.\n\n:rtype: int"

// LatencyDistribution.i
%feature("docstring") LatencyDistribution "A latency distribution analyser of a traffic port: the latency and jitter of the received frames that match its filter, and their number per latency bucket of a range."
%feature("docstring") LatencyDistribution::ResultGet ZEPH_DOC_LatencyDistribution_ResultGet
%feature("docstring") LatencyDistribution::ResultHistoryGet ZEPH_DOC_LatencyDistribution_ResultHistoryGet
%feature("docstring") LatencyDistribution::BucketCountGet ZEPH_DOC_LatencyDistribution_BucketCountGet
%feature("docstring") LatencyDistribution::BucketWidthGet ZEPH_DOC_LatencyDistribution_BucketWidthGet
%feature("docstring") LatencyDistribution::RangeMinimumGet ZEPH_DOC_LatencyDistribution_RangeMinimumGet
%feature("docstring") LatencyDistribution::RangeMaximumGet ZEPH_DOC_LatencyDistribution_RangeMaximumGet
%feature("docstring") LatencyDistribution::RangeSet ZEPH_DOC_LatencyDistribution_RangeSet
%feature("docstring") LatencyDistribution::RangeGet ZEPH_DOC_LatencyDistribution_RangeGet
%feature("docstring") LatencyDistribution::ResultClear ZEPH_DOC_LatencyDistribution_ResultClear
%feature("docstring") LatencyDistribution::FilterSet "Sets the filter; the counters go on.\n\n:param filter: a filter expression, empty for every frame\n:type filter: str"
%feature("docstring") LatencyDistribution::FilterGet ZEPH_DOC_LatencyBasic_FilterGet
%feature("docstring") LatencyDistribution::FrameTagSet "Reads the time tag as a frame's transmit tag is set: its format, its length and alignment, and its position.\n\n:param tag: the frame's transmit tag\n:type tag: FrameTagTx"

// LatencyDistributionMobile.i
%feature("docstring") LatencyDistributionMobile "A latency distribution analyser of an endpoint agent: the latency and jitter of the UDP frames the agent receives from one source address and port on one destination port, while it listens, and their number per latency bucket of a range."
%feature("docstring") LatencyDistributionMobile::ResultGet ZEPH_DOC_LatencyDistribution_ResultGet
%feature("docstring") LatencyDistributionMobile::ResultHistoryGet ZEPH_DOC_LatencyDistribution_ResultHistoryGet
%feature("docstring") LatencyDistributionMobile::BucketCountGet ZEPH_DOC_LatencyDistribution_BucketCountGet
%feature("docstring") LatencyDistributionMobile::BucketWidthGet ZEPH_DOC_LatencyDistribution_BucketWidthGet
%feature("docstring") LatencyDistributionMobile::RangeGet ZEPH_DOC_LatencyDistribution_RangeGet
%feature("docstring") LatencyDistributionMobile::RangeMinimumGet ZEPH_DOC_LatencyDistribution_RangeMinimumGet
%feature("docstring") LatencyDistributionMobile::RangeMaximumGet ZEPH_DOC_LatencyDistribution_RangeMaximumGet
%feature("docstring") LatencyDistributionMobile::RangeSet ZEPH_DOC_LatencyDistribution_RangeSet
%feature("docstring") LatencyDistributionMobile::ResultClear ZEPH_DOC_LatencyDistribution_ResultClear
%feature("docstring") LatencyDistributionMobile::FilterSet ZEPH_DOC_LatencyBasicMobile_FilterGet
%feature("docstring") LatencyDistributionMobile::FilterGet ZEPH_DOC_LatencyDistributionMobile_FilterGet
%feature("docstring") LatencyDistributionMobile::FilterSourceAddressGet ZEPH_DOC_LatencyBasicMobile_FilterSourceAddressGet
%feature("docstring") LatencyDistributionMobile::FilterSourceAddressSet ZEPH_DOC_LatencyBasicMobile_FilterSourceAddressSet
%feature("docstring") LatencyDistributionMobile::FilterUdpSourcePortGet ZEPH_DOC_LatencyBasicMobile_FilterUdpSourcePortGet
%feature("docstring") LatencyDistributionMobile::FilterUdpSourcePortSet ZEPH_DOC_LatencyBasicMobile_FilterUdpSourcePortSet
%feature("docstring") LatencyDistributionMobile::FilterUdpDestinationPortGet ZEPH_DOC_LatencyBasicMobile_FilterUdpDestinationPortGet
%feature("docstring") LatencyDistributionMobile::FilterUdpDestinationPortSet ZEPH_DOC_LatencyBasicMobile_FilterUdpDestinationPortSet
%feature("docstring") LatencyDistributionMobile::DurationGet ZEPH_DOC_LatencyBasicMobile_DurationGet
%feature("docstring") LatencyDistributionMobile::DurationSet ZEPH_DOC_LatencyBasicMobile_DurationSet

// LatencyDistributionResultData.i
%feature("docstring") LatencyDistributionResultData "One sample of a latency distribution analyser's history: cumulative counters and buckets, or those of one sampling interval."
%feature("docstring") LatencyDistributionResultData::TimestampGet ZEPH_DOC_InterfaceMonitorResultSnapshot_TimestampGet
%feature("docstring") LatencyDistributionResultData::TimestampFirstGet ZEPH_DOC_LatencyBasicResultData_TimestampFirstGet
%feature("docstring") LatencyDistributionResultData::TimestampLastGet ZEPH_DOC_LatencyBasicResultData_TimestampLastGet
%feature("docstring") LatencyDistributionResultData::PacketCountGet ZEPH_DOC_LatencyBasicResultData_PacketCountGet
%feature("docstring") LatencyDistributionResultData::ByteCountGet ZEPH_DOC_LatencyBasicResultData_ByteCountGet
%feature("docstring") LatencyDistributionResultData::FramesizeMaximumGet ZEPH_DOC_LatencyBasicResultData_FramesizeMaximumGet
%feature("docstring") LatencyDistributionResultData::FramesizeMinimumGet ZEPH_DOC_LatencyBasicResultData_FramesizeMinimumGet
%feature("docstring") LatencyDistributionResultData::PacketCountValidGet ZEPH_DOC_LatencyBasicResultData_PacketCountValidGet
%feature("docstring") LatencyDistributionResultData::PacketCountInvalidGet ZEPH_DOC_LatencyBasicResultData_PacketCountInvalidGet
%feature("docstring") LatencyDistributionResultData::LatencyMinimumGet ZEPH_DOC_LatencyBasicResultData_LatencyMinimumGet
%feature("docstring") LatencyDistributionResultData::LatencyMaximumGet ZEPH_DOC_LatencyBasicResultData_LatencyMaximumGet
%feature("docstring") LatencyDistributionResultData::LatencyAverageGet ZEPH_DOC_LatencyBasicResultData_LatencyAverageGet
%feature("docstring") LatencyDistributionResultData::JitterGet ZEPH_DOC_LatencyBasicResultData_JitterGet
%feature("docstring") LatencyDistributionResultData::RangeMinimumGet ZEPH_DOC_LatencyDistributionResultData_RangeMinimumGet
%feature("docstring") LatencyDistributionResultData::RangeMaximumGet ZEPH_DOC_LatencyDistributionResultData_RangeMaximumGet
%feature("docstring") LatencyDistributionResultData::BucketWidthGet ZEPH_DOC_LatencyDistributionResultData_BucketWidthGet
%feature("docstring") LatencyDistributionResultData::BucketCountGet ZEPH_DOC_LatencyDistributionResultData_BucketCountGet
%feature("docstring") LatencyDistributionResultData::PacketCountBelowMinimumGet "The frames whose latency was below the range.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultData::PacketCountAboveMaximumGet "The frames whose latency was above the range.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultData::PacketCountBucketsGet ZEPH_DOC_LatencyDistributionResultData_PacketCountBucketsGet
%feature("docstring") LatencyDistributionResultData::IntervalDurationGet "The sampling interval of the sample, in nanoseconds, as the server reported it.\n\n:rtype: int"

// LatencyDistributionResultHistory.i
%feature("docstring") LatencyDistributionResultHistory ZEPH_DOC_LatencyBasicResultHistory
%feature("docstring") LatencyDistributionResultHistory::Clear ZEPH_DOC_InterfaceMonitorResultHistory_Clear
%feature("docstring") LatencyDistributionResultHistory::CumulativeGet "The cumulative samples, oldest first.\n\n:rtype: tuple of LatencyDistributionResultData"
%feature("docstring") LatencyDistributionResultHistory::CumulativeGetByIndex "The cumulative sample at that index (0 is the oldest); ``ConfigError`` past the end.\n\n:param index: the index\n:type index: int\n:rtype: LatencyDistributionResultData"
%feature("docstring") LatencyDistributionResultHistory::CumulativeLengthGet ZEPH_DOC_InterfaceMonitorResultHistory_CumulativeLengthGet
%feature("docstring") LatencyDistributionResultHistory::CumulativeGetByTime "The cumulative sample of exactly that time stamp; ``ConfigError`` for none.\n\n:param timestamp: nanoseconds\n:type timestamp: int\n:rtype: LatencyDistributionResultData"
%feature("docstring") LatencyDistributionResultHistory::CumulativeLatestGet "The newest cumulative sample; ``ConfigError`` when there is none.\n\n:rtype: LatencyDistributionResultData"
%feature("docstring") LatencyDistributionResultHistory::IntervalGet "The interval samples, oldest first.\n\n:rtype: tuple of LatencyDistributionResultData"
%feature("docstring") LatencyDistributionResultHistory::IntervalGetByIndex "The interval sample at that index (0 is the oldest); ``ConfigError`` past the end.\n\n:param index: the index\n:type index: int\n:rtype: LatencyDistributionResultData"
%feature("docstring") LatencyDistributionResultHistory::IntervalLengthGet ZEPH_DOC_InterfaceMonitorResultHistory_IntervalLengthGet
%feature("docstring") LatencyDistributionResultHistory::IntervalGetByTime "The interval sample of exactly that time stamp; ``ConfigError`` for none.\n\n:param timestamp: nanoseconds\n:type timestamp: int\n:rtype: LatencyDistributionResultData"
%feature("docstring") LatencyDistributionResultHistory::IntervalLatestGet "The newest closed interval sample (the last one is still running); ``ConfigError`` when there is none.\n\n:rtype: LatencyDistributionResultData"
%feature("docstring") LatencyDistributionResultHistory::SamplingIntervalDurationGet ZEPH_DOC_FrameResultHistory_SamplingIntervalDurationGet
%feature("docstring") LatencyDistributionResultHistory::SamplingIntervalDurationSet ZEPH_DOC_FrameResultHistory_SamplingIntervalDurationSet
%feature("docstring") LatencyDistributionResultHistory::SamplingBufferLengthGet ZEPH_DOC_FrameResultHistory_SamplingBufferLengthGet
%feature("docstring") LatencyDistributionResultHistory::SamplingBufferLengthSet ZEPH_DOC_LatencyBasicResultHistory_SamplingBufferLengthSet
%feature("docstring") LatencyDistributionResultHistory::RefreshTimestampGet ZEPH_DOC_InterfaceMonitorResultHistory_RefreshTimestampGet

// LatencyDistributionResultSnapshot.i
%feature("docstring") LatencyDistributionResultSnapshot "The counters and buckets of a latency distribution analyser as of its last refresh."
%feature("docstring") LatencyDistributionResultSnapshot::TimestampGet ZEPH_DOC_InterfaceMonitorResultSnapshot_TimestampGet
%feature("docstring") LatencyDistributionResultSnapshot::TimestampFirstGet ZEPH_DOC_LatencyBasicResultData_TimestampFirstGet
%feature("docstring") LatencyDistributionResultSnapshot::TimestampLastGet ZEPH_DOC_LatencyBasicResultData_TimestampLastGet
%feature("docstring") LatencyDistributionResultSnapshot::PacketCountGet ZEPH_DOC_LatencyBasicResultData_PacketCountGet
%feature("docstring") LatencyDistributionResultSnapshot::ByteCountGet ZEPH_DOC_LatencyBasicResultData_ByteCountGet
%feature("docstring") LatencyDistributionResultSnapshot::FramesizeMaximumGet ZEPH_DOC_LatencyBasicResultData_FramesizeMaximumGet
%feature("docstring") LatencyDistributionResultSnapshot::FramesizeMinimumGet ZEPH_DOC_LatencyBasicResultData_FramesizeMinimumGet
%feature("docstring") LatencyDistributionResultSnapshot::PacketCountValidGet ZEPH_DOC_LatencyBasicResultData_PacketCountValidGet
%feature("docstring") LatencyDistributionResultSnapshot::PacketCountInvalidGet "The frames whose time tag the server found invalid; 0 when the server reported none.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultSnapshot::LatencyMinimumGet ZEPH_DOC_LatencyBasicResultData_LatencyMinimumGet
%feature("docstring") LatencyDistributionResultSnapshot::LatencyMaximumGet ZEPH_DOC_LatencyBasicResultData_LatencyMaximumGet
%feature("docstring") LatencyDistributionResultSnapshot::LatencyAverageGet ZEPH_DOC_LatencyBasicResultData_LatencyAverageGet
%feature("docstring") LatencyDistributionResultSnapshot::JitterGet ZEPH_DOC_LatencyBasicResultData_JitterGet
%feature("docstring") LatencyDistributionResultSnapshot::RangeMinimumGet ZEPH_DOC_LatencyDistributionResultData_RangeMinimumGet
%feature("docstring") LatencyDistributionResultSnapshot::RangeMaximumGet ZEPH_DOC_LatencyDistributionResultData_RangeMaximumGet
%feature("docstring") LatencyDistributionResultSnapshot::BucketWidthGet ZEPH_DOC_LatencyDistributionResultData_BucketWidthGet
%feature("docstring") LatencyDistributionResultSnapshot::BucketCountGet ZEPH_DOC_LatencyDistributionResultData_BucketCountGet
%feature("docstring") LatencyDistributionResultSnapshot::PacketCountBelowMinimumGet "The frames whose latency was below the range; 0 when the server reported none.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultSnapshot::PacketCountAboveMaximumGet "The frames whose latency was above the range; 0 when the server reported none.\n\n:rtype: int"
%feature("docstring") LatencyDistributionResultSnapshot::PacketCountBucketsGet ZEPH_DOC_LatencyDistributionResultData_PacketCountBucketsGet
%feature("docstring") LatencyDistributionResultSnapshot::RefreshTimestampGet ZEPH_DOC_InterfaceMonitorResultHistory_RefreshTimestampGet

}  // namespace API
