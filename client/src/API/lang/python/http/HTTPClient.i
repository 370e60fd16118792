// HTTP clients on traffic ports: one stateful HTTP request each. A script gets one from its port
// (ProtocolHttpClientAdd, ProtocolHttpClientGet) and removes it there; the session information
// and results it hands out stay owned by the client. Schedule groups take HTTP clients with their
// own MembersAdd and MembersRemove.

%{
#include "capture/CapturedHTTPData.h"
#include "http/HTTPClient.h"
#include "http/HTTPResultHistory.h"
#include "http/HTTPResultSnapshot.h"
#include "http/HTTPSessionInfo.h"
%}

typedef int int32_t;

namespace API {

class CapturedHTTPData;
class HTTPResultHistory;
class HTTPResultSnapshot;
class HTTPSessionInfo;

class HTTPClient : public SchedulableObject {
public:
    // Declared scoped for the binding, so that its constants carry the enumeration's name.
    enum class RequestStartType : int { Direct = 0, Scheduled = 1 };

    HTTPRequestStatus RequestStatusGet() const;
    std::string ErrorMessageGet() const;
    bool FinishedGet() const;
    bool HasSession() const;
    bool HasError() const;
    bool WaitUntilConnected(int64_t timeout);
    bool WaitUntilFinished(int64_t timeout);
    void RequestStartTypeSet(RequestStartType type);
    RequestStartType RequestStartTypeGet() const;
    void RequestStart();
    void RequestStop();
    void RequestSizeSet(int64_t bytes);
    int64_t RequestSizeGet() const;
    void RequestDurationSet(int64_t nanoseconds);
    int64_t RequestDurationGet() const;
    void RequestRateLimitSet(int64_t bytesPerSecond);
    int64_t RequestRateLimitGet() const;
    void RequestPageSet(const std::string& page);
    std::string RequestPageGet() const;
    void RequestUriSet(const std::string& uri);
    std::string RequestUriGet() const;
    void LocalPortSet(int32_t port);
    int32_t LocalPortGet() const;
    void RemoteAddressSet(const std::string& address);
    std::string RemoteAddressGet() const;
    void RemotePortSet(int32_t port);
    int32_t RemotePortGet() const;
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
    bool TcpPragueIsEnabled() const;
    int64_t RequestInitialTimeToWaitGet();
    void RequestInitialTimeToWaitSet(int64_t nanoseconds);
    HTTPSessionInfo* HttpSessionInfoGet();
    void HttpSessionInfoDestroy();
    void HttpMethodSet(HTTPRequestMethod method);
    void HttpMethodSet(const std::string& method);
    HTTPRequestMethod HttpMethodGet() const;
    void CaptureEnable(bool enable = true);
    bool IsCaptureEnabled() const;
    CapturedHTTPData* CaptureGet();
    void CaptureClear();
    void LatencyEnable(bool enable = true);
    bool IsLatencyEnabled() const;
    std::string ClientIdGet() const;
    std::string ServerIdGet() const;
    std::string ServerClientIdGet() const;
    HTTPResultSnapshot* ResultGet();
    HTTPResultHistory* ResultHistoryGet();
    int64_t HistorySamplingIntervalDurationGet() const;
    int64_t HistorySamplingBufferLengthGet() const;
    void HistorySamplingIntervalDurationSet(int64_t duration);
    void HistorySamplingBufferLengthSet(int64_t length);
    int64_t TcpHistorySamplingIntervalDurationGet() const;
    int64_t TcpHistorySamplingBufferLengthGet() const;
    void TcpHistorySamplingIntervalDurationSet(int64_t duration);
    void TcpHistorySamplingBufferLengthSet(int64_t length);
    void TypeOfServiceSet(int32_t value);
    int32_t TypeOfServiceGet() const;
    void FlowLabelSet(int32_t label);
    int32_t FlowLabelGet() const;
};

std::string ConvertRequestStartTypeToString(HTTPClient::RequestStartType type);
HTTPClient::RequestStartType ParseRequestStartType(std::string text);

}  // namespace API
