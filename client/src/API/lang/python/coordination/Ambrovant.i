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
