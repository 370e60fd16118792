// Capabilities of a traffic port or an endpoint agent, and their typed values. Both are API
// objects that scripts only read; the value is a child of its capability. The capability's
// destructor function only refuses (see the self check in zephrodyne_typemaps.i); the value has
// none.

%{
#include "core/Capability.h"
#include "core/CapabilityValue.h"
%}

// The output stream that the type's text is written onto; scripts get no stream objects from the
// module, so the type has no script class.
namespace std {
class ostream;
}

namespace API {

%feature("docstring") CapabilityValue "The typed value of a capability: a boolean, an integer or a text."
%feature("docstring") CapabilityValue::TypeGet "The kind of the value, which tells the getter that succeeds.\n\n:rtype: int (a ``CapabilityValue_Type_`` constant)"
%feature("docstring") CapabilityValue::BooleanGet "The boolean; ``TechnicalError`` for a value of another kind.\n\n:rtype: bool"
%feature("docstring") CapabilityValue::IntegerGet "The integer, or 0 or 1 for a boolean; ``TechnicalError`` for a text.\n\n:rtype: int"
%feature("docstring") CapabilityValue::StringGet "The text; ``TechnicalError`` for a value of another kind.\n\n:rtype: str"
%feature("docstring") Capability "An optional feature of a traffic port or an endpoint agent."
%feature("docstring") Capability::NameGet "The capability's name, as the owner's look-up by name matches it.\n\n:rtype: str"
%feature("docstring") Capability::CapabilityDescriptionGet "What the capability stands for.\n\n:rtype: str"
%feature("docstring") Capability::VersionAddedGet "The release in which the capability appeared.\n\n:rtype: str"
%feature("docstring") Capability::ValueGet "The capability's value.\n\n:rtype: CapabilityValue"

class CapabilityValue : public AbstractObject {
public:
    // Declared scoped for the binding, so that its constants carry the enumeration's name.
    enum class Type : int { BOOLEAN = 0, INTEGER = 1, STRING = 2 };

    Type TypeGet() const;
    bool BooleanGet() const;
    long long IntegerGet() const;
    std::string StringGet() const;
};

class Capability : public AbstractObject {
public:
    ~Capability();

    std::string NameGet() const;
    std::string CapabilityDescriptionGet() const;
    std::string VersionAddedGet() const;
    CapabilityValue* ValueGet() const;
};

// A module function, not an operator of a class: arguments that do not convert raise their
// conversion errors rather than giving NotImplemented.
%rename(__lshift__) operator<<(std::ostream&, CapabilityValue::Type);
%feature("python:maybecall", "0") operator<<(std::ostream&, CapabilityValue::Type);
%feature("docstring") operator<<(std::ostream&, CapabilityValue::Type) "Writes the text of a value kind (Boolean, Integer or String) onto an output stream.\n\n:param out: the stream\n:param type: a ``CapabilityValue_Type_`` constant\n:type type: int\n:return: the stream"
std::ostream& operator<<(std::ostream& out, CapabilityValue::Type type);

}  // namespace API
