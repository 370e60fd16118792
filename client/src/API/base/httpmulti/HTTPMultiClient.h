#pragma once
// Many concurrent HTTP sessions from one traffic port against one HTTP server (as a rule a
// multi-server on another port), kept in flight until an overall duration, size or connection
// budget is used up: their limits, destination, source port range, TCP and IP options and
// method, start, stop and status, the sampling of their aggregate counters, and those counters
// as a cumulative snapshot and a history.
//
// Every setting is one command; the object keeps copies by the getter rules of
// core/CachedSetting.h (the table in the source), and a setter stores its value only after the
// server accepted it. Nothing is checked on this side (the server decides), except that a method
// or an algorithm without a text raises InvalidEnumException and a text that names no method
// ParseEnumException, before anything is sent:
// - kept from the start, never asked: the durations, sizes, rate limit, initial time to wait,
//   request and connection limits, remote address and port, type of service, flow label;
// - asked once, then kept: the connection attempts limit, the receive window scale, the method,
//   the two sampling settings, the maximum segment size and the local port range (0 and an
//   empty range count as unknown, so they are asked again);
// - kept once set here, asked on every read before: TCP Prague;
// - asked on every read: the initial receive window, window scaling, slow-start threshold,
//   congestion-avoidance algorithm, status and the finished flag.

#include <memory>
#include <string>
#include <vector>

#include "core/AbstractObject.h"
#include "core/PrivateState.h"
#include "core/Proxy.h"
#include "http/HTTPEnums.h"
#include "httpmulti/HTTPMultiEnums.h"
#include "httpmulti/HTTPMultiResults.h"
#include "port/PortChildLists.h"
#include "core/RemoteObject.h"
#include "Quorvane/Communication/Commands/HTTPMultiClient.h"
#include "tcp/TCPEnums.h"
#include "tcp/TCPOptions.h"

namespace API {

class ZephrodynePort;
struct HTTPMultiClientSamplingRows;
struct HTTPMultiClientTCPSettings;

class HTTPMultiClient : public AbstractObject,
                        public RemoteObject<HTTPMultiClient, Quorvane::Communication::HTTP::MultiClient::Destroy>,
                        public TCPOptions<HTTPMultiClient, HTTPMultiClientTCPSettings>,
                        public HTTPMultiResults<HTTPMultiClient, HTTPMultiClientSamplingRows>,
                        public proxy::Proxiable<HTTPMultiClient> {
public:
    static constexpr PortChildKind PortKind = PortChildKind::HTTPMultiClient;

    // Object name "HTTPMultiClient" below `port`; creates the server object (its error leaves the
    // constructor). Only the port's ProtocolHttpMultiClientAdd builds one.
    explicit HTTPMultiClient(ZephrodynePort& port);
    ~HTTPMultiClient() override;

    // Registers eight attributes, all read from the copies.
    void RegisterAttributes() override;
    // Sends the server object's Destroy without waiting; errors are swallowed.
    void Finalize() override;

    void Start();
    void Stop();
    // A wire status outside 100, 110, ... 140 raises InvalidEnumException.
    HTTPMultiClientStatus StatusGet() const;
    bool FinishedGet() const;

    // ---- limits (nanoseconds, bytes, bytes per second; 0 is no limit) -------------------------
    void DurationSet(long long duration);
    long long DurationGet() noexcept;
    void SizeSet(long long size);
    long long SizeGet() noexcept;
    void SessionDurationSet(long long duration);
    long long SessionDurationGet() const noexcept;
    void SessionSizeSet(long long size);
    long long SessionSizeGet() const noexcept;
    void SessionRateLimitSet(long long rate);
    long long SessionRateLimitGet() const noexcept;
    void InitialTimeToWaitSet(long long duration);
    long long InitialTimeToWaitGet() const noexcept;
    void MaximumConcurrentRequestsSet(int count);
    int MaximumConcurrentRequestsGet() noexcept;
    void CumulativeConnectionLimitSet(int limit);
    int CumulativeConnectionLimitGet() noexcept;
    void MaximumConcurrentConnectionAttemptsSet(int count);
    int MaximumConcurrentConnectionAttemptsGet();

    // ---- destination and source ------------------------------------------------------------------
    void RemoteAddressSet(const std::string& address);
    std::string RemoteAddressGet() const;
    void RemotePortSet(int port);
    int RemotePortGet() const noexcept;
    // Sent as given, first then last; read back as a list (as a rule those two).
    void LocalPortRangeSet(int first, int last);
    std::vector<int> LocalPortRangeGet() const;

    // ---- TCP and IP ------------------------------------------------------------------------------
    void TypeOfServiceSet(int value);
    int TypeOfServiceGet() const noexcept;
    void FlowLabelSet(int label);
    int FlowLabelGet() const noexcept;
    // The method travels as its canonical upper-case text, whichever form it was given in.
    void HttpMethodSet(HTTPRequestMethod method);
    void HttpMethodSet(const std::string& method);
    HTTPRequestMethod HttpMethodGet() const;

private:
    class Impl;
    PrivateState<HTTPMultiClient, Impl> impl_;
};

extern template class TCPOptions<HTTPMultiClient, HTTPMultiClientTCPSettings>;
extern template class HTTPMultiResults<HTTPMultiClient, HTTPMultiClientSamplingRows>;

}  // namespace API
