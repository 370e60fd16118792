#pragma once
// An interface monitor: the server counts what one of its interfaces receives (Rx) and transmits
// (Tx), per sampling interval. The client configures it (a filter and an on/off switch per
// direction, the sampling interval, the number of intervals the server keeps), starts, stops
// and clears it, and hands out its counters as a snapshot and as a history. Made and destroyed
// through its interface (or the traffic server), which owns it; the area has no destroy
// command, so its tear-down sends nothing.
//
// Configuration, start, stop and clear go to the server without waiting for an answer: the
// monitor keeps what it was told. Only the two sampling settings are read back, once, while
// nothing is known of them. The history reads and sets them with the same commands but keeps
// caches of its own (InterfaceMonitorResultHistory.h).

#include <memory>
#include <string>

#include "capture/InterfaceObject.h"
#include "core/PrivateState.h"
#include "core/Proxy.h"
#include "Quorvane/Communication/Commands/InterfaceMonitor.h"

namespace API {

class InterfaceMonitorResultHistory;
class InterfaceMonitorResultSnapshot;

class InterfaceMonitor
    : public InterfaceObject<InterfaceMonitor, Quorvane::Communication::InterfaceMonitor::Create, NoDestroy>,
      public proxy::Proxiable<InterfaceMonitor> {
public:
    // Object name "InterfaceMonitor" below the interface. UnsupportedFeature
    // ("InterfaceMonitor") when the server does not list "InterfaceMonitor.Create"; else
    // creates the server object. Reads nothing else: both filters empty, both switches on.
    explicit InterfaceMonitor(ZephrodyneInterface& interface);
    ~InterfaceMonitor() override;

    // "Rx.Filter", "Tx.Filter", "Rx.Enabled", "Tx.Enabled", "Sampling.Interval" and
    // "Sampling.BufferLength" (the last two ask the server while unknown).
    void RegisterAttributes() override;
    // Releases the history, then the snapshot; sends nothing.
    void Finalize() override;

    // Empties the snapshot and the history made so far (here only), then starts the server's.
    void Start();
    void Stop();

    // Both directions.
    void FilterSet(const std::string& filter);
    std::string RxFilterGet() const;
    void RxFilterSet(const std::string& filter);
    std::string TxFilterGet() const;
    void TxFilterSet(const std::string& filter);
    bool RxEnabledGet() const;
    void RxEnabledSet(bool enabled);
    bool TxEnabledGet() const;
    void TxEnabledSet(bool enabled);

    // Nanoseconds. Asked once (a failed read is asked again next time), or known from a set.
    long long SamplingIntervalDurationGet() const;
    void SamplingIntervalDurationSet(long long duration);
    long long SamplingBufferLengthGet() const;
    void SamplingBufferLengthSet(long long length);

    // Made (with a first refresh) on first use, then the same object; not refreshed here. A
    // failed first refresh raises and leaves nothing.
    InterfaceMonitorResultSnapshot* ResultGet();
    InterfaceMonitorResultHistory* ResultHistoryGet();
    // Empties the history and the snapshot made so far (here only), then resets the server's
    // counters. Makes no result object.
    void ResultClear();

private:
    class Impl;
    PrivateState<InterfaceMonitor, Impl> impl_;
};

}  // namespace API
