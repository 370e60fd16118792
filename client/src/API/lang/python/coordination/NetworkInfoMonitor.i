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
    const std::vector<API::NetworkInfoMonitorResultData*>& samples = $1;
    if (samples.size() > static_cast<std::size_t>(INT_MAX)) {
        PyErr_SetString(PyExc_OverflowError, "sequence size not valid in python");
        SWIG_fail;
    }
    $result = PyTuple_New(static_cast<Py_ssize_t>(samples.size()));
    if (!$result) {
        SWIG_fail;
    }
    for (std::size_t i = 0; i < samples.size(); ++i) {
        PyObject* item = Zephrodyne::Python::NewPointer(samples[i], $descriptor(API::NetworkInfoMonitorResultData *), 0);
        if (!item) {
            Py_DECREF($result);
            $result = 0;
            SWIG_fail;
        }
        PyTuple_SET_ITEM($result, static_cast<Py_ssize_t>(i), item);
    }
}

namespace API {

class NetworkInterface;

%feature("docstring") NetworkInfoMonitorResultData "One sample of a network monitor: the agent's interfaces at one time."
%feature("docstring") NetworkInfoMonitorResultData::TimestampGet "The sample's time in nanoseconds since the epoch.\n\n:rtype: int"
%feature("docstring") NetworkInfoMonitorResultData::IntervalDurationGet "The length of the sampled interval in nanoseconds.\n\n:rtype: int"
%feature("docstring") NetworkInfoMonitorResultData::InterfaceGet "The agent's interfaces in the sample.\n\n:rtype: NetworkInterfaceList"

class NetworkInfoMonitorResultData : public AbstractObject {
public:
    int64_t TimestampGet() const;
    std::vector<API::NetworkInterface*> InterfaceGet() const;
    int64_t IntervalDurationGet() const;
};

%feature("docstring") NetworkInfoMonitorResultHistory "The samples of a network monitor, oldest first, fetched on every refresh."
%feature("docstring") NetworkInfoMonitorResultHistory::Clear "Drops every sample; sends nothing."
%feature("docstring") NetworkInfoMonitorResultHistory::SamplingIntervalDurationGet "The monitor's sampling interval in nanoseconds, asked once.\n\n:rtype: int"
%feature("docstring") NetworkInfoMonitorResultHistory::SamplingIntervalDurationSet "Sets the monitor's sampling interval; drops every sample once the server took it.\n\n:param duration: nanoseconds\n:type duration: int"
%feature("docstring") NetworkInfoMonitorResultHistory::IntervalGet "The samples, oldest first.\n\n:rtype: tuple of NetworkInfoMonitorResultData"
%feature("docstring") NetworkInfoMonitorResultHistory::IntervalGetByIndex "The sample at that index (0 is the oldest); ``ConfigError`` past the end.\n\n:param index: the index\n:type index: int\n:rtype: NetworkInfoMonitorResultData"
%feature("docstring") NetworkInfoMonitorResultHistory::IntervalGetByTime "The sample of exactly that time stamp; ``ConfigError`` for none.\n\n:param timestamp: nanoseconds since the epoch\n:type timestamp: int\n:rtype: NetworkInfoMonitorResultData"
%feature("docstring") NetworkInfoMonitorResultHistory::IntervalLatestGet "The newest closed sample (the last one is still running); ``ConfigError`` when there is none.\n\n:rtype: NetworkInfoMonitorResultData"
%feature("docstring") NetworkInfoMonitorResultHistory::IntervalLengthGet "The number of samples.\n\n:rtype: int"
%feature("docstring") NetworkInfoMonitorResultHistory::RefreshTimestampGet "The server's time of the last refresh, in nanoseconds since the epoch.\n\n:rtype: int"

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

%feature("docstring") NetworkInfoMonitor "A network monitor on an endpoint agent: the agent samples its network information while it runs a scenario."
%feature("docstring") NetworkInfoMonitor::ResultHistoryGet "The monitor's samples.\n\n:rtype: NetworkInfoMonitorResultHistory"

class NetworkInfoMonitor : public AbstractObject {
public:
    NetworkInfoMonitorResultHistory* ResultHistoryGet();
};

}  // namespace API

%clear long long sample_timestamp;
