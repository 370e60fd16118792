/*
 * Implements what the two frame kinds share, with Traits choosing the name, the stream class, the
 * command that sets the bytes and the style of conversion errors. Content passes from text through
 * a hex parser into the kept bytes and then to the server, and BytesText answers from the kept
 * bytes alone. The time tag and the results are made on first request and held in Common, which
 * the constructor creates last, after the remote frame exists.
 */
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

template <class Traits> class FrameCommon<Traits>::Common {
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
    // Takes over the array before the vector is built, so it is freed even if the vector's
    // allocation throws.
    const std::unique_ptr<unsigned char[]> owned(raw);
    return std::vector<unsigned char>(raw, raw + count);
}

// The same, with the conversion's errors as the API's private exceptions.
std::vector<unsigned char> ParseHexBytesPrivateErrors(const std::string& text) {
    // Only these two standard exceptions are translated; any other, such as std::bad_alloc, passes
    // unchanged.
    try {
        return ParseHexBytes(text);
    } catch (const std::invalid_argument& e) {
        throw PrivateExceptions::InvalidArgumentException(std::string(e.what()));
    } catch (const std::out_of_range& e) {
        throw PrivateExceptions::OutOfRange(std::string(e.what()));
    }
}

}  // namespace

template <class Traits>
FrameCommon<Traits>::FrameCommon(typename Traits::StreamClass& stream)
    : AbstractObject(stream, Traits::Name),
      Remote(stream.getClient(), Remote::template created<Commands::Create>(stream)),
      stream_(stream),
      common_(std::make_unique<Common>()) {}

template <class Traits> FrameCommon<Traits>::~FrameCommon() = default;

template <class Traits> void FrameCommon<Traits>::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterAttribute(Traits::BytesAttribute, &FrameCommon::BytesText);
}

template <class Traits> void FrameCommon<Traits>::Finalize() {
    this->releaseRemote();
    AbstractObject::Finalize();
}

// The cast needs this object to be a complete Traits::Self, so the constructor and destructor must
// not use it.
template <class Traits> typename Traits::Self& FrameCommon<Traits>::self() { return static_cast<typename Traits::Self&>(*this); }

template <class Traits> std::string FrameCommon<Traits>::BytesText() const { return ToHexString(common_->bytes.get()); }

template <class Traits> void FrameCommon<Traits>::BytesFromText(const std::string& text) {
    // Text such as "012", with an odd digit count, throws here as InvalidArgumentException or as
    // plain std::invalid_argument, depending on the traits.
    const std::vector<unsigned char> bytes =
        Traits::PrivateConversionErrors ? ParseHexBytesPrivateErrors(text) : ParseHexBytes(text);
    common_->bytes.store(bytes);
    this->template send<typename Traits::SetBytes>(bytes);
}

template <class Traits> FrameTagTx* FrameCommon<Traits>::FrameTagTimeGet() {
    Common& c = *common_;
    return KeptOrMade(c.timeTag, [&] { return new FrameTagTx(self(), FrameTagType::TimeStamp); });
}

template <class Traits> FrameResultSnapshot* FrameCommon<Traits>::ResultGet() {
    Common& c = *common_;
    return KeptOrMade(c.snapshot, [&] { return new FrameResultSnapshot(self()); });
}

template <class Traits> FrameResultHistory* FrameCommon<Traits>::ResultHistoryGet() {
    Common& c = *common_;
    return KeptOrMade(c.history, [&] { return new FrameResultHistory(self()); });
}

template <class Traits> void FrameCommon<Traits>::ResultClear() {
    Common& c = *common_;
    this->template send<Commands::ClearCounters>();
    // The slots are tested directly, since ResultHistoryGet and ResultGet would make the objects
    // just to clear them.
    if (c.history) c.history->Clear();
    if (c.snapshot) c.snapshot->Clear();
}

// The member definitions are in this source file alone, so each traits type needs an instantiation
// here for other files to link against.
template class FrameCommon<PortFrameTraits>;
template class FrameCommon<AgentFrameTraits>;

}  // namespace API
