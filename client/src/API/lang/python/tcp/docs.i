// The docstrings of the tcp classes (help() and __doc__ in scripts), by class file.
// Included by zephrodyne.i before any class. A text that several places share is written
// once, as a ZEPH_DOC_ constant: here when only this folder uses it, else in zephrodyne_docs.i.

%define ZEPH_DOC_TCPResultData_ConnectionStateGet "The connection's state: one of the ``TCPConnectionState_`` constants; a number outside them raises RuntimeError.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TCPResultData_TxSegmentCountTotalGet "Segments sent.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TCPResultData_RxSegmentCountTotalGet "Segments received.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TCPResultData_RxSegmentCountOutOfOrderGet "Segments received out of order.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TCPResultData_TxByteCountHeaderGet "TCP header bytes sent.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TCPResultData_TxByteCountPayloadGet "TCP payload bytes sent.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TCPResultData_TxByteCountTotalGet "TCP bytes sent, headers and payload.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TCPResultData_RxByteCountHeaderGet "TCP header bytes received.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TCPResultData_RxByteCountPayloadGet "TCP payload bytes received.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TCPResultData_RxByteCountTotalGet "TCP bytes received, headers and payload.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TCPResultData_ReceiverWindowCurrentGet "The receiver window in bytes.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TCPResultData_ReceiverWindowMinimumGet "The smallest receiver window in bytes.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TCPResultData_ReceiverWindowMaximumGet "The largest receiver window in bytes.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TCPResultData_CongestionWindowCurrentGet "The congestion window in bytes.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TCPResultData_CongestionWindowMinimumGet "The smallest congestion window in bytes.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TCPResultData_CongestionWindowMaximumGet "The largest congestion window in bytes.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TCPResultData_RxLocalCongestionNotificationCountGet "Local congestion notifications.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TCPResultData_RxRemoteCongestionNotificationCountGet "Remote congestion notifications.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TCPResultData_FlightSizeCurrentGet "Bytes sent and not yet acknowledged.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TCPResultData_FlightSizeMinimumGet "The smallest flight size in bytes.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TCPResultData_FlightSizeMaximumGet "The largest flight size in bytes.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TCPResultData_SlowStartThresholdCurrentGet "The slow-start threshold in bytes.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TCPResultData_SlowStartThresholdMinimumGet "The smallest slow-start threshold in bytes.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TCPResultData_SlowStartThresholdMaximumGet "The largest slow-start threshold in bytes.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TCPResultData_RoundTripTimeMinimumGet "The smallest round-trip time in nanoseconds.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TCPResultData_RoundTripTimeMaximumGet "The largest round-trip time in nanoseconds.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TCPResultData_RoundTripTimeCurrentGet "The round-trip time in nanoseconds.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TCPResultData_RoundTripTimeAverageGet "The average round-trip time in nanoseconds.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TCPResultData_RetransmissionCountTotalGet "Retransmissions, fast and after a time-out.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TCPResultData_RetransmissionCountFastGet "Fast retransmissions.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TCPResultData_RetransmissionCountSlowGet "Retransmissions after a time-out.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TCPResultData_TimestampSynSentGet "Time the SYN was sent, in nanoseconds since the epoch.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TCPResultData_TimestampSynReceivedGet "Time the SYN was received, in nanoseconds since the epoch.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TCPResultData_TimestampEstablishedGet "Time the connection was established, in nanoseconds since the epoch.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TCPResultData_TimestampFinSentGet "Time the FIN was sent, in nanoseconds since the epoch.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TCPResultData_TimestampFinReceivedGet "Time the FIN was received, in nanoseconds since the epoch.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TCPResultData_NumberOfSynSentGet "SYN segments sent.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TCPResultData_NumberOfSynReceivedGet "SYN segments received.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TCPResultData_NumberOfFinSentGet "FIN segments sent.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TCPResultData_NumberOfFinReceivedGet "FIN segments received.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TCPResultData_TxTimestampLastGet "Time the last segment was sent, in nanoseconds since the epoch.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TCPResultData_RxTimestampLastGet "Time the last segment was received, in nanoseconds since the epoch.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TCPResultData_IntervalDurationGet "The duration between two samples, in nanoseconds.\n\n:rtype: int"
%enddef

namespace API {

// TCPResultData.i
%feature("docstring") TCPResultData "One sample of a TCP session's sampled counters."
%feature("docstring") TCPResultData::ConnectionStateGet ZEPH_DOC_TCPResultData_ConnectionStateGet
%feature("docstring") TCPResultData::TxSegmentCountTotalGet ZEPH_DOC_TCPResultData_TxSegmentCountTotalGet
%feature("docstring") TCPResultData::RxSegmentCountTotalGet ZEPH_DOC_TCPResultData_RxSegmentCountTotalGet
%feature("docstring") TCPResultData::RxSegmentCountOutOfOrderGet ZEPH_DOC_TCPResultData_RxSegmentCountOutOfOrderGet
%feature("docstring") TCPResultData::TxByteCountHeaderGet ZEPH_DOC_TCPResultData_TxByteCountHeaderGet
%feature("docstring") TCPResultData::TxByteCountPayloadGet ZEPH_DOC_TCPResultData_TxByteCountPayloadGet
%feature("docstring") TCPResultData::TxByteCountTotalGet ZEPH_DOC_TCPResultData_TxByteCountTotalGet
%feature("docstring") TCPResultData::RxByteCountHeaderGet ZEPH_DOC_TCPResultData_RxByteCountHeaderGet
%feature("docstring") TCPResultData::RxByteCountPayloadGet ZEPH_DOC_TCPResultData_RxByteCountPayloadGet
%feature("docstring") TCPResultData::RxByteCountTotalGet ZEPH_DOC_TCPResultData_RxByteCountTotalGet
%feature("docstring") TCPResultData::ReceiverWindowCurrentGet ZEPH_DOC_TCPResultData_ReceiverWindowCurrentGet
%feature("docstring") TCPResultData::ReceiverWindowMinimumGet ZEPH_DOC_TCPResultData_ReceiverWindowMinimumGet
%feature("docstring") TCPResultData::ReceiverWindowMaximumGet ZEPH_DOC_TCPResultData_ReceiverWindowMaximumGet
%feature("docstring") TCPResultData::CongestionWindowCurrentGet ZEPH_DOC_TCPResultData_CongestionWindowCurrentGet
%feature("docstring") TCPResultData::CongestionWindowMinimumGet ZEPH_DOC_TCPResultData_CongestionWindowMinimumGet
%feature("docstring") TCPResultData::CongestionWindowMaximumGet ZEPH_DOC_TCPResultData_CongestionWindowMaximumGet
%feature("docstring") TCPResultData::RxLocalCongestionNotificationCountGet ZEPH_DOC_TCPResultData_RxLocalCongestionNotificationCountGet
%feature("docstring") TCPResultData::RxRemoteCongestionNotificationCountGet ZEPH_DOC_TCPResultData_RxRemoteCongestionNotificationCountGet
%feature("docstring") TCPResultData::FlightSizeCurrentGet ZEPH_DOC_TCPResultData_FlightSizeCurrentGet
%feature("docstring") TCPResultData::FlightSizeMinimumGet ZEPH_DOC_TCPResultData_FlightSizeMinimumGet
%feature("docstring") TCPResultData::FlightSizeMaximumGet ZEPH_DOC_TCPResultData_FlightSizeMaximumGet
%feature("docstring") TCPResultData::SlowStartThresholdCurrentGet ZEPH_DOC_TCPResultData_SlowStartThresholdCurrentGet
%feature("docstring") TCPResultData::SlowStartThresholdMinimumGet ZEPH_DOC_TCPResultData_SlowStartThresholdMinimumGet
%feature("docstring") TCPResultData::SlowStartThresholdMaximumGet ZEPH_DOC_TCPResultData_SlowStartThresholdMaximumGet
%feature("docstring") TCPResultData::RoundTripTimeMinimumGet ZEPH_DOC_TCPResultData_RoundTripTimeMinimumGet
%feature("docstring") TCPResultData::RoundTripTimeMaximumGet ZEPH_DOC_TCPResultData_RoundTripTimeMaximumGet
%feature("docstring") TCPResultData::RoundTripTimeCurrentGet ZEPH_DOC_TCPResultData_RoundTripTimeCurrentGet
%feature("docstring") TCPResultData::RoundTripTimeAverageGet ZEPH_DOC_TCPResultData_RoundTripTimeAverageGet
%feature("docstring") TCPResultData::RetransmissionCountTotalGet ZEPH_DOC_TCPResultData_RetransmissionCountTotalGet
%feature("docstring") TCPResultData::RetransmissionCountFastGet ZEPH_DOC_TCPResultData_RetransmissionCountFastGet
%feature("docstring") TCPResultData::RetransmissionCountSlowGet ZEPH_DOC_TCPResultData_RetransmissionCountSlowGet
%feature("docstring") TCPResultData::TimestampSynSentGet ZEPH_DOC_TCPResultData_TimestampSynSentGet
%feature("docstring") TCPResultData::TimestampSynReceivedGet ZEPH_DOC_TCPResultData_TimestampSynReceivedGet
%feature("docstring") TCPResultData::TimestampEstablishedGet ZEPH_DOC_TCPResultData_TimestampEstablishedGet
%feature("docstring") TCPResultData::TimestampFinSentGet ZEPH_DOC_TCPResultData_TimestampFinSentGet
%feature("docstring") TCPResultData::TimestampFinReceivedGet ZEPH_DOC_TCPResultData_TimestampFinReceivedGet
%feature("docstring") TCPResultData::NumberOfSynSentGet ZEPH_DOC_TCPResultData_NumberOfSynSentGet
%feature("docstring") TCPResultData::NumberOfSynReceivedGet ZEPH_DOC_TCPResultData_NumberOfSynReceivedGet
%feature("docstring") TCPResultData::NumberOfFinSentGet ZEPH_DOC_TCPResultData_NumberOfFinSentGet
%feature("docstring") TCPResultData::NumberOfFinReceivedGet ZEPH_DOC_TCPResultData_NumberOfFinReceivedGet
%feature("docstring") TCPResultData::TxTimestampLastGet ZEPH_DOC_TCPResultData_TxTimestampLastGet
%feature("docstring") TCPResultData::RxTimestampLastGet ZEPH_DOC_TCPResultData_RxTimestampLastGet
%feature("docstring") TCPResultData::IntervalDurationGet ZEPH_DOC_TCPResultData_IntervalDurationGet
%feature("docstring") TCPResultData::TimestampGet ZEPH_DOC_HTTPResultData_TimestampGet

// TCPResultHistory.i
%feature("docstring") TCPResultHistory "The TCP counters of one TCP session sampled by the server: cumulative and interval samples, oldest first."
%feature("docstring") TCPResultHistory::Clear ZEPH_DOC_InterfaceMonitorResultHistory_Clear
%feature("docstring") TCPResultHistory::SamplingIntervalDurationGet ZEPH_DOC_HTTPResultHistory_SamplingIntervalDurationGet
%feature("docstring") TCPResultHistory::SamplingIntervalDurationSet ZEPH_DOC_FrameResultHistory_SamplingIntervalDurationSet
%feature("docstring") TCPResultHistory::SamplingBufferLengthGet ZEPH_DOC_HTTPResultHistory_SamplingBufferLengthGet
%feature("docstring") TCPResultHistory::SamplingBufferLengthSet ZEPH_DOC_FrameResultHistory_SamplingBufferLengthSet
%feature("docstring") TCPResultHistory::CumulativeGet "The cumulative samples, oldest first.\n\n:rtype: tuple of TCPResultData"
%feature("docstring") TCPResultHistory::IntervalGet "The interval samples, oldest first.\n\n:rtype: tuple of TCPResultData"
%feature("docstring") TCPResultHistory::CumulativeGetByIndex "The cumulative sample at that index (0 is the oldest); ``ConfigError`` past the end.\n\n:param index: the index\n:type index: int\n:rtype: TCPResultData"
%feature("docstring") TCPResultHistory::IntervalGetByIndex "The interval sample at that index (0 is the oldest); ``ConfigError`` past the end.\n\n:param index: the index\n:type index: int\n:rtype: TCPResultData"
%feature("docstring") TCPResultHistory::CumulativeGetByTime "The first cumulative sample of exactly that time stamp; ``ConfigError`` for none.\n\n:param timestamp: nanoseconds since the epoch\n:type timestamp: int\n:rtype: TCPResultData"
%feature("docstring") TCPResultHistory::IntervalGetByTime "The first interval sample of exactly that time stamp; ``ConfigError`` for none.\n\n:param timestamp: nanoseconds since the epoch\n:type timestamp: int\n:rtype: TCPResultData"
%feature("docstring") TCPResultHistory::CumulativeLatestGet "The newest cumulative sample; ``ConfigError`` when there is none.\n\n:rtype: TCPResultData"
%feature("docstring") TCPResultHistory::IntervalLatestGet "The newest closed interval sample (the last one is still running); ``ConfigError`` when there is none.\n\n:rtype: TCPResultData"
%feature("docstring") TCPResultHistory::CumulativeLengthGet ZEPH_DOC_InterfaceMonitorResultHistory_CumulativeLengthGet
%feature("docstring") TCPResultHistory::IntervalLengthGet ZEPH_DOC_InterfaceMonitorResultHistory_IntervalLengthGet
%feature("docstring") TCPResultHistory::RefreshTimestampGet ZEPH_DOC_NetworkInfoMonitorResultHistory_RefreshTimestampGet

// TCPResultSnapshot.i
%feature("docstring") TCPResultSnapshot "The cumulative TCP counters of one TCP session as of its last refresh."
%feature("docstring") TCPResultSnapshot::ConnectionStateGet ZEPH_DOC_TCPResultData_ConnectionStateGet
%feature("docstring") TCPResultSnapshot::TxSegmentCountTotalGet ZEPH_DOC_TCPResultData_TxSegmentCountTotalGet
%feature("docstring") TCPResultSnapshot::RxSegmentCountTotalGet ZEPH_DOC_TCPResultData_RxSegmentCountTotalGet
%feature("docstring") TCPResultSnapshot::RxSegmentCountOutOfOrderGet ZEPH_DOC_TCPResultData_RxSegmentCountOutOfOrderGet
%feature("docstring") TCPResultSnapshot::TxByteCountHeaderGet ZEPH_DOC_TCPResultData_TxByteCountHeaderGet
%feature("docstring") TCPResultSnapshot::TxByteCountPayloadGet ZEPH_DOC_TCPResultData_TxByteCountPayloadGet
%feature("docstring") TCPResultSnapshot::TxByteCountTotalGet ZEPH_DOC_TCPResultData_TxByteCountTotalGet
%feature("docstring") TCPResultSnapshot::RxByteCountHeaderGet ZEPH_DOC_TCPResultData_RxByteCountHeaderGet
%feature("docstring") TCPResultSnapshot::RxByteCountPayloadGet ZEPH_DOC_TCPResultData_RxByteCountPayloadGet
%feature("docstring") TCPResultSnapshot::RxByteCountTotalGet ZEPH_DOC_TCPResultData_RxByteCountTotalGet
%feature("docstring") TCPResultSnapshot::ReceiverWindowCurrentGet ZEPH_DOC_TCPResultData_ReceiverWindowCurrentGet
%feature("docstring") TCPResultSnapshot::ReceiverWindowMinimumGet ZEPH_DOC_TCPResultData_ReceiverWindowMinimumGet
%feature("docstring") TCPResultSnapshot::ReceiverWindowMaximumGet ZEPH_DOC_TCPResultData_ReceiverWindowMaximumGet
%feature("docstring") TCPResultSnapshot::CongestionWindowCurrentGet ZEPH_DOC_TCPResultData_CongestionWindowCurrentGet
%feature("docstring") TCPResultSnapshot::CongestionWindowMinimumGet ZEPH_DOC_TCPResultData_CongestionWindowMinimumGet
%feature("docstring") TCPResultSnapshot::CongestionWindowMaximumGet ZEPH_DOC_TCPResultData_CongestionWindowMaximumGet
%feature("docstring") TCPResultSnapshot::RxLocalCongestionNotificationCountGet ZEPH_DOC_TCPResultData_RxLocalCongestionNotificationCountGet
%feature("docstring") TCPResultSnapshot::RxRemoteCongestionNotificationCountGet ZEPH_DOC_TCPResultData_RxRemoteCongestionNotificationCountGet
%feature("docstring") TCPResultSnapshot::FlightSizeCurrentGet ZEPH_DOC_TCPResultData_FlightSizeCurrentGet
%feature("docstring") TCPResultSnapshot::FlightSizeMinimumGet ZEPH_DOC_TCPResultData_FlightSizeMinimumGet
%feature("docstring") TCPResultSnapshot::FlightSizeMaximumGet ZEPH_DOC_TCPResultData_FlightSizeMaximumGet
%feature("docstring") TCPResultSnapshot::SlowStartThresholdCurrentGet ZEPH_DOC_TCPResultData_SlowStartThresholdCurrentGet
%feature("docstring") TCPResultSnapshot::SlowStartThresholdMinimumGet ZEPH_DOC_TCPResultData_SlowStartThresholdMinimumGet
%feature("docstring") TCPResultSnapshot::SlowStartThresholdMaximumGet ZEPH_DOC_TCPResultData_SlowStartThresholdMaximumGet
%feature("docstring") TCPResultSnapshot::RoundTripTimeMinimumGet ZEPH_DOC_TCPResultData_RoundTripTimeMinimumGet
%feature("docstring") TCPResultSnapshot::RoundTripTimeMaximumGet ZEPH_DOC_TCPResultData_RoundTripTimeMaximumGet
%feature("docstring") TCPResultSnapshot::RoundTripTimeCurrentGet ZEPH_DOC_TCPResultData_RoundTripTimeCurrentGet
%feature("docstring") TCPResultSnapshot::RoundTripTimeAverageGet ZEPH_DOC_TCPResultData_RoundTripTimeAverageGet
%feature("docstring") TCPResultSnapshot::RetransmissionCountTotalGet ZEPH_DOC_TCPResultData_RetransmissionCountTotalGet
%feature("docstring") TCPResultSnapshot::RetransmissionCountFastGet ZEPH_DOC_TCPResultData_RetransmissionCountFastGet
%feature("docstring") TCPResultSnapshot::RetransmissionCountSlowGet ZEPH_DOC_TCPResultData_RetransmissionCountSlowGet
%feature("docstring") TCPResultSnapshot::TimestampSynSentGet ZEPH_DOC_TCPResultData_TimestampSynSentGet
%feature("docstring") TCPResultSnapshot::TimestampSynReceivedGet ZEPH_DOC_TCPResultData_TimestampSynReceivedGet
%feature("docstring") TCPResultSnapshot::TimestampEstablishedGet ZEPH_DOC_TCPResultData_TimestampEstablishedGet
%feature("docstring") TCPResultSnapshot::TimestampFinSentGet ZEPH_DOC_TCPResultData_TimestampFinSentGet
%feature("docstring") TCPResultSnapshot::TimestampFinReceivedGet ZEPH_DOC_TCPResultData_TimestampFinReceivedGet
%feature("docstring") TCPResultSnapshot::NumberOfSynSentGet ZEPH_DOC_TCPResultData_NumberOfSynSentGet
%feature("docstring") TCPResultSnapshot::NumberOfSynReceivedGet ZEPH_DOC_TCPResultData_NumberOfSynReceivedGet
%feature("docstring") TCPResultSnapshot::NumberOfFinSentGet ZEPH_DOC_TCPResultData_NumberOfFinSentGet
%feature("docstring") TCPResultSnapshot::NumberOfFinReceivedGet ZEPH_DOC_TCPResultData_NumberOfFinReceivedGet
%feature("docstring") TCPResultSnapshot::TxTimestampLastGet ZEPH_DOC_TCPResultData_TxTimestampLastGet
%feature("docstring") TCPResultSnapshot::RxTimestampLastGet ZEPH_DOC_TCPResultData_RxTimestampLastGet
%feature("docstring") TCPResultSnapshot::IntervalDurationGet ZEPH_DOC_TCPResultData_IntervalDurationGet
%feature("docstring") TCPResultSnapshot::TimestampGet ZEPH_DOC_HTTPResultData_TimestampGet
%feature("docstring") TCPResultSnapshot::RefreshTimestampGet ZEPH_DOC_NetworkInfoMonitorResultHistory_RefreshTimestampGet

// TCPSessionInfo.i
%feature("docstring") TCPSessionInfo "The TCP connection of one HTTP session: its state, options and TCP counters."
%feature("docstring") TCPSessionInfo::ConnectionStateGet "The connection's state, asked from the server: one of the ``TCPConnectionState_`` constants.\n\n:rtype: int"
%feature("docstring") TCPSessionInfo::CongestionAvoidanceAlgorithmGet "The congestion-avoidance algorithm: one of the ``TCPCongestionAvoidanceAlgorithm_`` constants; asked once.\n\n:rtype: int"
%feature("docstring") TCPSessionInfo::PragueIsEnabled "Whether TCP Prague is in use; asked once.\n\n:rtype: bool"
%feature("docstring") TCPSessionInfo::MaximumSegmentSizeGet "The maximum segment size in bytes; asked once.\n\n:rtype: int"
%feature("docstring") TCPSessionInfo::ResultGet "The session's cumulative TCP counters; made on first use, then the same object.\n\n:rtype: TCPResultSnapshot"
%feature("docstring") TCPSessionInfo::ResultHistoryGet "The session's sampled TCP counters; made on first use, then the same object.\n\n:rtype: TCPResultHistory"

// TCPTunnel.i
%feature("docstring") TCPTunnel "Relays connections that programs on this host open to 127.0.0.1 at the local port through the traffic port to a remote address and port."
%feature("docstring") TCPTunnel::LocalPortSet "Sets the local port the tunnel listens on; ``ConfigError`` outside 1 to 65535, ``InProgressError`` while running.\n\n:param port: the port\n:type port: int\n\nExample: ``tunnel.LocalPortSet(8080)``"
%feature("docstring") TCPTunnel::RemotePortSet "Sets the remote port the traffic server connects to; ``InProgressError`` while running.\n\n:param port: the port\n:type port: int\n\nExample: ``tunnel.RemotePortSet(80)``"
%feature("docstring") TCPTunnel::RemoteAddressSet "Sets the remote address the traffic server connects to (an empty text unsets it); ``InProgressError`` while running.\n\n:param address: the address\n:type address: str\n\nExample: ``tunnel.RemoteAddressSet(\"192.0.2.10\")``"
%feature("docstring") TCPTunnel::Start "Starts listening; ``ConfigError`` when a port or the address is missing or the local port cannot be opened, ``InProgressError`` while running.\n\nExample: ``tunnel.Start()``"
%feature("docstring") TCPTunnel::Stop "Stops listening and closes the relayed connections; nothing when stopped.\n\nExample: ``tunnel.Stop()``"

// TelnetClient.i
%feature("docstring") TelnetClient "A telnet client that the traffic server runs on a traffic port."
%feature("docstring") TelnetClient::RemoteAddressSet "Sets the telnet server's address, of the port's IP version; ``ConfigError`` for another text.\n\n:param address: the address\n:type address: str\n\nExample: ``telnet.RemoteAddressSet(\"192.0.2.23\")``"
%feature("docstring") TelnetClient::RemoteAddressGet "The telnet server's address; asked once.\n\n:rtype: str\n\nExample: ``telnet.RemoteAddressGet()``"
%feature("docstring") TelnetClient::RemotePortSet "Sets the telnet server's port; ``ConfigError`` below 1.\n\n:param port: the port\n:type port: int\n\nExample: ``telnet.RemotePortSet(23)``"
%feature("docstring") TelnetClient::RemotePortGet "The telnet server's port; asked once.\n\n:rtype: int\n\nExample: ``telnet.RemotePortGet()``"
%feature("docstring") TelnetClient::LocalPortSet "Sets the client's own port; ``ConfigError`` below 1.\n\n:param port: the port\n:type port: int\n\nExample: ``telnet.LocalPortSet(40023)``"
%feature("docstring") TelnetClient::LocalPortGet "The client's own port; asked once.\n\n:rtype: int\n\nExample: ``telnet.LocalPortGet()``"
%feature("docstring") TelnetClient::Open "Opens the connection to the telnet server.\n\nExample: ``telnet.Open()``"
%feature("docstring") TelnetClient::Close "Closes the connection; returns at once and never fails.\n\nExample: ``telnet.Close()``"
%feature("docstring") TelnetClient::Send "Sends text to the telnet server.\n\n:param data: the text\n:type data: str\n\nExample: ``telnet.Send(\"ls\\r\\n\")``"
%feature("docstring") TelnetClient::Receive "The text received since the last call; bytes that are no UTF-8 come back as surrogate escapes.\n\n:rtype: str\n\nExample: ``telnet.Receive()``"
%feature("docstring") TelnetClient::ConnectionStateGet "The state of the client's TCP connection, asked from the server: one of the ``TCPConnectionState_`` constants.\n\n:rtype: int\n\nExample: ``telnet.ConnectionStateGet()``"

}  // namespace API
