/*
 * Hands parent and name on to Rx and adds no state.
 */
#include "capture/Capture.h"

namespace API {

Capture::Capture(AbstractObject& parent, const std::string& name) : Rx(parent, name) {}

Capture::~Capture() = default;

}  // namespace API
