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
    // A maximum segment size of 0 is asked again.
    %zeph_tcp_options("asked from the server while unknown or 0 (a value set here is known)", ZEPH_DOC_ASKED_EVERY_CALL, ZEPH_DOC_ASKED_WHILE_UNKNOWN, )
    void TypeOfServiceSet(int32_t value);
    int32_t TypeOfServiceGet() const;
    void FlowLabelSet(int32_t label);
    int32_t FlowLabelGet() const;
    void HttpMethodSet(HTTPRequestMethod method);
    void HttpMethodSet(const std::string& method);
    HTTPRequestMethod HttpMethodGet() const;
    void InitialTimeToWaitSet(int64_t duration);
    int64_t InitialTimeToWaitGet() const;
    %zeph_http_multi_results("Starts the sessions.", "Stops the sessions.")
};

}  // namespace API
