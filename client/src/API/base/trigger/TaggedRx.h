#pragma once
// The base of the receive analysers that read a tag which the sending side writes into its
// frames (a sequence number or a time stamp). The kind of tag is fixed when the analyser is
// made. The analyser reads and writes its tag configuration on the server through the nine tag
// operations below, one request each; nothing of it is kept here.
//
// Scripts see that configuration through the analyser's receive view of the tag (FrameTagRx),
// made on first request and kept as long as the analyser; the concrete analyser's tear-down
// releases it last, after its server object is gone.

#include <memory>
#include <string>

#include "core/PrivateState.h"
#include "frame/FrameTagConversions.h"
#include "packet/TagFormat.h"
#include "port/Rx.h"

namespace API {

class FrameTagRx;
class FrameTagTx;

class TaggedRx : public Rx {
public:
    ~TaggedRx() override;

    // Run last by the concrete analyser's Finalize, after its server object was destroyed:
    // releases the tag view (which sends nothing), then Rx::Finalize.
    void Finalize() override = 0;

    FrameTagType TagTypeGet() const noexcept { return type_; }

    // The tag view, made on the first call (sends nothing); then the same object. When making it
    // fails, none is kept.
    FrameTagRx* FrameTagGet();
    // Reads the format, the metrics and the position of `tag`, then sets them on the tag view in
    // this order (the format only when it differs). A tag of the other kind:
    // API::PrivateExceptions::InvalidArgumentException, nothing read or sent and no view made.
    // A failing step leaves the steps before it done. Script code that a wait runs and that drops
    // the tag's format or metrics object ends the call with ServedObjectDied before it is read.
    void FrameTagSet(FrameTagTx& tag);
    // The server's default format, metrics and position, in this order, through the tag view.
    void FrameTagDefaultSet();

    // The tag configuration on the server: the format, the length and alignment, and the
    // position in bytes from the end of the frame; each with a reset to the server's default.
    virtual void SetTagFormat(const packet::TagFormat& format) = 0;
    virtual void SetTagMetrics(const packet::TagMetrics& metrics) = 0;
    virtual void SetTagPosition(unsigned int position) = 0;
    virtual void SetDefaultTagFormat() = 0;
    virtual void SetDefaultTagMetrics() = 0;
    virtual void SetDefaultTagPosition() = 0;
    virtual packet::TagFormat GetTagFormat() const = 0;
    virtual packet::TagMetrics GetTagMetrics() const = 0;
    virtual unsigned int GetTagPosition() const = 0;

protected:
    // Sends nothing.
    TaggedRx(AbstractObject& parent, const std::string& name, FrameTagType type);

private:
    class Impl;

    FrameTagType type_;
    PrivateState<TaggedRx, Impl> impl_;
};

}  // namespace API
