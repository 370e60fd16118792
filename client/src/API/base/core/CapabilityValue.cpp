/*
 * Keeps a boolean, an integer and a text side by side, with a tag set at construction deciding
 * which one is read. Update goes by its argument's type, not the tag, and keeps boolean and
 * integer in step, so either kind of number reaches both numeric types. A text given to a BOOLEAN
 * or INTEGER changes nothing that a getter returns.
 */
#include "core/CapabilityValue.h"

#include <utility>

#include "core/PrivateExceptions.h"

namespace API {

CapabilityValue::CapabilityValue(AbstractObject* parent, bool value)
    : AbstractObject(parent, "Capability.Value"), type_(BOOLEAN), boolean_(value) {}

CapabilityValue::CapabilityValue(AbstractObject* parent, long long value)
    : AbstractObject(parent, "Capability.Value"), type_(INTEGER), integer_(value) {}

CapabilityValue::CapabilityValue(AbstractObject* parent, std::string value)
    : AbstractObject(parent, "Capability.Value"), type_(STRING), string_(std::move(value)) {}

CapabilityValue::~CapabilityValue() = default;

void CapabilityValue::RegisterAttributes() {
    RegisterAttributeImpl("Value", [this] { return valueText(); });
    RegisterAttribute("Type", &CapabilityValue::TypeGet);
    AbstractObject::RegisterAttributes();
}

void CapabilityValue::Finalize() { AbstractObject::Finalize(); }

void CapabilityValue::Update(bool value) {
    boolean_ = value;
    integer_ = value ? 1 : 0;
}

// On a BOOLEAN value, Update(5) stores true, and IntegerGet then returns 1, not 5.
void CapabilityValue::Update(long long value) {
    integer_ = value;
    boolean_ = value > 0;
}

void CapabilityValue::Update(std::string value) { string_ = std::move(value); }

CapabilityValue::Type CapabilityValue::TypeGet() const { return type_; }

bool CapabilityValue::BooleanGet() const {
    if (type_ != BOOLEAN) throw PrivateExceptions::BadCastException("Capability value is not a boolean!");
    return boolean_;
}

long long CapabilityValue::IntegerGet() const {
    // Derived from boolean_ because the boolean constructor leaves integer_ at 0: a value built
    // with true must still read as 1.
    if (type_ == BOOLEAN) return boolean_ ? 1 : 0;
    if (type_ != INTEGER) throw PrivateExceptions::BadCastException("Capability value is not an integer!");
    return integer_;
}

std::string CapabilityValue::StringGet() const {
    if (type_ != STRING) throw PrivateExceptions::BadCastException("Capability value is not a string!");
    return string_;
}

std::string CapabilityValue::valueText() const {
    switch (type_) {
        case BOOLEAN:
            return boolean_ ? "yes" : "no";
        case INTEGER:
            return std::to_string(integer_);
        case STRING:
            break;
    }
    // The STRING case breaks out to here, so the function returns on every path.
    return string_;
}

std::ostream& operator<<(std::ostream& out, CapabilityValue::Type type) {
    switch (type) {
        case CapabilityValue::BOOLEAN:
            return out << "Boolean";
        case CapabilityValue::INTEGER:
            return out << "Integer";
        case CapabilityValue::STRING:
            return out << "String";
    }
    // Without the cast to int, this operator would call itself endlessly.
    return out << "Type(" << static_cast<int>(type) << ")";
}

}  // namespace API
