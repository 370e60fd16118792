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

class NetworkInfoMonitorResultData : public AbstractObject {
public:
    int64_t TimestampGet() const;
    std::vector<API::NetworkInterface*> InterfaceGet() const;
    int64_t IntervalDurationGet() const;
};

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

class NetworkInfoMonitor : public AbstractObject {
public:
    NetworkInfoMonitorResultHistory* ResultHistoryGet();
};

}  // namespace API

%clear long long sample_timestamp;
