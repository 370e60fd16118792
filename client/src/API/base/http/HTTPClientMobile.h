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
#include "core/PrivateState.h"
#include "core/Proxy.h"
#include "http/HTTPClientCore.h"
#include "http/HTTPEnums.h"

namespace API {

class Ambrovant;

// The request settings, identities, status and session information: HTTPClientCore.h.
class HTTPClientMobile : public HTTPClientCore<HTTPClientAgentTraits>, public proxy::Proxiable<HTTPClientMobile> {
public:
    static constexpr AgentChildKind AgentKind = AgentChildKind::HTTPClient;

    // Object name "HTTPClientMobile" below `agent`; creates the server object with the agent's
    // id (its error leaves the constructor).
    explicit HTTPClientMobile(Ambrovant& agent);
    ~HTTPClientMobile() override;

    // Ten attributes; several ask the server when printed.
    void RegisterAttributes() override;
    // Sends the client's Destroy without waiting (errors swallowed); the session information
    // goes afterwards, with the object.
    void Finalize() override;

    void RequestInitialTimeToWaitSet(long long nanoseconds);
    long long RequestInitialTimeToWaitGet();
    void RestartEnable(bool enable);
    bool RestartIsEnabled() const;
    void TcpPragueEnable(bool enable);
    bool TcpPragueIsEnabled() const;
    void LatencyEnable(bool enable = true);
    // Nanoseconds.
    void HistorySamplingIntervalDurationSet(long long duration);
    long long HistorySamplingIntervalDurationGet() const;

    // Always empty; sends nothing.
    std::string ErrorMessageGet() const;

private:
    class Impl;
    PrivateState<HTTPClientMobile, Impl> impl_;
};

}  // namespace API
