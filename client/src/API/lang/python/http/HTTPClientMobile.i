// HTTP clients of endpoint agents: one HTTP request each that the agent's device sends during its
// scenario. A script gets one from its agent (Ambrovant_ProtocolHttpClientAdd,
// Ambrovant_ProtocolHttpClientGet) and removes it there; the session information and results it
// hands out stay owned by the client.

%{
#include "http/HTTPClientMobile.h"
#include "http/HTTPResultHistory.h"
#include "http/HTTPResultSnapshot.h"
#include "http/HTTPSessionInfo.h"
%}

namespace API {

class HTTPResultHistory;
class HTTPResultSnapshot;
class HTTPSessionInfo;

class HTTPClientMobile : public AbstractObject {
public:
    HTTPRequestStatus RequestStatusGet() const;
    std::string ErrorMessageGet() const;
    void RequestSizeSet(int64_t bytes);
    int64_t RequestSizeGet() const;
    void RequestDurationSet(int64_t nanoseconds);
    int64_t RequestDurationGet() const;
    void LocalPortSet(int32_t port);
    int32_t LocalPortGet() const;
    void RemoteAddressSet(const std::string& address);
    std::string RemoteAddressGet() const;
    void RemotePortSet(int32_t port);
    int32_t RemotePortGet() const;
    HTTPSessionInfo* HttpSessionInfoGet();
    void HttpSessionInfoDestroy();
    int64_t RequestInitialTimeToWaitGet();
    void RequestInitialTimeToWaitSet(int64_t nanoseconds);
    void HttpMethodSet(HTTPRequestMethod method);
    void HttpMethodSet(const std::string& method);
    HTTPRequestMethod HttpMethodGet() const;
    void LatencyEnable(bool enable = true);
    void RequestRateLimitSet(int64_t bytesPerSecond);
    int64_t RequestRateLimitGet() const;
    bool RestartIsEnabled() const;
    void RestartEnable(bool enable);
    void TcpPragueEnable(bool enable);
    bool TcpPragueIsEnabled() const;
    std::string ClientIdGet() const;
    std::string ServerIdGet() const;
    std::string ServerClientIdGet() const;
    HTTPResultSnapshot* ResultGet();
    HTTPResultHistory* ResultHistoryGet();
    int64_t HistorySamplingIntervalDurationGet() const;
    void HistorySamplingIntervalDurationSet(int64_t duration);
    void TypeOfServiceSet(int32_t value);
    int32_t TypeOfServiceGet() const;
};

}  // namespace API
