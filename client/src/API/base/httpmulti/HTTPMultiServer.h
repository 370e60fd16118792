#pragma once
// The serving side of many HTTP sessions on a traffic port: its listening port, the TCP options
// of the sessions it accepts, start and stop, the sampling of its aggregate counters, and those
// counters as a cumulative snapshot and a history.
//
// Every setting is asked from the server once and then kept (TCP Prague: kept once set here,
// asked on every read before); a setter stores its value only after the server accepted it.
// The status is this side's alone: which of Start and Stop last succeeded.
//
// Port numbers below 1 are refused before anything is sent (tcp/TCPPortNumber.h); an algorithm
// without a text raises InvalidEnumException, unsent.

#include <memory>

#include "core/AbstractObject.h"
#include "core/Proxy.h"
#include "httpmulti/HTTPMultiEnums.h"
#include "port/PortChildLists.h"
#include "core/RemoteObject.h"
#include "Quorvane/Communication/Commands/HTTPMultiServer.h"
#include "tcp/TCPEnums.h"

namespace API {

class HTTPMultiResultHistory;
class HTTPMultiResultSnapshot;
class ZephrodynePort;
class ZephrodyneServer;

class HTTPMultiServer : public AbstractObject,
                        public RemoteObject<HTTPMultiServer, Quorvane::Communication::HTTP::MultiServer::Destroy>,
                        public proxy::Proxiable<HTTPMultiServer> {
public:
    static constexpr PortChildKind PortKind = PortChildKind::HTTPMultiServer;

    // Object name "HTTPMultiServer" below `port`; creates the server object (its error leaves the
    // constructor). Only the port's ProtocolHttpMultiServerAdd builds one.
    explicit HTTPMultiServer(ZephrodynePort& port);
    // Releases the history, then the snapshot.
    ~HTTPMultiServer() override;

    // Registers "Port" (asks the server while unknown) and "Status".
    void RegisterAttributes() override;
    void Initialize() override;
    // Sends the server object's Destroy without waiting; errors are swallowed.
    void Finalize() override;

    void Start();
    void Stop();
    // Sends nothing.
    HTTPMultiServerStatus StatusGet() const noexcept;

    void PortSet(int port);
    int PortGet() const;
    void MaximumSegmentSizeSet(int size);
    int MaximumSegmentSizeGet() const;
    void ReceiveWindowInitialSizeSet(int size);
    int ReceiveWindowInitialSizeGet() const;
    void ReceiveWindowScalingEnable(bool enable);
    bool ReceiveWindowScalingIsEnabled() const;
    void ReceiveWindowScalingValueSet(int value);
    int ReceiveWindowScalingValueGet() const;
    void SlowStartThresholdSet(int threshold);
    int SlowStartThresholdGet() const;
    void TcpCongestionAvoidanceAlgorithmSet(TCPCongestionAvoidanceAlgorithm algorithm);
    TCPCongestionAvoidanceAlgorithm TcpCongestionAvoidanceAlgorithmGet() const;
    void TcpPragueEnable(bool enable);
    bool TcpPragueIsEnabled();

    // Nanoseconds and samples.
    void SamplingIntervalDurationSet(long long duration);
    long long SamplingIntervalDurationGet() const;
    void SamplingBufferLengthSet(long long length);
    long long SamplingBufferLengthGet() const;
    // Made on first use (a failure keeps nothing), then the same object.
    HTTPMultiResultSnapshot* ResultGet();
    HTTPMultiResultHistory* ResultHistoryGet();

    ZephrodynePort* ZephrodynePortGet();
    ZephrodyneServer* ZephrodyneServerGet();

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace API
