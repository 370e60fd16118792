#pragma once
// The length and alignment of a frame tag as a tag reported them when it made this object: a
// fixed value that the tag hands out and keeps until it drops it (FrameTag::MetricsDestroy).
// Sends nothing.

#include "core/AbstractObject.h"
#include "core/Proxy.h"
#include "packet/TagFormat.h"

namespace API {

class FrameTag;

class FrameTagMetrics : public AbstractObject, public proxy::Proxiable<FrameTagMetrics> {
public:
    // Object name "FrameTagMetrics", below `tag`, holding a copy of `metrics`.
    FrameTagMetrics(FrameTag* tag, const packet::TagMetrics& metrics);
    ~FrameTagMetrics() override;

    // Registers "Length" and "Alignment".
    void RegisterAttributes() override;
    void Finalize() override;

    // Bytes of the frame that the tag overwrites.
    unsigned int LengthGet() const;
    // The tag starts at a multiple of this many bytes; 1: anywhere.
    unsigned int AlignmentGet() const;
    FrameTag* FrameTagGet();
    const FrameTag* FrameTagGet() const;
    packet::TagMetrics GetPacketTagMetrics() const;

private:
    FrameTag* tag_;
    packet::TagMetrics metrics_;
};

}  // namespace API
