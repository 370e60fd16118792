#pragma once
// The typed value of a capability (API::Capability): a boolean, a signed 64-bit integer or a
// text. Its type is fixed when it is built; the getters are strict, except that a boolean also
// reads as the integer 0 or 1.

#include <ostream>
#include <string>

#include "core/AbstractObject.h"
#include "core/Proxy.h"

namespace API {

class CapabilityValue : public AbstractObject, public proxy::Proxiable<CapabilityValue> {
public:
    enum Type : int { BOOLEAN = 0, INTEGER = 1, STRING = 2 };

    // Object name "Capability.Value", below the capability `parent`.
    CapabilityValue(AbstractObject* parent, bool value);
    CapabilityValue(AbstractObject* parent, long long value);
    CapabilityValue(AbstractObject* parent, std::string value);
    // A text literal is a text, not a boolean.
    CapabilityValue(AbstractObject* parent, const char* value) : CapabilityValue(parent, std::string(value)) {}
    ~CapabilityValue() override;

    // Registers "Value" (the text, the integer in decimal, or "yes"/"no") and "Type".
    void RegisterAttributes() override;
    void Finalize() override;

    // A boolean sets the boolean and the integer 0 or 1; an integer sets the integer and the
    // boolean (integer > 0); a text sets the text. The type stays.
    void Update(bool value);
    void Update(long long value);
    void Update(std::string value);
    void Update(const char* value) { Update(std::string(value)); }

    Type TypeGet() const;
    // API::PrivateExceptions::BadCastException unless the type is BOOLEAN.
    bool BooleanGet() const;
    // The integer, or 0 or 1 for a BOOLEAN; API::PrivateExceptions::BadCastException for a STRING.
    long long IntegerGet() const;
    // API::PrivateExceptions::BadCastException unless the type is STRING.
    std::string StringGet() const;

private:
    std::string valueText() const;

    Type type_;
    bool boolean_ = false;
    long long integer_ = 0;
    std::string string_;
};

// "Boolean", "Integer", "String"; "Type(<n>)" for any other value.
std::ostream& operator<<(std::ostream& out, CapabilityValue::Type type);

}  // namespace API
