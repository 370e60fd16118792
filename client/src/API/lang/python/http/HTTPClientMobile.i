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
    %zeph_http_client_request("a port below 1 raises RuntimeError and sends nothing",
                              "asked from the server until it gives one (an empty address or port -1 is none)")
    std::string ErrorMessageGet() const;
    int64_t RequestInitialTimeToWaitGet();
    void RequestInitialTimeToWaitSet(int64_t nanoseconds);
    void LatencyEnable(bool enable = true);
    bool RestartIsEnabled() const;
    void RestartEnable(bool enable);
    void TcpPragueEnable(bool enable);
    bool TcpPragueIsEnabled() const;
    int64_t HistorySamplingIntervalDurationGet() const;
    void HistorySamplingIntervalDurationSet(int64_t duration);
};

}  // namespace API
