/*
 * Writes the log lines for an object's release, outside the handle template so that all its
 * instantiations share them.
 */
#include "core/ChildObject.h"

#include <typeinfo>

namespace API {
namespace Detail {

void LogFinalizing(const std::string& handle) { QUORVANE_LOG(::Quorvane::Logging::TRACE) << "Finalizing " << handle; }

void LogFinalizeFailure(const std::string& handle, const std::exception& error) {
    // typeid on the reference yields the dynamic type, so a std::runtime_error is logged under its
    // own name.
    QUORVANE_LOG(::Quorvane::Logging::WARNING)
        << handle << ": Caught " << Demangle(typeid(error).name()) << "(" << error.what() << ") during finalize";
}

void LogFinalizeFailure(const std::string& handle) {
    QUORVANE_LOG(::Quorvane::Logging::ERROR) << handle << ": Caught unknown exception during finalize.";
}

}  // namespace Detail
}  // namespace API
