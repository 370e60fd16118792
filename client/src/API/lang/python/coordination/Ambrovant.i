// Endpoint agents: their settings, state, capabilities, device information and run control, the
// texts of their log levels, and the constants of their states and log levels. Agents come from
// their coordination server (Convallo_DeviceGet, Convallo_DeviceListGet) and stay owned by it.

%{
#include "coordination/Ambrovant.h"
#include "coordination/AmbrovantTypes.h"
#include "coordination/Convallo.h"
#include "coordination/DeviceInfo.h"
#include "core/Capability.h"
#include "http/HTTPClientMobile.h"
#include "latency/LatencyBasicMobile.h"
#include "latency/LatencyDistributionMobile.h"
#include "stream/StreamMobile.h"
#include "trigger/TriggerBasicMobile.h"
%}

// The setters whose C++ declarations name std::int64_t report it so.
%zeph_std_int64(scenario_duration)
%zeph_std_int64(scenario_interval)

namespace API {

// Declared scoped for the binding, so that their constants carry the enumeration's name.
enum class DeviceStatus : int { Unavailable = 0, Available = 1, Reserved = 2, Starting = 3, Running = 4 };
enum class LogLevel : int { Debug = 0, Info = 1, Warning = 2, Error = 3, Critical = 4 };

%feature("docstring") ConvertToString(LogLevel) "The text of a log level (Debug, Info, Warning, Error or Critical); ``RuntimeError`` for any other value.\n\n:param level: a ``LogLevel_`` constant\n:type level: int\n:rtype: str"
%feature("docstring") ConvertLogLevelFromString "The log level of a text, in any case; ``ConfigError`` for a text that names none.\n\n:param text: debug, info, warning, error or critical\n:type text: str\n:rtype: int (a ``LogLevel_`` constant)"
std::string ConvertToString(LogLevel level);
LogLevel ConvertLogLevelFromString(const std::string& text);

class Capability;
class Convallo;
class DeviceInfo;
class HTTPClientMobile;
class LatencyBasicMobile;
class LatencyDistributionMobile;
class StreamMobile;
class TriggerBasicMobile;

%feature("docstring") Ambrovant "An endpoint agent registered at a coordination server. Every getter asks the server."
%feature("docstring") Ambrovant::ConvalloGet "The coordination server that holds the agent.\n\n:rtype: Convallo"
%feature("docstring") Ambrovant::AppVersionGet "The version of the agent app.\n\n:rtype: str"
%feature("docstring") Ambrovant::DeviceIdentifierGet "The agent's device id.\n\n:rtype: str"
%feature("docstring") Ambrovant::CapabilityListGet "The agent's capabilities: the defaults, merged with the server's report.\n\n:rtype: CapabilityList"
%feature("docstring") Ambrovant::CapabilityGetByName "The first capability of exactly that name; ``ConfigError`` when there is none.\n\n:param name: the capability's name\n:type name: str\n:rtype: Capability"
%feature("docstring") Ambrovant::CapabilityIsSupported "Whether the capability of that name is supported; False for an unknown name.\n\n:param name: the capability's name\n:type name: str\n:rtype: bool"
%feature("docstring") Ambrovant::DeviceInfoGet "The agent's device information.\n\n:rtype: DeviceInfo"
%feature("docstring") Ambrovant::HeartbeatCountGet "The number of heartbeats the agent made.\n\n:rtype: int"
%feature("docstring") Ambrovant::HeartbeatIntervalGet "The time between two heartbeats outside a scenario, in nanoseconds.\n\n:rtype: int"
%feature("docstring") Ambrovant::HeartbeatIntervalSet "Sets the time between two heartbeats outside a scenario.\n\n:param interval: nanoseconds\n:type interval: int"
%feature("docstring") Ambrovant::HeartbeatMaxFailcountGet "The heartbeats that may fail before the agent takes its link as broken.\n\n:rtype: int"
%feature("docstring") Ambrovant::HeartbeatMaxFailcountSet "Sets the heartbeats that may fail before the agent takes its link as broken.\n\n:param max_attempts: the count\n:type max_attempts: int"
%feature("docstring") Ambrovant::HeartbeatTimestampLastGet "The time of the last heartbeat, in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") Ambrovant::Lock "Takes (True) or releases (False) the agent's lock.\n\n:param lock: the new state\n:type lock: bool"
%feature("docstring") Ambrovant::LockGet "Whether the agent is locked.\n\n:rtype: bool"
%feature("docstring") Ambrovant::LockOwnerGet "Who holds the agent's lock.\n\n:rtype: str"
%feature("docstring") Ambrovant::LockIsOwner "Whether this client holds the agent's lock.\n\n:rtype: bool"
%feature("docstring") Ambrovant::LockTry "Changes the lock only when it is in the expected state.\n\n:param lock: the new state\n:type lock: bool\n:param expected_state: the state the lock must be in\n:type expected_state: bool\n:return: whether the lock changed\n:rtype: bool"
%feature("docstring") Ambrovant::LogGet "The agent app's log.\n\n:rtype: str"
%feature("docstring") Ambrovant::LogClear "Clears the agent app's log."
%feature("docstring") Ambrovant::LogLevelGet "The agent app's log level.\n\n:rtype: int (a ``LogLevel_`` constant)"
%feature("docstring") Ambrovant::LogLevelSet "Sets the agent app's log level; ``RuntimeError`` for a value outside the ``LogLevel_`` constants.\n\n:param level: a ``LogLevel_`` constant\n:type level: int"
%feature("docstring") Ambrovant::Prepare "Prepares the agent's scenario and waits for the agent, at most its response time-out (``ResponseTimeout``; the request stays pending for the next call)."
%feature("docstring") Ambrovant::PrepareAsync "Asks the agent to prepare its scenario, without waiting; nothing is sent while a request is pending."
%feature("docstring") Ambrovant::Start "Starts the agent's scenario and waits for the agent, at most its response time-out.\n\n:return: the moment of the start on the coordination server's clock, in nanoseconds since the epoch\n:rtype: int"
%feature("docstring") Ambrovant::StartAsync "Asks the agent to start its scenario, without waiting."
%feature("docstring") Ambrovant::Stop "Stops the agent's scenario and waits for the agent, at most its response time-out; ``UnsupportedFeature`` on a server that cannot stop agents."
%feature("docstring") Ambrovant::StopAsync "Asks the agent to stop its scenario, without waiting; ``UnsupportedFeature`` on a server that cannot stop agents."
%feature("docstring") Ambrovant::ResultGet "Has the agent hand in its results and waits for it, at most its response time-out."
%feature("docstring") Ambrovant::ResultAsyncGet "Asks the agent to hand in its results, without waiting."
%feature("docstring") Ambrovant::ResultClear "Clears the agent's results."
%feature("docstring") Ambrovant::TxStreamAdd "Adds a transmit stream to the agent's scenario.\n\n:rtype: StreamMobile"
%feature("docstring") Ambrovant::TxStreamGet "The agent's transmit streams in the order they were added.\n\n:rtype: StreamMobileList"
%feature("docstring") Ambrovant::TxStreamRemove "Removes a transmit stream (with its frames) from the agent and the server; a stream of another agent is ignored.\n\n:param stream: the stream\n:type stream: StreamMobile"
%feature("docstring") Ambrovant::ProtocolHttpClientAdd "Adds an HTTP client to the agent's scenario.\n\n:rtype: HTTPClientMobile"
%feature("docstring") Ambrovant::ProtocolHttpClientGet "The agent's HTTP clients in the order they were added.\n\n:rtype: HTTPClientMobileList"
%feature("docstring") Ambrovant::ProtocolHttpClientRemove "Removes an HTTP client from the agent and the server; a client of another agent is ignored.\n\n:param client: the client\n:type client: HTTPClientMobile"
%feature("docstring") Ambrovant::RxTriggerBasicAdd "Adds a basic trigger to the agent's scenario.\n\n:rtype: TriggerBasicMobile"
%feature("docstring") Ambrovant::RxTriggerBasicGet "The agent's basic triggers in the order they were added.\n\n:rtype: TriggerBasicMobileList"
%feature("docstring") Ambrovant::RxTriggerBasicRemove "Removes a basic trigger from the agent and the server; a trigger of another agent is ignored.\n\n:param trigger: the trigger\n:type trigger: TriggerBasicMobile"
%feature("docstring") Ambrovant::RxLatencyBasicAdd "Adds a basic latency analyser to the agent's scenario.\n\n:rtype: LatencyBasicMobile"
%feature("docstring") Ambrovant::RxLatencyBasicGet "The agent's basic latency analysers in the order they were added.\n\n:rtype: LatencyBasicMobileList"
%feature("docstring") Ambrovant::RxLatencyBasicRemove "Removes a basic latency analyser from the agent and the server; an analyser of another agent is ignored.\n\n:param analyser: the analyser\n:type analyser: LatencyBasicMobile"
%feature("docstring") Ambrovant::RxLatencyDistributionAdd "Adds a latency distribution analyser to the agent's scenario.\n\n:rtype: LatencyDistributionMobile"
%feature("docstring") Ambrovant::RxLatencyDistributionGet "The agent's latency distribution analysers in the order they were added.\n\n:rtype: LatencyDistributionMobileList"
%feature("docstring") Ambrovant::RxLatencyDistributionRemove "Removes a latency distribution analyser from the agent and the server; an analyser of another agent is ignored.\n\n:param analyser: the analyser\n:type analyser: LatencyDistributionMobile"
%feature("docstring") Ambrovant::StatusGet "The agent's state.\n\n:rtype: int (a ``DeviceStatus_`` constant)"
%feature("docstring") Ambrovant::ScenarioDurationGet "The duration of the agent's scenario, in nanoseconds.\n\n:rtype: int"
%feature("docstring") Ambrovant::ScenarioDurationSet "Sets the duration of the agent's scenario.\n\n:param duration: nanoseconds\n:type duration: int"
%feature("docstring") Ambrovant::ScenarioHeartbeatIntervalGet "The time between two heartbeats while a scenario runs, in nanoseconds; 0 on a server that does not report it.\n\n:rtype: int"
%feature("docstring") Ambrovant::ScenarioHeartbeatIntervalSet "Sets the time between two heartbeats while a scenario runs; ``UnsupportedFeature`` on a server that cannot.\n\n:param interval: nanoseconds\n:type interval: int"

class Ambrovant : public AbstractObject {
public:
    Convallo* ConvalloGet();
    std::string AppVersionGet() const;
    std::string DeviceIdentifierGet() const;
    std::vector<API::Capability*> CapabilityListGet() const;
    Capability* CapabilityGetByName(const std::string& name) const;
    bool CapabilityIsSupported(const std::string& name) const;
    DeviceInfo* DeviceInfoGet() const;
    int64_t HeartbeatCountGet() const;
    int64_t HeartbeatIntervalGet() const;
    void HeartbeatIntervalSet(int64_t interval);
    int64_t HeartbeatMaxFailcountGet() const;
    void HeartbeatMaxFailcountSet(int64_t max_attempts);
    int64_t HeartbeatTimestampLastGet() const;
    void Lock(bool lock) const;
    bool LockGet() const;
    std::string LockOwnerGet() const;
    bool LockIsOwner() const;
    bool LockTry(bool lock, bool expected_state) const;
    std::string LogGet() const;
    void LogClear() const;
    LogLevel LogLevelGet() const;
    void LogLevelSet(LogLevel level) const;
    void Prepare();
    void PrepareAsync();
    int64_t Start();
    void StartAsync();
    void Stop();
    void StopAsync();
    void ResultGet();
    void ResultAsyncGet();
    void ResultClear();
    DeviceStatus StatusGet() const;
    int64_t ScenarioDurationGet() const;
    void ScenarioDurationSet(long long scenario_duration) const;
    int64_t ScenarioHeartbeatIntervalGet() const;
    void ScenarioHeartbeatIntervalSet(long long scenario_interval);
    HTTPClientMobile* ProtocolHttpClientAdd();
    std::vector<API::HTTPClientMobile*> ProtocolHttpClientGet();
    void ProtocolHttpClientRemove(HTTPClientMobile& client);
    StreamMobile* TxStreamAdd();
    std::vector<API::StreamMobile*> TxStreamGet();
    void TxStreamRemove(StreamMobile& stream);
    TriggerBasicMobile* RxTriggerBasicAdd();
    std::vector<API::TriggerBasicMobile*> RxTriggerBasicGet();
    void RxTriggerBasicRemove(TriggerBasicMobile& trigger);
    LatencyBasicMobile* RxLatencyBasicAdd();
    std::vector<API::LatencyBasicMobile*> RxLatencyBasicGet();
    void RxLatencyBasicRemove(LatencyBasicMobile& analyser);
    LatencyDistributionMobile* RxLatencyDistributionAdd();
    std::vector<API::LatencyDistributionMobile*> RxLatencyDistributionGet();
    void RxLatencyDistributionRemove(LatencyDistributionMobile& analyser);
};

}  // namespace API

%clear long long scenario_duration;
%clear long long scenario_interval;
