#include "frame/Frame.h"

#include <stdexcept>

#include "core/ChildObject.h"
#include "core/PrivateExceptions.h"
#include "core/TextUtilities.h"
#include "frame/FrameFieldModifierIncremental.h"
#include "frame/FrameFieldModifierRandom.h"
#include "frame/FrameResultHistory.h"
#include "frame/FrameResultSnapshot.h"
#include "frame/FrameSizeModifierGrowing.h"
#include "frame/FrameSizeModifierRandom.h"
#include "frame/FrameTagTx.h"
#include "Quorvane/Communication/Commands/Frame.h"
#include "stream/Stream.h"

namespace API {

namespace Commands = Quorvane::Communication::Frame;

class Frame::Impl {
public:
    // Releases the children in the frame's tear-down order.
    ~Impl() {
        history.reset();
        snapshot.reset();
        fieldModifier.reset();
        sizeModifier.reset();
        sequenceTag.reset();
        timeTag.reset();
    }

    bool l3AutoChecksum = false;
    bool l3AutoLength = false;
    bool l4AutoChecksum = false;
    bool l4AutoLength = false;
    std::vector<unsigned char> bytes = std::vector<unsigned char>(60, 0);
    ChildObject<FrameTagTx> timeTag;
    ChildObject<FrameTagTx> sequenceTag;
    ChildObject<FrameSizeModifier> sizeModifier;
    ChildObject<FrameFieldModifier> fieldModifier;
    ChildObject<FrameResultSnapshot> snapshot;
    ChildObject<FrameResultHistory> history;
};

namespace {

// The switch's value as the server reports it; off when the server does not list the query.
template <class Query> bool ReadSwitch(const Frame& frame) {
    return frame.getClient()->hasCommand<Query>() && frame.send<Query>();
}

// The bytes of hexadecimal text by the rules of Frame::BytesSet, raising its errors.
std::vector<unsigned char> ParseFrameBytes(const std::string& text) {
    unsigned char* raw = nullptr;
    unsigned int count = 0;
    try {
        count = ConvertStringToByteString(text, &raw);
    } catch (const std::invalid_argument& e) {
        throw PrivateExceptions::InvalidArgumentException(std::string(e.what()));
    } catch (const std::out_of_range& e) {
        throw PrivateExceptions::OutOfRange(std::string(e.what()));
    }
    const std::unique_ptr<unsigned char[]> owned(raw);
    return std::vector<unsigned char>(raw, raw + count);
}

}  // namespace

Frame::Frame(Stream& stream)
    : AbstractObject(stream, "Frame"),
      ClientObject(stream.getClient(), stream.send<Commands::Create>()),
      stream_(stream) {
    try {
        auto impl = std::make_unique<Impl>();
        impl->l3AutoChecksum = ReadSwitch<Commands::GetL3AutoChecksumEnabled>(*this);
        impl->l3AutoLength = ReadSwitch<Commands::GetL3AutoLengthEnabled>(*this);
        impl->l4AutoChecksum = ReadSwitch<Commands::GetL4AutoChecksumEnabled>(*this);
        impl->l4AutoLength = ReadSwitch<Commands::GetL4AutoLengthEnabled>(*this);
        impl_ = std::move(impl);
    } catch (...) {
        getClient()->send_no_return<Commands::Destroy>(getRemoteId());
        throw;
    }
}

Frame::~Frame() = default;

void Frame::Initialize() {
    RegisterAttribute("Contents", &Frame::BytesGet);
    RegisterAttribute("EnableL3AutoChecksum", &Frame::IsL3AutoChecksumEnabled);
    RegisterAttribute("EnableL3AutoLength", &Frame::IsL3AutoLengthEnabled);
    RegisterAttribute("EnableL4AutoChecksum", &Frame::IsL4AutoChecksumEnabled);
    RegisterAttribute("EnableL4AutoLength", &Frame::IsL4AutoLengthEnabled);
    AbstractObject::Initialize();
}

void Frame::Finalize() {
    getClient()->send_no_return<Commands::Destroy>(getRemoteId());
    AbstractObject::Finalize();
}

Frame::Impl& Frame::impl() const {
    if (!impl_) throw std::runtime_error("Frame: used after its release");
    return *impl_;
}

void Frame::BytesSet(const std::string& text) {
    std::vector<unsigned char> bytes = ParseFrameBytes(text);
    Impl& i = impl();
    send<Commands::SetBytes>(bytes);
    i.bytes = std::move(bytes);
}

std::string Frame::BytesGet() const { return ToHexString(impl().bytes); }

Stream& Frame::StreamGet() { return stream_; }

const Stream& Frame::StreamGet() const { return stream_; }

template <class Command> void Frame::setSwitch(bool Impl::*field, bool enable) {
    Impl& i = impl();
    send<Command>(enable);
    i.*field = enable;
}

void Frame::L3AutoChecksumEnable(bool enable) {
    setSwitch<Commands::SetL3AutoChecksumEnabled>(&Impl::l3AutoChecksum, enable);
}
bool Frame::L3AutoChecksumGet() const { return impl().l3AutoChecksum; }

void Frame::L3AutoLengthEnable(bool enable) { setSwitch<Commands::SetL3AutoLengthEnabled>(&Impl::l3AutoLength, enable); }
bool Frame::L3AutoLengthGet() const { return impl().l3AutoLength; }

void Frame::L4AutoChecksumEnable(bool enable) {
    setSwitch<Commands::SetL4AutoChecksumEnabled>(&Impl::l4AutoChecksum, enable);
}
bool Frame::L4AutoChecksumGet() const { return impl().l4AutoChecksum; }

void Frame::L4AutoLengthEnable(bool enable) { setSwitch<Commands::SetL4AutoLengthEnabled>(&Impl::l4AutoLength, enable); }
bool Frame::L4AutoLengthGet() const { return impl().l4AutoLength; }

FrameTagTx* Frame::FrameTagTimeGet() {
    Impl& i = impl();
    if (!i.timeTag) i.timeTag = ChildObject<FrameTagTx>(new FrameTagTx(*this, FrameTagType::TimeStamp));
    return i.timeTag.Get();
}

FrameTagTx* Frame::FrameTagSequenceGet() {
    Impl& i = impl();
    if (!i.sequenceTag) i.sequenceTag = ChildObject<FrameTagTx>(new FrameTagTx(*this, FrameTagType::SequenceNumber));
    return i.sequenceTag.Get();
}

FrameFieldModifier* Frame::fieldModifier() const { return impl().fieldModifier.GetIfSet(); }

template <class Modifier> Modifier* Frame::addFieldModifier() {
    Impl& i = impl();
    if (i.fieldModifier) throw PrivateExceptions::UnsupportedConfig("Multiple Frame Field Modifiers");
    ChildObject<FrameFieldModifier> made(new Modifier(*this));
    i.fieldModifier = made;
    return static_cast<Modifier*>(made.Get());
}

void Frame::destroyFieldModifier(const FrameFieldModifier& modifier) {
    Impl& i = impl();
    if (i.fieldModifier.GetIfSet() == &modifier) i.fieldModifier.reset();
}

FrameFieldModifierIncremental* Frame::ModifierFieldIncrementalAdd() {
    return addFieldModifier<FrameFieldModifierIncremental>();
}

FrameFieldModifierRandom* Frame::ModifierFieldRandomAdd() { return addFieldModifier<FrameFieldModifierRandom>(); }

std::vector<FrameFieldModifierIncremental*> Frame::ModifierFieldIncrementalGet() {
    if (auto* modifier = ModifierFieldGet<FrameFieldModifierIncremental>()) return {modifier};
    return {};
}

std::vector<FrameFieldModifierRandom*> Frame::ModifierFieldRandomGet() {
    if (auto* modifier = ModifierFieldGet<FrameFieldModifierRandom>()) return {modifier};
    return {};
}

void Frame::ModifierFieldIncrementalDestroy(FrameFieldModifierIncremental& modifier) { destroyFieldModifier(modifier); }

void Frame::ModifierFieldRandomDestroy(FrameFieldModifierRandom& modifier) { destroyFieldModifier(modifier); }

template <class Modifier> Modifier* Frame::setSizeModifier() {
    Impl& i = impl();
    ChildObject<FrameSizeModifier> made(new Modifier(*this));
    i.sizeModifier = made;  // releases the one held before
    return static_cast<Modifier*>(made.Get());
}

void Frame::destroySizeModifier(const FrameSizeModifier& modifier) {
    Impl& i = impl();
    if (i.sizeModifier.GetIfSet() == &modifier) i.sizeModifier.reset();
}

FrameSizeModifierGrowing* Frame::ModifierSizeGrowingSet() { return setSizeModifier<FrameSizeModifierGrowing>(); }

FrameSizeModifierRandom* Frame::ModifierSizeRandomSet() { return setSizeModifier<FrameSizeModifierRandom>(); }

FrameSizeModifier* Frame::ModifierSizeGet() { return impl().sizeModifier.GetIfSet(); }

FrameSizeModifierGrowing* Frame::ModifierSizeGrowingGet() {
    return dynamic_cast<FrameSizeModifierGrowing*>(ModifierSizeGet());
}

FrameSizeModifierRandom* Frame::ModifierSizeRandomGet() { return dynamic_cast<FrameSizeModifierRandom*>(ModifierSizeGet()); }

void Frame::ModifierSizeGrowingDestroy(FrameSizeModifierGrowing& modifier) { destroySizeModifier(modifier); }

void Frame::ModifierSizeRandomDestroy(FrameSizeModifierRandom& modifier) { destroySizeModifier(modifier); }

void Frame::ResultClear() {
    Impl& i = impl();
    send<Commands::ClearCounters>();
    if (i.history) i.history->Clear();
    if (i.snapshot) i.snapshot->Clear();
    if (i.sizeModifier) i.sizeModifier->ResultClear();
}

FrameResultSnapshot* Frame::ResultGet() {
    Impl& i = impl();
    if (!i.snapshot) i.snapshot = ChildObject<FrameResultSnapshot>(new FrameResultSnapshot(*this));
    return i.snapshot.Get();
}

FrameResultHistory* Frame::ResultHistoryGet() {
    Impl& i = impl();
    if (!i.history) i.history = ChildObject<FrameResultHistory>(new FrameResultHistory(*this));
    return i.history.Get();
}

}  // namespace API
