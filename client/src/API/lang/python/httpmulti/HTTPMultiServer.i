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
