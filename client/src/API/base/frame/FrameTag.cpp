/*
 * Implements the part shared by frame tags: the kind, fixed at construction, and the two child
 * objects that describe format and metrics. A getter calls the subclass's virtual GetFormat or
 * GetMetrics when it has no kept object and then keeps what it built, so a subclass must drop the
 * object once its content is outdated.
 */
#include "frame/FrameTag.h"

#include "core/ChildObject.h"
#include "core/RemoteObject.h"
#include "frame/FrameTagFormat.h"
#include "frame/FrameTagMetrics.h"

namespace API {

class FrameTag::Impl {
public:
    explicit Impl(FrameTagType type) : type(type) {}
    ~Impl() {
        // Spelled out so that the drop order does not depend on how the members are declared.
        metrics.reset();
        format.reset();
    }

    FrameTagType type;
    ChildObject<FrameTagFormat> format;
    ChildObject<FrameTagMetrics> metrics;
};

FrameTag::FrameTag(AbstractObject& parent, const std::string& name, FrameTagType type)
    : AbstractObject(parent, name), impl_(std::make_unique<Impl>(type)) {}

FrameTag::~FrameTag() = default;

void FrameTag::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterAttributeImpl("Type", [this] { return ConvertFrameTagTypeToString(TypeGet()); });
    RegisterAttributeImpl("Position", [this] { return std::to_string(PositionGet()); });
}

void FrameTag::Finalize() {
    // The children go before the base finalizes this object, their parent. The kind goes with
    // them, so TypeGet and the format and metrics getters must not be called afterwards.
    impl_.reset();
    AbstractObject::Finalize();
}

FrameTagType FrameTag::TypeGet() const { return impl_->type; }

FrameTagFormat* FrameTag::FormatGet() {
    Impl& i = *impl_;
    // The lambda runs only when nothing is kept, so the virtual call, which may send a request, is
    // not repeated for a kept object.
    return KeptOrMade(i.format, [&] { return new FrameTagFormat(this, GetFormat()); });
}

FrameTagMetrics* FrameTag::MetricsGet() {
    Impl& i = *impl_;
    return KeptOrMade(i.metrics, [&] { return new FrameTagMetrics(this, GetMetrics()); });
}

std::string FrameTag::FormatStringGet() { return FormatGet()->FormatStringGet(); }

void FrameTag::FormatDestroy() { impl_->format.reset(); }

void FrameTag::MetricsDestroy() { impl_->metrics.reset(); }

}  // namespace API
