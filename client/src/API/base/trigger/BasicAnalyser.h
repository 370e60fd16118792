#pragma once
// What a basic trigger, a basic latency analyser and an out-of-sequence analyser share, on a
// traffic port and on an endpoint agent alike: the server object of the area, the result objects made on first request (a
// snapshot and a history, each refreshed once when made, then the same object; a failure keeps
// none) and the clearing of them. The classes TriggerBasic, TriggerBasicMobile, LatencyBasic,
// LatencyBasicMobile and OutOfSequence are this template over a traits type (AnalyserTraits,
// beside each class) that names:
//
// - the area (AnalyserArea, the three below): its result classes and commands, and whether
//   ResultClear clears the results here (the history, then the snapshot) before the server's
//   counters (the trigger and the basic latency analyser: a refused reset finds them cleared)
//   or after them (the out-of-sequence analyser: the snapshot, then the history, only once the
//   server reset them);
// - the place: the class itself (`Self`), its owner (a port or an endpoint agent) and its filter
//   base over the area's receive base (PortFilter.h, coordination/EndpointFilter.h).
//
// Finalize releases the snapshot, then the history, sends the Destroy one-way (errors swallowed)
// and then runs the filter base's tear-down. The member definitions are in
// BasicAnalyserDefinitions.h, instantiated once per class in the class's source.

#include <memory>

#include "core/Proxy.h"
#include "core/RemoteObject.h"
#include "Quorvane/Communication/Commands/Latency.h"
#include "Quorvane/Communication/Commands/OutOfSequence.h"
#include "Quorvane/Communication/Commands/Trigger.h"

namespace API {

class LatencyBasicResultHistory;
class LatencyBasicResultSnapshot;
class OutOfSequenceResultHistory;
class OutOfSequenceResultSnapshot;
class TriggerBasicResultHistory;
class TriggerBasicResultSnapshot;

// Which ResultClear clears first: the results here or the server's counters.
enum class ClearOrder { HereFirst, ServerFirst };

// An analyser's area: its result classes and commands.
template <class SnapshotClass, class HistoryClass, class CreateCommand, class DestroyCommand, class ClearCommand,
          ClearOrder Order>
struct AnalyserArea {
    using Snapshot = SnapshotClass;
    using History = HistoryClass;
    using Create = CreateCommand;
    using Destroy = DestroyCommand;
    using ClearCounters = ClearCommand;
    static constexpr ClearOrder ClearFirst = Order;
};

// An analyser's traits: its area, and its place: the class itself, its owner (a port or an
// endpoint agent) and its filter base.
template <class Area, class SelfClass, class OwnerClass, class FilterBase> struct AnalyserTraits : Area {
    using Self = SelfClass;
    using Owner = OwnerClass;
    using Filter = FilterBase;
};

using TriggerBasicArea =
    AnalyserArea<TriggerBasicResultSnapshot, TriggerBasicResultHistory, Quorvane::Communication::Trigger::CreateBasic,
                 Quorvane::Communication::Trigger::Destroy, Quorvane::Communication::Trigger::ClearCounters,
                 ClearOrder::HereFirst>;
using LatencyBasicArea =
    AnalyserArea<LatencyBasicResultSnapshot, LatencyBasicResultHistory, Quorvane::Communication::Latency::Basic::Create,
                 Quorvane::Communication::Latency::Basic::Destroy, Quorvane::Communication::Latency::Basic::ClearCounters,
                 ClearOrder::HereFirst>;
using OutOfSequenceArea =
    AnalyserArea<OutOfSequenceResultSnapshot, OutOfSequenceResultHistory, Quorvane::Communication::OutOfSequence::Create,
                 Quorvane::Communication::OutOfSequence::Destroy,
                 Quorvane::Communication::OutOfSequence::ClearCounters, ClearOrder::ServerFirst>;

template <class Traits>
class BasicAnalyser : public RemoteObject<typename Traits::Self, typename Traits::Destroy>,
                      public Traits::Filter,
                      public proxy::Proxiable<typename Traits::Self> {
public:
    using Snapshot = typename Traits::Snapshot;
    using History = typename Traits::History;

    ~BasicAnalyser() override;

    void Finalize() override;

    // Clears the results made so far and resets the server's counters, in the area's order:
    // here first the history, then the snapshot (a trigger's cleared reading takes the history's
    // sampling interval, which may make the history, holding the samples of before the reset),
    // then the server; or the server first, then the snapshot and the history. Makes no result
    // object of its own.
    void ResultClear();
    Snapshot* ResultGet();
    History* ResultHistoryGet();

protected:
    // Creates the server object with the owner's id on the owner's connection (an error of the
    // command propagates; nothing is left behind), then becomes object `name` below `owner`
    // (with the receive base's further arguments, such as a tag type).
    template <class... BaseArguments>
    BasicAnalyser(typename Traits::Owner& owner, const char* name, BaseArguments... arguments);

private:
    class Impl;
    PrivateState<typename Traits::Self, Impl> impl_;
};

}  // namespace API
