/*
 * Builds the info text of an enumeration error from the demangled type name and the number.
 */
#include "core/InvalidEnumException.h"

#include "core/MakeString.h"
#include "core/TextUtilities.h"

namespace API {
namespace Detail {

std::string InvalidEnumInfo(const std::type_info& type, long long value) {
    return MakeString() << Demangle(type.name()) << ": " << value;
}

}  // namespace Detail
}  // namespace API
