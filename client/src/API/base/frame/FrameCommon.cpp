#include "frame/FrameCommon.h"

#include <stdexcept>

#include "core/CachedSetting.h"
#include "core/ChildObject.h"
#include "core/PrivateExceptions.h"
#include "core/TextUtilities.h"
#include "frame/Frame.h"
#include "frame/FrameMobile.h"
#include "frame/FrameResultHistory.h"
#include "frame/FrameResultSnapshot.h"
#include "frame/FrameTagTx.h"
#include "stream/Stream.h"
#include "stream/StreamMobile.h"

namespace API {

namespace Commands = Quorvane::Communication::Frame;

template <class Kind> class FrameCommon<Kind>::Common {
public:
    // Releases the children in the frame's tear-down order.
    ~Common() {
        history.reset();
        snapshot.reset();
        timeTag.reset();
    }

    CachedSetting<std::vector<unsigned char>, GetterRule::Cache> bytes{std::vector<unsigned char>(60, 0)};
    ChildObject<FrameTagTx> timeTag;
    ChildObject<FrameResultSnapshot> snapshot;
    ChildObject<FrameResultHistory> history;
};

namespace {

// The bytes of hexadecimal text; the conversion's standard exceptions pass unchanged.
std::vector<unsigned char> ParseHexBytes(const std::string& text) {
    unsigned char* raw = nullptr;
    const unsigned int count = ConvertStringToByteString(text, &raw);
    const std::unique_ptr<unsigned char[]> owned(raw);
    return std::vector<unsigned char>(raw, raw + count);
}

// The same, with the conversion's errors as the API's private exceptions.
std::vector<unsigned char> ParseHexBytesPrivateErrors(const std::string& text) {
    try {
        return ParseHexBytes(text);
    } catch (const std::invalid_argument& e) {
        throw PrivateExceptions::InvalidArgumentException(std::string(e.what()));
    } catch (const std::out_of_range& e) {
        throw PrivateExceptions::OutOfRange(std::string(e.what()));
    }
}

}  // namespace

template <class Kind>
FrameCommon<Kind>::FrameCommon(typename Kind::StreamClass& stream)
    : AbstractObject(stream, Kind::Name),
      Remote(stream.getClient(), Remote::template created<Commands::Create>(stream)),
      stream_(stream),
      common_(std::make_unique<Common>()) {}

template <class Kind> FrameCommon<Kind>::~FrameCommon() = default;

template <class Kind> void FrameCommon<Kind>::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterAttribute(Kind::BytesAttribute, &FrameCommon::BytesText);
}

template <class Kind> void FrameCommon<Kind>::Finalize() {
    this->releaseRemote();
    AbstractObject::Finalize();
}

template <class Kind> typename Kind::Self& FrameCommon<Kind>::self() { return static_cast<typename Kind::Self&>(*this); }

template <class Kind> std::string FrameCommon<Kind>::BytesText() const { return ToHexString(common_->bytes.get()); }

template <class Kind> void FrameCommon<Kind>::BytesFromText(const std::string& text) {
    const std::vector<unsigned char> bytes =
        Kind::PrivateConversionErrors ? ParseHexBytesPrivateErrors(text) : ParseHexBytes(text);
    common_->bytes.set(bytes, [&] { this->template send<typename Kind::SetBytes>(bytes); });
}

template <class Kind> FrameTagTx* FrameCommon<Kind>::FrameTagTimeGet() {
    Common& c = *common_;
    return KeptOrMade(c.timeTag, [&] { return new FrameTagTx(self(), FrameTagType::TimeStamp); });
}

template <class Kind> FrameResultSnapshot* FrameCommon<Kind>::ResultGet() {
    Common& c = *common_;
    return KeptOrMade(c.snapshot, [&] { return new FrameResultSnapshot(self()); });
}

template <class Kind> FrameResultHistory* FrameCommon<Kind>::ResultHistoryGet() {
    Common& c = *common_;
    return KeptOrMade(c.history, [&] { return new FrameResultHistory(self()); });
}

template <class Kind> void FrameCommon<Kind>::ResultClear() {
    Common& c = *common_;
    this->template send<Commands::ClearCounters>();
    if (c.history) c.history->Clear();
    if (c.snapshot) c.snapshot->Clear();
}

template class FrameCommon<PortFrameKind>;
template class FrameCommon<AgentFrameKind>;

}  // namespace API
