/*
 * Forwards each tag operation to the analyser and keeps the inherited format and metrics objects
 * in step with it. Setters call the analyser first and drop the affected objects afterwards, so an
 * exception from the analyser leaves them in place. The next FormatGet or MetricsGet then builds a
 * new object from the analyser's answer. FormatSet is the one setter that compares first and may
 * return without a change.
 */
#include "frame/FrameTagRx.h"

#include "core/PrivateExceptions.h"
#include "core/RemoteObject.h"
#include "frame/FrameTagFormat.h"
#include "frame/FrameTagMetrics.h"
#include "trigger/TaggedRx.h"

namespace API {

namespace {

// Both fields count, because the number alone is ambiguous: 0 is a valid format of either kind.
bool SameFormat(const packet::TagFormat& a, const packet::TagFormat& b) {
    return a.type == b.type && a.format == b.format;
}

}  // namespace

class FrameTagRx::Impl {
public:
    explicit Impl(TaggedRx& analyser) : analyser(analyser) {}

    // Not owned; the analyser is also this tag's parent and must outlive it.
    TaggedRx& analyser;
};

FrameTagRx::FrameTagRx(TaggedRx& analyser, FrameTagType type)
    : FrameTag(analyser, "FrameTagRx", type), impl_(std::make_unique<Impl>(analyser)) {}

FrameTagRx::~FrameTagRx() = default;

void FrameTagRx::Finalize() {
    // Ends the access to the analyser, so position, format and metrics can no longer be asked
    // after this.
    impl_.reset();
    FrameTag::Finalize();
}

FrameTag::frame_position_type FrameTagRx::PositionGet() { return impl_->analyser.GetTagPosition(); }

void FrameTagRx::PositionSet(frame_position_type position) { impl_->analyser.SetTagPosition(position); }

packet::TagFormat FrameTagRx::GetFormat() { return impl_->analyser.GetTagFormat(); }

packet::TagMetrics FrameTagRx::GetMetrics() { return impl_->analyser.GetTagMetrics(); }

// Both objects hold copies taken under the old format, so the metrics cannot stay when the format
// changes.
void FrameTagRx::DropFormatViews() {
    MetricsDestroy();
    FormatDestroy();
}

void FrameTagRx::FormatSet(const FrameTagFormat& format) {
    // Points to the kept object, made here if there was none. It must not be used after
    // DropFormatViews, which drops that object.
    const FrameTagFormat* current = FormatGet();
    if (current == &format) return;
    const packet::TagFormat wanted = format.GetPacketTagFormat();
    if (SameFormat(current->GetPacketTagFormat(), wanted)) return;
    // The current kind is read first: when both kinds are unknown, its error is the one raised.
    const FrameTagType currentKind = current->TypeGet();
    // With a kept time stamp of number 0, a time stamp of number 2 goes on to the analyser, while
    // a sequence number of number 0 raises here.
    if (currentKind != format.TypeGet())
        throw PrivateExceptions::InvalidArgumentException("FrameTagFormat is for different Frame Tag Type");
    impl_->analyser.SetTagFormat(wanted);
    DropFormatViews();
}

packet::TagFormat FrameTagRx::GetFormatFromString(const std::string& text) {
    // Takes the kind from the format object, not from the kind given at construction. Its TypeGet
    // raises for an unknown kind, so the else branch below is reached by time stamps only.
    const FrameTagType kind = FormatGet()->TypeGet();
    packet::TagFormat format;
    if (kind == FrameTagType::SequenceNumber) {
        format.type = packet::TagType::SequenceNumber;
        format.format = static_cast<int>(ConvertSequenceNumberFormatFromString(text));
    } else {
        format.type = packet::TagType::TimeStamp;
        format.format = static_cast<int>(ConvertTimeStampFormatFromString(text));
    }
    return format;
}

// The text is parsed before SetFormat runs, so a parse error leaves the analyser's format and the
// kept objects alone.
void FrameTagRx::FormatSetFromString(const std::string& text) { SetFormat(GetFormatFromString(text)); }

void FrameTagRx::SetFormat(const packet::TagFormat& format) {
    impl_->analyser.SetTagFormat(format);
    DropFormatViews();
}

void FrameTagRx::FormatDefaultSet() {
    impl_->analyser.SetDefaultTagFormat();
    DropFormatViews();
}

void FrameTagRx::MetricsSet(const FrameTagMetrics& metrics) {
    impl_->analyser.SetTagMetrics(metrics.GetPacketTagMetrics());
    // The format object stays, as new metrics do not alter the format.
    MetricsDestroy();
}

void FrameTagRx::MetricsDefaultSet() {
    impl_->analyser.SetDefaultTagMetrics();
    MetricsDestroy();
}

// No position is kept on this side, so there is nothing to drop.
void FrameTagRx::PositionDefaultSet() { impl_->analyser.SetDefaultTagPosition(); }

TaggedRx* FrameTagRx::GetZephrodyneTaggedRx() const {
    // The cast yields null for a parent of another class, which becomes the exception below. The
    // const_cast lets this const method hand out an analyser that can be changed.
    auto* analyser = dynamic_cast<TaggedRx*>(const_cast<AbstractObject*>(ParentGet()));
    if (analyser == nullptr) throw PrivateExceptions::BadCastException("ZephrodyneTaggedRx");
    return analyser;
}

}  // namespace API
