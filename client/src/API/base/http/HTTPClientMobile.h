#pragma once
// One HTTP request that an endpoint agent's device sends over TCP to an HTTP server (a traffic
// port's HTTP server, for example). Made by the agent (ProtocolHttpClientAdd), which owns it;
// every command goes over the connection of the agent's coordination server. The request runs
// with the agent's prepare, start and stop: the client has no start, stop, waits or schedules of
// its own, and its error text is always empty.
//
// Every setting is one command; the object keeps copies by the getter rules of
// core/CachedSetting.h, and a setter stores its value only after the server accepted it:
// - kept from the start, never asked: method (GET), request size or duration (a duration of 0),
//   rate limit, initial time to wait, type of service, TCP restart;
// - asked once, then kept: server address (empty is unknown), server port (-1 is unknown),
//   server-client id, history sampling interval;
// - asked on every read: local port, client and server ids, status; TCP Prague while the
//   agent's last answer was false (TcpPragueEnable reads the agent's answer back and keeps it).
//
// Port numbers below 1 raise Quorvane::Communication::InvalidConfig before anything is sent.

#include <memory>
#include <string>

#include "coordination/AgentChildLists.h"
#include "core/AbstractObject.h"
#include "core/Proxy.h"
#include "http/HTTPEnums.h"
#include "Quorvane/RPC/ClientObject.h"

namespace API {

class Ambrovant;
class HTTPResultHistory;
class HTTPResultSnapshot;
class HTTPSessionInfo;

class HTTPClientMobile : public AbstractObject,
                         public Quorvane::RPC::ClientObject<HTTPClientMobile>,
                         public proxy::Proxiable<HTTPClientMobile> {
public:
    static constexpr AgentChildKind AgentKind = AgentChildKind::HTTPClient;

    // Object name "HTTPClientMobile" below `agent`; creates the server object with the agent's
    // id (its error leaves the constructor).
    explicit HTTPClientMobile(Ambrovant& agent);
    HTTPClientMobile(const HTTPClientMobile&) = delete;
    HTTPClientMobile& operator=(const HTTPClientMobile&) = delete;
    ~HTTPClientMobile() override;

    // Registers ten attributes; several ask the server when printed.
    void Initialize() override;
    // Sends the client's Destroy without waiting (errors swallowed); the session information
    // goes afterwards, with the object.
    void Finalize() override;

    // Size and duration share one value: the last set wins and the other reads 0.
    void RequestSizeSet(long long bytes);
    long long RequestSizeGet() const;
    void RequestDurationSet(long long nanoseconds);
    long long RequestDurationGet() const;
    void RequestRateLimitSet(long long bytesPerSecond);
    long long RequestRateLimitGet() const;
    void RequestInitialTimeToWaitSet(long long nanoseconds);
    long long RequestInitialTimeToWaitGet();
    // The method travels as its canonical upper-case text ("put" goes as "PUT"). A value without
    // a text raises InvalidEnumException, a text without a method ParseEnumException; nothing is
    // sent then.
    void HttpMethodSet(HTTPRequestMethod method);
    void HttpMethodSet(const std::string& method);
    HTTPRequestMethod HttpMethodGet() const;
    void RemoteAddressSet(const std::string& address);
    std::string RemoteAddressGet() const;
    void RemotePortSet(int port);
    int RemotePortGet() const;
    void LocalPortSet(int port);
    int LocalPortGet() const;
    void TypeOfServiceSet(int value);
    int TypeOfServiceGet() const;
    void HistorySamplingIntervalDurationSet(long long duration);
    long long HistorySamplingIntervalDurationGet() const;
    void RestartEnable(bool enable);
    bool RestartIsEnabled() const;
    void TcpPragueEnable(bool enable);
    bool TcpPragueIsEnabled() const;
    void LatencyEnable(bool enable = true);

    std::string ClientIdGet() const;
    std::string ServerIdGet() const;
    std::string ServerClientIdGet() const;
    // A wire status outside the table raises InvalidEnumException.
    HTTPRequestStatus RequestStatusGet() const;
    // Always empty; sends nothing.
    std::string ErrorMessageGet() const;

    // Made on first use (again after HttpSessionInfoDestroy), then the same object.
    HTTPSessionInfo* HttpSessionInfoGet();
    void HttpSessionInfoDestroy();
    HTTPResultSnapshot* ResultGet();
    HTTPResultHistory* ResultHistoryGet();

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace API
