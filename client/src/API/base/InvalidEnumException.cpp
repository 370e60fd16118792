/*
 * Formats an enum type's demangled name and a numeric value as one text, like "Color: 7".
 */
#include "InvalidEnumException.h"

#include "MakeString.h"
#include "TextUtilities.h"

namespace API {
namespace Detail {

std::string InvalidEnumInfo(const std::type_info& type, long long value) {
    return MakeString() << Demangle(type.name()) << ": " << value;
}

}  // namespace Detail
}  // namespace API
