#pragma once
// The base of a frame tag: a time stamp or a sequence number that a server writes into every
// copy of a frame it sends, and that receive analysers look for. The subclasses say where its
// format, metrics and position come from (the transmit tag of a frame: the frame's server). The
// format and the metrics are handed out as objects made on first request and kept until dropped
// (FormatDestroy, MetricsDestroy) or until the tag goes; the position is asked every time.
//
// A position counts bytes from the end of the frame back to the tag's first byte.

#include <memory>
#include <string>

#include "core/AbstractObject.h"
#include "core/PrivateState.h"
#include "frame/FrameTagConversions.h"
#include "packet/TagFormat.h"

namespace API {

class FrameTagFormat;
class FrameTagMetrics;

class FrameTag : public AbstractObject {
public:
    using frame_position_type = unsigned int;

    FrameTag(AbstractObject& parent, const std::string& name, FrameTagType type);
    ~FrameTag() override;

    // Registers "Type" and "Position" (the position is asked when printed).
    void RegisterAttributes() override;
    // Drops the metrics, then the format object.
    void Finalize() override;

    FrameTagType TypeGet() const;
    // The kept object; made from GetFormat() (GetMetrics()) when there is none. When that
    // fails, nothing is kept.
    FrameTagFormat* FormatGet();
    FrameTagMetrics* MetricsGet();
    // The text of FormatGet()'s format.
    std::string FormatStringGet();
    // Drop the kept object (a script's handle to it is refused afterwards); sends nothing.
    void FormatDestroy();
    void MetricsDestroy();

    virtual frame_position_type PositionGet() = 0;
    virtual void PositionSet(frame_position_type position) = 0;
    virtual packet::TagFormat GetFormat() = 0;
    virtual packet::TagMetrics GetMetrics() = 0;

private:
    class Impl;
    PrivateState<FrameTag, Impl> impl_;
};

}  // namespace API
