/*
 * Hands construction and Finalize straight to Rx; though pure virtual, Finalize has a body that
 * overrides can call.
 */
#include "trigger/Trigger.h"

namespace API {

Trigger::Trigger(AbstractObject& parent, const std::string& name) : Rx(parent, name) {}

Trigger::~Trigger() = default;

void Trigger::Finalize() { Rx::Finalize(); }

}  // namespace API
