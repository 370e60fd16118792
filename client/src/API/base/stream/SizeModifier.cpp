/*
 * Checks a frame size against a fixed lower bound and the port's upper one.
 */
#include "stream/SizeModifier.h"

#include <string>

#include "core/PrivateExceptions.h"
#include "port/ZephrodynePort.h"

namespace API {

SizeModifier::SizeModifier(Stream& stream, const std::string& name, ModifierType type)
    : AbstractModifier(stream, name, type) {}

SizeModifier::~SizeModifier() = default;

// Both bounds are allowed sizes. The lower test comes first, so 59 is refused without asking the
// server.
void SizeModifier::checkSize(unsigned long long size) const {
    if (size < 60) throw PrivateExceptions::FrameTooSmall(size);
    const unsigned long long largest = GetZephrodyneStream().PortGet().MDLMaximumGet();
    if (size > largest) throw PrivateExceptions::FrameSizeExceedsMDL(size);
}

}  // namespace API
