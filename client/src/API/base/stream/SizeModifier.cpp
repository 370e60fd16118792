#include "stream/SizeModifier.h"

#include <string>

#include "frame/FrameSizeModifier.h"

namespace API {

SizeModifier::SizeModifier(Stream& stream, const std::string& name, ModifierType type)
    : AbstractModifier(stream, name, type) {}

SizeModifier::~SizeModifier() = default;

void SizeModifier::checkSize(long long size) const { CheckFrameSize(GetZephrodyneStream().PortGet(), size); }

void SizeModifier::checkFits(long long value) {
    if (value < INT_MIN || value > INT_MAX) throw PrivateExceptions::OutOfRange(std::to_string(value));
}

}  // namespace API
