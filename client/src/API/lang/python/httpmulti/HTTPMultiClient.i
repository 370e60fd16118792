// HTTP multi-clients on traffic ports. A script gets one from its port
// (ProtocolHttpMultiClientAdd, ProtocolHttpMultiClientGet) and removes it there; the result
// snapshot and history it hands out stay owned by the multi-client.

%{
#include "httpmulti/HTTPMultiClient.h"
#include "httpmulti/HTTPMultiResultHistory.h"
#include "httpmulti/HTTPMultiResultSnapshot.h"
%}

// The counts, ports and TCP options are 32-bit integers, and the binding's messages name them so.
typedef int int32_t;

namespace API {

class HTTPMultiResultHistory;
class HTTPMultiResultSnapshot;

// The getters that only read the local copy cannot fail: they run without the translator.
%noexception HTTPMultiClient::DurationGet;
%noexception HTTPMultiClient::SizeGet;
%noexception HTTPMultiClient::SessionDurationGet;
%noexception HTTPMultiClient::SessionSizeGet;
%noexception HTTPMultiClient::SessionRateLimitGet;
%noexception HTTPMultiClient::MaximumConcurrentRequestsGet;
%noexception HTTPMultiClient::CumulativeConnectionLimitGet;
%noexception HTTPMultiClient::RemotePortGet;
%noexception HTTPMultiClient::TypeOfServiceGet;
%noexception HTTPMultiClient::FlowLabelGet;
%noexception HTTPMultiClient::InitialTimeToWaitGet;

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
%feature("docstring") HTTPMultiClient::TcpCongestionAvoidanceAlgorithmSet "Sets the congestion-avoidance algorithm.\n\n:param algorithm: one of the ``TCPCongestionAvoidanceAlgorithm_`` constants\n:type algorithm: int"
%feature("docstring") HTTPMultiClient::TcpPragueIsEnabled "Whether TCP Prague is on; asked from the server until set here.\n\n:rtype: bool"
%feature("docstring") HTTPMultiClient::SamplingIntervalDurationSet "Sets the server's sampling interval of the aggregate counters.\n\n:param duration: nanoseconds\n:type duration: int"
%feature("docstring") HTTPMultiClient::SamplingBufferLengthSet "Sets the number of samples the server keeps.\n\n:param length: samples\n:type length: int"
%feature("docstring") HTTPMultiClient::ResultGet "The cumulative aggregate counters, made (and refreshed) on first request.\n\n:rtype: HTTPMultiResultSnapshot"
%feature("docstring") HTTPMultiClient::ResultHistoryGet "The sampled aggregate counters, made (and refreshed) on first request.\n\n:rtype: HTTPMultiResultHistory"

class HTTPMultiClient : public AbstractObject {
public:
    HTTPMultiClientStatus StatusGet() const;
    bool FinishedGet() const;
    void DurationSet(int64_t duration);
    int64_t DurationGet();
    void SizeSet(int64_t size);
    int64_t SizeGet();
    void SessionDurationSet(int64_t duration);
    int64_t SessionDurationGet() const;
    void SessionSizeSet(int64_t size);
    int64_t SessionSizeGet() const;
    void SessionRateLimitSet(int64_t rate);
    int64_t SessionRateLimitGet() const;
    int32_t MaximumConcurrentRequestsGet();
    void MaximumConcurrentRequestsSet(int32_t count);
    int32_t CumulativeConnectionLimitGet();
    void CumulativeConnectionLimitSet(int32_t limit);
    int32_t MaximumConcurrentConnectionAttemptsGet();
    void MaximumConcurrentConnectionAttemptsSet(int32_t count);
    void RemoteAddressSet(const std::string& address);
    std::string RemoteAddressGet() const;
    void RemotePortSet(int32_t port);
    int32_t RemotePortGet() const;
    void LocalPortRangeSet(int32_t first, int32_t last);
    std::vector<int> LocalPortRangeGet() const;
    void MaximumSegmentSizeSet(int32_t size);
    int32_t MaximumSegmentSizeGet() const;
    void ReceiveWindowInitialSizeSet(int32_t size);
    int32_t ReceiveWindowInitialSizeGet() const;
    bool ReceiveWindowScalingIsEnabled() const;
    void ReceiveWindowScalingEnable(bool enable);
    void ReceiveWindowScalingValueSet(int32_t value);
    int32_t ReceiveWindowScalingValueGet() const;
    void SlowStartThresholdSet(int32_t threshold);
    int32_t SlowStartThresholdGet() const;
    void TcpCongestionAvoidanceAlgorithmSet(TCPCongestionAvoidanceAlgorithm algorithm);
    TCPCongestionAvoidanceAlgorithm TcpCongestionAvoidanceAlgorithmGet() const;
    void TcpPragueEnable(bool enable);
    bool TcpPragueIsEnabled();
    void TypeOfServiceSet(int32_t value);
    int32_t TypeOfServiceGet() const;
    void FlowLabelSet(int32_t label);
    int32_t FlowLabelGet() const;
    void HttpMethodSet(HTTPRequestMethod method);
    void HttpMethodSet(const std::string& method);
    HTTPRequestMethod HttpMethodGet() const;
    void InitialTimeToWaitSet(int64_t duration);
    int64_t InitialTimeToWaitGet() const;
    void Start();
    void Stop();
    int64_t SamplingIntervalDurationGet() const;
    void SamplingIntervalDurationSet(int64_t duration);
    int64_t SamplingBufferLengthGet() const;
    void SamplingBufferLengthSet(int64_t length);
    HTTPMultiResultSnapshot* ResultGet();
    HTTPMultiResultHistory* ResultHistoryGet();
};

}  // namespace API
