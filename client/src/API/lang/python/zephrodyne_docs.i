// Docstring texts that classes of several folders share, each written once and named after
// its first place; the folders' docs.i apply them.

%define ZEPH_DOC_InterfaceMonitorResultHistory_Clear "Drops every sample; sends nothing."
%enddef
%define ZEPH_DOC_InterfaceMonitorResultHistory_CumulativeLengthGet "The number of cumulative samples.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_InterfaceMonitorResultHistory_IntervalLengthGet "The number of interval samples.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_Ambrovant_CapabilityIsSupported "Whether the capability of that name is supported; False for an unknown name.\n\n:param name: the capability's name\n:type name: str\n:rtype: bool"
%enddef
%define ZEPH_DOC_Convallo_TimestampGet "The server's clock in nanoseconds since the epoch.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_Convallo_ResultsRefreshAll "Refreshes every result below the server."
%enddef
%define ZEPH_DOC_ConvalloServiceInfo_ConnectionIPAddressGet "The host's IPv4 address, or the host text when it has none.\n\n:rtype: str"
%enddef
%define ZEPH_DOC_NetworkInfoMonitorResultHistory_RefreshTimestampGet "The server's time of the last refresh, in nanoseconds since the epoch.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_FrameResultData_TimestampGet "Time of the sample, in nanoseconds since the epoch.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_FrameResultHistory_SamplingIntervalDurationSet "Sets the server's sampling interval; drops every sample once the server took it.\n\n:param duration: nanoseconds\n:type duration: int"
%enddef
%define ZEPH_DOC_FrameResultHistory_SamplingBufferLengthSet "Sets the number of samples that the server keeps.\n\n:param length: samples\n:type length: int"
%enddef
%define ZEPH_DOC_FrameResultSnapshot_TimestampGet "Time of the counters, in nanoseconds since the epoch.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_FrameSizeModifierGrowing_MinimumGet "The size the growth starts from, in bytes.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_FrameSizeModifierGrowing_MaximumGet "The largest size, in bytes.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_FrameSizeModifierGrowing_StepGet "The bytes by which the size grows.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_FrameSizeModifierGrowing_IterationGet "How many times each size is sent before it grows.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_FrameSizeModifierRandom_MinimumGet "The smallest size drawn, in bytes.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_FrameSizeModifierRandom_MaximumGet "The largest size drawn, in bytes.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_HTTPClient_TcpCongestionAvoidanceAlgorithmSet "Sets the congestion-avoidance algorithm.\n\n:param algorithm: one of the ``TCPCongestionAvoidanceAlgorithm_`` constants\n:type algorithm: int"
%enddef
%define ZEPH_DOC_HTTPClient_TcpPragueIsEnabled "Whether TCP Prague is on; asked from the server until set here.\n\n:rtype: bool"
%enddef
%define ZEPH_DOC_HTTPServer_Start "Starts serving."
%enddef
%define ZEPH_DOC_HTTPServer_Stop "Stops serving."
%enddef
%define ZEPH_DOC_HTTPServer_PortSet "Sets the TCP port the server listens on; ``ConfigError`` below 1.\n\n:param port: the port\n:type port: int"
%enddef
%define ZEPH_DOC_LatencyBasic_ResultClear "Clears the analyser's counters on the server, then its result objects."
%enddef
%define ZEPH_DOC_LatencyBasic_FilterGet "The filter last accepted by the server (empty for a new analyser).\n\n:rtype: str"
%enddef
%define ZEPH_DOC_LatencyBasic_FilterSet "Sets the filter and restarts counting: the analyser's counters are cleared on the server and here.\n\n:param filter: a filter expression, empty for every frame\n:type filter: str"
%enddef
%define ZEPH_DOC_LatencyDistributionMobile_FilterGet "The filter composed from the source address and the two ports.\n\n:rtype: str"
%enddef
