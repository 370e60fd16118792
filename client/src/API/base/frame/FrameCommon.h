#pragma once
// What a traffic port's frame (Frame) and an endpoint agent's frame (FrameMobile) share, built
// once over a traits type that names the kind's classes and its few differences:
//
// - the server's frame, made with the stream's id in the constructor and destroyed (one-way) in
//   Finalize or when the construction fails; the children are released when the frame is
//   deleted, after Finalize;
// - the frame's bytes: the client's copy, 60 zero bytes for a new frame (not sent), then the
//   bytes last given, whether or not the server accepted them; set from hexadecimal text (blanks, tabs and "0x" dropped, either letter
//   case), with the kind's command and the kind's errors for text that is no even number of
//   hexadecimal digits (nothing is sent then);
// - the time tag, the snapshot and the history, made on first use, and ResultClear.
//
// Differences, one line each in the traits: the classes (frame, stream), the object name, the
// command that sends the bytes and the attribute that shows them, and whether the conversion's
// std::invalid_argument / std::out_of_range pass unchanged or become the API's private
// InvalidArgumentException / OutOfRange.

#include <memory>
#include <string>
#include <vector>

#include "core/AbstractObject.h"
#include "core/RemoteObject.h"
#include "Quorvane/Communication/Commands/Frame.h"

namespace API {

class Frame;
class FrameMobile;
class FrameResultHistory;
class FrameResultSnapshot;
class FrameTagTx;
class Stream;
class StreamMobile;

// A traffic port's frame.
struct PortFrameTraits {
    using Self = Frame;
    using StreamClass = Stream;
    using SetBytes = Quorvane::Communication::Frame::SetBytes;
    static constexpr const char* Name = "Frame";
    static constexpr const char* BytesAttribute = "Contents";
    static constexpr bool PrivateConversionErrors = true;
};

// An endpoint agent's frame: only the UDP payload.
struct AgentFrameTraits {
    using Self = FrameMobile;
    using StreamClass = StreamMobile;
    using SetBytes = Quorvane::Communication::Frame::SetPayload;
    static constexpr const char* Name = "FrameMobile";
    static constexpr const char* BytesAttribute = "Payload";
    static constexpr bool PrivateConversionErrors = false;
};

template <class Traits>
class FrameCommon : public AbstractObject,
                    public RemoteObject<typename Traits::Self, Quorvane::Communication::Frame::Destroy> {
    using Remote = RemoteObject<typename Traits::Self, Quorvane::Communication::Frame::Destroy>;

public:
    ~FrameCommon() override;

    // Sends the frame's Destroy without waiting (errors swallowed); the children are released
    // afterwards, when the frame is deleted.
    void Finalize() override;

    // The time tag: made on first request (which switches the tag off on the server), then the
    // same object.
    FrameTagTx* FrameTagTimeGet();
    // Made (and refreshed once) on first use, then the same object.
    FrameResultSnapshot* ResultGet();
    FrameResultHistory* ResultHistoryGet();
    // Resets the server's counters of the frame, then clears the history and the snapshot made
    // so far. Makes no result object.
    void ResultClear();

protected:
    // Object name Traits::Name, below `stream`, on its connection: creates the server's frame with
    // the stream's id (an error of the command propagates; nothing is left behind).
    explicit FrameCommon(typename Traits::StreamClass& stream);

    void RegisterAttributes() override;

    // The bytes as two lower-case hexadecimal digits each, without separators; sends nothing.
    std::string BytesText() const;
    // Converts `text` (see above), keeps the bytes, then sends them: a refused content stays
    // kept (the content is the one last given); text that does not convert changes nothing.
    void BytesFromText(const std::string& text);

    typename Traits::StreamClass& stream_;

private:
    class Common;
    typename Traits::Self& self();

    PrivateState<typename Traits::Self, Common> common_;
};

extern template class FrameCommon<PortFrameTraits>;
extern template class FrameCommon<AgentFrameTraits>;

}  // namespace API
