// The docstrings of the httpmulti classes (help() and __doc__ in scripts), by class file.
// Included by zephrodyne.i before any class. A text that several places share is written
// once, as a ZEPH_DOC_ constant: here when only this folder uses it, else in zephrodyne_docs.i.

%define ZEPH_DOC_SetsServerSamplingIntervalAggregate "Sets the server's sampling interval of the aggregate counters.\n\n:param duration: nanoseconds\n:type duration: int"
%enddef
%define ZEPH_DOC_SetsNumberSamplesServerKeeps "Sets the number of samples the server keeps.\n\n:param length: samples\n:type length: int"
%enddef
%define ZEPH_DOC_CumulativeAggregateCountersMade "The cumulative aggregate counters, made (and refreshed) on first request.\n\n:rtype: HTTPMultiResultSnapshot"
%enddef
%define ZEPH_DOC_SampledAggregateCountersMade "The sampled aggregate counters, made (and refreshed) on first request.\n\n:rtype: HTTPMultiResultHistory"
%enddef

namespace API {

// HTTPMultiClient.i
%feature("docstring") HTTPMultiClient "Many concurrent HTTP sessions from a traffic port against one HTTP server, with aggregate results."
%feature("docstring") HTTPMultiClient::Start "Starts the sessions."
%feature("docstring") HTTPMultiClient::Stop "Stops the sessions."
%feature("docstring") HTTPMultiClient::StatusGet "The run state, asked from the server: one of the ``HTTPMultiClientStatus_`` constants.\n\n:rtype: int"
%feature("docstring") HTTPMultiClient::FinishedGet "Whether the run is finished, asked from the server.\n\n:rtype: bool"
%feature("docstring") HTTPMultiClient::DurationSet "Sets the overall run time; 0 is unlimited.\n\n:param duration: nanoseconds\n:type duration: int"
%feature("docstring") HTTPMultiClient::SizeSet "Sets the overall payload budget; 0 is unlimited.\n\n:param size: bytes\n:type size: int"
%feature("docstring") HTTPMultiClient::SessionDurationSet "Sets the run time of each session; 0 is unlimited.\n\n:param duration: nanoseconds\n:type duration: int"
%feature("docstring") HTTPMultiClient::SessionSizeSet "Sets the payload of each session; 0 is unlimited.\n\n:param size: bytes\n:type size: int"
%feature("docstring") HTTPMultiClient::SessionRateLimitSet "Sets the rate limit of each session; 0 is none.\n\n:param rate: bytes per second\n:type rate: int"
%feature("docstring") HTTPMultiClient::MaximumConcurrentRequestsSet "Sets the number of sessions kept in flight at once.\n\n:param count: sessions\n:type count: int"
%feature("docstring") HTTPMultiClient::CumulativeConnectionLimitSet "Sets the total number of connections of the run; 0 is no limit.\n\n:param limit: connections\n:type limit: int"
%feature("docstring") HTTPMultiClient::RemoteAddressSet "Sets the server's address (passed on as given).\n\n:param address: the address\n:type address: str"
%feature("docstring") HTTPMultiClient::RemotePortSet "Sets the server's TCP port (passed on as given).\n\n:param port: the port\n:type port: int"
%feature("docstring") HTTPMultiClient::LocalPortRangeSet "Sets the source port range.\n\n:param first: the first port\n:type first: int\n:param last: the last port\n:type last: int"
%feature("docstring") HTTPMultiClient::LocalPortRangeGet "The source port range, a new list; asked from the server while unknown.\n\n:rtype: IntegerList"
%feature("docstring") HTTPMultiClient::HttpMethodSet "Sets the method of every session.\n\n:param method: one of the ``HTTPRequestMethod_`` constants, or its name\n:type method: int or str"
%feature("docstring") HTTPMultiClient::HttpMethodGet "The method of every session; asked once.\n\n:rtype: int"
%feature("docstring") HTTPMultiClient::TcpCongestionAvoidanceAlgorithmSet ZEPH_DOC_SetsCongestionAvoidanceAlgorithm
%feature("docstring") HTTPMultiClient::TcpPragueIsEnabled ZEPH_DOC_WhetherTCPPragueAsked
%feature("docstring") HTTPMultiClient::SamplingIntervalDurationSet ZEPH_DOC_SetsServerSamplingIntervalAggregate
%feature("docstring") HTTPMultiClient::SamplingBufferLengthSet ZEPH_DOC_SetsNumberSamplesServerKeeps
%feature("docstring") HTTPMultiClient::ResultGet ZEPH_DOC_CumulativeAggregateCountersMade
%feature("docstring") HTTPMultiClient::ResultHistoryGet ZEPH_DOC_SampledAggregateCountersMade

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
%feature("docstring") HTTPMultiResultHistory::CumulativeLengthGet ZEPH_DOC_NumberCumulativeSamples
%feature("docstring") HTTPMultiResultHistory::IntervalLengthGet ZEPH_DOC_NumberIntervalSamples
%feature("docstring") HTTPMultiResultHistory::RefreshTimestampGet ZEPH_DOC_ServerTimeLastRefresh

// HTTPMultiResultSnapshot.i
%feature("docstring") HTTPMultiResultSnapshot "The cumulative aggregate counters of an HTTP multi-client or multi-server as of its last refresh."
%feature("docstring") HTTPMultiResultSnapshot::RefreshTimestampGet "The client's time of the last refresh, in nanoseconds since the epoch (microsecond resolution).\n\n:rtype: int"

// HTTPMultiServer.i
%feature("docstring") HTTPMultiServer "The serving side of many HTTP sessions on a traffic port, with aggregate results."
%feature("docstring") HTTPMultiServer::Start ZEPH_DOC_StartsServing
%feature("docstring") HTTPMultiServer::Stop ZEPH_DOC_StopsServing
%feature("docstring") HTTPMultiServer::StatusGet "Which of Start and Stop last succeeded: one of the ``HTTPMultiServerStatus_`` constants; never asked from the server.\n\n:rtype: int"
%feature("docstring") HTTPMultiServer::PortSet ZEPH_DOC_SetsTCPPortServer
%feature("docstring") HTTPMultiServer::PortGet "The TCP port the server listens on; asked once.\n\n:rtype: int"
%feature("docstring") HTTPMultiServer::TcpPragueIsEnabled ZEPH_DOC_WhetherTCPPragueAsked
%feature("docstring") HTTPMultiServer::SamplingIntervalDurationSet ZEPH_DOC_SetsServerSamplingIntervalAggregate
%feature("docstring") HTTPMultiServer::SamplingBufferLengthSet ZEPH_DOC_SetsNumberSamplesServerKeeps
%feature("docstring") HTTPMultiServer::ResultGet ZEPH_DOC_CumulativeAggregateCountersMade
%feature("docstring") HTTPMultiServer::ResultHistoryGet ZEPH_DOC_SampledAggregateCountersMade

}  // namespace API
