#include "frame/FrameMobile.h"

#include <stdexcept>
#include <vector>

#include "core/ChildObject.h"
#include "core/TextUtilities.h"
#include "frame/FrameResultHistory.h"
#include "frame/FrameResultSnapshot.h"
#include "frame/FrameTagTx.h"
#include "Quorvane/Communication/Commands/Frame.h"
#include "stream/StreamMobile.h"

namespace API {

namespace Commands = Quorvane::Communication::Frame;

class FrameMobile::Impl {
public:
    // Releases the children in the frame's tear-down order.
    ~Impl() {
        history.reset();
        snapshot.reset();
        timeTag.reset();
    }

    std::vector<unsigned char> payload = std::vector<unsigned char>(60, 0);
    ChildObject<FrameTagTx> timeTag;
    ChildObject<FrameResultSnapshot> snapshot;
    ChildObject<FrameResultHistory> history;
};

namespace {

// The bytes of hexadecimal text; the conversion's standard exceptions pass unchanged.
std::vector<unsigned char> ParsePayload(const std::string& text) {
    unsigned char* raw = nullptr;
    const unsigned int count = ConvertStringToByteString(text, &raw);
    const std::unique_ptr<unsigned char[]> owned(raw);
    return std::vector<unsigned char>(raw, raw + count);
}

}  // namespace

FrameMobile::FrameMobile(StreamMobile& stream)
    : AbstractObject(stream, "FrameMobile"),
      ClientObject(stream.getClient(), stream.send<Commands::Create>()),
      stream_(stream) {
    try {
        impl_ = std::make_unique<Impl>();
    } catch (...) {
        getClient()->send_no_return<Commands::Destroy>(getRemoteId());
        throw;
    }
}

FrameMobile::~FrameMobile() = default;

void FrameMobile::Initialize() {
    RegisterAttribute("Payload", &FrameMobile::PayloadGet);
    AbstractObject::Initialize();
}

void FrameMobile::Finalize() {
    getClient()->send_no_return<Commands::Destroy>(getRemoteId());
    AbstractObject::Finalize();
}

FrameMobile::Impl& FrameMobile::impl() const {
    if (!impl_) throw std::runtime_error("FrameMobile: used after its release");
    return *impl_;
}

std::string FrameMobile::PayloadGet() const { return ToHexString(impl().payload); }

void FrameMobile::PayloadSet(const std::string& payload) {
    std::vector<unsigned char> bytes = ParsePayload(payload);
    Impl& i = impl();
    send<Commands::SetPayload>(bytes);
    i.payload = std::move(bytes);
}

FrameTagTx* FrameMobile::FrameTagTimeGet() {
    Impl& i = impl();
    if (!i.timeTag) i.timeTag = ChildObject<FrameTagTx>(new FrameTagTx(*this, FrameTagType::TimeStamp));
    return i.timeTag.Get();
}

FrameResultSnapshot* FrameMobile::ResultGet() {
    Impl& i = impl();
    if (!i.snapshot) i.snapshot = ChildObject<FrameResultSnapshot>(new FrameResultSnapshot(*this));
    return i.snapshot.Get();
}

FrameResultHistory* FrameMobile::ResultHistoryGet() {
    Impl& i = impl();
    if (!i.history) i.history = ChildObject<FrameResultHistory>(new FrameResultHistory(*this));
    return i.history.Get();
}

void FrameMobile::ResultClear() {
    Impl& i = impl();
    send<Commands::ClearCounters>();
    if (i.history) i.history->Clear();
    if (i.snapshot) i.snapshot->Clear();
}

StreamMobile* FrameMobile::StreamGet() { return &stream_; }

}  // namespace API
