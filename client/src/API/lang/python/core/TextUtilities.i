// Readable names of compiler type names.

%{
#include "core/TextUtilities.h"
%}

namespace API {
std::string Demangle(const char* name);
}
