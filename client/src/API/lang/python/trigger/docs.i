// The docstrings of the trigger classes (help() and __doc__ in scripts), by class file.
// Included by zephrodyne.i before any class. A text that several places share is written
// once, as a ZEPH_DOC_ constant: here when only this folder uses it, else in zephrodyne_docs.i.

%define ZEPH_DOC_OutOfSequenceResultData_TimestampFirstGet "Time of the first frame counted, in nanoseconds since the epoch.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_OutOfSequenceResultData_TimestampLastGet "Time of the last frame counted, in nanoseconds since the epoch.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_OutOfSequenceResultData_PacketCountGet "The number of frames counted.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_OutOfSequenceResultData_PacketCountOutOfSequenceGet "The number of frames received out of sequence.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_OutOfSequenceResultData_PacketCountValidGet "The frames counted minus those with an invalid tag.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_OutOfSequenceResultData_PacketCountInvalidGet "The number of frames whose sequence tag was invalid.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_OutOfSequenceResultData_PacketCountMissingGet "The number of sequence numbers that never arrived.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_OutOfSequenceResultData_BiggestSequenceNumberGapGet "The largest run of consecutive missing sequence numbers.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TriggerBasic_FilterGet "The filter last accepted by the server (empty for a new trigger).\n\n:rtype: str"
%enddef
%define ZEPH_DOC_TriggerBasic_ResultClear "Clears the trigger's result objects, then its counters on the server."
%enddef
%define ZEPH_DOC_TriggerBasic_ResultGet "The trigger's counters; made and refreshed on first use, then the same object.\n\n:rtype: TriggerBasicResultSnapshot"
%enddef
%define ZEPH_DOC_TriggerBasic_ResultHistoryGet "The trigger's sampled counters; made and refreshed on first use, then the same object.\n\n:rtype: TriggerBasicResultHistory"
%enddef
%define ZEPH_DOC_TriggerBasicResultSnapshot_RefreshTimestampGet "The server's time of the last refresh, in nanoseconds since the epoch; 0 after the trigger's ResultClear.\n\n:rtype: int"
%enddef

namespace API {

// OutOfSequence.i
%feature("docstring") OutOfSequence "An out-of-sequence analyser of a traffic port: checks the sequence tags of the received frames that match its filter."
%feature("docstring") OutOfSequence::FilterSet ZEPH_DOC_LatencyBasic_FilterSet
%feature("docstring") OutOfSequence::FilterGet ZEPH_DOC_LatencyBasic_FilterGet
%feature("docstring") OutOfSequence::ResultClear ZEPH_DOC_LatencyBasic_ResultClear
%feature("docstring") OutOfSequence::ResultGet "The analyser's counters; made and refreshed on first use, then the same object.\n\n:rtype: OutOfSequenceResultSnapshot"
%feature("docstring") OutOfSequence::ResultHistoryGet "The analyser's sampled counters; made and refreshed on first use, then the same object.\n\n:rtype: OutOfSequenceResultHistory"

// OutOfSequenceResultData.i
%feature("docstring") OutOfSequenceResultData "One sample of an out-of-sequence analyser's history: cumulative counters, or those of one sampling interval."
%feature("docstring") OutOfSequenceResultData::TimestampGet ZEPH_DOC_FrameResultData_TimestampGet
%feature("docstring") OutOfSequenceResultData::TimestampFirstGet ZEPH_DOC_OutOfSequenceResultData_TimestampFirstGet
%feature("docstring") OutOfSequenceResultData::TimestampLastGet ZEPH_DOC_OutOfSequenceResultData_TimestampLastGet
%feature("docstring") OutOfSequenceResultData::PacketCountGet ZEPH_DOC_OutOfSequenceResultData_PacketCountGet
%feature("docstring") OutOfSequenceResultData::ByteCountGet ZEPH_DOC_LatencyBasicResultData_ByteCountGet
%feature("docstring") OutOfSequenceResultData::FramesizeMaximumGet ZEPH_DOC_LatencyBasicResultData_FramesizeMaximumGet
%feature("docstring") OutOfSequenceResultData::FramesizeMinimumGet ZEPH_DOC_LatencyBasicResultData_FramesizeMinimumGet
%feature("docstring") OutOfSequenceResultData::PacketCountOutOfSequenceGet ZEPH_DOC_OutOfSequenceResultData_PacketCountOutOfSequenceGet
%feature("docstring") OutOfSequenceResultData::PacketCountValidGet ZEPH_DOC_OutOfSequenceResultData_PacketCountValidGet
%feature("docstring") OutOfSequenceResultData::PacketCountInvalidGet ZEPH_DOC_OutOfSequenceResultData_PacketCountInvalidGet
%feature("docstring") OutOfSequenceResultData::PacketCountMissingGet ZEPH_DOC_OutOfSequenceResultData_PacketCountMissingGet
%feature("docstring") OutOfSequenceResultData::BiggestSequenceNumberGapGet ZEPH_DOC_OutOfSequenceResultData_BiggestSequenceNumberGapGet
%feature("docstring") OutOfSequenceResultData::IntervalDurationGet ZEPH_DOC_LatencyBasicResultData_IntervalDurationGet

// OutOfSequenceResultHistory.i
%feature("docstring") OutOfSequenceResultHistory "The counters of an out-of-sequence analyser sampled by the server: cumulative and interval samples, oldest first."
%feature("docstring") OutOfSequenceResultHistory::Clear ZEPH_DOC_InterfaceMonitorResultHistory_Clear
%feature("docstring") OutOfSequenceResultHistory::SamplingIntervalDurationGet ZEPH_DOC_FrameResultHistory_SamplingIntervalDurationGet
%feature("docstring") OutOfSequenceResultHistory::SamplingIntervalDurationSet ZEPH_DOC_FrameResultHistory_SamplingIntervalDurationSet
%feature("docstring") OutOfSequenceResultHistory::SamplingBufferLengthGet ZEPH_DOC_FrameResultHistory_SamplingBufferLengthGet
%feature("docstring") OutOfSequenceResultHistory::SamplingBufferLengthSet ZEPH_DOC_FrameResultHistory_SamplingBufferLengthSet
%feature("docstring") OutOfSequenceResultHistory::CumulativeGet "The cumulative samples, oldest first.\n\n:rtype: tuple of OutOfSequenceResultData"
%feature("docstring") OutOfSequenceResultHistory::IntervalGet "The interval samples, oldest first.\n\n:rtype: tuple of OutOfSequenceResultData"
%feature("docstring") OutOfSequenceResultHistory::CumulativeGetByIndex "The cumulative sample at that index (0 is the oldest); ``ConfigError`` past the end.\n\n:param index: the index\n:type index: int\n:rtype: OutOfSequenceResultData"
%feature("docstring") OutOfSequenceResultHistory::IntervalGetByIndex "The interval sample at that index (0 is the oldest); ``ConfigError`` past the end.\n\n:param index: the index\n:type index: int\n:rtype: OutOfSequenceResultData"
%feature("docstring") OutOfSequenceResultHistory::CumulativeGetByTime "The cumulative sample of exactly that time stamp; ``ConfigError`` for none.\n\n:param timestamp: nanoseconds since the epoch\n:type timestamp: int\n:rtype: OutOfSequenceResultData"
%feature("docstring") OutOfSequenceResultHistory::IntervalGetByTime "The interval sample of exactly that time stamp; ``ConfigError`` for none.\n\n:param timestamp: nanoseconds since the epoch\n:type timestamp: int\n:rtype: OutOfSequenceResultData"
%feature("docstring") OutOfSequenceResultHistory::CumulativeLatestGet "The newest cumulative sample; ``ConfigError`` when there is none.\n\n:rtype: OutOfSequenceResultData"
%feature("docstring") OutOfSequenceResultHistory::IntervalLatestGet "The newest closed interval sample (the last one is still running); ``ConfigError`` when there is none.\n\n:rtype: OutOfSequenceResultData"
%feature("docstring") OutOfSequenceResultHistory::CumulativeLengthGet ZEPH_DOC_InterfaceMonitorResultHistory_CumulativeLengthGet
%feature("docstring") OutOfSequenceResultHistory::IntervalLengthGet ZEPH_DOC_InterfaceMonitorResultHistory_IntervalLengthGet
%feature("docstring") OutOfSequenceResultHistory::RefreshTimestampGet ZEPH_DOC_NetworkInfoMonitorResultHistory_RefreshTimestampGet

// OutOfSequenceResultSnapshot.i
%feature("docstring") OutOfSequenceResultSnapshot "The counters of an out-of-sequence analyser as of its last refresh."
%feature("docstring") OutOfSequenceResultSnapshot::TimestampGet ZEPH_DOC_FrameResultSnapshot_TimestampGet
%feature("docstring") OutOfSequenceResultSnapshot::TimestampFirstGet ZEPH_DOC_OutOfSequenceResultData_TimestampFirstGet
%feature("docstring") OutOfSequenceResultSnapshot::TimestampLastGet ZEPH_DOC_OutOfSequenceResultData_TimestampLastGet
%feature("docstring") OutOfSequenceResultSnapshot::PacketCountGet ZEPH_DOC_OutOfSequenceResultData_PacketCountGet
%feature("docstring") OutOfSequenceResultSnapshot::ByteCountGet ZEPH_DOC_LatencyBasicResultData_ByteCountGet
%feature("docstring") OutOfSequenceResultSnapshot::FramesizeMaximumGet ZEPH_DOC_LatencyBasicResultData_FramesizeMaximumGet
%feature("docstring") OutOfSequenceResultSnapshot::FramesizeMinimumGet ZEPH_DOC_LatencyBasicResultData_FramesizeMinimumGet
%feature("docstring") OutOfSequenceResultSnapshot::PacketCountOutOfSequenceGet ZEPH_DOC_OutOfSequenceResultData_PacketCountOutOfSequenceGet
%feature("docstring") OutOfSequenceResultSnapshot::PacketCountValidGet ZEPH_DOC_OutOfSequenceResultData_PacketCountValidGet
%feature("docstring") OutOfSequenceResultSnapshot::PacketCountInvalidGet ZEPH_DOC_OutOfSequenceResultData_PacketCountInvalidGet
%feature("docstring") OutOfSequenceResultSnapshot::PacketCountMissingGet ZEPH_DOC_OutOfSequenceResultData_PacketCountMissingGet
%feature("docstring") OutOfSequenceResultSnapshot::BiggestSequenceNumberGapGet ZEPH_DOC_OutOfSequenceResultData_BiggestSequenceNumberGapGet
%feature("docstring") OutOfSequenceResultSnapshot::IntervalDurationGet ZEPH_DOC_InterfaceMonitorResultData_IntervalDurationGet
%feature("docstring") OutOfSequenceResultSnapshot::RefreshTimestampGet "The server's time of the last refresh, in nanoseconds since the epoch; 0 after the analyser's ResultClear.\n\n:rtype: int"

// TaggedRx.i
%feature("docstring") TaggedRx "A receive analyser that reads a tag (a sequence number or a time stamp) written into the frames it sees."
%feature("docstring") TaggedRx::FrameTagGet "The tag the analyser looks for; made on first use, then the same object, kept as long as the analyser.\n\n:rtype: FrameTagRx"
%feature("docstring") TaggedRx::FrameTagSet "Makes the analyser read the tag exactly as the given frame tag writes it: format, length and alignment, position.\n\n:param tag: a frame tag of the analyser's kind\n:type tag: FrameTagTx"
%feature("docstring") TaggedRx::FrameTagDefaultSet "Sets the server's default format, length and alignment, and position on the analyser."

// Trigger.i
%feature("docstring") Trigger "A receive-side object that counts the frames matching its filter."

// TriggerBasic.i
%feature("docstring") TriggerBasic "A basic trigger of a traffic port: counts the received frames that match its filter."
%feature("docstring") TriggerBasic::FilterSet "Sets the filter and restarts counting: the trigger's results are cleared here and on the server.\n\n:param filter: a filter expression, empty for every frame\n:type filter: str"
%feature("docstring") TriggerBasic::FilterGet ZEPH_DOC_TriggerBasic_FilterGet
%feature("docstring") TriggerBasic::ResultClear ZEPH_DOC_TriggerBasic_ResultClear
%feature("docstring") TriggerBasic::ResultGet ZEPH_DOC_TriggerBasic_ResultGet
%feature("docstring") TriggerBasic::ResultHistoryGet ZEPH_DOC_TriggerBasic_ResultHistoryGet

// TriggerBasicMobile.i
%feature("docstring") TriggerBasicMobile "A basic trigger of an endpoint agent: counts the UDP frames the agent receives from one source address and port on one destination port, while it listens."
%feature("docstring") TriggerBasicMobile::FilterSourceAddressSet "Sets the source address of the frames to count, unchecked.\n\n:param address: the address\n:type address: str"
%feature("docstring") TriggerBasicMobile::FilterSourceAddressGet "The source address of the frames to count; asked from the server until it is known.\n\n:rtype: str"
%feature("docstring") TriggerBasicMobile::FilterUdpSourcePortSet "Sets the UDP source port of the frames to count; a port below 1 raises RuntimeError and sends nothing.\n\n:param port: the port\n:type port: int"
%feature("docstring") TriggerBasicMobile::FilterUdpSourcePortGet "The UDP source port of the frames to count; asked from the server until it is known.\n\n:rtype: int"
%feature("docstring") TriggerBasicMobile::FilterUdpDestinationPortSet ZEPH_DOC_LatencyBasicMobile_FilterUdpDestinationPortSet
%feature("docstring") TriggerBasicMobile::FilterUdpDestinationPortGet ZEPH_DOC_LatencyBasicMobile_FilterUdpDestinationPortGet
%feature("docstring") TriggerBasicMobile::DurationSet ZEPH_DOC_LatencyBasicMobile_DurationSet
%feature("docstring") TriggerBasicMobile::DurationGet ZEPH_DOC_LatencyBasicMobile_DurationGet
%feature("docstring") TriggerBasicMobile::FilterGet ZEPH_DOC_LatencyDistributionMobile_FilterGet
%feature("docstring") TriggerBasicMobile::ResultClear ZEPH_DOC_TriggerBasic_ResultClear
%feature("docstring") TriggerBasicMobile::ResultGet ZEPH_DOC_TriggerBasic_ResultGet
%feature("docstring") TriggerBasicMobile::ResultHistoryGet ZEPH_DOC_TriggerBasic_ResultHistoryGet

// TriggerBasicResultData.i
%feature("docstring") TriggerBasicResultData "One sample of a basic trigger's history: cumulative counters, or those of one sampling interval."
%feature("docstring") TriggerBasicResultData::TimestampGet ZEPH_DOC_FrameResultData_TimestampGet
%feature("docstring") TriggerBasicResultData::TimestampFirstGet ZEPH_DOC_OutOfSequenceResultData_TimestampFirstGet
%feature("docstring") TriggerBasicResultData::TimestampLastGet ZEPH_DOC_OutOfSequenceResultData_TimestampLastGet
%feature("docstring") TriggerBasicResultData::PacketCountGet ZEPH_DOC_OutOfSequenceResultData_PacketCountGet
%feature("docstring") TriggerBasicResultData::ByteCountGet ZEPH_DOC_LatencyBasicResultData_ByteCountGet
%feature("docstring") TriggerBasicResultData::FramesizeMaximumGet ZEPH_DOC_LatencyBasicResultData_FramesizeMaximumGet
%feature("docstring") TriggerBasicResultData::FramesizeMinimumGet ZEPH_DOC_LatencyBasicResultData_FramesizeMinimumGet
%feature("docstring") TriggerBasicResultData::IntervalDurationGet ZEPH_DOC_InterfaceMonitorResultData_IntervalDurationGet
%feature("docstring") TriggerBasicResultData::TypeGet "The kind of sample: ``ResultDataType_Cumulative`` (0) or ``ResultDataType_Interval`` (1).\n\n:rtype: int"

// TriggerBasicResultHistory.i
%feature("docstring") TriggerBasicResultHistory "The counters of a basic trigger sampled by the server: cumulative and interval samples, oldest first."
%feature("docstring") TriggerBasicResultHistory::Clear ZEPH_DOC_InterfaceMonitorResultHistory_Clear
%feature("docstring") TriggerBasicResultHistory::SamplingIntervalDurationGet ZEPH_DOC_FrameResultHistory_SamplingIntervalDurationGet
%feature("docstring") TriggerBasicResultHistory::SamplingIntervalDurationSet ZEPH_DOC_FrameResultHistory_SamplingIntervalDurationSet
%feature("docstring") TriggerBasicResultHistory::SamplingBufferLengthGet ZEPH_DOC_FrameResultHistory_SamplingBufferLengthGet
%feature("docstring") TriggerBasicResultHistory::SamplingBufferLengthSet ZEPH_DOC_FrameResultHistory_SamplingBufferLengthSet
%feature("docstring") TriggerBasicResultHistory::CumulativeGet "The cumulative samples, oldest first.\n\n:rtype: tuple of TriggerBasicResultData"
%feature("docstring") TriggerBasicResultHistory::IntervalGet "The interval samples, oldest first.\n\n:rtype: tuple of TriggerBasicResultData"
%feature("docstring") TriggerBasicResultHistory::CumulativeGetByIndex "The cumulative sample at that index (0 is the oldest); ``ConfigError`` past the end.\n\n:param index: the index\n:type index: int\n:rtype: TriggerBasicResultData"
%feature("docstring") TriggerBasicResultHistory::IntervalGetByIndex "The interval sample at that index (0 is the oldest); ``ConfigError`` past the end.\n\n:param index: the index\n:type index: int\n:rtype: TriggerBasicResultData"
%feature("docstring") TriggerBasicResultHistory::CumulativeGetByTime "The cumulative sample of exactly that time stamp; ``ConfigError`` for none.\n\n:param timestamp: nanoseconds since the epoch\n:type timestamp: int\n:rtype: TriggerBasicResultData"
%feature("docstring") TriggerBasicResultHistory::IntervalGetByTime "The interval sample of exactly that time stamp; ``ConfigError`` for none.\n\n:param timestamp: nanoseconds since the epoch\n:type timestamp: int\n:rtype: TriggerBasicResultData"
%feature("docstring") TriggerBasicResultHistory::CumulativeLatestGet "The newest cumulative sample; ``ConfigError`` when there is none.\n\n:rtype: TriggerBasicResultData"
%feature("docstring") TriggerBasicResultHistory::IntervalLatestGet "The newest closed interval sample (the last one is still running); ``ConfigError`` when there is none.\n\n:rtype: TriggerBasicResultData"
%feature("docstring") TriggerBasicResultHistory::CumulativeLengthGet ZEPH_DOC_InterfaceMonitorResultHistory_CumulativeLengthGet
%feature("docstring") TriggerBasicResultHistory::IntervalLengthGet ZEPH_DOC_InterfaceMonitorResultHistory_IntervalLengthGet
%feature("docstring") TriggerBasicResultHistory::RefreshTimestampGet ZEPH_DOC_NetworkInfoMonitorResultHistory_RefreshTimestampGet

// TriggerBasicResultSnapshot.i
%feature("docstring") TriggerBasicResultSnapshot "The counters of a basic trigger as of its last refresh."
%feature("docstring") TriggerBasicResultSnapshot::TimestampGet ZEPH_DOC_FrameResultSnapshot_TimestampGet
%feature("docstring") TriggerBasicResultSnapshot::TimestampFirstGet ZEPH_DOC_OutOfSequenceResultData_TimestampFirstGet
%feature("docstring") TriggerBasicResultSnapshot::TimestampLastGet ZEPH_DOC_OutOfSequenceResultData_TimestampLastGet
%feature("docstring") TriggerBasicResultSnapshot::PacketCountGet ZEPH_DOC_OutOfSequenceResultData_PacketCountGet
%feature("docstring") TriggerBasicResultSnapshot::ByteCountGet ZEPH_DOC_LatencyBasicResultData_ByteCountGet
%feature("docstring") TriggerBasicResultSnapshot::FramesizeMaximumGet ZEPH_DOC_LatencyBasicResultData_FramesizeMaximumGet
%feature("docstring") TriggerBasicResultSnapshot::FramesizeMinimumGet ZEPH_DOC_LatencyBasicResultData_FramesizeMinimumGet
%feature("docstring") TriggerBasicResultSnapshot::IntervalDurationGet ZEPH_DOC_InterfaceMonitorResultData_IntervalDurationGet
%feature("docstring") TriggerBasicResultSnapshot::RefreshTimestampGet ZEPH_DOC_TriggerBasicResultSnapshot_RefreshTimestampGet

// TriggerSizeDistribution.i
%feature("docstring") TriggerSizeDistribution "A frame size distribution trigger of a traffic port: counts the received frames that match its filter per frame size."
%feature("docstring") TriggerSizeDistribution::FilterSet "Sets the filter; the counts are not cleared.\n\n:param filter: a filter expression, empty for every frame\n:type filter: str"
%feature("docstring") TriggerSizeDistribution::FilterGet ZEPH_DOC_TriggerBasic_FilterGet
%feature("docstring") TriggerSizeDistribution::ResultClear "Clears the trigger's counters on the server, then its snapshot."
%feature("docstring") TriggerSizeDistribution::ResultGet "The trigger's counters; made and refreshed on first use, then the same object.\n\n:rtype: TriggerSizeDistributionResultSnapshot"

// TriggerSizeDistributionResultSnapshot.i
%feature("docstring") TriggerSizeDistributionResultSnapshot "The counters of a frame size distribution trigger as of its last refresh, with the number of frames per size."
%feature("docstring") TriggerSizeDistributionResultSnapshot::TimestampGet ZEPH_DOC_FrameResultSnapshot_TimestampGet
%feature("docstring") TriggerSizeDistributionResultSnapshot::TimestampFirstGet ZEPH_DOC_OutOfSequenceResultData_TimestampFirstGet
%feature("docstring") TriggerSizeDistributionResultSnapshot::TimestampLastGet ZEPH_DOC_OutOfSequenceResultData_TimestampLastGet
%feature("docstring") TriggerSizeDistributionResultSnapshot::PacketCountGet "The number of frames counted; given a size, the number of frames of that size (0 for a size not counted).\n\n:param size: bytes (optional)\n:type size: int\n:rtype: int"
%feature("docstring") TriggerSizeDistributionResultSnapshot::PacketCountBelowMinimumGet "Frames below the server's smallest counted size.\n\n:rtype: int"
%feature("docstring") TriggerSizeDistributionResultSnapshot::PacketCountAboveMaximumGet "Frames above the server's largest counted size.\n\n:rtype: int"
%feature("docstring") TriggerSizeDistributionResultSnapshot::ByteCountGet ZEPH_DOC_LatencyBasicResultData_ByteCountGet
%feature("docstring") TriggerSizeDistributionResultSnapshot::FramesizeMaximumGet ZEPH_DOC_LatencyBasicResultData_FramesizeMaximumGet
%feature("docstring") TriggerSizeDistributionResultSnapshot::FramesizeMinimumGet ZEPH_DOC_LatencyBasicResultData_FramesizeMinimumGet
%feature("docstring") TriggerSizeDistributionResultSnapshot::RefreshTimestampGet ZEPH_DOC_TriggerBasicResultSnapshot_RefreshTimestampGet

}  // namespace API
