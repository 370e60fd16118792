// Readable names of compiler type names.

%{
#include "core/TextUtilities.h"
%}

// A name is required: None fits no overload, as any other argument of the wrong type.
%typemap(check, noblock=1) const char* name {
    if ($1 == nullptr) {
        %argument_fail(SWIG_TypeError, "$type", $symname, $argnum);
    }
}

namespace API {
std::string Demangle(const char* name);
}

%typemap(check) const char* name;
