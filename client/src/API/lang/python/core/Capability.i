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
std::ostream& operator<<(std::ostream& out, CapabilityValue::Type type);

}  // namespace API
