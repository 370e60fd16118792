#pragma once
// A transmit stream on a traffic port: the frames that the port sends a number of times, with
// a gap between frames and a wait before the first. Made by the port (TxStreamAdd), which owns
// it; the stream owns its frames, its result objects and runtime status, and at most one size
// modifier and one timing modifier.
//
// Settings are sent at once and kept once the server accepted them; the getters answer from
// what was kept and send nothing. A new stream holds the client's defaults: 100 frames, a gap of
// 10 ms, no initial wait (the server is not asked). Whether the stream runs is known to the
// server only; Start and Stop are single requests in any order. A stream is also started and
// stopped with its port and by the schedule groups that hold it.

#include <memory>

#include "core/PrivateState.h"
#include "core/Proxy.h"
#include "port/PortChildLists.h"
#include "stream/StreamCommon.h"

namespace API {

class AbstractModifier;
class Frame;
class MultipleBurstModifier;
class NormalDistributionTimingModifier;
class StreamGrowingSizeModifier;
class StreamRandomSizeModifier;
class StreamRuntimeStatus;
class ZephrodynePort;

// The settings, frames and results are StreamCommon's.
class Stream : public StreamCommon<PortStreamTraits>, public proxy::Proxiable<Stream> {
public:
    static constexpr PortChildKind PortKind = PortChildKind::Stream;

    // Object name "Stream", below `port`, on the port's connection (see StreamCommon).
    explicit Stream(ZephrodynePort& port);
    ~Stream() override;

    // Releases the runtime status and the timing and size modifiers, then the common children
    // (results, then the frames from the last to the first, each frame sending its Destroy), then
    // sends the stream's Destroy without waiting; errors are swallowed.
    void Finalize() override;

    void Start();
    void Stop();

    // Made (and read once) on first use, then the same object.
    StreamRuntimeStatus* StatusGet();

    // The size modifier: an Add makes the new one, which writes its defaults into every frame
    // (see SizeModifier.h), then replaces the one held, whatever its kind; when making it fails,
    // the old one stays. The timing modifier likewise: the new one sends its defaults first.
    // Releasing or replacing a modifier sends nothing: the server keeps the last setting.
    StreamRandomSizeModifier* RandomSizeModifierAdd();
    StreamGrowingSizeModifier* GrowingSizeModifierAdd();
    MultipleBurstModifier* MultipleBurstModifierAdd();
    NormalDistributionTimingModifier* NormalDistributionTimingModifierAdd();
    // The held size modifier, or null.
    AbstractModifier* ModifierFrameGet();
    void ModifierFrameDestroy();
    // The held timing modifier; std::runtime_error "...: value not set." when there is none.
    AbstractModifier* ModifierTimingGet();
    void ModifierTimingDestroy();

    ZephrodynePort& PortGet();
    const ZephrodynePort& PortGet() const;

private:
    class Impl;

    ZephrodynePort& port_;
    PrivateState<Stream, Impl> impl_;
};

}  // namespace API
