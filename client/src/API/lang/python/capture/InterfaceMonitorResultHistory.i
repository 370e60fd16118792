// The samples of an interface monitor, owned by the monitor; the samples are owned by the
// history.

%{
#include <climits>
#include <cstdint>

#include "capture/InterfaceMonitorResultHistory.h"
%}

// The time stamp of a look-up by time is reported as the C++ declaration names it.
%typemap(in, noblock=1, fragment=SWIG_AsVal_frag(long long)) long long timestamp (long long val, int ecode = 0) {
    ecode = SWIG_AsVal(long long)($input, &val);
    if (!SWIG_IsOK(ecode)) {
        %argument_fail(ecode, "std::int64_t", $symname, $argnum);
    }
    $1 = val;
}

// A list of samples comes back as a new tuple of proxies that do not own their samples, in the
// history's order.
%typemap(out) std::vector<API::InterfaceMonitorResultData*> {
    const std::vector<API::InterfaceMonitorResultData*>& samples = $1;
    if (samples.size() > static_cast<std::size_t>(INT_MAX)) {
        PyErr_SetString(PyExc_OverflowError, "sequence size not valid in python");
        SWIG_fail;
    }
    $result = PyTuple_New(static_cast<Py_ssize_t>(samples.size()));
    if (!$result) {
        SWIG_fail;
    }
    for (std::size_t i = 0; i < samples.size(); ++i) {
        PyObject* item = SWIG_NewPointerObj(SWIG_as_voidptr(samples[i]), $descriptor(API::InterfaceMonitorResultData *), 0);
        if (!item) {
            Py_DECREF($result);
            $result = 0;
            SWIG_fail;
        }
        PyTuple_SET_ITEM($result, static_cast<Py_ssize_t>(i), item);
    }
}

namespace API {

%feature("docstring") InterfaceMonitorResultHistory "The samples of an interface monitor, cumulative and interval, oldest first; a sample the server reports again updates the one held."
%feature("docstring") InterfaceMonitorResultHistory::Clear "Drops every sample; sends nothing."
%feature("docstring") InterfaceMonitorResultHistory::SamplingIntervalDurationGet "The monitor's sampling interval in nanoseconds (the monitor's own setting).\n\n:rtype: int"
%feature("docstring") InterfaceMonitorResultHistory::SamplingIntervalDurationSet "Sets the monitor's sampling interval; the samples stay.\n\n:param duration: nanoseconds\n:type duration: int"
%feature("docstring") InterfaceMonitorResultHistory::SamplingBufferLengthGet "The number of intervals the server keeps (the monitor's own setting).\n\n:rtype: int"
%feature("docstring") InterfaceMonitorResultHistory::SamplingBufferLengthSet "Sets the number of intervals the server keeps.\n\n:param length: intervals\n:type length: int"
%feature("docstring") InterfaceMonitorResultHistory::CumulativeGet "The cumulative samples, oldest first.\n\n:rtype: tuple of InterfaceMonitorResultData"
%feature("docstring") InterfaceMonitorResultHistory::IntervalGet "The interval samples, oldest first.\n\n:rtype: tuple of InterfaceMonitorResultData"
%feature("docstring") InterfaceMonitorResultHistory::CumulativeGetByIndex "The cumulative sample at that index (0 is the oldest); ``ConfigError`` past the end.\n\n:param index: the index\n:type index: int\n:rtype: InterfaceMonitorResultData"
%feature("docstring") InterfaceMonitorResultHistory::IntervalGetByIndex "The interval sample at that index (0 is the oldest); ``ConfigError`` past the end.\n\n:param index: the index\n:type index: int\n:rtype: InterfaceMonitorResultData"
%feature("docstring") InterfaceMonitorResultHistory::CumulativeGetByTime "The cumulative sample of exactly that time stamp; ``ConfigError`` for none.\n\n:param timestamp: nanoseconds\n:type timestamp: int\n:rtype: InterfaceMonitorResultData"
%feature("docstring") InterfaceMonitorResultHistory::IntervalGetByTime "The interval sample of exactly that time stamp; ``ConfigError`` for none.\n\n:param timestamp: nanoseconds\n:type timestamp: int\n:rtype: InterfaceMonitorResultData"
%feature("docstring") InterfaceMonitorResultHistory::CumulativeLatestGet "The newest cumulative sample; ``ConfigError`` when there is none.\n\n:rtype: InterfaceMonitorResultData"
%feature("docstring") InterfaceMonitorResultHistory::IntervalLatestGet "The newest interval sample; ``ConfigError`` when there is none.\n\n:rtype: InterfaceMonitorResultData"
%feature("docstring") InterfaceMonitorResultHistory::CumulativeLengthGet "The number of cumulative samples.\n\n:rtype: int"
%feature("docstring") InterfaceMonitorResultHistory::IntervalLengthGet "The number of interval samples.\n\n:rtype: int"
%feature("docstring") InterfaceMonitorResultHistory::RefreshTimestampGet "The server's time of the last refresh, in nanoseconds.\n\n:rtype: int"

class InterfaceMonitorResultHistory : public AbstractRefreshableResult {
public:
    void Clear();
    int64_t SamplingIntervalDurationGet() const;
    void SamplingIntervalDurationSet(int64_t duration);
    int64_t SamplingBufferLengthGet() const;
    void SamplingBufferLengthSet(int64_t length);
    std::vector<API::InterfaceMonitorResultData*> CumulativeGet() const;
    std::vector<API::InterfaceMonitorResultData*> IntervalGet() const;
    InterfaceMonitorResultData* CumulativeGetByIndex(size_t index) const;
    InterfaceMonitorResultData* IntervalGetByIndex(size_t index) const;
    InterfaceMonitorResultData* CumulativeGetByTime(long long timestamp) const;
    InterfaceMonitorResultData* IntervalGetByTime(long long timestamp) const;
    InterfaceMonitorResultData* CumulativeLatestGet() const;
    InterfaceMonitorResultData* IntervalLatestGet() const;
    size_t CumulativeLengthGet() const;
    size_t IntervalLengthGet() const;
    int64_t RefreshTimestampGet() const;
};

%clear long long timestamp;

}  // namespace API
