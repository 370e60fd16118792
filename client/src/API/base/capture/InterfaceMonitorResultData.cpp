/*
 * Keeps one sample's counters and its kind, and describes them through the shared counter getters.
 */
#include "capture/InterfaceMonitorResultData.h"

#include <utility>

#include "capture/InterfaceMonitorResultHistory.h"

namespace API {

InterfaceMonitorResultData::InterfaceMonitorResultData(InterfaceMonitorResultHistory& history, Counters counters,
                                                       ResultDataType type)
    : AbstractObject(history, "InterfaceMonitorResultData"), counters_(std::move(counters)), type_(type) {
    // The base constructor has just entered the sample among the history's children; it is taken
    // out again so that the history's description does not list its samples.
    history.UnregisterChild(this);
}

InterfaceMonitorResultData::~InterfaceMonitorResultData() = default;

void InterfaceMonitorResultData::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterCounterAttributes(*this);
}

void InterfaceMonitorResultData::Finalize() { AbstractObject::Finalize(); }

// Leaves type_ alone. The attributes read the counters when they are asked, so they show the new
// values without being registered again.
void InterfaceMonitorResultData::UpdateCounters(const InterfaceMonitorResultData& other) { counters_ = other.counters_; }

ResultDataType InterfaceMonitorResultData::TypeGet() const { return type_; }

const InterfaceMonitorResultData::Counters& InterfaceMonitorResultData::CountersGet() const { return counters_; }

}  // namespace API
