// Readable names of compiler type names.

%{
#include "TextUtilities.h"
%}

namespace API {
std::string Demangle(const char* name);
}
