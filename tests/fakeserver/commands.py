"""Command lists that a server reports unless a test sets its own.

The lists hold the commands a server needs to be added and to carry ports or
endpoint agents (with their device and network data and network monitors);
tests of other areas add their own names with FakeServer.add_commands() and
drop optional ones with remove_commands().
"""

from . import tree as T

GET_COMMANDS = "RPC.Server.GetCommands"

TRAFFIC = (
    GET_COMMANDS,
    "Server.GetType",
    "Server.GetVersion",
    "Server.GetMachineId",
    "Server.GetServiceID",
    "Server.GetServiceType",
    "Server.GetSeries",
    "Server.GetInterfaces",
    "Server.GetCurrentTimestamp",
    "Server.GetUsers",
    "Server.StartPorts",
    "Server.StopPorts",
    "Interface.GetSpeed",
    "Interface.GetSwitchId",
    "Port.Create",
    "Port.Destroy",
    "Port.GetMDL",
    "Port.SetMDL",
    "Port.GetMaximumMDL",
    "Port.SetMAC",
    "Port.Start",
    "Port.Stop",
    "Port.ResetCounters",
    "Port.CapabilitiesGet",
    "Port.GetCounters",
    "Port.GetCounters/Batch",
    "Port.GetHistoryCounters",
    "Port.GetHistoryCounters/Batch",
    "Port.GetIntervalDuration",
    "Port.SetIntervalDuration",
    "Port.GetIntervalCount",
    "Port.SetIntervalCount",
    # Multicast membership: the IGMP and MLD objects of the IPv4 and IPv6 layers.
    "IGMP.Create",
    "IGMP.Destroy",
    "IGMP.CreateSession",
    "IGMP.DestroySession",
    "IGMP.Join",
    "IGMP.Leave",
    "IGMP.IPMulticastListen",
    "IGMP.CreateJoinSchedule",
    "IGMP.CreateLeaveSchedule",
    "IGMP.CreateIPMulticastListenSchedule",
    "IGMP.Schedule.SetFilterMode",
    "IGMP.Schedule.SetSourceList",
    "IGMP.ProtocolInfo.Create",
    "IGMP.ProtocolInfo.GetCumulativeSnapshot",
    "IGMP.ProtocolInfo.GetCumulativeSnapshot/Batch",
    "IGMP.ProtocolInfo.Destroy",
    "IGMP.SessionInfo.CreateMemberInfo",
    "IGMP.SessionInfo.GetCumulativeSnapshot",
    "IGMP.SessionInfo.GetCumulativeSnapshot/Batch",
    "IGMP.SessionInfo.Destroy",
    "MLD.Create",
    "MLD.Destroy",
    "MLD.CreateSession",
    "MLD.DestroySession",
    "MLD.StartListening",
    "MLD.StopListening",
    "MLD.IPv6MulticastListen",
    "MLD.CreateStartSchedule",
    "MLD.CreateStopSchedule",
    "MLD.CreateIPMulticastListenSchedule",
    "MLD.Schedule.SetFilterMode",
    "MLD.Schedule.SetSourceList",
    "MLD.ProtocolInfo.Create",
    "MLD.ProtocolInfo.GetCumulativeSnapshot",
    "MLD.ProtocolInfo.GetCumulativeSnapshot/Batch",
    "MLD.ProtocolInfo.Destroy",
    "MLD.SessionInfo.CreateSessionInfo",
    "MLD.SessionInfo.GetCumulativeSnapshot",
    "MLD.SessionInfo.GetCumulativeSnapshot/Batch",
    "MLD.SessionInfo.Destroy",
    # ICMP and ICMPv6 echo sessions.
    "ICMPv4.CreateSession",
    "ICMPv4.DestroySession",
    "ICMPv4.SetDestinationIP",
    "ICMPv4.SetDataSize",
    "ICMPv4.SetEchoLoopInterval",
    "ICMPv4.SetEchoLoopCount",
    "ICMPv4.SetTTL",
    "ICMPv4.SetTypeOfService",
    "ICMPv4.SendEchoRequest",
    "ICMPv4.StartEchoLoop",
    "ICMPv4.StopEchoLoop",
    "ICMPv4.ClearStats",
    "ICMPv4.GetStats",
    "ICMPv4.SessionInfo.GetCumulativeSnapshot",
    "ICMPv4.SessionInfo.GetCumulativeSnapshot/Batch",
    "ICMPv6.CreateSession",
    "ICMPv6.DestroySession",
    "ICMPv6.SetDestinationIP",
    "ICMPv6.SetDataSize",
    "ICMPv6.SetEchoLoopInterval",
    "ICMPv6.SetEchoLoopCount",
    "ICMPv6.SetHopLimit",
    "ICMPv6.SetTrafficClass",
    "ICMPv6.SendEchoRequest",
    "ICMPv6.StartEchoLoop",
    "ICMPv6.StopEchoLoop",
    "ICMPv6.ClearStats",
    "ICMPv6.GetStats",
    "ICMPv6.SessionInfo.GetCumulativeSnapshot",
    "ICMPv6.SessionInfo.GetCumulativeSnapshot/Batch",
    # Frame captures of a port, packet dumps and interface monitors of an interface.
    "Capture.Add",
    "Capture.Destroy",
    "Capture.SetFilter",
    "Capture.Start",
    "Capture.Stop",
    "Capture.Clear",
    "Capture.GetStatus",
    "Capture.GetFrames",
    "Capture.GetFrames/Batch",
    "PacketDump.Create",
    "PacketDump.Destroy",
    "PacketDump.GetFilter",
    "PacketDump.SetFilter",
    "PacketDump.GetSnapshotLength",
    "PacketDump.SetSnapshotLength",
    "PacketDump.Start",
    "PacketDump.Stop",
    "PacketDump.DownloadPart",
    "InterfaceMonitor.Create",
    "InterfaceMonitor.Start",
    "InterfaceMonitor.Stop",
    "InterfaceMonitor.SetFilter",
    "InterfaceMonitor.SetRxFilter",
    "InterfaceMonitor.SetTxFilter",
    "InterfaceMonitor.SetRxEnabled",
    "InterfaceMonitor.SetTxEnabled",
    "InterfaceMonitor.GetIntervalDuration",
    "InterfaceMonitor.SetIntervalDuration",
    "InterfaceMonitor.GetIntervalBufferLength",
    "InterfaceMonitor.SetIntervalBufferLength",
    "InterfaceMonitor.ClearCounters",
    "InterfaceMonitor.GetCounters",
    "InterfaceMonitor.GetCounters/Batch",
    "InterfaceMonitor.GetHistoryCounters",
    "InterfaceMonitor.GetHistoryCounters/Batch",
    # RTP and RTCP endpoints of a port.
    "RTP.Create",
    "RTP.StartInbound",
    "RTP.StopInbound",
    "RTP.StartOutbound",
    "RTP.SetLocalPort",
    "RTP.SetRemoteAddress",
    "RTP.SetRemotePort",
    "RTP.SetLocalSSRC",
    "RTP.SetOutboundInterPacketGap",
    "RTP.SetOutboundMinimumPacketSize",
    "RTP.SetOutboundSecret",
    "RTP.SetOutboundPad",
    "RTP.SetOutboundEncryptionProtocol",
    "RTP.SetOutboundAuthenticationProtocol",
    "RTP.SetOutboundLossFraction",
    "RTP.SetOutboundContributingSources",
    "RTP.SetOutboundInitialTimeStamp",
    "RTP.SetOutboundPayloadBlock",
    "RTP.SetOutboundForceWrongMac",
    "RTP.SetInboundTimeStampUnits",
    "RTP.SetInboundSecret",
    "RTP.SetInboundPad",
    "RTP.SetInboundEncryptionProtocol",
    "RTP.SetInboundAuthenticationProtocol",
    "RTP.SetInboundPayloadBufferSize",
    "RTP.GetLastPackets",
    "RTP.GetInboundResults",
    "RTP.GetOutboundResult",
    "RTCP.Create",
    "RTCP.SetLocalPort",
    "RTCP.SetRemotePort",
    "RTCP.SetRemoteIP",
    "RTCP.SetLocalSSRC",
    "RTCP.SetPacketizationPeriod",
    "RTCP.SetSessionBandwidth",
    "RTCP.SetTimestampUnit",
    "RTCP.SetControlTrafficFrag",
    "RTCP.SetSDESCName",
    "RTCP.SetSDESName",
    "RTCP.SetSDESEmail",
    "RTCP.SetSDESPhone",
    "RTCP.SetSDESLoc",
    "RTCP.SetSDESTool",
    "RTCP.SetSDESNote",
    "RTCP.SetSDESSendCName",
    "RTCP.SetSDESSendName",
    "RTCP.SetSDESSendEmail",
    "RTCP.SetSDESSendPhone",
    "RTCP.SetSDESSendLoc",
    "RTCP.SetSDESSendNote",
    "RTCP.SetSDESSendTool",
    "RTCP.SetInboundSecret",
    "RTCP.SetInboundPad",
    "RTCP.SetOutboundSecret",
    "RTCP.SetOutboundPad",
    "RTCP.SetInboundEncryptionProtocol",
    "RTCP.SetOutboundEncryptionProtocol",
    "RTCP.SetInboundAuthenticationProtocol",
    "RTCP.SetOutboundAuthenticationProtocol",
    "RTCP.SetMinRtcpPacketSize",
    "RTCP.SetDisableRtcpReports",
    "RTCP.SetDisableRtcpBye",
    "RTCP.SetEnableRtcpXr",
    "RTCP.SetSequenceNumbers",
    "RTCP.SetOutboundCaptureId",
    "RTCP.GetInboundCaptureId",
    "RTCP.StartOutbound",
    "RTCP.WatchRTPSession",
    "RTCP.GetInboundResults",
    "RTCP.GetOutboundResult",
)

# Transmit streams and their frames, with the batched forms of their result commands.
STREAM = (
    "Stream.Create",
    "Stream.Destroy",
    "Stream.SetNumberOfFrames",
    "Stream.SetInterFrameGap",
    "Stream.SetInitialTimeToWait",
    "Stream.Start",
    "Stream.Stop",
    "Stream.ClearCounters",
    "Stream.GetCounters",
    "Stream.GetCounters/Batch",
    "Stream.GetHistoryCounters",
    "Stream.GetHistoryCounters/Batch",
    "Stream.GetIntervalDuration",
    "Stream.SetIntervalDuration",
    "Stream.GetIntervalBufferLength",
    "Stream.SetIntervalBufferLength",
    "Stream.SetMultipleBurstModifier",
    "Stream.SetNormalDistributionModifier",
    "Stream.GetRuntimeStatus",
    "Stream.GetRuntimeStatus/Batch",
)

FRAME = (
    "Frame.Create",
    "Frame.Destroy",
    "Frame.SetBytes",
    "Frame.GetL3AutoChecksumEnabled",
    "Frame.SetL3AutoChecksumEnabled",
    "Frame.GetL3AutoLengthEnabled",
    "Frame.SetL3AutoLengthEnabled",
    "Frame.GetL4AutoChecksumEnabled",
    "Frame.SetL4AutoChecksumEnabled",
    "Frame.GetL4AutoLengthEnabled",
    "Frame.SetL4AutoLengthEnabled",
    "Frame.EnableTag",
    "Frame.GetTagFormat",
    "Frame.GetTagMetrics",
    "Frame.GetTagPosition",
    "Frame.SetTagPosition",
    "Frame.SetAutomaticTagPosition",
    "Frame.ClearCounters",
    "Frame.GetCumulativeSnapshot",
    "Frame.GetCumulativeSnapshot/Batch",
    "Frame.GetHistoryCounters",
    "Frame.GetHistoryCounters/Batch",
    "Frame.GetIntervalDuration",
    "Frame.SetIntervalDuration",
    "Frame.GetIntervalBufferLength",
    "Frame.SetIntervalBufferLength",
    "Frame.SetGrowingSizeModifier",
    "Frame.SetRandomSizeModifier",
    "Frame.GetFrameSizeModifierResult",
    "Frame.GetFrameSizeModifierResult/Batch",
)

# A frame's field modifier: its own server object, made by one Add command per kind.
FRAME_MODIFIER = (
    "FrameModifier.AddIncrementalFieldModifier",
    "FrameModifier.AddRandomFieldModifier",
    "FrameModifier.DestroyFieldModifier",
    "FrameModifier.GetFieldModifierOffset",
    "FrameModifier.SetFieldModifierOffset",
    "FrameModifier.GetFieldModifierLength",
    "FrameModifier.SetFieldModifierLength",
    "FrameModifier.GetFieldModifierInitialValue",
    "FrameModifier.SetFieldModifierInitialValue",
    "FrameModifier.GetFieldModifierMinimumValue",
    "FrameModifier.SetFieldModifierMinimumValue",
    "FrameModifier.GetFieldModifierMaximumValue",
    "FrameModifier.SetFieldModifierMaximumValue",
    "FrameModifier.GetFieldModifierValueStep",
    "FrameModifier.SetFieldModifierValueStep",
)

TRAFFIC += STREAM + FRAME + FRAME_MODIFIER

HTTP_SERVER = tuple("HTTP.Server." + name for name in (
    "Create", "Destroy", "Start", "Stop", "GetStatus", "SetPort", "GetPort",
    "SetMaximumSegmentSize", "GetMaximumSegmentSize", "SetInitialWindowSize", "GetInitialWindowSize",
    "EnableWindowScaling", "GetWindowScaling", "SetReceiveWindowScale", "GetReceiveWindowScale",
    "SetSlowStartThreshold", "GetSlowStartThreshold", "SetCongestionAvoidanceAlgorithm",
    "GetCongestionAvoidanceAlgorithm", "SetPragueEnabled", "IsPragueEnabled", "StoreSessions",
    "SetHistoryIntervalDuration", "GetHistoryIntervalDuration", "SetHistoryIntervalBufferLength",
    "GetHistoryBufferLength", "SetTcpHistoryIntervalDuration", "GetTcpHistoryIntervalDuration",
    "SetTcpHistoryIntervalBufferLength", "GetTcpHistoryBufferLength", "GetClientIdentifiers"))

HTTP_CLIENT = tuple("HTTP.Client." + name for name in (
    "Create", "Destroy", "StartRequest", "StopRequest", "SetRequestStartType", "GetRequestStatus",
    "IsFinished", "HasSession", "RethrowException", "CreatePageRequestSchedule",
    "SetRequestSize", "SetRequestDuration", "SetRateLimit", "SetRequestPage", "SetRequestURI",
    "GetRequestURI", "SetMethod", "SetRemoteAddress", "GetRemoteAddress", "SetRemotePort",
    "GetRemotePort", "SetLocalPort", "GetLocalPort", "GetClientId", "GetServerId", "GetServerClientId",
    "SetMaximumSegmentSize", "GetMaximumSegmentSize", "SetInitialWindowSize", "GetInitialWindowSize",
    "SetWindowScaleEnabled", "IsWindowScaleEnabled", "SetReceiveWindowScale", "GetReceiveWindowScale",
    "SetSlowStartThreshold", "GetSlowStartThreshold", "SetCongestionAvoidanceAlgorithm",
    "GetCongestionAvoidanceAlgorithm", "SetPragueEnabled", "IsPragueEnabled", "SetTypeOfService",
    "SetFlowLabel", "SetHistoryIntervalDuration", "GetHistoryIntervalDuration",
    "SetHistoryIntervalBufferLength", "GetHistoryBufferLength", "SetTcpHistoryIntervalDuration",
    "GetTcpHistoryIntervalDuration", "SetTcpHistoryIntervalBufferLength", "GetTcpHistoryBufferLength",
    "SetCaptureEnabled", "SetLatencyEnabled", "GetCapture"))

HTTP_SESSION_INFO = tuple("HTTP.SessionInfo." + name for name in (
    "CreateClientInfo", "CreateServerInfoForClient", "Destroy", "GetRequestType", "GetRequestValue",
    "GetMethod", "GetRequestStatus", "GetCumulativeSnapshot", "GetCumulativeSnapshot/Batch",
    "GetCombinedSnapshotHistory", "GetCombinedSnapshotHistory/Batch", "GetIntervalDuration",
    "SetIntervalDuration", "GetBufferLength", "SetIntervalBufferLength"))

TCP_SESSION_INFO = tuple("TCP.SessionInfo." + name for name in (
    "Create", "GetConnectionState", "GetCongestionAvoidanceAlgorithm", "GetMaximumSegmentSize",
    "IsPragueEnabled", "GetCumulativeSnapshot", "GetCumulativeSnapshot/Batch", "GetCombinedSnapshotHistory",
    "GetCombinedSnapshotHistory/Batch", "GetIntervalDuration", "SetIntervalDuration", "GetBufferLength",
    "SetIntervalBufferLength"))

TRAFFIC = TRAFFIC + HTTP_SERVER + HTTP_CLIENT + HTTP_SESSION_INFO + TCP_SESSION_INFO

# The HTTP multi-client and multi-server, with the batched forms of their results.
HTTP_MULTI_CLIENT = tuple("HTTP.MultiClient." + name for name in (
    "Create", "Destroy", "Start", "Stop", "GetStatus", "IsFinished", "SetTotalDuration", "SetTotalSize",
    "SetSessionDuration", "SetSessionSize", "SetSessionRateLimit", "SetInitialTimeToWait",
    "SetMaximumConcurrentRequests", "SetCumulativeConnectionLimit", "SetMaximumConcurrentConnectionAttempts",
    "GetMaximumConcurrentConnectionAttempts", "SetRemoteAddress", "SetRemotePort", "SetLocalPortRange",
    "GetLocalPortRange", "SetMaximumSegmentSize", "GetMaximumSegmentSize", "SetInitialWindowSize",
    "GetInitialWindowSize", "SetWindowScaleEnabled", "IsWindowScaleEnabled", "SetReceiveWindowScale",
    "GetReceiveWindowScale", "SetSlowStartThreshold", "GetSlowStartThreshold", "SetCongestionAvoidanceAlgorithm",
    "GetCongestionAvoidanceAlgorithm", "SetPragueEnabled", "IsPragueEnabled", "SetTypeOfService", "SetFlowLabel",
    "SetHTTPMethod", "GetHTTPMethod", "SetSnapshotInterval", "GetSnapshotInterval", "SetSnapshotBufferLength",
    "GetSnapshotBufferLength", "GetCumulativeSnapshot", "GetCumulativeSnapshot/Batch", "GetHistory",
    "GetHistory/Batch"))

HTTP_MULTI_SERVER = tuple("HTTP.MultiServer." + name for name in (
    "Create", "Destroy", "Start", "Stop", "SetPort", "GetPort", "SetMaximumSegmentSize", "GetMaximumSegmentSize",
    "SetInitialWindowSize", "GetInitialWindowSize", "SetWindowScaleEnabled", "IsWindowScaleEnabled",
    "SetWindowScaleFactor", "GetWindowScaleFactor", "SetSlowStartThreshold", "GetSlowStartThreshold",
    "SetCongestionAvoidanceAlgorithm", "GetCongestionAvoidanceAlgorithm", "SetPragueEnabled", "IsPragueEnabled",
    "SetSnapshotInterval", "GetSnapshotInterval", "SetSnapshotBufferLength", "GetSnapshotBufferLength",
    "GetCumulativeSnapshot", "GetCumulativeSnapshot/Batch", "GetHistory", "GetHistory/Batch"))

TRAFFIC = TRAFFIC + HTTP_MULTI_CLIENT + HTTP_MULTI_SERVER

# Receive triggers of a port, with the batched forms of their result commands.
TRIGGER = (
    "Trigger.CreateBasic",
    "Trigger.Destroy",
    "Trigger.SetFilter",
    "Trigger.ClearCounters",
    "Trigger.GetCounters",
    "Trigger.GetCounters/Batch",
    "Trigger.GetHistoryCounters",
    "Trigger.GetHistoryCounters/Batch",
    "Trigger.GetIntervalDuration",
    "Trigger.SetIntervalDuration",
    "Trigger.GetIntervalBufferLength",
    "Trigger.SetIntervalBufferLength",
)

# Out-of-sequence analysers of a port: filter, the sequence tag they read, and their results.
OUT_OF_SEQUENCE = (
    "OutOfSequence.Create",
    "OutOfSequence.Destroy",
    "OutOfSequence.SetFilter",
    "OutOfSequence.SetTagFormat",
    "OutOfSequence.SetTagMetrics",
    "OutOfSequence.SetTagPosition",
    "OutOfSequence.SetDefaultTagFormat",
    "OutOfSequence.SetDefaultTagMetrics",
    "OutOfSequence.SetDefaultTagPosition",
    "OutOfSequence.GetTagFormat",
    "OutOfSequence.GetTagMetrics",
    "OutOfSequence.GetTagPosition",
    "OutOfSequence.ClearCounters",
    "OutOfSequence.GetCounters",
    "OutOfSequence.GetCounters/Batch",
    "OutOfSequence.GetHistoryCounters",
    "OutOfSequence.GetHistoryCounters/Batch",
    "OutOfSequence.GetIntervalDuration",
    "OutOfSequence.SetIntervalDuration",
    "OutOfSequence.GetIntervalBufferLength",
    "OutOfSequence.SetIntervalBufferLength",
)

# Frame size distribution triggers of a port.
SIZE_DISTRIBUTION = (
    "SizeDistribution.Create",
    "SizeDistribution.Destroy",
    "SizeDistribution.SetFilter",
    "SizeDistribution.ClearCounters",
    "SizeDistribution.GetCounters",
    "SizeDistribution.GetCounters/Batch",
)

# The time tag commands of a tagged receive analyser of the area `area`.
def _tag_commands(area):
    return tuple("%s.%s" % (area, name) for name in (
        "SetTagFormat", "SetTagMetrics", "SetTagPosition", "SetDefaultTagFormat", "SetDefaultTagMetrics",
        "SetDefaultTagPosition", "GetTagFormat", "GetTagMetrics", "GetTagPosition"))


# The sampled results of an analyser of the area `area`, with the batched forms.
def _sampled_results(area):
    return tuple("%s.%s" % (area, name) for name in (
        "GetCounters", "GetCounters/Batch", "GetHistoryCounters", "GetHistoryCounters/Batch",
        "GetIntervalDuration", "SetIntervalDuration", "GetIntervalBufferLength", "SetIntervalBufferLength"))


# Basic latency analysers of a port.
LATENCY_BASIC = ("Latency.Basic.Create", "Latency.Basic.Destroy", "Latency.Basic.SetFilter",
                 "Latency.Basic.ClearCounters") + _tag_commands("Latency.Basic") + _sampled_results("Latency.Basic")

# Latency distribution analysers of a port: the range of their buckets beside the basic ones'.
LATENCY_TRACKER = ("Latency.Tracker.Create", "Latency.Tracker.Destroy", "Latency.Tracker.SetFilter",
                   "Latency.Tracker.Reset", "Latency.Tracker.GetRange", "Latency.Tracker.SetRange",
                   "Latency.Tracker.GetBucketWidth", "Latency.Tracker.GetBucketCount") + \
    _tag_commands("Latency.Tracker") + _sampled_results("Latency.Tracker")

TRAFFIC += TRIGGER + OUT_OF_SEQUENCE + SIZE_DISTRIBUTION + LATENCY_BASIC + LATENCY_TRACKER

# The server-side sockets of TCP tunnels (answered by the data path of fakeserver/sockets.py) and
# the telnet clients.
TCP_SOCKET = tuple("TCP.Socket." + name for name in (
    "Create", "Destroy", "SetRemotePort", "SetRemoteAddress", "Open", "Send", "Shutdown", "Receive"))

TELNET_CLIENT = tuple("Telnet.Client." + name for name in (
    "Create", "Destroy", "SetRemoteAddress", "GetRemoteAddress", "SetRemotePort", "GetRemotePort",
    "SetLocalPort", "GetLocalPort", "Open", "Close", "Send", "Receive", "GetConnectionState",
    "GetByteCounters"))

TRAFFIC = TRAFFIC + TCP_SOCKET + TELNET_CLIENT

COORDINATION = (
    GET_COMMANDS,
    "CVDaemon.GetType",
    "CVDaemon.GetVersion",
    "CVDaemon.GetMachineId",
    "CVDaemon.GetServiceID",
    "CVDaemon.GetSeries",
    "CVDaemon.GetCurrentTimestamp",
    "CVDaemon.GetDevices",
    "CVDaemon.GetDeviceListSize",
    "CVDaemon.GetRegisteredDeviceIdentifiers",
    "CVDaemon.GetManagementIPAddresses",
    "CVDaemon.GetUsers",
    "CVDaemon.StartMobileDevices",
    # The endpoint agents: the agent object, its settings, run control and capabilities, its
    # device and network data, and its network monitors.
    "MobileDevice.Create",
    "MobileDevice.DeviceIdGet",
    "MobileDevice.Destroy",
    "MobileDevice.AppVersionGet",
    "MobileDevice.GetHeartbeatCount",
    "MobileDevice.GetHeartbeatInterval",
    "MobileDevice.SetHeartbeatInterval",
    "MobileDevice.GetHeartbeatMaxFailCount",
    "MobileDevice.SetHeartbeatMaxFailCount",
    "MobileDevice.GetHeartbeatLastTimestamp",
    "MobileDevice.ScenarioDurationGet",
    "MobileDevice.ScenarioDurationSet",
    "MobileDevice.GetScenarioHeartbeatInterval",
    "MobileDevice.SetScenarioHeartbeatInterval",
    "MobileDevice.Lock",
    "MobileDevice.TryLock",
    "MobileDevice.LockGet",
    "MobileDevice.LockOwnerGet",
    "MobileDevice.LockIsOwner",
    "MobileDevice.StateGet",
    "MobileDevice.LogGet",
    "MobileDevice.LogClear",
    "MobileDevice.LogLevelGet",
    "MobileDevice.LogLevelSet",
    "MobileDevice.Prepare",
    "MobileDevice.Start",
    "MobileDevice.Stop",
    "MobileDevice.GetResult",
    "MobileDevice.ClearResult",
    "MobileDevice.CapabilitiesGet",
    "MobileDevice.DeviceBatteryLevelGet",
    "MobileDevice.DeviceOsTypeGet",
    "MobileDevice.DeviceOsVersionGet",
    "MobileDevice.DeviceTypeGet",
    "MobileDevice.DeviceGivenNameGet",
    "MobileDevice.NetworkInfoExtendGet",
    "MobileDevice.NetworkInfoGet",
    "MobileDevice.DeviceIPv4Get",
    "MobileDevice.NetworkInfoMonitorCreate",
    "MobileDevice.NetworkInfoMonitorDestroy",
    "MobileDevice.NetworkInfoMonitorHistoryGet",
    "MobileDevice.NetworkInfoMonitorHistoryGet/Batch",
    "MobileDevice.NetworkInfoMonitorIntervalDurationGet",
    "MobileDevice.NetworkInfoMonitorIntervalDurationSet",
)

# The scenario children of endpoint agents: their streams with their frames, and their HTTP
# clients with their session information. They share the command areas of a traffic port's
# streams, frames and HTTP clients; a few commands are the agents' own.
ENDPOINT_STREAM = tuple(name for name in STREAM if not name.startswith(("Stream.Start", "Stream.Stop",
                                                                        "Stream.SetMultipleBurst",
                                                                        "Stream.SetNormalDistribution",
                                                                        "Stream.GetRuntimeStatus"))) + tuple(
    "Stream." + name for name in ("SetLocalPort", "GetLocalPort", "SetRemoteAddress", "GetRemoteAddress",
                                  "SetRemotePort", "GetRemotePort", "SetTypeOfService"))
ENDPOINT_FRAME = tuple(name for name in FRAME if name.startswith((
    "Frame.Create", "Frame.Destroy", "Frame.EnableTag", "Frame.GetTag", "Frame.SetTag", "Frame.SetAutomaticTag",
    "Frame.ClearCounters", "Frame.GetCumulativeSnapshot", "Frame.GetHistoryCounters", "Frame.GetInterval",
    "Frame.SetInterval"))) + ("Frame.SetPayload",)
ENDPOINT_HTTP_CLIENT = tuple("HTTP.Client." + name for name in (
    "Create", "Destroy", "SetRequestSize", "SetRequestDuration", "SetRateLimit", "SetRequestInitialTimeToWait",
    "SetMethod", "SetRemoteAddress", "GetRemoteAddress", "SetRemotePort", "GetRemotePort", "SetLocalPort",
    "GetLocalPort", "SetTypeOfService", "SetHistoryIntervalDuration", "GetHistoryIntervalDuration",
    "EnableTcpRestart", "SetPragueEnabled", "IsPragueEnabled", "SetLatencyEnabled", "GetClientId", "GetServerId",
    "GetServerClientId", "GetRequestStatus"))
ENDPOINT_HTTP_SESSION_INFO = tuple(name for name in HTTP_SESSION_INFO if "ServerInfo" not in name)

COORDINATION += ENDPOINT_STREAM + ENDPOINT_FRAME + ENDPOINT_HTTP_CLIENT + ENDPOINT_HTTP_SESSION_INFO

# The receive analysers of endpoint agents: a port's basic triggers and latency analysers without
# their filter text, with a filter of source address, UDP ports and listening duration instead.
def _endpoint_filter(area):
    return tuple("%s.%s%s" % (area, verb, noun) for noun in (
        "FilterSourceAddress", "FilterSourceUdpPort", "FilterDestinationUdpPort", "Duration")
        for verb in ("Set", "Get"))


ENDPOINT_ANALYSERS = tuple(name for name in TRIGGER + LATENCY_BASIC + LATENCY_TRACKER
                           if not name.endswith(".SetFilter")) + \
    _endpoint_filter("Trigger") + _endpoint_filter("Latency.Basic") + _endpoint_filter("Latency.Tracker")

COORDINATION += ENDPOINT_ANALYSERS


# Default answers of commands whose generic answer (see tests/README.md) a client cannot read:
# name -> function(values, args) giving the reply value, where `values` is the store of the
# generic setters ((id key, noun) -> Node) and `args` the request's argument nodes. A getter
# answers what a setter stored, when there is something, before its default.


def _key(node):
    return (node.kind, node.values)


def _stored_or(default):
    def answer(values, args, noun):
        return values.get((_key(args[0]), noun), T.parse(default)) if args else T.parse(default)
    return answer


def _tag_key(args):
    """Tag commands name the frame and the tag's kind: [id, kind, ...]."""
    return (_key(args[0]), "TagPosition", args[1][0])


def _get_tag_position(values, args, noun):
    return values.get(_tag_key(args), T.I32(0))


def _set_tag_position(values, args, noun):
    values[_tag_key(args)] = args[2]
    return T.List()


def _tag_format(values, args, noun):
    return T.List(args[1], T.I32(0))


# An empty reading: the server's time only, no counter.
_NO_COUNTERS = "[0L, [i32(), i64()]]"
_NO_SAMPLES = "[0L, [], []]"

# The settings that a new field modifier holds, stored under its id by its Add command so that
# the read-backs have answers (noun -> literal); later Set commands overwrite them.
FIELD_MODIFIER_SETTINGS = {
    "FieldModifierOffset": "0",
    "FieldModifierLength": "1",
    "FieldModifierInitialValue": "0L",
    "FieldModifierMinimumValue": "0L",
    "FieldModifierMaximumValue": "255L",
    "FieldModifierValueStep": "1L",
}

# Commands that make a server object without "Create" in their name: they answer a fresh id, and
# the settings listed here are stored under it.
ADDING_COMMANDS = {
    "FrameModifier.AddIncrementalFieldModifier": FIELD_MODIFIER_SETTINGS,
    "FrameModifier.AddRandomFieldModifier": FIELD_MODIFIER_SETTINGS,
    "Capture.Add": {},
}

def _stored_as(noun, default):
    """A switch read with "IsNoun", which its setter "SetNoun" stored."""
    def answer(values, args, _noun):
        return _stored_or(default)(values, args, noun)
    return answer


def _port_range(values, args, noun):
    """The range its setter stored as a list of two numbers, read back as one number vector."""
    stored = values.get((_key(args[0]), noun)) if args else None
    if stored is not None and stored.kind == T.LIST:
        return T.I32(*(child[0] for child in stored))
    return stored if stored is not None else T.parse("i32(1024, 65535)")


# The settings a new multi-client or multi-server reports until they are set (noun -> literal).
_MULTI_TCP_SETTINGS = {
    "GetMaximumSegmentSize": "1460", "GetInitialWindowSize": "65535", "GetSlowStartThreshold": "65535",
    "GetCongestionAvoidanceAlgorithm": '"newreno"', "GetSnapshotInterval": "1000000000L",
    "GetSnapshotBufferLength": "60L", "GetCumulativeSnapshot": "[i32(), i64()]", "GetHistory": _NO_SAMPLES,
}


def _multi_answers():
    answers = {}
    for area in ("HTTP.MultiClient.", "HTTP.MultiServer."):
        for command, literal in _MULTI_TCP_SETTINGS.items():
            answers[area + command] = _stored_or(literal)
        answers[area + "IsWindowScaleEnabled"] = _stored_as("WindowScaleEnabled", "0")
        answers[area + "IsPragueEnabled"] = _stored_as("PragueEnabled", "0")
    answers.update({
        "HTTP.MultiClient.GetStatus": _stored_or("100"),
        # A run of the test server is over as soon as it starts.
        "HTTP.MultiClient.IsFinished": _stored_as("Finished", "1"),
        "HTTP.MultiClient.GetMaximumConcurrentConnectionAttempts": _stored_or("1"),
        "HTTP.MultiClient.GetReceiveWindowScale": _stored_or("0"),
        "HTTP.MultiClient.GetHTTPMethod": _stored_or('"GET"'),
        "HTTP.MultiClient.GetLocalPortRange": _port_range,
        "HTTP.MultiServer.GetPort": _stored_or("80"),
        "HTTP.MultiServer.GetWindowScaleFactor": _stored_or("0"),
    })
    return answers


DEFAULT_ANSWERS = {
    "Frame.GetL3AutoChecksumEnabled": _stored_or("0"),
    "Frame.GetL3AutoLengthEnabled": _stored_or("0"),
    "Frame.GetL4AutoChecksumEnabled": _stored_or("0"),
    "Frame.GetL4AutoLengthEnabled": _stored_or("0"),
    "Frame.GetTagFormat": _tag_format,
    "Frame.GetTagMetrics": _stored_or("[8, 1]"),
    "Frame.GetTagPosition": _get_tag_position,
    "Frame.SetTagPosition": _set_tag_position,
    "Frame.GetCumulativeSnapshot": _stored_or(_NO_COUNTERS),
    "Frame.GetHistoryCounters": _stored_or(_NO_SAMPLES),
    "Frame.GetIntervalDuration": _stored_or("1000000000L"),
    "Frame.GetIntervalBufferLength": _stored_or("60L"),
    "Stream.GetCounters": _stored_or(_NO_COUNTERS),
    "Stream.GetHistoryCounters": _stored_or(_NO_SAMPLES),
    "Stream.GetIntervalDuration": _stored_or("1000000000L"),
    "Stream.GetIntervalBufferLength": _stored_or("60L"),
    "Stream.GetRuntimeStatus": _stored_or("[0L, [i32(), i32()]]"),
    "Frame.GetFrameSizeModifierResult": _stored_or("[0L, [i32(), i64()], [i32(), i64()]]"),
    "Port.GetMaximumMDL": _stored_or("1514"),
    "RTP.GetInboundResults": _stored_or("[]"),
    "RTP.GetOutboundResult": _stored_or("[i32(), i64()]"),
    "RTCP.GetInboundResults": _stored_or("[]"),
    "RTCP.GetOutboundResult": _stored_or("[0L]"),
    "RTCP.GetInboundCaptureId": _stored_or("0L"),
    "PacketDump.GetFilter": _stored_or('""'),
    "PacketDump.GetSnapshotLength": _stored_or("65535"),
    "InterfaceMonitor.GetIntervalDuration": _stored_or("1000000000L"),
    "InterfaceMonitor.GetIntervalBufferLength": _stored_or("60L"),
    "HTTP.Client.GetCapture": _stored_or('""'),
    **_multi_answers(),
    # An endpoint agent's stream that was given no ports or address yet.
    "Stream.GetLocalPort": _stored_or("0"),
    "Stream.GetRemotePort": _stored_or("0"),
    "Stream.GetRemoteAddress": _stored_or('""'),
    # An endpoint agent's analyser that was given no filter or duration yet.
    **{area + ".Get" + noun: _stored_or(literal) for area in ("Trigger", "Latency.Basic", "Latency.Tracker")
       for noun, literal in (("FilterSourceAddress", '""'), ("FilterSourceUdpPort", "0"),
                             ("FilterDestinationUdpPort", "0"), ("Duration", "0L"))},


    "Trigger.GetCounters": _stored_or(_NO_COUNTERS),
    "Trigger.GetHistoryCounters": _stored_or(_NO_SAMPLES),
    "Trigger.GetIntervalDuration": _stored_or("1000000000L"),
    "Trigger.GetIntervalBufferLength": _stored_or("60L"),
    "OutOfSequence.GetTagFormat": _stored_or("[1, 0]"),
    "OutOfSequence.GetTagMetrics": _stored_or("[8, 1]"),
    "OutOfSequence.GetTagPosition": _stored_or("0"),
    "OutOfSequence.GetCounters": _stored_or(_NO_COUNTERS),
    "OutOfSequence.GetHistoryCounters": _stored_or(_NO_SAMPLES),
    "OutOfSequence.GetIntervalDuration": _stored_or("1000000000L"),
    "OutOfSequence.GetIntervalBufferLength": _stored_or("60L"),
    "SizeDistribution.GetCounters": _stored_or("[0L, [i32(), i64()], [i32(), i64()]]"),

    "Telnet.Client.GetByteCounters": _stored_or("[0L, 0L]"),
    "Telnet.Client.GetConnectionState": _stored_or("1"),
    "Telnet.Client.Receive": _stored_or('""'),
    "Latency.Basic.GetTagFormat": _stored_or("[0, 0]"),
    "Latency.Basic.GetTagMetrics": _stored_or("[8, 1]"),
    "Latency.Basic.GetTagPosition": _stored_or("0"),
    "Latency.Basic.GetCounters": _stored_or(_NO_COUNTERS),
    "Latency.Basic.GetHistoryCounters": _stored_or(_NO_SAMPLES),
    "Latency.Basic.GetIntervalDuration": _stored_or("1000000000L"),
    "Latency.Basic.GetIntervalBufferLength": _stored_or("60L"),
    "Latency.Tracker.GetTagFormat": _stored_or("[0, 0]"),
    "Latency.Tracker.GetTagMetrics": _stored_or("[8, 1]"),
    "Latency.Tracker.GetTagPosition": _stored_or("0"),
    # A range as SetRange stores it ([minimum, maximum]); the bucket figures do not follow it.
    "Latency.Tracker.GetRange": _stored_or("[0L, 1000000L]"),
    "Latency.Tracker.GetBucketWidth": _stored_or("10000L"),
    "Latency.Tracker.GetBucketCount": _stored_or("100"),
    "Latency.Tracker.GetCounters": _stored_or("[0L, [i32(), i64()], i64()]"),
    "Latency.Tracker.GetHistoryCounters": _stored_or("[0L, [], [], [], []]"),
    "Latency.Tracker.GetIntervalDuration": _stored_or("1000000000L"),
    "Latency.Tracker.GetIntervalBufferLength": _stored_or("60L"),
    # The other results: a whole reading without counters, a sample buffer without samples.
    "Port.GetCounters": _stored_or("[0L, [[i32(), i64()], [i32(), i64()]]]"),
    "Port.GetHistoryCounters": _stored_or(_NO_SAMPLES),
    "Port.GetIntervalDuration": _stored_or("1000000000L"),
    "Port.GetIntervalCount": _stored_or("60L"),
    "InterfaceMonitor.GetCounters": _stored_or(_NO_COUNTERS),
    "InterfaceMonitor.GetHistoryCounters": _stored_or(_NO_SAMPLES),
    "ICMPv4.SessionInfo.GetCumulativeSnapshot": _stored_or("[0L, [0L, 0L, 0L, 0L]]"),
    "ICMPv6.SessionInfo.GetCumulativeSnapshot": _stored_or("[0L, [0L, 0L, 0L, 0L]]"),
    "ICMPv4.GetStats": _stored_or("[0L, 0L, 0L, 0L]"),
    "ICMPv6.GetStats": _stored_or("[0L, 0L, 0L, 0L]"),
    **{area + ".GetCumulativeSnapshot": _stored_or(_NO_COUNTERS)
       for area in ("IGMP.ProtocolInfo", "IGMP.SessionInfo", "MLD.ProtocolInfo", "MLD.SessionInfo",
                    "TCP.SessionInfo", "HTTP.SessionInfo")},
    "TCP.SessionInfo.GetCombinedSnapshotHistory": _stored_or(_NO_SAMPLES),
    "HTTP.SessionInfo.GetCombinedSnapshotHistory": _stored_or(_NO_SAMPLES),
    "MobileDevice.NetworkInfoMonitorHistoryGet": _stored_or("[0L, []]"),
}


# The access protocols: the DHCP clients of a port's IP layers with their session information,
# the PPPoE clients and PPP with its protocols. Traffic servers list them unless a test removes
# them.
DHCPV4 = (
    "DHCPv4.Create",
    "DHCPv4.Perform",
    "DHCPv4.Release",
) + tuple("DHCPv4.%s%s" % (verb, setting) for setting in (
    "InitialDiscoverTimeout", "MaximumDiscoverRetries", "InitialRequestTimeout", "MaximumRequestRetries",
    "ReleaseEnabled", "BroadcastFlag", "RetransmissionPolicy") for verb in ("Get", "Set")) + (
    "DHCPv4.SessionInfo.CreateSessionInfo",
    "DHCPv4.SessionInfo.GetCurrentStats",
    "DHCPv4.SessionInfo.GetSiAddr",
    "DHCPv4.SessionInfo.GetGiAddr",
    "DHCPv4.SessionInfo.GetDHCPServerAddr",
    "DHCPv4.SessionInfo.GetDHCPOptions",
    "DHCPv4.SessionInfo.GetLeaseTime",
    "DHCPv4.SessionInfo.GetTransactionID",
)

DHCPV6_TIMERS = tuple(kind + setting for kind in ("Solicit", "Request", "Confirm", "Renew", "Inform")
                      for setting in ("InitialTimeout", "MaxTimeout", "MaxRetries", "MaxDuration"))

DHCPV6 = (
    "DHCPv6.Create",
    "DHCPv6.Perform",
    "DHCPv6.Release",
) + tuple("DHCPv6.%s%s" % (verb, setting) for setting in ("ReleaseEnabled", "RetransmissionPolicy") + DHCPV6_TIMERS
          for verb in ("Get", "Set")) + (
    "DHCPv6.SessionInfo.CreateSessionInfo",
    "DHCPv6.SessionInfo.GetCurrentStats",
)

PPPOE = (
    "PPPoE.Client.Create",
    "PPPoE.Client.SetServiceName",
    "PPPoE.Client.Start",
    "PPPoE.Client.Terminate",
    "PPPoE.Client.GetStatus",
)

PPP = (
    "PPP.CreateOnTopOfPPPoE",
    "PPP.PAP.SetConfig",
    "PPP.CHAP.SetSecret",
    "PPP.IPv4CP.Open",
    "PPP.IPv4CP.Close",
    "PPP.IPv4CP.SetLocalIPAddress",
    "PPP.IPv4CP.SetLocalIPAddressPeerProvided",
    "PPP.IPv4CP.GetLocalIPAddress",
    "PPP.IPv4CP.GetRemoteIPAddress",
    "PPP.IPv6CP.Open",
    "PPP.IPv6CP.Close",
    "PPP.IPv6CP.GetLocalInterfaceId",
    "PPP.IPv6CP.GetRemoteInterfaceId",
)

TRAFFIC += DHCPV4 + DHCPV6 + PPPOE + PPP


def default_commands(kind):
    if kind == "traffic":
        return list(TRAFFIC)
    if kind == "coordination":
        return list(COORDINATION)
    return [GET_COMMANDS]


def with_batch(*names):
    """The names followed by their batched forms."""
    return [n for name in names for n in (name, name + "/Batch")]
