// The script surfaces of the result templates, each declared once with its docstrings: a class
// file of a result class names its template's macros, which declare the members that scripts
// call and document them with the class's own names.
//
//     %zeph_result_begin(FrameResultData, AbstractObject)
//     %zeph_frame_level_readings("frames sent", ZEPH_DOC_DURATION_OF_HISTORY)
//     %zeph_result_end
//
// Inside a class body a feature names the member alone: SWIG scopes it to the class, and a
// qualified name there (CLASS::Member) would match nothing.
//
// A counter getter's text says what the counter counts and in which unit, names the counter as
// the server reports it (counter ``PacketCount``), and says what the getter does when the last
// reading lacks it.

// What a getter does with a counter that the reading lacks, ZEPH_DOC_ABSENT_RAISES or
// ZEPH_DOC_ABSENT_ZERO, is a shared text of docs.md (the port's docstrings use it too).

// Opens and closes the declaration of a result class in namespace API.
%define %zeph_result_begin(CLASS, BASE)
namespace API {
class CLASS : public BASE {
public:
%enddef
%define %zeph_result_end
};
}  // namespace API
%enddef

// Typemaps shared by the result histories.
//
//     %zeph_history_typemaps(API::StreamResultData)
//     class StreamResultHistory ... { ... CumulativeGetByTime(long long timestamp) const; ... };
//     %clear long long timestamp;
%define %zeph_history_typemaps(SAMPLE)
// The time stamp of a look-up by time is reported as the C++ declaration names it.
%zeph_std_int64(timestamp)

// A list of samples comes back as a new tuple of proxies that do not own their samples, in the
// history's order.
%zeph_sample_tuple(SAMPLE)
%enddef

// The two lists of samples of a history (SampleLists: cumulative and interval samples, merged by
// time stamp, oldest first) and its Clear. INDEX is the index type that argument errors name
// (size_t or std::size_t, as the class declares it).
%define %zeph_sample_lists(SAMPLE, INDEX)
%feature("docstring") Clear "Drops every sample of both lists; sends nothing."
%feature("docstring") CumulativeGet "The cumulative samples, oldest first.\n\n:rtype: tuple of " #SAMPLE
%feature("docstring") IntervalGet "The interval samples, oldest first.\n\n:rtype: tuple of " #SAMPLE
%feature("docstring") CumulativeGetByIndex "The cumulative sample at that index (0 is the oldest); ``ConfigError`` past the end.\n\n:param index: the index\n:type index: int\n:rtype: " #SAMPLE
%feature("docstring") IntervalGetByIndex "The interval sample at that index (0 is the oldest); ``ConfigError`` past the end.\n\n:param index: the index\n:type index: int\n:rtype: " #SAMPLE
%feature("docstring") CumulativeGetByTime "The first cumulative sample of exactly that time stamp; ``ConfigError`` for none.\n\n:param timestamp: the server's time of the sample, in nanoseconds\n:type timestamp: int\n:rtype: " #SAMPLE
%feature("docstring") IntervalGetByTime "The first interval sample of exactly that time stamp; ``ConfigError`` for none.\n\n:param timestamp: the server's time of the sample, in nanoseconds\n:type timestamp: int\n:rtype: " #SAMPLE
%feature("docstring") CumulativeLatestGet "The newest cumulative sample; ``ConfigError`` when there is none.\n\n:rtype: " #SAMPLE
%feature("docstring") IntervalLatestGet "The newest closed interval sample (the last one is still running); ``ConfigError`` when there is none.\n\n:rtype: " #SAMPLE
%feature("docstring") CumulativeLengthGet "The number of cumulative samples held.\n\n:rtype: int"
%feature("docstring") IntervalLengthGet "The number of interval samples held.\n\n:rtype: int"
%feature("docstring") RefreshTimestampGet "The server's time of the last refresh that the history took, in nanoseconds; 0 before one.\n\n:rtype: int"
    void Clear();
    std::vector<API::SAMPLE*> CumulativeGet() const;
    std::vector<API::SAMPLE*> IntervalGet() const;
    SAMPLE* CumulativeGetByIndex(INDEX index) const;
    SAMPLE* IntervalGetByIndex(INDEX index) const;
    SAMPLE* CumulativeGetByTime(long long timestamp) const;
    SAMPLE* IntervalGetByTime(long long timestamp) const;
    SAMPLE* CumulativeLatestGet() const;
    SAMPLE* IntervalLatestGet() const;
    INDEX CumulativeLengthGet() const;
    INDEX IntervalLengthGet() const;
    int64_t RefreshTimestampGet() const;
%enddef

// The server's sampling settings of a history, declared without docstrings: their owner's class
// file documents them where they are the owner's own.
%define %zeph_sampling_settings
    int64_t SamplingIntervalDurationGet() const;
    void SamplingIntervalDurationSet(int64_t duration);
    int64_t SamplingBufferLengthGet() const;
    void SamplingBufferLengthSet(int64_t length);
%enddef

// The sampling settings of a history that asks them once and keeps them (CachedSampling): a new
// interval, once the server took it, empties both lists; a new buffer length keeps them.
%define %zeph_cached_sampling
%feature("docstring") SamplingIntervalDurationGet "The server's sampling interval in nanoseconds; asked once, then kept.\n\n:rtype: int"
%feature("docstring") SamplingIntervalDurationSet "Sets the server's sampling interval; drops every sample once the server took it.\n\n:param duration: nanoseconds\n:type duration: int"
%feature("docstring") SamplingBufferLengthGet "The number of samples that the server keeps; asked once, then kept.\n\n:rtype: int"
%feature("docstring") SamplingBufferLengthSet "Sets the number of samples that the server keeps; the samples held stay.\n\n:param length: samples\n:type length: int"
%zeph_sampling_settings
%enddef

// A history of the frame-level and session templates (FrameLevelHistory, SessionResultHistory):
// its sample lists and its cached sampling settings.
//
//     %zeph_sampled_history(StreamResultHistory, StreamResultData, size_t)
%define %zeph_sampled_history(CLASS, SAMPLE, INDEX)
%zeph_history_typemaps(API::SAMPLE)
%zeph_result_begin(CLASS, AbstractRefreshableResult)
%zeph_sample_lists(SAMPLE, INDEX)
%zeph_cached_sampling
%zeph_result_end
%clear long long timestamp;
%enddef

// The refresh time stamp of a snapshot; DOC says what a ResultClear of its owner leaves.
%define ZEPH_DOC_REFRESH_TIME "The server's time of the last refresh, in nanoseconds.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_REFRESH_CLEARED_BY_OWNER "The server's time of the last refresh, in nanoseconds; 0 after its owner's ResultClear.\n\n:rtype: int"
%enddef
%define %zeph_refresh_timestamp(DOC)
%feature("docstring") RefreshTimestampGet DOC
    int64_t RefreshTimestampGet() const;
%enddef

// The counters of the frame-level template (FrameLevelReadings) that every frame-level area
// reports, apart from the frame count (%zeph_packet_count), which the size distributions
// overload. FRAMES names the frames the counters are about ("frames sent", "frames counted").
%define %zeph_frame_level_times_and_sizes(FRAMES)
%feature("docstring") TimestampGet "The server's time of the reading, in nanoseconds (counter ``Timestamp``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") TimestampFirstGet "The time of the first of the " FRAMES ", in nanoseconds (counter ``TimestampFirst``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") TimestampLastGet "The time of the last of the " FRAMES ", in nanoseconds (counter ``TimestampLast``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") ByteCountGet "The bytes of the " FRAMES " (counter ``ByteCount``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") FramesizeMaximumGet "The size of the largest of the " FRAMES ", in bytes (counter ``FramesizeMaximum``, its low 32 bits)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") FramesizeMinimumGet "The size of the smallest of the " FRAMES ", in bytes (counter ``FramesizeMinimum``, its low 32 bits)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
    int64_t TimestampGet() const;
    int64_t TimestampFirstGet() const;
    int64_t TimestampLastGet() const;
    int64_t ByteCountGet() const;
    int FramesizeMaximumGet() const;
    int FramesizeMinimumGet() const;
%enddef
%define %zeph_packet_count(FRAMES)
%feature("docstring") PacketCountGet "The number of " FRAMES " (counter ``PacketCount``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
    int64_t PacketCountGet() const;
%enddef

// The sampling interval that a reading covers; DOC says what a reading without it gives.
%define %zeph_interval_duration(DOC)
%feature("docstring") IntervalDurationGet DOC
    int64_t IntervalDurationGet() const;
%enddef
%define ZEPH_DOC_DURATION_AS_REPORTED "The sampling interval that the reading covers, in nanoseconds, as the server reported it (counter ``IntervalDuration``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%enddef
%define ZEPH_DOC_DURATION_OF_HISTORY "The sampling interval that the reading covers, in nanoseconds (counter ``IntervalDuration``); a reading without it takes the sampling interval of the owner's history, and ``DomainError`` where there is none.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_DURATION_FILLED_WHEN_MADE "The sampling interval that the sample covers, in nanoseconds (counter ``IntervalDuration``); a sample that came without it took the sampling interval of its history, but one updated by a later reading without it raises ``DomainError``.\n\n:rtype: int"
%enddef

// Every frame-level counter and the interval duration.
%define %zeph_frame_level_readings(FRAMES, DURATION_DOC)
%zeph_frame_level_times_and_sizes(FRAMES)
%zeph_packet_count(FRAMES)
%zeph_interval_duration(DURATION_DOC)
%enddef

// The out-of-sequence counters beside the frame-level ones (OutOfSequenceReadings).
%define %zeph_out_of_sequence_readings
%feature("docstring") PacketCountOutOfSequenceGet "The number of frames received out of sequence (counter ``OutOfSequenceCount``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") PacketCountValidGet "The frames counted minus those whose sequence tag was invalid (counters ``PacketCount`` and ``InvalidSequenceCount``, read in this order)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") PacketCountInvalidGet "The number of frames whose sequence tag was invalid (counter ``InvalidSequenceCount``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") PacketCountMissingGet "The number of sequence numbers that never arrived (counter ``MissingPacketCount``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") BiggestSequenceNumberGapGet "The largest run of consecutive missing sequence numbers (counter ``BiggestSequenceGap``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
    int64_t PacketCountOutOfSequenceGet() const;
    int64_t PacketCountValidGet() const;
    int64_t PacketCountInvalidGet() const;
    int64_t PacketCountMissingGet() const;
    int64_t BiggestSequenceNumberGapGet() const;
%enddef

// The latency counters beside the frame-level ones (LatencyReadings). ABSENT says what the count
// of invalid frames gives when the reading lacks it.
%define %zeph_latency_readings(ABSENT)
%feature("docstring") PacketCountValidGet "The frames counted minus those whose time tag was invalid (counters ``PacketCount`` and ``PacketCountInvalid``, read in this order; the first raises ``DomainError`` when the reading lacks it).\n\n:rtype: int"
%feature("docstring") PacketCountInvalidGet "The number of frames whose time tag the server found invalid (counter ``PacketCountInvalid``)" ABSENT ".\n\n:rtype: int"
%feature("docstring") LatencyMinimumGet "The smallest latency, in nanoseconds (counter ``MinimumLatency``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") LatencyMaximumGet "The largest latency, in nanoseconds (counter ``MaximumLatency``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") LatencyAverageGet "The average latency, in nanoseconds (counter ``AverageLatency``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") JitterGet "The jitter (the variation of the latency), in nanoseconds (counter ``Jitter``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
    int64_t PacketCountValidGet() const;
    int64_t PacketCountInvalidGet() const;
    int64_t LatencyMinimumGet() const;
    int64_t LatencyMaximumGet() const;
    int64_t LatencyAverageGet() const;
    int64_t JitterGet() const;
%enddef

// The range and buckets of a latency distribution (LatencyDistributionReadings). ABSENT says what
// the counts below and above the range give when the reading lacks them.
%define %zeph_latency_distribution_readings(ABSENT)
%feature("docstring") RangeMinimumGet "The lowest latency of the buckets' range (counted in), in nanoseconds (counter ``RangeMinimum``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") RangeMaximumGet "The highest latency of the buckets' range (counted out), in nanoseconds (counter ``RangeMaximum``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") BucketWidthGet "The width of one bucket, in nanoseconds (counter ``BucketWidth``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") BucketCountGet "The number of buckets (counter ``BucketCount``, its low 32 bits)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") PacketCountBelowMinimumGet "The number of frames whose latency was below the range (counter ``PacketCountBelowMinimum``)" ABSENT ".\n\n:rtype: int"
%feature("docstring") PacketCountAboveMaximumGet "The number of frames whose latency was above the range (counter ``PacketCountAboveMaximum``)" ABSENT ".\n\n:rtype: int"
%feature("docstring") PacketCountBucketsGet "The frames per bucket, in the order of the buckets, as the reading carried them (empty for none): a new list.\n\n:rtype: Int64List"
    int64_t RangeMinimumGet() const;
    int64_t RangeMaximumGet() const;
    int64_t BucketWidthGet() const;
    int BucketCountGet() const;
    int64_t PacketCountBelowMinimumGet() const;
    int64_t PacketCountAboveMaximumGet() const;
    std::vector<long long> PacketCountBucketsGet() const;
%enddef

// A snapshot of a size distribution (SizeCounts beside the frame-level counters): the frame
// count with its form by size, and the frames outside the sizes counted, which BELOW_DOC and
// ABOVE_DOC document.
%define %zeph_size_distribution_readings(FRAMES, BELOW_DOC, ABOVE_DOC)
%zeph_frame_level_times_and_sizes(FRAMES)
%feature("docstring") PacketCountGet "The number of " FRAMES " (counter ``PacketCount``, ``DomainError`` when the reading lacks it); given a size, the number of those of that size (0 for a size not counted).\n\n:param size: bytes (optional)\n:type size: int\n:rtype: int"
%feature("docstring") PacketCountBelowMinimumGet BELOW_DOC
%feature("docstring") PacketCountAboveMaximumGet ABOVE_DOC
    int64_t PacketCountGet() const;
    int64_t PacketCountGet(int32_t size) const;
    int64_t PacketCountBelowMinimumGet() const;
    int64_t PacketCountAboveMaximumGet() const;
%enddef
// A whole snapshot of a size distribution, owned by a size modifier or a trigger; the members
// that one kind alone has go between begin and end.
%define %zeph_size_distribution_begin(CLASS, FRAMES, BELOW_DOC, ABOVE_DOC)
%zeph_result_begin(CLASS, AbstractRefreshableResult)
%zeph_size_distribution_readings(FRAMES, BELOW_DOC, ABOVE_DOC)
%zeph_refresh_timestamp(ZEPH_DOC_REFRESH_CLEARED_BY_OWNER)
%enddef
%define %zeph_size_distribution_end
%zeph_result_end
%enddef

// The frames outside the sizes that a trigger's size distribution counts (a size modifier's
// class file gives its own texts: the server sends none there).
%define ZEPH_DOC_COUNTED_BELOW_MINIMUM "The number of frames below the smallest size that the server counts (counter ``PacketCountBelowMinimum``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%enddef
%define ZEPH_DOC_COUNTED_ABOVE_MAXIMUM "The number of frames above the largest size that the server counts (counter ``PacketCountAboveMaximum``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%enddef

// The counters that every session reading has (SessionCounters: TCP and HTTP sessions). LAYER
// names the protocol whose bytes are counted ("TCP", "HTTP").
%define %zeph_session_readings(LAYER)
%feature("docstring") TimestampGet "The server's time of the reading, in nanoseconds since the epoch (counter ``TimeSnapshotCreated``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") IntervalDurationGet "The time that the reading covers, in nanoseconds (counter ``IntervalDuration``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") RxTimestampLastGet "The time of the last packet received, in nanoseconds since the epoch (counter ``TimeLastReceived``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") TxTimestampLastGet "The time of the last packet sent, in nanoseconds since the epoch (counter ``TimeLastSent``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") RxByteCountHeaderGet LAYER " header bytes received (counter ``RxHeaderBytes``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") RxByteCountPayloadGet LAYER " payload bytes received (counter ``RxPayloadBytes``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") RxByteCountTotalGet LAYER " bytes received, headers and payload (counters ``RxHeaderBytes`` + ``RxPayloadBytes``); ``DomainError`` naming the first that the reading lacks.\n\n:rtype: int"
%feature("docstring") TxByteCountHeaderGet LAYER " header bytes sent (counter ``TxHeaderBytes``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") TxByteCountPayloadGet LAYER " payload bytes sent (counter ``TxPayloadBytes``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") TxByteCountTotalGet LAYER " bytes sent, headers and payload (counters ``TxHeaderBytes`` + ``TxPayloadBytes``); ``DomainError`` naming the first that the reading lacks.\n\n:rtype: int"
    int64_t RxByteCountHeaderGet() const;
    int64_t RxByteCountPayloadGet() const;
    int64_t RxByteCountTotalGet() const;
    int64_t TxByteCountHeaderGet() const;
    int64_t TxByteCountPayloadGet() const;
    int64_t TxByteCountTotalGet() const;
    int64_t TxTimestampLastGet() const;
    int64_t RxTimestampLastGet() const;
    int64_t IntervalDurationGet() const;
    int64_t TimestampGet() const;
%enddef

// The TCP counters of a session reading (TCPResultCounters) beside those of every session.
%define %zeph_tcp_readings
%feature("docstring") ConnectionStateGet "The connection's state: one of the ``TCPConnectionState_`` constants (counter ``ConnectionState``)" ZEPH_DOC_ABSENT_RAISES "; a number outside the constants raises RuntimeError.\n\n:rtype: int"
%feature("docstring") TxSegmentCountTotalGet "Segments sent (counter ``TxSegments``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") RxSegmentCountTotalGet "Segments received (counter ``RxSegments``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") RxSegmentCountOutOfOrderGet "Segments received out of order (counter ``RxOutOfOrder``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") ReceiverWindowCurrentGet "The receiver window, in bytes (counter ``CurrentReceiverWindow``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") ReceiverWindowMinimumGet "The smallest receiver window, in bytes (counter ``MinimumReceiverWindow``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") ReceiverWindowMaximumGet "The largest receiver window, in bytes (counter ``MaximumReceiverWindow``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") CongestionWindowCurrentGet "The congestion window, in bytes (counter ``CurrentCongestionWindow``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") CongestionWindowMinimumGet "The smallest congestion window, in bytes (counter ``MinimumCongestionWindow``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") CongestionWindowMaximumGet "The largest congestion window, in bytes (counter ``MaximumCongestionWindow``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") RxLocalCongestionNotificationCountGet "Congestion notifications of the local side (counter ``LocalCongestionNotifications``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") RxRemoteCongestionNotificationCountGet "Congestion notifications of the remote side (counter ``RemoteCongestionNotifications``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") FlightSizeCurrentGet "Bytes sent and not yet acknowledged (counter ``CurrentFlightSize``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") FlightSizeMinimumGet "The smallest flight size, in bytes (counter ``MinimumFlightSize``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") FlightSizeMaximumGet "The largest flight size, in bytes (counter ``MaximumFlightSize``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") SlowStartThresholdCurrentGet "The slow-start threshold, in bytes (counter ``CurrentSlowStartThreshold``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") SlowStartThresholdMinimumGet "The smallest slow-start threshold, in bytes (counter ``MinimumSlowStartThreshold``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") SlowStartThresholdMaximumGet "The largest slow-start threshold, in bytes (counter ``MaximumSlowStartThreshold``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") RoundTripTimeMinimumGet "The smallest round-trip time, in nanoseconds (counter ``MinimumRoundTripTime``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") RoundTripTimeMaximumGet "The largest round-trip time, in nanoseconds (counter ``MaximumRoundTripTime``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") RoundTripTimeCurrentGet "The round-trip time, in nanoseconds (counter ``CurrentRoundTripTime``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") RoundTripTimeAverageGet "The average round-trip time, in nanoseconds (counter ``AverageRoundTripTime``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") RetransmissionCountTotalGet "Retransmissions, fast and after a time-out (counters ``RxtFast`` + ``RxtExpired``); ``DomainError`` naming the first that the reading lacks.\n\n:rtype: int"
%feature("docstring") RetransmissionCountFastGet "Fast retransmissions (counter ``RxtFast``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") RetransmissionCountSlowGet "Retransmissions after a time-out (counter ``RxtExpired``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") TimestampSynSentGet "The time the SYN was sent, in nanoseconds since the epoch (counter ``TimeSynSent``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") TimestampSynReceivedGet "The time the SYN was received, in nanoseconds since the epoch (counter ``TimeSynReceived``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") TimestampEstablishedGet "The time the connection was established, in nanoseconds since the epoch (counter ``TimeEstablished``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") TimestampFinSentGet "The time the FIN was sent, in nanoseconds since the epoch (counter ``TimeFinSent``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") TimestampFinReceivedGet "The time the FIN was received, in nanoseconds since the epoch (counter ``TimeFinReceived``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") NumberOfSynSentGet "SYN segments sent (counter ``NumSynSent``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") NumberOfSynReceivedGet "SYN segments received (counter ``NumSynReceived``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") NumberOfFinSentGet "FIN segments sent (counter ``NumFinSent``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") NumberOfFinReceivedGet "FIN segments received (counter ``NumFinReceived``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
    TCPConnectionState ConnectionStateGet() const;
    int64_t TxSegmentCountTotalGet() const;
    int64_t RxSegmentCountTotalGet() const;
    int64_t RxSegmentCountOutOfOrderGet() const;
    int64_t ReceiverWindowCurrentGet() const;
    int64_t ReceiverWindowMinimumGet() const;
    int64_t ReceiverWindowMaximumGet() const;
    int64_t CongestionWindowCurrentGet() const;
    int64_t CongestionWindowMinimumGet() const;
    int64_t CongestionWindowMaximumGet() const;
    int64_t RxLocalCongestionNotificationCountGet() const;
    int64_t RxRemoteCongestionNotificationCountGet() const;
    int64_t FlightSizeCurrentGet() const;
    int64_t FlightSizeMinimumGet() const;
    int64_t FlightSizeMaximumGet() const;
    int64_t SlowStartThresholdCurrentGet() const;
    int64_t SlowStartThresholdMinimumGet() const;
    int64_t SlowStartThresholdMaximumGet() const;
    int64_t RoundTripTimeMinimumGet() const;
    int64_t RoundTripTimeMaximumGet() const;
    int64_t RoundTripTimeCurrentGet() const;
    int64_t RoundTripTimeAverageGet() const;
    int64_t RetransmissionCountTotalGet() const;
    int64_t RetransmissionCountFastGet() const;
    int64_t RetransmissionCountSlowGet() const;
    int64_t TimestampSynSentGet() const;
    int64_t TimestampSynReceivedGet() const;
    int64_t TimestampEstablishedGet() const;
    int64_t TimestampFinSentGet() const;
    int64_t TimestampFinReceivedGet() const;
    int64_t NumberOfSynSentGet() const;
    int64_t NumberOfSynReceivedGet() const;
    int64_t NumberOfFinSentGet() const;
    int64_t NumberOfFinReceivedGet() const;
%zeph_session_readings("TCP")
%enddef

// The HTTP counters of a session reading (HTTPResultCounters) beside those of every session: the
// latency figures take the caller's default for a counter that the reading lacks.
%define %zeph_http_readings
%feature("docstring") AverageDataSpeedGet "The rate of the data the request moved: received by a GET client or a PUT server, sent by a PUT client or a GET server (the rate of RxByteCountRateGet or TxByteCountRateGet); another method raises RuntimeError.\n\n:rtype: DataRate"
%feature("docstring") RxByteCountRateGet "HTTP bytes received over the receive duration: the interval duration of an interval reading, the time from the first to the last packet received (counters ``TimeFirstReceived``, ``TimeLastReceived``) of a cumulative one; 0 bytes in 0 ns when none were received; ``DomainError`` naming the first counter that the reading lacks.\n\n:rtype: DataRate"
%feature("docstring") TxByteCountRateGet "HTTP bytes sent over the transmit duration: the interval duration of an interval reading, the time from the first to the last packet sent (counters ``TimeFirstSent``, ``TimeLastSent``) of a cumulative one; 0 bytes in 0 ns when none were sent; ``DomainError`` naming the first counter that the reading lacks.\n\n:rtype: DataRate"
%feature("docstring") TxTimestampFirstGet "The time of the first packet sent, in nanoseconds since the epoch (counter ``TimeFirstSent``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") RxTimestampFirstGet "The time of the first packet received, in nanoseconds since the epoch (counter ``TimeFirstReceived``)" ZEPH_DOC_ABSENT_RAISES ".\n\n:rtype: int"
%feature("docstring") LatencyMinimumGet "The smallest latency, in nanoseconds (counter ``MinimumLatency``), or the default when the reading lacks it.\n\n:param defaultValue: returned without the counter\n:type defaultValue: int\n:rtype: int"
%feature("docstring") LatencyMaximumGet "The largest latency, in nanoseconds (counter ``MaximumLatency``), or the default when the reading lacks it.\n\n:param defaultValue: returned without the counter\n:type defaultValue: int\n:rtype: int"
%feature("docstring") LatencyAverageGet "The average latency, in nanoseconds (counter ``AverageLatency``), or the default when the reading lacks it.\n\n:param defaultValue: returned without the counter\n:type defaultValue: int\n:rtype: int"
%feature("docstring") JitterGet "The jitter, in nanoseconds (counter ``Jitter``), or the default when the reading lacks it.\n\n:param defaultValue: returned without the counter\n:type defaultValue: int\n:rtype: int"
    DataRate AverageDataSpeedGet() const;
    DataRate RxByteCountRateGet() const;
    DataRate TxByteCountRateGet() const;
    int64_t TxTimestampFirstGet() const;
    int64_t RxTimestampFirstGet() const;
    int64_t LatencyMinimumGet(int64_t defaultValue) const;
    int64_t LatencyMaximumGet(int64_t defaultValue) const;
    int64_t LatencyAverageGet(int64_t defaultValue) const;
    int64_t JitterGet(int64_t defaultValue) const;
%zeph_session_readings("HTTP")
%enddef
%define ZEPH_DOC_REFRESH_ON_REQUEST "The time the server took the counters at the last refresh, in nanoseconds since the epoch.\n\n:rtype: int"
%enddef

// The fourteen counters of an interface monitor's reading (InterfaceMonitorCounters), each 0
// when the reading lacks it.
%define %zeph_interface_monitor_direction(DIR, FRAMES)
%feature("docstring") DIR ## PacketCountGet "The number of frames " FRAMES " (counter ``" #DIR "PacketCount``)" ZEPH_DOC_ABSENT_ZERO ".\n\n:rtype: int"
%feature("docstring") DIR ## ByteCountGet "The bytes of the frames " FRAMES " (counter ``" #DIR "ByteCount``)" ZEPH_DOC_ABSENT_ZERO ".\n\n:rtype: int"
%feature("docstring") DIR ## TimestampFirstGet "The time of the first frame " FRAMES ", in nanoseconds (counter ``" #DIR "TimestampFirst``)" ZEPH_DOC_ABSENT_ZERO ".\n\n:rtype: int"
%feature("docstring") DIR ## TimestampLastGet "The time of the last frame " FRAMES ", in nanoseconds (counter ``" #DIR "TimestampLast``)" ZEPH_DOC_ABSENT_ZERO ".\n\n:rtype: int"
%feature("docstring") DIR ## FramesizeMinimumGet "The size of the smallest frame " FRAMES ", in bytes (counter ``" #DIR "FramesizeMinimum``, its low 32 bits)" ZEPH_DOC_ABSENT_ZERO ".\n\n:rtype: int"
%feature("docstring") DIR ## FramesizeMaximumGet "The size of the largest frame " FRAMES ", in bytes (counter ``" #DIR "FramesizeMaximum``, its low 32 bits)" ZEPH_DOC_ABSENT_ZERO ".\n\n:rtype: int"
    int64_t DIR ## PacketCountGet() const;
    int64_t DIR ## ByteCountGet() const;
    int64_t DIR ## TimestampFirstGet() const;
    int64_t DIR ## TimestampLastGet() const;
    int DIR ## FramesizeMinimumGet() const;
    int DIR ## FramesizeMaximumGet() const;
%enddef
%define %zeph_interface_monitor_readings
%feature("docstring") TimestampGet "The server's time of the reading, in nanoseconds (counter ``Timestamp``)" ZEPH_DOC_ABSENT_ZERO ".\n\n:rtype: int"
%feature("docstring") IntervalDurationGet "The sampling interval that the reading covers, in nanoseconds (counter ``IntervalDuration``)" ZEPH_DOC_ABSENT_ZERO ".\n\n:rtype: int"
    int64_t TimestampGet() const;
    int64_t IntervalDurationGet() const;
%zeph_interface_monitor_direction(Rx, "received")
%zeph_interface_monitor_direction(Tx, "sent")
%enddef

// One counter of the IGMP and MLD counters (MembershipCounters): a counter that the reading lacks
// raises RuntimeError "std::runtime_error: Key not found in stats: <id>".
//
//     %zeph_membership_counter(RxQueries, "IGMP queries received")
%define %zeph_membership_counter(NAME, WHAT)
%feature("docstring") NAME ## Get WHAT " (counter ``" #NAME "``); ``RuntimeError`` when the reading lacks it.\n\n:rtype: int"
    int64_t NAME ## Get() const;
%enddef

// The IGMP messages sent by version that the counters of a session and of the protocol share.
%define %zeph_igmp_sent_by_version
%zeph_membership_counter(TxVersion1Reports, "IGMP version 1 reports sent")
%zeph_membership_counter(TxVersion2Reports, "IGMP version 2 reports sent")
%zeph_membership_counter(TxVersion2Leaves, "IGMP version 2 leaves sent")
%zeph_membership_counter(TxVersion3Reports, "IGMP version 3 reports sent")
%enddef
