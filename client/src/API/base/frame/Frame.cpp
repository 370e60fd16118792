/*
 * Builds the transmit frame on top of FrameCommon: Impl keeps the four switches and owns the
 * sequence tag and the two modifier slots. Switch getters read only the kept values, while setters
 * go through SetSwitch to the server first. The Add and Set methods make a modifier completely
 * before it enters its slot, and the kind-specific getters filter that one slot by dynamic type.
 * FrameCommon's constructor must have finished before Impl is made, because Impl's constructor
 * already sends queries.
 */
#include "frame/Frame.h"

#include "core/CachedSetting.h"
#include "core/ChildObject.h"
#include "frame/FrameFieldModifierIncremental.h"
#include "frame/FrameFieldModifierRandom.h"
#include "frame/FrameSizeModifierGrowing.h"
#include "frame/FrameSizeModifierRandom.h"
#include "frame/FrameTagTx.h"
#include "Quorvane/Communication/Commands/Frame.h"
#include "Quorvane/Communication/Exception.h"
#include "stream/Stream.h"

namespace API {

namespace Commands = Quorvane::Communication::Frame;

namespace {

// The switch's value as the server reports it; off when the server does not list the query.
template <class Query> bool ReadSwitch(const Frame& frame) {
    // The && skips the query when the client does not list it, so no unknown command is sent. This
    // runs while impl_ is still being made, so it may use only what the base class of `frame` has
    // set up.
    return frame.getClient()->hasCommand<Query>() && frame.send<Query>();
}

}  // namespace

class Frame::Impl {
public:
    using Switch = CachedSetting<bool, GetterRule::Cache>;

    explicit Impl(const Frame& frame)
        : l3AutoChecksum(ReadSwitch<Commands::GetL3AutoChecksumEnabled>(frame)),
          l3AutoLength(ReadSwitch<Commands::GetL3AutoLengthEnabled>(frame)),
          l4AutoChecksum(ReadSwitch<Commands::GetL4AutoChecksumEnabled>(frame)),
          l4AutoLength(ReadSwitch<Commands::GetL4AutoLengthEnabled>(frame)) {}
    // Releases the children in the frame's tear-down order.
    ~Impl() {
        fieldModifier.reset();
        sizeModifier.reset();
        sequenceTag.reset();
    }

    Switch l3AutoChecksum;
    Switch l3AutoLength;
    Switch l4AutoChecksum;
    Switch l4AutoLength;
    ChildObject<FrameTagTx> sequenceTag;
    ChildObject<FrameSizeModifier> sizeModifier;
    ChildObject<FrameFieldModifier> fieldModifier;
};

namespace {

// Sends the switch; kept once the server accepted it.
template <class Command, class Kept> void SetSwitch(const Frame& frame, Kept& kept, bool enable) {
    // The lambda does the sending from within set, so an exception from the server leaves the kept
    // value as it was.
    kept.set(enable, [&] { frame.send<Command>(enable); });
}

}  // namespace

// If making Impl throws, the finished FrameCommon base is still destroyed, though ~Frame does not
// run.
Frame::Frame(Stream& stream) : FrameCommon(stream), impl_(std::make_unique<Impl>(*this)) {}

Frame::~Frame() = default;

void Frame::RegisterAttributes() {
    FrameCommon::RegisterAttributes();
    RegisterAttribute("EnableL3AutoChecksum", &Frame::IsL3AutoChecksumEnabled);
    RegisterAttribute("EnableL3AutoLength", &Frame::IsL3AutoLengthEnabled);
    RegisterAttribute("EnableL4AutoChecksum", &Frame::IsL4AutoChecksumEnabled);
    RegisterAttribute("EnableL4AutoLength", &Frame::IsL4AutoLengthEnabled);
}

Stream& Frame::StreamGet() { return stream_; }

const Stream& Frame::StreamGet() const { return stream_; }

void Frame::L3AutoChecksumEnable(bool enable) {
    SetSwitch<Commands::SetL3AutoChecksumEnabled>(*this, impl_->l3AutoChecksum, enable);
}
bool Frame::L3AutoChecksumGet() const { return impl_->l3AutoChecksum.get(); }

void Frame::L3AutoLengthEnable(bool enable) {
    SetSwitch<Commands::SetL3AutoLengthEnabled>(*this, impl_->l3AutoLength, enable);
}
bool Frame::L3AutoLengthGet() const { return impl_->l3AutoLength.get(); }

void Frame::L4AutoChecksumEnable(bool enable) {
    SetSwitch<Commands::SetL4AutoChecksumEnabled>(*this, impl_->l4AutoChecksum, enable);
}
bool Frame::L4AutoChecksumGet() const { return impl_->l4AutoChecksum.get(); }

void Frame::L4AutoLengthEnable(bool enable) {
    SetSwitch<Commands::SetL4AutoLengthEnabled>(*this, impl_->l4AutoLength, enable);
}
bool Frame::L4AutoLengthGet() const { return impl_->l4AutoLength.get(); }

FrameTagTx* Frame::FrameTagSequenceGet() {
    Impl& i = *impl_;
    // The lambda runs only while the slot is empty; later calls return the kept tag.
    return KeptOrMade(i.sequenceTag, [&] { return new FrameTagTx(*this, FrameTagType::SequenceNumber); });
}

FrameFieldModifier* Frame::fieldModifier() const { return impl_->fieldModifier.getIfSet(); }

template <class Modifier> Modifier* Frame::addFieldModifier() {
    Impl& i = *impl_;
    // Checked before the constructor below, which would already make a second modifier on the
    // server.
    if (i.fieldModifier) throw Quorvane::Communication::UnsupportedConfig("Multiple Frame Field Modifiers");
    ChildObject<FrameFieldModifier> made(new Modifier(*this));
    // The slot shares the modifier, so the pointer returned stays valid after `made` goes out of
    // scope.
    i.fieldModifier = made;
    return static_cast<Modifier*>(made.Get());
}

FrameFieldModifierIncremental* Frame::ModifierFieldIncrementalAdd() {
    return addFieldModifier<FrameFieldModifierIncremental>();
}

FrameFieldModifierRandom* Frame::ModifierFieldRandomAdd() { return addFieldModifier<FrameFieldModifierRandom>(); }

std::vector<FrameFieldModifierIncremental*> Frame::ModifierFieldIncrementalGet() {
    // Null both for an empty slot and for a modifier of the other kind, so the vector has one
    // element or none.
    if (auto* modifier = ModifierFieldGet<FrameFieldModifierIncremental>()) return {modifier};
    return {};
}

std::vector<FrameFieldModifierRandom*> Frame::ModifierFieldRandomGet() {
    if (auto* modifier = ModifierFieldGet<FrameFieldModifierRandom>()) return {modifier};
    return {};
}

void Frame::ModifierFieldIncrementalDestroy(FrameFieldModifierIncremental&) { impl_->fieldModifier.reset(); }

void Frame::ModifierFieldRandomDestroy(FrameFieldModifierRandom&) { impl_->fieldModifier.reset(); }

template <class Modifier> Modifier* Frame::setSizeModifier() {
    Impl& i = *impl_;
    // For a moment both modifiers exist: the new one's constructor runs before the old one is
    // released.
    ChildObject<FrameSizeModifier> made(new Modifier(*this));
    i.sizeModifier = made;  // releases the one held before
    return static_cast<Modifier*>(made.Get());
}

FrameSizeModifierGrowing* Frame::ModifierSizeGrowingSet() { return setSizeModifier<FrameSizeModifierGrowing>(); }

FrameSizeModifierRandom* Frame::ModifierSizeRandomSet() { return setSizeModifier<FrameSizeModifierRandom>(); }

FrameSizeModifier* Frame::ModifierSizeGet() { return impl_->sizeModifier.getIfSet(); }

FrameSizeModifierGrowing* Frame::ModifierSizeGrowingGet() {
    // dynamic_cast of a null pointer gives null, so an empty slot needs no check of its own.
    return dynamic_cast<FrameSizeModifierGrowing*>(ModifierSizeGet());
}

FrameSizeModifierRandom* Frame::ModifierSizeRandomGet() { return dynamic_cast<FrameSizeModifierRandom*>(ModifierSizeGet()); }

void Frame::ModifierSizeGrowingDestroy(FrameSizeModifierGrowing&) { impl_->sizeModifier.reset(); }

void Frame::ModifierSizeRandomDestroy(FrameSizeModifierRandom&) { impl_->sizeModifier.reset(); }

void Frame::ResultClear() {
    FrameCommon::ResultClear();
    Impl& i = *impl_;
    // Reached only after the base call has returned; if that throws, the size modifier's result is
    // left as it was.
    if (i.sizeModifier) i.sizeModifier->ResultClear();
}

}  // namespace API
