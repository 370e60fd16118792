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

    %zeph_http_client_request("``ConfigError`` below 1, and nothing is sent", ZEPH_DOC_ASKED_WHILE_UNKNOWN)
    %zeph_tcp_options(ZEPH_DOC_ASKED_WHILE_UNKNOWN, ZEPH_DOC_ASKED_EVERY_CALL, ZEPH_DOC_ASKED_WHILE_UNKNOWN, const)
    %zeph_http_history_sampling("the request")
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
    void RequestPageSet(const std::string& page);
    std::string RequestPageGet() const;
    void RequestUriSet(const std::string& uri);
    std::string RequestUriGet() const;
    int64_t RequestInitialTimeToWaitGet();
    void RequestInitialTimeToWaitSet(int64_t nanoseconds);
    void CaptureEnable(bool enable = true);
    bool IsCaptureEnabled() const;
    CapturedHTTPData* CaptureGet();
    void CaptureClear();
    void LatencyEnable(bool enable = true);
    bool IsLatencyEnabled() const;
    void FlowLabelSet(int32_t label);
    int32_t FlowLabelGet() const;
};

std::string ConvertRequestStartTypeToString(HTTPClient::RequestStartType type);
HTTPClient::RequestStartType ParseRequestStartType(std::string text);

}  // namespace API
