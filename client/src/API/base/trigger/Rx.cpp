/*
 * Applies an empty filter before the core initialization.
 */
#include "trigger/Rx.h"

namespace API {

Rx::Rx(AbstractObject& parent, const std::string& name) : AbstractObject(parent, name) {}

Rx::~Rx() = default;

void Rx::Initialize() {
    // Virtual, so it cannot move to the constructor.
    FilterSet("");
    AbstractObject::Initialize();
}

void Rx::Finalize() { AbstractObject::Finalize(); }

}  // namespace API
