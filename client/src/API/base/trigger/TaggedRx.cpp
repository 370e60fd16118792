#include "trigger/TaggedRx.h"

namespace API {

TaggedRx::TaggedRx(AbstractObject& parent, const std::string& name, FrameTagType type)
    : Rx(parent, name), type_(type) {}

TaggedRx::~TaggedRx() = default;

void TaggedRx::Initialize() { Rx::Initialize(); }

void TaggedRx::Finalize() { Rx::Finalize(); }

}  // namespace API
