#include "core/RemoteObject.h"

#include "core/Exception.h"
#include "core/TextUtilities.h"

namespace API {
namespace Detail {
namespace {

std::string ApiClassName(const std::type_info& type) {
    std::string name = Demangle(type.name());
    const std::string prefix = "API::";
    if (name.compare(0, prefix.size(), prefix) == 0) name.erase(0, prefix.size());
    return name;
}

}  // namespace

void ThrowUsedAfterFinalize(const std::type_info& type) {
    throw std::runtime_error(ApiClassName(type) + ": used after Finalize");
}

void ThrowNoRemoteId(const std::type_info& type) {
    throw TechnicalError(ApiClassName(type) + ": the server gave no id for the object");
}

}  // namespace Detail
}  // namespace API
