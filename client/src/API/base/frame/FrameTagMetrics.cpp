/*
 * Wraps a copy of a tag's metrics and a pointer back to the tag. The getters answer from that
 * copy, so a later change at the tag does not show here; a new object has to be fetched from the
 * tag.
 */
#include "frame/FrameTagMetrics.h"

#include "frame/FrameTag.h"

namespace API {

// The tag is both parent and tag_. The pointer is not owned, and the tag must outlive this object.
FrameTagMetrics::FrameTagMetrics(FrameTag* tag, const packet::TagMetrics& metrics)
    : AbstractObject(tag, "FrameTagMetrics"), tag_(tag), metrics_(metrics) {}

FrameTagMetrics::~FrameTagMetrics() = default;

void FrameTagMetrics::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterAttribute("Length", &FrameTagMetrics::LengthGet);
    RegisterAttribute("Alignment", &FrameTagMetrics::AlignmentGet);
}

void FrameTagMetrics::Finalize() { AbstractObject::Finalize(); }

unsigned int FrameTagMetrics::LengthGet() const { return static_cast<unsigned int>(metrics_.length); }

unsigned int FrameTagMetrics::AlignmentGet() const { return static_cast<unsigned int>(metrics_.alignment); }

FrameTag* FrameTagMetrics::FrameTagGet() { return tag_; }

const FrameTag* FrameTagMetrics::FrameTagGet() const { return tag_; }

packet::TagMetrics FrameTagMetrics::GetPacketTagMetrics() const { return metrics_; }

}  // namespace API
