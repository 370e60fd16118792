// HTTP multi-servers on traffic ports. A script gets one from its port
// (ProtocolHttpMultiServerAdd, ProtocolHttpMultiServerGet) and removes it there; the result
// snapshot and history it hands out stay owned by the multi-server.

%{
#include "httpmulti/HTTPMultiResultHistory.h"
#include "httpmulti/HTTPMultiResultSnapshot.h"
#include "httpmulti/HTTPMultiServer.h"
%}

typedef int int32_t;

namespace API {

class HTTPMultiResultHistory;
class HTTPMultiResultSnapshot;

// The status is this side's own and cannot fail: it runs without the translator.
%noexception HTTPMultiServer::StatusGet;

%feature("docstring") HTTPMultiServer "The serving side of many HTTP sessions on a traffic port, with aggregate results."
%feature("docstring") HTTPMultiServer::Start "Starts serving."
%feature("docstring") HTTPMultiServer::Stop "Stops serving."
%feature("docstring") HTTPMultiServer::StatusGet "Which of Start and Stop last succeeded: one of the ``HTTPMultiServerStatus_`` constants; never asked from the server.\n\n:rtype: int"
%feature("docstring") HTTPMultiServer::PortSet "Sets the TCP port the server listens on; ``ConfigError`` below 1.\n\n:param port: the port\n:type port: int"
%feature("docstring") HTTPMultiServer::PortGet "The TCP port the server listens on; asked once.\n\n:rtype: int"
%feature("docstring") HTTPMultiServer::TcpPragueIsEnabled "Whether TCP Prague is on; asked from the server until set here.\n\n:rtype: bool"
%feature("docstring") HTTPMultiServer::SamplingIntervalDurationSet "Sets the server's sampling interval of the aggregate counters.\n\n:param duration: nanoseconds\n:type duration: int"
%feature("docstring") HTTPMultiServer::SamplingBufferLengthSet "Sets the number of samples the server keeps.\n\n:param length: samples\n:type length: int"
%feature("docstring") HTTPMultiServer::ResultGet "The cumulative aggregate counters, made (and refreshed) on first request.\n\n:rtype: HTTPMultiResultSnapshot"
%feature("docstring") HTTPMultiServer::ResultHistoryGet "The sampled aggregate counters, made (and refreshed) on first request.\n\n:rtype: HTTPMultiResultHistory"

class HTTPMultiServer : public AbstractObject {
public:
    HTTPMultiServerStatus StatusGet() const;
    void PortSet(int32_t port);
    int32_t PortGet() const;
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
