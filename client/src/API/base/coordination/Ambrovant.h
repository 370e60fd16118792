#pragma once
// One endpoint agent: an app on a phone or computer registered at a coordination server. The
// proxy relays the agent's settings and state (each getter asks the server, nothing is cached
// but the device id), runs its scenario in four steps (prepare, start, stop, results) bounded by
// a response time-out, and owns its device information, its capabilities and its scenario
// children. Every command goes over the connection of the API::Convallo that owns the proxy.
//
// The coordination server's registry builds agents (API::Convallo::DeviceGet, DeviceListGet);
// scripts never do. Tear-down releases the device information (monitors, then network
// information), the capabilities, then the scenario children (streams, latency distributions,
// basic latency analysers, basic triggers, HTTP clients; each list the last added first), and
// only then destroys the agent object on the server, without waiting.
//
// Run control. Each step has a slot for one pending reply. The Async form sends the step's
// command when its slot is empty and returns at once. The blocking form sends the same way when
// the slot is empty, computes the response time-out T, and waits for the reply at most T on the
// monotonic clock (waking to let the caller interrupt it): a reply empties the slot and gives its
// value or raises its error; a time-out raises API::ResponseTimeout ("Ambrovant::<step>") and
// leaves the reply pending, so that the next call of the step waits for it again.
//
// T in milliseconds, from the heartbeat interval h and the scenario heartbeat interval s (both
// in ms, truncated; s is 0 on a server without its command): t = 2h when h > 10000, else 10000;
// T = 2s when t < s, else t. T is never below 10 s.

#include <memory>
#include <string>
#include <vector>

#include "coordination/AgentChildLists.h"
#include "coordination/AmbrovantTypes.h"
#include "core/AbstractObject.h"
#include "core/Proxy.h"
#include "core/RemoteObject.h"
#include "Quorvane/Communication/Commands/MobileDevice.h"

namespace API {

class Capability;
class Convallo;
class DeviceInfo;
class HTTPClientMobile;
class LatencyBasicMobile;
class LatencyDistributionMobile;
class StreamMobile;
class TriggerBasicMobile;

class Ambrovant : public AbstractObject,
                  public RemoteObject<Ambrovant, Quorvane::Communication::MobileDevice::Destroy>,
                  public proxy::Proxiable<Ambrovant> {
public:
    // Attaches to the agent object of that remote id on the server and reads its device id.
    // When building the proxy fails, that object is destroyed (one-way), as in Finalize.
    Ambrovant(Convallo& convallo, const Quorvane::RPC::RemoteId& id);
    // Creates an agent object on the server for the device id, with the user's identity. When
    // building the proxy fails afterwards, that object is destroyed again (one-way).
    Ambrovant(Convallo& convallo, const std::string& deviceId);
    ~Ambrovant() override;

    // "AppVersion", "DeviceID", "HeatbeatCount", "HeartBeatInterval", "ScenarioHeartBeatInterval",
    // "ScenarioDuration", "HeartbeatMaxFailCount", "HeartbeatTimestampLast", "Locked",
    // "LockOwner" and "State".
    void RegisterAttributes() override;
    void Finalize() override;
    // Merges the server's capability report again.
    void RefreshImpl() override;

    // ---- local ---------------------------------------------------------------------------------
    // As created, or as the server reported it when attached.
    std::string DeviceIdentifierGet() const;
    Convallo* ConvalloGet();
    const Convallo* ConvalloGet() const;
    DeviceInfo* DeviceInfoGet() const;

    // ---- relays (one request each; times and intervals in nanoseconds) -------------------------
    std::string AppVersionGet() const;
    long long HeartbeatCountGet() const;
    long long HeartbeatIntervalGet() const;
    void HeartbeatIntervalSet(long long interval);
    long long HeartbeatMaxFailcountGet() const;
    void HeartbeatMaxFailcountSet(long long maxAttempts);
    long long HeartbeatTimestampLastGet() const;
    long long ScenarioDurationGet() const;
    void ScenarioDurationSet(long long duration) const;
    // 0, without a request, on a server that does not list the command.
    long long ScenarioHeartbeatIntervalGet() const;
    // UnsupportedFeature, without a request, on a server that does not list the command.
    void ScenarioHeartbeatIntervalSet(long long interval);
    void Lock(bool lock) const;
    // Changes the lock only when it is in `expectedState`; tells whether it changed.
    bool LockTry(bool lock, bool expectedState) const;
    bool LockGet() const;
    std::string LockOwnerGet() const;
    bool LockIsOwner() const;
    // API::InvalidEnumException of the wire type for a state outside the table.
    DeviceStatus StatusGet() const;
    std::string LogGet() const;
    void LogClear() const;
    LogLevel LogLevelGet() const;
    // Sends the wire level (level + 1) x 100; a level outside 0 to 4 sends 100 (Debug) and raises
    // nothing.
    void LogLevelSet(LogLevel level) const;

    // ---- capabilities (no request) -------------------------------------------------------------
    // The default table, merged with the server's report when the proxy was built and on every
    // refresh.
    std::vector<Capability*> CapabilityListGet() const;
    // The first of exactly that name; API::PrivateExceptions::UnsupportedConfig
    // "Capability <name> is not available!" for none.
    Capability* CapabilityGetByName(const std::string& name) const;
    // Booleans by value, integers when above 0, texts when not empty; false for an unknown name.
    bool CapabilityIsSupported(const std::string& name) const;

    // ---- run control (see the top of the file) -------------------------------------------------
    void Prepare();
    void PrepareAsync();
    // The moment of the start on the coordination server's clock, in ns since the epoch.
    long long Start();
    void StartAsync();
    // UnsupportedFeature "This Convallo does not support stopping the Ambrovant." on a server
    // without the command, before anything is sent.
    void Stop();
    void StopAsync();
    void ResultGet();
    void ResultAsyncGet();
    // A plain request; the slots stay as they are.
    void ResultClear();

    // ---- scenario children (see AgentChildLists.h) ---------------------------------------------
    // Add makes a new child (its constructor creates it on the server with the agent's id) and
    // appends it; a refused create or Initialize leaves the list as it was. Get lists the
    // children in the order added and sends nothing. Remove finalizes and deletes that very
    // object (its Destroy is sent); an object the list does not hold is ignored.
    StreamMobile* TxStreamAdd();
    std::vector<StreamMobile*> TxStreamGet();
    void TxStreamRemove(StreamMobile& stream);
    HTTPClientMobile* ProtocolHttpClientAdd();
    std::vector<HTTPClientMobile*> ProtocolHttpClientGet();
    void ProtocolHttpClientRemove(HTTPClientMobile& client);
    TriggerBasicMobile* RxTriggerBasicAdd();
    std::vector<TriggerBasicMobile*> RxTriggerBasicGet();
    void RxTriggerBasicRemove(TriggerBasicMobile& trigger);
    LatencyBasicMobile* RxLatencyBasicAdd();
    std::vector<LatencyBasicMobile*> RxLatencyBasicGet();
    void RxLatencyBasicRemove(LatencyBasicMobile& analyser);
    LatencyDistributionMobile* RxLatencyDistributionAdd();
    std::vector<LatencyDistributionMobile*> RxLatencyDistributionGet();
    void RxLatencyDistributionRemove(LatencyDistributionMobile& analyser);

    template <class T> T* ChildAdd() { return childLists().template get<T>().Add(new T(*this)); }
    template <class T> std::vector<T*> ChildGet() const { return childLists().template objects<T>(); }
    template <class T> void ChildRemove(T& object) { childLists().remove(object); }

private:
    class Impl;
    Detail::AgentChildLists& childLists() const;

    PrivateState<Ambrovant, Impl> impl_;
};

namespace Detail {

// The response time-out T in milliseconds for the two heartbeat intervals in nanoseconds.
long long ResponseTimeoutMs(long long heartbeatIntervalNs, long long scenarioHeartbeatIntervalNs);

}  // namespace Detail
}  // namespace API
