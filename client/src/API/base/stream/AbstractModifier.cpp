/*
 * Keeps the reference to the owning stream and the modifier's kind for the derived classes; the
 * stream must outlive the modifier.
 */
#include "stream/AbstractModifier.h"

#include "stream/Stream.h"

namespace API {

AbstractModifier::AbstractModifier(Stream& stream, const std::string& name, ModifierType type)
    : AbstractObject(stream, name), stream_(stream), type_(type) {}

AbstractModifier::~AbstractModifier() = default;

void AbstractModifier::Finalize() { AbstractObject::Finalize(); }

Stream& AbstractModifier::GetZephrodyneStream() const { return stream_; }

}  // namespace API
