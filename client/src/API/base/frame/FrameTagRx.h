#pragma once
// The receive view of a tag analyser's tag: what the analyser (TaggedRx) looks for in the frames
// it receives. Made by the analyser on first request (TaggedRx::FrameTagGet) and kept as long as
// the analyser. Every operation is one of the analyser's tag operations, so one request to the
// analyser's server; nothing but the kind and the two handed-out objects of FrameTag is kept.
//
// A change of the format drops the kept metrics and format objects, a change of the metrics the
// kept metrics object, each only once the analyser accepted the change.

#include <memory>
#include <string>

#include "core/PrivateState.h"
#include "core/Proxy.h"
#include "frame/FrameTag.h"

namespace API {

class FrameTagFormat;
class FrameTagMetrics;
class TaggedRx;

class FrameTagRx : public FrameTag, public proxy::Proxiable<FrameTagRx> {
public:
    // Object name "FrameTagRx", below `analyser`; sends nothing.
    FrameTagRx(TaggedRx& analyser, FrameTagType type);
    ~FrameTagRx() override;

    // Sends nothing.
    void Finalize() override;

    frame_position_type PositionGet() override;
    void PositionSet(frame_position_type position) override;
    packet::TagFormat GetFormat() override;
    packet::TagMetrics GetMetrics() override;

    // Sends nothing when `format` is the kept format object or holds the same kind and number as
    // the analyser's format (asked once when no format object is kept). A format of the other
    // kind: API::PrivateExceptions::InvalidArgumentException, nothing sent.
    void FormatSet(const FrameTagFormat& format);
    // The format that the text names for this tag's kind, always sent. A text that names no
    // format of this kind: API::PrivateExceptions::ParseEnumException, nothing sent.
    void FormatSetFromString(const std::string& text);
    void FormatDefaultSet();
    void MetricsSet(const FrameTagMetrics& metrics);
    void MetricsDefaultSet();
    void PositionDefaultSet();
    // Sends the format as given, without comparing it.
    void SetFormat(const packet::TagFormat& format);
    // The format that the text names for the kind of the tag's format (which may be asked from
    // the analyser); sends nothing else. Errors as FormatSetFromString.
    packet::TagFormat GetFormatFromString(const std::string& text);
    // The analyser; API::PrivateExceptions::BadCastException when the parent is none.
    TaggedRx* GetZephrodyneTaggedRx() const;

private:
    class Impl;
    // After the analyser took a new format: drop the metrics object, then the format object.
    void DropFormatViews();

    PrivateState<FrameTagRx, Impl> impl_;
};

}  // namespace API
