/*
 * Derives wire names from compiler type names by demangling them and rewriting the text.
 */
#include "Quorvane/RPC/CommandName.h"

#include <boost/core/demangle.hpp>

namespace Quorvane {
namespace RPC {

std::string Demangle(const char* mangled) { return boost::core::demangle(mangled); }

void Replace(std::string& target, const std::string& find, const std::string& replacement) {
    if (target.empty() || find.empty()) return;
    std::size_t pos = 0;
    while ((pos = target.find(find, pos)) != std::string::npos) {
        target.replace(pos, find.size(), replacement);
        // Without this step, a replacement containing `find` would be matched again endlessly.
        pos += replacement.size();
    }
}

namespace Detail {

std::string WireNameOf(const char* mangled) {
    std::string name = Demangle(mangled);
    // The prefix goes first, since it could not be found once "::" has become ".".
    Replace(name, "Quorvane::Communication::", "");
    Replace(name, "::", ".");
    return name;
}

}  // namespace Detail
}  // namespace RPC
}  // namespace Quorvane
