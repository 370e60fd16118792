// HTTP servers on traffic ports. A script gets one from its port (ProtocolHttpServerAdd,
// ProtocolHttpServerGet) and removes it there; the session information, result snapshots and
// histories it hands out stay owned by the server.

%{
#include "http/HTTPResultHistory.h"
#include "http/HTTPResultSnapshot.h"
#include "http/HTTPServer.h"
#include "http/HTTPSessionInfo.h"
%}

// The port numbers and TCP options are 32-bit integers, and the binding's messages name them so.
typedef int int32_t;

namespace API {

class HTTPResultHistory;
class HTTPResultSnapshot;
class HTTPSessionInfo;

// Declared scoped for the binding, so that its constants carry the enumeration's name.
enum class HTTPServerStatus : int { Running = 0, Stopped = 1, Error = 2, Unknown = 3 };

class HTTPServer : public AbstractObject {
public:
    void Start();
    void Stop();
    HTTPServerStatus StatusGet() const;
    void PortSet(int32_t port);
    int32_t PortGet() const;
    HTTPSessionInfo* HttpSessionInfoGet(const std::string& clientId);
    bool HasSession(const std::string& clientId) const;
    HTTPResultSnapshot* ResultGet(const std::string& clientId);
    HTTPResultHistory* ResultHistoryGet(const std::string& clientId);
    void HttpSessionInfoDestroy(const std::string& clientId);
    void MaximumSegmentSizeSet(int32_t size);
    int32_t MaximumSegmentSizeGet() const;
    void ReceiveWindowInitialSizeSet(int32_t size);
    int32_t ReceiveWindowInitialSizeGet() const;
    bool ReceiveWindowScalingIsEnabled() const;
    void ReceiveWindowScalingEnable(bool enable);
    bool SessionStorageIsEnabled();
    void SessionStorageEnable(bool enable);
    int32_t ReceiveWindowScalingValueGet() const;
    void ReceiveWindowScalingValueSet(int32_t value);
    void SlowStartThresholdSet(int32_t threshold);
    int32_t SlowStartThresholdGet() const;
    void TcpCongestionAvoidanceAlgorithmSet(TCPCongestionAvoidanceAlgorithm algorithm);
    TCPCongestionAvoidanceAlgorithm TcpCongestionAvoidanceAlgorithmGet() const;
    void TcpPragueEnable(bool enable);
    bool TcpPragueIsEnabled();
    std::vector<std::string> ClientIdentifiersGet() const;
    int64_t HistorySamplingIntervalDurationGet() const;
    int64_t HistorySamplingBufferLengthGet() const;
    void HistorySamplingIntervalDurationSet(int64_t duration);
    void HistorySamplingBufferLengthSet(int64_t length);
    int64_t TcpHistorySamplingIntervalDurationGet() const;
    int64_t TcpHistorySamplingBufferLengthGet() const;
    void TcpHistorySamplingIntervalDurationSet(int64_t duration);
    void TcpHistorySamplingBufferLengthSet(int64_t length);
};

}  // namespace API
