// Interface monitors of a server interface, made and destroyed through the interface or the
// traffic server, which own them. Their snapshot and history belong to them.

%{
#include "capture/InterfaceMonitor.h"
#include "capture/InterfaceMonitorResultHistory.h"
#include "capture/InterfaceMonitorResultSnapshot.h"
%}

namespace API {

class InterfaceMonitorResultHistory;
class InterfaceMonitorResultSnapshot;

%feature("docstring") InterfaceMonitor "Counts what a server interface receives and transmits, per sampling interval. Settings go to the server without waiting for an answer."
%feature("docstring") InterfaceMonitor::Start "Empties the snapshot and the history made so far, then starts the monitor."
%feature("docstring") InterfaceMonitor::Stop "Stops the monitor."
%feature("docstring") InterfaceMonitor::FilterSet "Sets the BPF filter of both directions.\n\n:param filter: the filter text\n:type filter: str"
%feature("docstring") InterfaceMonitor::RxFilterGet "The receive filter last set.\n\n:rtype: str"
%feature("docstring") InterfaceMonitor::RxFilterSet "Sets the receive filter.\n\n:param filter: the filter text\n:type filter: str"
%feature("docstring") InterfaceMonitor::TxFilterGet "The transmit filter last set.\n\n:rtype: str"
%feature("docstring") InterfaceMonitor::TxFilterSet "Sets the transmit filter.\n\n:param filter: the filter text\n:type filter: str"
%feature("docstring") InterfaceMonitor::RxEnabledGet "Whether receive counting is on (last set; on at first).\n\n:rtype: bool"
%feature("docstring") InterfaceMonitor::RxEnabledSet "Switches receive counting.\n\n:param enabled: the switch\n:type enabled: bool"
%feature("docstring") InterfaceMonitor::TxEnabledGet "Whether transmit counting is on (last set; on at first).\n\n:rtype: bool"
%feature("docstring") InterfaceMonitor::TxEnabledSet "Switches transmit counting.\n\n:param enabled: the switch\n:type enabled: bool"
%feature("docstring") InterfaceMonitor::SamplingIntervalDurationGet "The sampling interval in nanoseconds; asked from the server once.\n\n:rtype: int"
%feature("docstring") InterfaceMonitor::SamplingIntervalDurationSet "Sets the sampling interval.\n\n:param duration: nanoseconds\n:type duration: int"
%feature("docstring") InterfaceMonitor::SamplingBufferLengthGet "The number of intervals the server keeps; asked from the server once.\n\n:rtype: int"
%feature("docstring") InterfaceMonitor::SamplingBufferLengthSet "Sets the number of intervals the server keeps.\n\n:param length: intervals\n:type length: int"
%feature("docstring") InterfaceMonitor::ResultGet "The monitor's counters; fetched on first use, then the same object.\n\n:rtype: InterfaceMonitorResultSnapshot"
%feature("docstring") InterfaceMonitor::ResultHistoryGet "The monitor's samples; fetched on first use, then the same object.\n\n:rtype: InterfaceMonitorResultHistory"
%feature("docstring") InterfaceMonitor::ResultClear "Empties the history and the snapshot made so far, then resets the server's counters."

class InterfaceMonitor : public AbstractObject {
public:
    void Start();
    void Stop();
    void FilterSet(const std::string& filter);
    std::string RxFilterGet() const;
    void RxFilterSet(const std::string& filter);
    std::string TxFilterGet() const;
    void TxFilterSet(const std::string& filter);
    bool RxEnabledGet() const;
    void RxEnabledSet(bool enabled);
    bool TxEnabledGet() const;
    void TxEnabledSet(bool enabled);
    int64_t SamplingIntervalDurationGet() const;
    void SamplingIntervalDurationSet(int64_t duration);
    int64_t SamplingBufferLengthGet() const;
    void SamplingBufferLengthSet(int64_t length);
    InterfaceMonitorResultSnapshot* ResultGet();
    InterfaceMonitorResultHistory* ResultHistoryGet();
    void ResultClear();
};

}  // namespace API
