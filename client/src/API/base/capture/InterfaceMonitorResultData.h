#pragma once
// One sample of an interface monitor's history: the counters of one interval (or cumulative up
// to it), read with the snapshot's getters (InterfaceMonitorCounters.h). Made and owned by the
// history, whose description children it is not; a later reply of the same time stamp updates
// it in place.

#include <memory>

#include "capture/InterfaceMonitorCounters.h"
#include "core/AbstractObject.h"
#include "core/Proxy.h"
#include "results/ResultDataType.h"

namespace API {

class InterfaceMonitorResultHistory;

class InterfaceMonitorResultData : public AbstractObject,
                                   public InterfaceMonitorCounters<InterfaceMonitorResultData>,
                                   public proxy::Proxiable<InterfaceMonitorResultData> {
public:
    // Object name "InterfaceMonitorResultData" below the history, which does not list it.
    InterfaceMonitorResultData(InterfaceMonitorResultHistory& history, Counters counters, ResultDataType type);
    ~InterfaceMonitorResultData() override;

    // the fourteen counters.
    void RegisterAttributes() override;
    void Finalize() override;

    // Takes the counters of `other` (a sample of the same time); kind and identity stay.
    void UpdateCounters(const InterfaceMonitorResultData& other);

    ResultDataType TypeGet() const;
    const Counters& CountersGet() const;

private:
    Counters counters_;
    ResultDataType type_;
};

}  // namespace API
