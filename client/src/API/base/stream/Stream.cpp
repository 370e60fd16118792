/*
 * Adds to StreamCommon what a stream on a traffic port has besides: start and stop, the runtime
 * status, and one slot each for a size and a timing modifier. The four Add methods go through
 * Replace, which builds the new modifier before it touches the slot.
 */
#include "stream/Stream.h"

#include "core/ChildObject.h"
#include "port/ZephrodynePort.h"
#include "Quorvane/Communication/Commands/Stream.h"
#include "stream/MultipleBurstModifier.h"
#include "stream/NormalDistributionTimingModifier.h"
#include "stream/SizeModifier.h"
#include "stream/StreamRuntimeStatus.h"

namespace API {

namespace Commands = Quorvane::Communication::Stream;

class Stream::Impl {
public:
    // Releases the children in the stream's tear-down order.
    ~Impl() {
        // Left to the language, the members would go in reverse order of declaration, with the
        // status last; these calls release it first.
        status.reset();
        timingModifier.reset();
        frameModifier.reset();
    }

    ChildObject<StreamRuntimeStatus> status;
    ChildObject<AbstractModifier> frameModifier;
    ChildObject<AbstractModifier> timingModifier;
};

namespace {

// Makes the modifier (its constructor sends its defaults), then replaces the slot's one.
template <class Modifier> Modifier* Replace(ChildObject<AbstractModifier>& slot, Stream& stream) {
    // When the constructor throws, the slot has not been touched and keeps its modifier. Otherwise
    // old and new exist side by side until the assignment.
    ChildObject<AbstractModifier> made(new Modifier(stream));
    slot = made;
    // The cast holds because the object was made as a Modifier just above.
    return static_cast<Modifier*>(made.Get());
}

}  // namespace

Stream::Stream(ZephrodynePort& port) : StreamCommon(port), port_(port), impl_(std::make_unique<Impl>()) {}

Stream::~Stream() = default;

void Stream::Finalize() {
    // Must precede StreamCommon::Finalize, which releases the frames and the server's stream.
    impl_.reset();
    StreamCommon::Finalize();
}

void Stream::Start() { send<Commands::Start>(); }

void Stream::Stop() { send<Commands::Stop>(); }

StreamRuntimeStatus* Stream::StatusGet() {
    Impl& i = *impl_;
    return KeptOrMade(i.status, [&] { return new StreamRuntimeStatus(*this); });
}

StreamRandomSizeModifier* Stream::RandomSizeModifierAdd() {
    return Replace<StreamRandomSizeModifier>(impl_->frameModifier, *this);
}

StreamGrowingSizeModifier* Stream::GrowingSizeModifierAdd() {
    return Replace<StreamGrowingSizeModifier>(impl_->frameModifier, *this);
}

// Shares its slot with the normal distribution modifier, so adding either releases the other; the
// size modifier is unaffected.
MultipleBurstModifier* Stream::MultipleBurstModifierAdd() {
    return Replace<MultipleBurstModifier>(impl_->timingModifier, *this);
}

NormalDistributionTimingModifier* Stream::NormalDistributionTimingModifierAdd() {
    return Replace<NormalDistributionTimingModifier>(impl_->timingModifier, *this);
}

AbstractModifier* Stream::ModifierFrameGet() { return impl_->frameModifier.getIfSet(); }

void Stream::ModifierFrameDestroy() { impl_->frameModifier.reset(); }

AbstractModifier* Stream::ModifierTimingGet() { return impl_->timingModifier.Get(); }

void Stream::ModifierTimingDestroy() { impl_->timingModifier.reset(); }

ZephrodynePort& Stream::PortGet() { return port_; }

const ZephrodynePort& Stream::PortGet() const { return port_; }

}  // namespace API
