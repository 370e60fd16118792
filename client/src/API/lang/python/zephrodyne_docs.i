// Docstring texts that classes of several folders share, each written once and named by what it
// says (ZEPH_DOC_StartsServing); the folders' docs.i apply them. A constant that one class alone
// uses may keep that class's name (ZEPH_DOC_<Class>_<Member>); one that several classes use
// never names one of them.

%define ZEPH_DOC_DropsEverySample "Drops every sample; sends nothing."
%enddef
%define ZEPH_DOC_NumberCumulativeSamples "The number of cumulative samples.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_NumberIntervalSamples "The number of interval samples.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_WhetherCapabilityNameSupported "Whether the capability of that name is supported; False for an unknown name.\n\n:param name: the capability's name\n:type name: str\n:rtype: bool"
%enddef
%define ZEPH_DOC_ServerClockNanosecondsSince "The server's clock in nanoseconds since the epoch.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_RefreshesEveryResultBelow "Refreshes every result below the server."
%enddef
%define ZEPH_DOC_HostIPv4Address "The host's IPv4 address, or the host text when it has none.\n\n:rtype: str"
%enddef
%define ZEPH_DOC_ServerTimeLastRefresh "The server's time of the last refresh, in nanoseconds since the epoch.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TimeSampleNanosecondsSince "Time of the sample, in nanoseconds since the epoch.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_SetsServerSamplingInterval "Sets the server's sampling interval; drops every sample once the server took it.\n\n:param duration: nanoseconds\n:type duration: int"
%enddef
%define ZEPH_DOC_SetsNumberSamplesServer "Sets the number of samples that the server keeps.\n\n:param length: samples\n:type length: int"
%enddef
%define ZEPH_DOC_TimeCountersNanosecondsSince "Time of the counters, in nanoseconds since the epoch.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_SizeGrowthStartsBytes "The size the growth starts from, in bytes.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_LargestSizeBytes "The largest size, in bytes.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_BytesWhichSizeGrows "The bytes by which the size grows.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_TimesEachSizeIsSent "How many times each size is sent before it grows.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_SmallestSizeDrawnBytes "The smallest size drawn, in bytes.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_LargestSizeDrawnBytes "The largest size drawn, in bytes.\n\n:rtype: int"
%enddef
%define ZEPH_DOC_StartsServing "Starts serving."
%enddef
%define ZEPH_DOC_StopsServing "Stops serving."
%enddef
%define ZEPH_DOC_SetsTCPPortServer "Sets the TCP port the server listens on; ``ConfigError`` below 1.\n\n:param port: the port\n:type port: int"
%enddef
%define ZEPH_DOC_ClearsAnalyserCountersServer "Clears the analyser's counters on the server, then its result objects."
%enddef
%define ZEPH_DOC_FilterLastAcceptedServer "The filter last accepted by the server (empty for a new analyser).\n\n:rtype: str"
%enddef
%define ZEPH_DOC_SetsFilterRestartsCounting "Sets the filter and restarts counting: the analyser's counters are cleared on the server and here.\n\n:param filter: a filter expression, empty for every frame\n:type filter: str"
%enddef
%define ZEPH_DOC_FilterComposedSourceAddress "The filter composed from the source address and the two ports.\n\n:rtype: str"
%enddef
