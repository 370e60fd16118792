// The docstrings of the httpmulti classes (help() and __doc__ in scripts), by class file.
// Included by zephrodyne.i before any class. A text that several places share is written
// once, as a ZEPH_DOC_ constant: here when only this folder uses it, else in zephrodyne_docs.i.


namespace API {

// HTTPMultiClient.i
%feature("docstring") HTTPMultiClient "Many concurrent HTTP sessions from a traffic port against one HTTP server, with aggregate results."
%feature("docstring") HTTPMultiClient::StatusGet "The run state, asked from the server: one of the ``HTTPMultiClientStatus_`` constants.\n\n:rtype: int"
%feature("docstring") HTTPMultiClient::FinishedGet "Whether the run is finished, asked from the server.\n\n:rtype: bool"
%feature("docstring") HTTPMultiClient::DurationSet "Sets the overall run time; 0 is unlimited.\n\n:param duration: nanoseconds\n:type duration: int"
%feature("docstring") HTTPMultiClient::DurationGet "The overall run time in nanoseconds as last set (0, unlimited, for a new multi-client); never asked from the server.\n\n:rtype: int"
%feature("docstring") HTTPMultiClient::SizeSet "Sets the overall payload budget; 0 is unlimited.\n\n:param size: bytes\n:type size: int"
%feature("docstring") HTTPMultiClient::SizeGet "The overall payload budget in bytes as last set (0, unlimited, for a new multi-client); never asked from the server.\n\n:rtype: int"
%feature("docstring") HTTPMultiClient::SessionDurationSet "Sets the run time of each session; 0 is unlimited.\n\n:param duration: nanoseconds\n:type duration: int"
%feature("docstring") HTTPMultiClient::SessionDurationGet "The run time of each session in nanoseconds as last set (0, unlimited, for a new multi-client); never asked from the server.\n\n:rtype: int"
%feature("docstring") HTTPMultiClient::SessionSizeSet "Sets the payload of each session; 0 is unlimited.\n\n:param size: bytes\n:type size: int"
%feature("docstring") HTTPMultiClient::SessionSizeGet "The payload of each session in bytes as last set (0, unlimited, for a new multi-client); never asked from the server.\n\n:rtype: int"
%feature("docstring") HTTPMultiClient::SessionRateLimitSet "Sets the rate limit of each session; 0 is none.\n\n:param rate: bytes per second\n:type rate: int"
%feature("docstring") HTTPMultiClient::SessionRateLimitGet "The rate limit of each session in bytes per second as last set (0, none, for a new multi-client); never asked from the server.\n\n:rtype: int"
%feature("docstring") HTTPMultiClient::MaximumConcurrentRequestsSet "Sets the number of sessions kept in flight at once.\n\n:param count: sessions\n:type count: int"
%feature("docstring") HTTPMultiClient::MaximumConcurrentRequestsGet "The number of sessions kept in flight at once, as last set (1 for a new multi-client); never asked from the server.\n\n:rtype: int"
%feature("docstring") HTTPMultiClient::CumulativeConnectionLimitSet "Sets the total number of connections of the run; 0 is no limit.\n\n:param limit: connections\n:type limit: int"
%feature("docstring") HTTPMultiClient::CumulativeConnectionLimitGet "The total number of connections of the run as last set (0, no limit, for a new multi-client); never asked from the server.\n\n:rtype: int"
%feature("docstring") HTTPMultiClient::RemoteAddressSet "Sets the server's address (passed on as given).\n\n:param address: the address\n:type address: str"
%feature("docstring") HTTPMultiClient::RemoteAddressGet "The server's address as last set (empty for a new multi-client); never asked from the server.\n\n:rtype: str"
%feature("docstring") HTTPMultiClient::RemotePortSet "Sets the server's TCP port (passed on as given).\n\n:param port: the port\n:type port: int"
%feature("docstring") HTTPMultiClient::RemotePortGet "The server's TCP port as last set (0 for a new multi-client); never asked from the server.\n\n:rtype: int"
%feature("docstring") HTTPMultiClient::MaximumConcurrentConnectionAttemptsSet "Sets how many connection attempts may be open at once.\n\n:param count: connection attempts\n:type count: int"
%feature("docstring") HTTPMultiClient::MaximumConcurrentConnectionAttemptsGet "How many connection attempts may be open at once; asked from the server only while unknown (a value set here is known).\n\n:rtype: int"
%feature("docstring") HTTPMultiClient::InitialTimeToWaitSet "Sets the wait before the sessions start.\n\n:param duration: nanoseconds\n:type duration: int"
%feature("docstring") HTTPMultiClient::InitialTimeToWaitGet "The wait before the sessions start, in nanoseconds, as last set (0 for a new multi-client); never asked from the server.\n\n:rtype: int"
%feature("docstring") HTTPMultiClient::TypeOfServiceSet "Sets the IPv4 type of service or IPv6 traffic class of the sessions' packets.\n\n:param value: the field\n:type value: int"
%feature("docstring") HTTPMultiClient::TypeOfServiceGet "The IPv4 type of service or IPv6 traffic class of the sessions' packets as last set (0 for a new multi-client); never asked from the server.\n\n:rtype: int"
%feature("docstring") HTTPMultiClient::FlowLabelSet "Sets the IPv6 flow label of the sessions' packets.\n\n:param label: the label\n:type label: int"
%feature("docstring") HTTPMultiClient::FlowLabelGet "The IPv6 flow label of the sessions' packets as last set (0 for a new multi-client); never asked from the server.\n\n:rtype: int"
%feature("docstring") HTTPMultiClient::LocalPortRangeSet "Sets the source port range.\n\n:param first: the first port\n:type first: int\n:param last: the last port\n:type last: int"
%feature("docstring") HTTPMultiClient::LocalPortRangeGet "The source port range, a new list; asked from the server while unknown.\n\n:rtype: IntegerList"
%feature("docstring") HTTPMultiClient::HttpMethodSet "Sets the method of every session.\n\n:param method: one of the ``HTTPRequestMethod_`` constants, or its name\n:type method: int or str"
%feature("docstring") HTTPMultiClient::HttpMethodGet "The method of every session; asked once.\n\n:rtype: int"

// HTTPMultiEnums.i
%feature("docstring") ConvertHTTPMultiClientStatusToString "The text of a multi-client status; ``RuntimeError`` for a number outside the ``HTTPMultiClientStatus_`` constants.\n\n:param status: an ``HTTPMultiClientStatus_`` constant\n:type status: int\n:rtype: str"

// HTTPMultiResultData.i
%feature("docstring") HTTPMultiResultData "One sample of the aggregate counters of an HTTP multi-client or multi-server."

// HTTPMultiResultHistory.i
%feature("docstring") HTTPMultiResultHistory "The aggregate counters of an HTTP multi-client or multi-server sampled by the server: cumulative and interval samples, oldest first."
%feature("docstring") HTTPMultiResultHistory::Clear ZEPH_DOC_DropsEverySample
%feature("docstring") HTTPMultiResultHistory::CumulativeGet "The cumulative samples, oldest first.\n\n:rtype: HTTPMultiDataList"
%feature("docstring") HTTPMultiResultHistory::IntervalGet "The interval samples, oldest first.\n\n:rtype: HTTPMultiDataList"
%feature("docstring") HTTPMultiResultHistory::CumulativeGetByIndex "The cumulative sample at that index (0 is the oldest); ``ConfigError`` past the end.\n\n:param index: the index\n:type index: int\n:rtype: HTTPMultiResultData"
%feature("docstring") HTTPMultiResultHistory::IntervalGetByIndex "The interval sample at that index (0 is the oldest); ``ConfigError`` past the end.\n\n:param index: the index\n:type index: int\n:rtype: HTTPMultiResultData"
%feature("docstring") HTTPMultiResultHistory::CumulativeGetByTime "The cumulative sample of exactly that time stamp; ``ConfigError`` for none.\n\n:param timestamp: nanoseconds since the epoch\n:type timestamp: int\n:rtype: HTTPMultiResultData"
%feature("docstring") HTTPMultiResultHistory::IntervalGetByTime "The interval sample of exactly that time stamp; ``ConfigError`` for none.\n\n:param timestamp: nanoseconds since the epoch\n:type timestamp: int\n:rtype: HTTPMultiResultData"
%feature("docstring") HTTPMultiResultHistory::CumulativeLatestGet "The newest cumulative sample; ``ConfigError`` when there is none.\n\n:rtype: HTTPMultiResultData"
%feature("docstring") HTTPMultiResultHistory::IntervalLatestGet "The newest interval sample; ``ConfigError`` when there is none.\n\n:rtype: HTTPMultiResultData"
%feature("docstring") HTTPMultiResultHistory::CumulativeLengthGet "The number of cumulative samples.\n\n:rtype: int"
%feature("docstring") HTTPMultiResultHistory::IntervalLengthGet "The number of interval samples.\n\n:rtype: int"
%feature("docstring") HTTPMultiResultHistory::RefreshTimestampGet ZEPH_DOC_ServerTimeLastRefresh

// HTTPMultiResultSnapshot.i
%feature("docstring") HTTPMultiResultSnapshot "The cumulative aggregate counters of an HTTP multi-client or multi-server as of its last refresh."
%feature("docstring") HTTPMultiResultSnapshot::RefreshTimestampGet "The client's time of the last refresh, in nanoseconds since the epoch (microsecond resolution).\n\n:rtype: int"

// HTTPMultiServer.i
%feature("docstring") HTTPMultiServer "The serving side of many HTTP sessions on a traffic port, with aggregate results."
%feature("docstring") HTTPMultiServer::StatusGet "Which of Start and Stop last succeeded: one of the ``HTTPMultiServerStatus_`` constants; never asked from the server.\n\n:rtype: int"
%feature("docstring") HTTPMultiServer::PortSet ZEPH_DOC_SetsTCPPortServer
%feature("docstring") HTTPMultiServer::PortGet "The TCP port the server listens on; asked once.\n\n:rtype: int"

}  // namespace API
