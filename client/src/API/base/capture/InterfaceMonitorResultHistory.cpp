/*
 * Fetches a monitor's sample history and merges each reply into the lists held here. A reply
 * arrives in setResult, which wraps every reading in a sample object and hands both lists to
 * samples_ in one step. The sampling settings go through sampling_, which sends with the monitor's
 * id but shares no value with the monitor's own settings.
 */
#include "capture/InterfaceMonitorResultHistory.h"

#include <utility>

#include "capture/InterfaceMonitor.h"
#include "Quorvane/RPC/Client.h"

namespace API {

InterfaceMonitorResultHistory::InterfaceMonitorResultHistory(InterfaceMonitor& monitor)
    : OwnedHistory(monitor, "InterfaceMonitorResultHistory") {
    // Runs in the body because the reply is stored in samples_ and the new samples take this
    // object as parent, so the base must be complete.
    RefreshImpl();
}

InterfaceMonitorResultHistory::~InterfaceMonitorResultHistory() = default;

void InterfaceMonitorResultHistory::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterAttribute("Sampling.Interval", &InterfaceMonitorResultHistory::SamplingIntervalDurationGet);
    RegisterAttribute("Sampling.BufferLength", &InterfaceMonitorResultHistory::SamplingBufferLengthGet);
    RegisterAttribute("Refresh.Timestamp", &InterfaceMonitorResultHistory::RefreshTimestampGet);
}

long long InterfaceMonitorResultHistory::SamplingIntervalDurationGet() const {
    return sampling_.IntervalDurationGet(owner_);
}

void InterfaceMonitorResultHistory::SamplingIntervalDurationSet(long long duration) {
    owner_.getClient()->send_no_return<InterfaceMonitorHistoryTraits::SetIntervalDuration>(owner_.getRemoteId(), duration);
    // Noted only after the send, so a send that throws leaves the earlier value in place.
    sampling_.IntervalDurationTaken(duration);
}

long long InterfaceMonitorResultHistory::SamplingBufferLengthGet() const { return sampling_.BufferLengthGet(owner_); }

void InterfaceMonitorResultHistory::SamplingBufferLengthSet(long long length) {
    owner_.getClient()->send_no_return<InterfaceMonitorHistoryTraits::SetIntervalCount>(owner_.getRemoteId(), length);
    sampling_.BufferLengthTaken(length);
}

void InterfaceMonitorResultHistory::setResult(const Record& record) {
    // Every sample is built before the lists change.
    Samples::Samples interval, cumulative;
    for (const auto& counters : record.interval)
        interval.emplace_back(new InterfaceMonitorResultData(*this, counters, ResultDataType::Interval));
    for (const auto& counters : record.cumulative)
        cumulative.emplace_back(new InterfaceMonitorResultData(*this, counters, ResultDataType::Cumulative));
    // With samples at 10 and 20 held, a reply with 5, 20 and 30 leaves 10, 20 and 30: 5 is
    // dropped, 20 updated, 30 appended.
    samples_.Accept(record.timestamp, std::move(interval), std::move(cumulative));
}

}  // namespace API
