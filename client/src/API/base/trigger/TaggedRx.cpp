/*
 * Keeps one lazily made view of the receive tag and copies a transmit tag's settings, or the
 * server's defaults, through it. Both setters go through FrameTagGet, so they create the view if
 * it does not exist yet.
 */
#include "trigger/TaggedRx.h"

#include "core/ChildObject.h"
#include "core/PrivateExceptions.h"
#include "core/RemoteObject.h"
#include "core/ServedObjects.h"
#include "frame/FrameTagFormat.h"
#include "frame/FrameTagMetrics.h"
#include "frame/FrameTagRx.h"
#include "frame/FrameTagTx.h"

namespace API {

class TaggedRx::Impl {
public:
    ChildObject<FrameTagRx> view;
};

TaggedRx::TaggedRx(AbstractObject& parent, const std::string& name, FrameTagType type)
    : Rx(parent, name), type_(type), impl_(std::make_unique<Impl>()) {}

TaggedRx::~TaggedRx() = default;

void TaggedRx::Finalize() {
    // The test lets a repeated Finalize, after impl_ is gone, still reach the base.
    if (impl_) impl_->view.reset();
    impl_.reset();
    Rx::Finalize();
}

FrameTagRx* TaggedRx::FrameTagGet() {
    Impl& i = *impl_;
    return KeptOrMade(i.view, [&] { return new FrameTagRx(*this, type_); });
}

void TaggedRx::FrameTagSet(FrameTagTx& tag) {
    if (tag.TypeGet() != type_) throw PrivateExceptions::InvalidArgumentException("FrameTag is of incorrect Type");
    // The tag's kept format and metrics are named: script code that a later wait runs may drop
    // them (FormatDestroy, MetricsDestroy), which ends the call before they are read.
    FrameTagFormat* format = tag.FormatGet();
    const ServedObject servedFormat(*format);
    FrameTagMetrics* metrics = tag.MetricsGet();
    const ServedObject servedMetrics(*metrics);
    // The last read from the tag; a failure up to here leaves the receive configuration untouched.
    const FrameTag::frame_position_type position = tag.PositionGet();
    FrameTagRx* view = FrameTagGet();
    view->FormatSet(*format);
    view->MetricsSet(*metrics);
    view->PositionSet(position);
}

void TaggedRx::FrameTagDefaultSet() {
    // Three separate steps: if the metrics step throws, the format is already at its default and
    // the position is unchanged.
    FrameTagRx* view = FrameTagGet();
    view->FormatDefaultSet();
    view->MetricsDefaultSet();
    view->PositionDefaultSet();
}

}  // namespace API
