#include "stream/Stream.h"

#include <stdexcept>

#include "core/ChildObject.h"
#include "core/ChildObjects.h"
#include "core/Duration.h"
#include "core/ScheduleGroup.h"
#include "frame/Frame.h"
#include "port/ZephrodynePort.h"
#include "Quorvane/Communication/Commands/Stream.h"
#include "stream/MultipleBurstModifier.h"
#include "stream/NormalDistributionTimingModifier.h"
#include "stream/StreamGrowingSizeModifier.h"
#include "stream/StreamRandomSizeModifier.h"
#include "stream/StreamResultHistory.h"
#include "stream/StreamResultSnapshot.h"
#include "stream/StreamRuntimeStatus.h"

namespace API {

namespace Commands = Quorvane::Communication::Stream;

class Stream::Impl {
public:
    // Releases the children in the stream's tear-down order.
    ~Impl() {
        status.reset();
        history.reset();
        snapshot.reset();
        timingModifier.reset();
        frameModifier.reset();
        frames.clear();
    }

    long long numberOfFrames = 100;
    long long interFrameGap = 10000000;
    long long initialTimeToWait = 0;
    ChildObjects<Frame> frames;
    ChildObject<StreamResultSnapshot> snapshot;
    ChildObject<StreamResultHistory> history;
    ChildObject<StreamRuntimeStatus> status;
    ChildObject<AbstractModifier> frameModifier;
    ChildObject<AbstractModifier> timingModifier;
};

namespace {

// Makes the modifier (its constructor sends its defaults), then replaces the slot's one.
template <class Modifier> Modifier* Replace(ChildObject<AbstractModifier>& slot, Stream& stream) {
    ChildObject<AbstractModifier> made(new Modifier(stream));
    slot = made;
    return static_cast<Modifier*>(made.Get());
}

}  // namespace

Stream::Stream(ZephrodynePort& port)
    : AbstractObject(port, "Stream"),
      ClientObject(port.getClient(), port.send<Commands::Create>()),
      port_(port) {
    try {
        impl_ = std::make_unique<Impl>();
    } catch (...) {
        getClient()->send_no_return<Commands::Destroy>(getRemoteId());
        throw;
    }
}

Stream::~Stream() = default;

void Stream::Initialize() {
    RegisterAttribute("NumberOfFrames", &Stream::NumberOfFramesGet);
    RegisterAttributeImpl("InterPacketGap",
                          [this] { return ToStringImpl(Duration(InterFrameGapGet()), Identity<Duration>()); });
    RegisterAttributeImpl("InitialTimeToWait",
                          [this] { return ToStringImpl(Duration(InitialTimeToWaitGet()), Identity<Duration>()); });
    AbstractObject::Initialize();
}

void Stream::Finalize() {
    impl_.reset();
    getClient()->send_no_return<Commands::Destroy>(getRemoteId());
    AbstractObject::Finalize();
}

Stream::Impl& Stream::impl() const {
    if (!impl_) throw std::runtime_error("Stream: used after Finalize");
    return *impl_;
}

long long Stream::NumberOfFramesGet() const { return impl().numberOfFrames; }

void Stream::NumberOfFramesSet(long long count) {
    send<Commands::SetNumberOfFrames>(count);
    impl().numberOfFrames = count;
}

long long Stream::InterFrameGapGet() const { return impl().interFrameGap; }

void Stream::InterFrameGapSet(long long gap) {
    send<Commands::SetInterFrameGap>(gap);
    impl().interFrameGap = gap;
}

long long Stream::InitialTimeToWaitGet() const { return impl().initialTimeToWait; }

void Stream::InitialTimeToWaitSet(long long wait) {
    send<Commands::SetInitialTimeToWait>(wait);
    impl().initialTimeToWait = wait;
}

void Stream::Start() { send<Commands::Start>(); }

void Stream::Stop() { send<Commands::Stop>(); }

void Stream::ResultClear() {
    Impl& i = impl();
    send<Commands::ClearCounters>();
    if (i.snapshot) i.snapshot->Clear();
    if (i.history) i.history->Clear();
}

StreamResultSnapshot* Stream::ResultGet() {
    Impl& i = impl();
    if (!i.snapshot) i.snapshot = ChildObject<StreamResultSnapshot>(new StreamResultSnapshot(*this));
    return i.snapshot.Get();
}

StreamResultHistory* Stream::ResultHistoryGet() {
    Impl& i = impl();
    if (!i.history) i.history = ChildObject<StreamResultHistory>(new StreamResultHistory(*this));
    return i.history.Get();
}

StreamRuntimeStatus* Stream::StatusGet() {
    Impl& i = impl();
    if (!i.status) i.status = ChildObject<StreamRuntimeStatus>(new StreamRuntimeStatus(*this));
    return i.status.Get();
}

StreamRandomSizeModifier* Stream::RandomSizeModifierAdd() {
    return Replace<StreamRandomSizeModifier>(impl().frameModifier, *this);
}

StreamGrowingSizeModifier* Stream::GrowingSizeModifierAdd() {
    return Replace<StreamGrowingSizeModifier>(impl().frameModifier, *this);
}

MultipleBurstModifier* Stream::MultipleBurstModifierAdd() {
    return Replace<MultipleBurstModifier>(impl().timingModifier, *this);
}

NormalDistributionTimingModifier* Stream::NormalDistributionTimingModifierAdd() {
    return Replace<NormalDistributionTimingModifier>(impl().timingModifier, *this);
}

AbstractModifier* Stream::ModifierFrameGet() { return impl().frameModifier.GetIfSet(); }

void Stream::ModifierFrameDestroy() { impl().frameModifier.reset(); }

AbstractModifier* Stream::ModifierTimingGet() { return impl().timingModifier.Get(); }

void Stream::ModifierTimingDestroy() { impl().timingModifier.reset(); }

Frame* Stream::FrameAdd() { return impl().frames.Add(new Frame(*this)); }

std::vector<Frame*> Stream::FrameGet() const { return impl().frames.Get(); }

void Stream::FrameDestroy(Frame& frame) { impl().frames.Remove(frame); }

ZephrodynePort& Stream::PortGet() { return port_; }

const ZephrodynePort& Stream::PortGet() const { return port_; }

// The schedule group's overloads for streams: a stream is held as a member of its kind.
void ScheduleGroup::MembersAdd(Stream& stream) { MembersAdd(stream, ScheduleGroupMemberKind::Stream); }

void ScheduleGroup::MembersRemove(Stream& stream) { MembersRemove(static_cast<GroupSchedulableObject&>(stream)); }

}  // namespace API

// ZephrodynePort's functions for this kind (declared in port/ZephrodynePort.h).
namespace API {

Stream* ZephrodynePort::TxStreamAdd() { return ChildAdd<Stream>(); }

std::vector<Stream*> ZephrodynePort::TxStreamGet() const { return ChildGet<Stream>(); }

void ZephrodynePort::TxStreamRemove(Stream& stream) { ChildRemove(stream); }

}  // namespace API
