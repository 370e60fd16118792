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
