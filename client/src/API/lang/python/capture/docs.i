// The docstrings of the capture classes (help() and __doc__ in scripts), by class file.
// Included by zephrodyne.i before any class. A text that several places share is written
// once, as a ZEPH_DOC_ constant: here when only this folder uses it, else in zephrodyne_docs.i.

%define ZEPH_DOC_SetsNumberIntervalsServer "Sets the number of intervals the server keeps.\n\n:param length: intervals\n:type length: int"
%enddef

// The members that both captures of a port share (Capture, CaptureRawPacket).
%define %zeph_capture_docs(CLASS)
%feature("docstring") CLASS::FileNameRemoteGet "The name of the file in which the server keeps the capture.\n\n:rtype: str"
%feature("docstring") CLASS::Stop "Stops the capture."
%feature("docstring") CLASS::ResultGet "The captured frames and the capture's status; fetched on first use, then the same object.\n\n:rtype: CaptureResultSnapshot"
%enddef

namespace API {

// Capture.i
%feature("docstring") Capture "A frame capture on a traffic port."
%zeph_capture_docs(Capture)
%feature("docstring") Capture::Start "Starts the capture; empties its result first, when it has one."

// CaptureRawPacket.i
%feature("docstring") CaptureRawPacket "A capture of every frame a traffic port receives that passes its filter."
%feature("docstring") CaptureRawPacket::FilterSet "Sets the BPF filter; kept once the server took it.\n\n:param bpf: the filter text (empty: every frame)\n:type bpf: str"
%feature("docstring") CaptureRawPacket::FilterGet "The filter last taken by the server.\n\n:rtype: str"
%zeph_capture_docs(CaptureRawPacket)
%feature("docstring") CaptureRawPacket::Start "Starts the capture; empties its result first (here and on the server), when it has one."

// CaptureResultSnapshot.i
%feature("docstring") CaptureResultSnapshot "The frames of a capture fetched so far and its status as of the last refresh."
%feature("docstring") CaptureResultSnapshot::Clear "Drops the frames (here and on the server) and the status; frames obtained before are gone."
%feature("docstring") CaptureResultSnapshot::PacketCountGet "The number of frames that the server captured (status ``PacketCount``); ``DomainError`` when the last refresh lacked it.\n\n:rtype: int"
%feature("docstring") CaptureResultSnapshot::ByteCountGet "The bytes of the frames that the server captured (status ``ByteCount``); ``DomainError`` when the last refresh lacked it.\n\n:rtype: int"
%feature("docstring") CaptureResultSnapshot::ErrorCountGet "The number of frames that the server counted as erroneous (status ``ErrorCount``); ``DomainError`` when the last refresh lacked it.\n\n:rtype: int"
%feature("docstring") CaptureResultSnapshot::CaptureDurationGet "How long the capture was active, in nanoseconds (status ``Duration``); ``DomainError`` when the last refresh lacked it.\n\n:rtype: int"
%feature("docstring") CaptureResultSnapshot::StateNameGet "The state of the server's capture: unknown, unavailable, inactive, active or invalid.\n\n:rtype: str"
%feature("docstring") CaptureResultSnapshot::FramesGet "The frames held, in capture order; they stay valid until the next Clear.\n\n:rtype: CapturedFrameList"
%feature("docstring") CaptureResultSnapshot::FramesGetByIndex "The frame at that position (0 is the first); ``ConfigError`` past the last.\n\n:param index: the position\n:type index: int\n:rtype: CapturedFrame"
%feature("docstring") CaptureResultSnapshot::PcapLastFileNameGet "The file of the last successful pcap save.\n\n:rtype: str"
%feature("docstring") CaptureResultSnapshot::PcapSave "Writes the frames held as a pcap file with microsecond time stamps; ``ConfigError`` when the file cannot be opened or written.\n\n:param fileName: the path\n:type fileName: str"
%feature("docstring") CaptureResultSnapshot::PcapNanoSave "Writes the frames held as a pcap file with nanosecond time stamps; ``ConfigError`` when the file cannot be opened or written.\n\n:param fileName: the path\n:type fileName: str"
%feature("docstring") CaptureResultSnapshot::RefreshTimestampGet "The server's time of the last frames fetched, in nanoseconds since the epoch.\n\n:rtype: int"

// CapturedFrame.i
%feature("docstring") CapturedFrame "One captured frame: its time stamp and its bytes."
%feature("docstring") CapturedFrame::CapturedFrame "A frame of the script's own, listed among the parent's description children.\n\n:param parent: the parent object\n:type parent: AbstractObject\n:param timestamp: nanoseconds\n:type timestamp: int\n:param bytes: the frame's bytes (copied)\n:type bytes: Buffer"
%feature("docstring") CapturedFrame::TimestampGet "When the frame was captured, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") CapturedFrame::BytesGet "The frame's bytes as lower-case hexadecimal text.\n\n:rtype: str"
%feature("docstring") CapturedFrame::BufferGet "A copy of the frame's bytes.\n\n:rtype: Buffer"
%feature("docstring") CapturedFrame::LengthGet "The number of bytes.\n\n:rtype: int"

// CapturedHTTPData.i
%feature("docstring") CapturedHTTPData "The bytes of its HTTP exchange that the server kept for an HTTP client, fetched once."
%feature("docstring") CapturedHTTPData::HttpSizeGet "The number of bytes held.\n\n:rtype: int"
%feature("docstring") CapturedHTTPData::HttpBytesGet "The bytes held, decoded as UTF-8 (bytes that are no valid UTF-8 arrive escaped).\n\n:rtype: str"
%feature("docstring") CapturedHTTPData::HttpBytesSave "Writes the bytes held, unchanged, to a file (created or truncated); ``ConfigError`` when the file cannot be opened or written.\n\n:param fileName: the path\n:type fileName: str"

// InterfaceMonitor.i
%feature("docstring") InterfaceMonitor "Counts what a server interface receives and transmits, per sampling interval. Settings go to the server without waiting for an answer."
%feature("docstring") InterfaceMonitor::Start "Empties the snapshot and the history made so far, then starts the monitor."
%feature("docstring") InterfaceMonitor::Stop "Stops the monitor."
%feature("docstring") InterfaceMonitor::FilterSet "Sets the BPF filter of both directions.\n\n:param filter: the filter text\n:type filter: str"
%feature("docstring") InterfaceMonitor::RxFilterGet "The receive filter last set.\n\n:rtype: str"
%feature("docstring") InterfaceMonitor::RxFilterSet "Sets the receive filter.\n\n:param filter: the filter text\n:type filter: str"
%feature("docstring") InterfaceMonitor::TxFilterGet "The transmit filter last set.\n\n:rtype: str"
%feature("docstring") InterfaceMonitor::TxFilterSet "Sets the transmit filter.\n\n:param filter: the filter text\n:type filter: str"
%feature("docstring") InterfaceMonitor::RxEnabledGet "Whether receive counting is on (last set; on at first).\n\n:rtype: bool"
%feature("docstring") InterfaceMonitor::RxEnabledSet "Switches receive counting.\n\n:param enabled: the switch\n:type enabled: bool"
%feature("docstring") InterfaceMonitor::TxEnabledGet "Whether transmit counting is on (last set; on at first).\n\n:rtype: bool"
%feature("docstring") InterfaceMonitor::TxEnabledSet "Switches transmit counting.\n\n:param enabled: the switch\n:type enabled: bool"
%feature("docstring") InterfaceMonitor::SamplingIntervalDurationGet "The sampling interval in nanoseconds; asked from the server once.\n\n:rtype: int"
%feature("docstring") InterfaceMonitor::SamplingIntervalDurationSet "Sets the sampling interval.\n\n:param duration: nanoseconds\n:type duration: int"
%feature("docstring") InterfaceMonitor::SamplingBufferLengthGet "The number of intervals the server keeps; asked from the server once.\n\n:rtype: int"
%feature("docstring") InterfaceMonitor::SamplingBufferLengthSet ZEPH_DOC_SetsNumberIntervalsServer
%feature("docstring") InterfaceMonitor::ResultGet "The monitor's counters; fetched on first use, then the same object.\n\n:rtype: InterfaceMonitorResultSnapshot"
%feature("docstring") InterfaceMonitor::ResultHistoryGet "The monitor's samples; fetched on first use, then the same object.\n\n:rtype: InterfaceMonitorResultHistory"
%feature("docstring") InterfaceMonitor::ResultClear "Empties the history and the snapshot made so far, then resets the server's counters."

// InterfaceMonitorResultData.i
%feature("docstring") InterfaceMonitorResultData "The counters of one sample of an interface monitor; a counter the server did not report reads 0."

// InterfaceMonitorResultHistory.i
%feature("docstring") InterfaceMonitorResultHistory "The samples of an interface monitor, cumulative and interval, oldest first; a sample the server reports again updates the one held."
%feature("docstring") InterfaceMonitorResultHistory::SamplingIntervalDurationGet "The monitor's sampling interval in nanoseconds (the monitor's own setting).\n\n:rtype: int"
%feature("docstring") InterfaceMonitorResultHistory::SamplingIntervalDurationSet "Sets the monitor's sampling interval; the samples stay.\n\n:param duration: nanoseconds\n:type duration: int"
%feature("docstring") InterfaceMonitorResultHistory::SamplingBufferLengthGet "The number of intervals the server keeps (the monitor's own setting).\n\n:rtype: int"
%feature("docstring") InterfaceMonitorResultHistory::SamplingBufferLengthSet ZEPH_DOC_SetsNumberIntervalsServer

// InterfaceMonitorResultSnapshot.i
%feature("docstring") InterfaceMonitorResultSnapshot "The counters of an interface monitor as of the last refresh; a counter the server did not report reads 0."

// PacketDump.i
%feature("docstring") PacketDump "A dump of everything a server interface carries into a local file, downloaded while it runs."
%feature("docstring") PacketDump::Start "Creates or truncates the file and starts the dump and its download; does nothing while the dump runs. ``ConfigError`` when the file cannot be opened.\n\n:param path: the local file\n:type path: str"
%feature("docstring") PacketDump::Stop "Stops the dump, lets the download fetch what the server still holds (for at most 10 s) and closes the file; raises a failure of the download. Does nothing while the dump is stopped; raises InProgressError, sending nothing, while a start of this dump waits (a signal handler's call)."
%feature("docstring") PacketDump::FilterGet "The dump's BPF filter.\n\n:rtype: str"
%feature("docstring") PacketDump::FilterSet "Sets the dump's BPF filter; kept once the server took it.\n\n:param filter: the filter text\n:type filter: str"
%feature("docstring") PacketDump::SnapshotLengthGet "The bytes the server keeps of each frame.\n\n:rtype: int"
%feature("docstring") PacketDump::SnapshotLengthSet "Sets the bytes the server keeps of each frame; kept once the server took it.\n\n:param length: bytes\n:type length: int"
%feature("docstring") PacketDump::FileNameGet "The file of the last successful start.\n\n:rtype: str"
%feature("docstring") PacketDump::FileSizeGet "The bytes written to the file so far, or by the last run.\n\n:rtype: int"

}  // namespace API
