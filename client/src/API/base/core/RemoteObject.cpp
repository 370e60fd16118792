#include "core/RemoteObject.h"

#include "core/TextUtilities.h"

namespace API {
namespace Detail {

void ThrowUsedAfterFinalize(const std::type_info& type) {
    std::string name = Demangle(type.name());
    const std::string prefix = "API::";
    if (name.compare(0, prefix.size(), prefix) == 0) name.erase(0, prefix.size());
    throw std::runtime_error(name + ": used after Finalize");
}

}  // namespace Detail
}  // namespace API
