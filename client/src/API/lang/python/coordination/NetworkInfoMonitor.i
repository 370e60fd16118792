// The network monitors of an endpoint agent, their histories and samples. A monitor is made and
// removed through the agent's device information; its history and samples belong to it.

%{
#include <climits>
#include <cstdint>

#include "coordination/NetworkInfoMonitor.h"
#include "coordination/NetworkInfoMonitorResultData.h"
#include "coordination/NetworkInfoMonitorResultHistory.h"
#include "coordination/NetworkInterface.h"
%}

// The time stamp of a look-up by time is reported as the C++ declaration names it.
%zeph_std_int64(sample_timestamp)

// The samples come back as a new tuple of proxies that do not own their samples, oldest first.
%typemap(out) std::vector<API::NetworkInfoMonitorResultData*> {
    $result = Zephrodyne::Python::ObjectTuple($1, $descriptor(API::NetworkInfoMonitorResultData *));
    if (!$result) {
        SWIG_fail;
    }
}

// Not for scripts: the history's merge, the sample's kind (which list holds it says it) and the
// interface count (the length of InterfaceGet); the wire record's alias, which would add a type
// of that bare name to the module's type table.
%ignore API::NetworkInfoMonitorResultData::UpdateCounters;
%ignore API::NetworkInfoMonitorResultData::TypeGet;
%ignore API::NetworkInfoMonitorResultData::InterfaceCountGet;
%ignore API::NetworkInfoMonitorResultData::Sample;
%zeph_header("coordination/NetworkInfoMonitorResultData.h")

// Restated: the declaration spells the types the argument errors name (`int64_t`, `size_t`).
namespace API {

class NetworkInfoMonitorResultHistory : public AbstractRefreshableResult {
public:
    void Clear();
    int64_t SamplingIntervalDurationGet() const;
    void SamplingIntervalDurationSet(int64_t duration);
    std::vector<API::NetworkInfoMonitorResultData*> IntervalGet() const;
    NetworkInfoMonitorResultData* IntervalGetByIndex(size_t index) const;
    NetworkInfoMonitorResultData* IntervalGetByTime(long long sample_timestamp) const;
    NetworkInfoMonitorResultData* IntervalLatestGet() const;
    size_t IntervalLengthGet() const;
    int64_t RefreshTimestampGet() const;
};

}  // namespace API

%clear long long sample_timestamp;

%zeph_header("coordination/NetworkInfoMonitor.h")
