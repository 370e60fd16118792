// The base of every API object: scripts refresh an object with its subtree and read its
// description. Objects are made and released by the API alone: the class has neither a
// constructor nor a destructor function, and proxies of it never own their object.

%{
#include "core/AbstractObject.h"
%}

// A format that is not a 32-bit integer fits no overload of DescriptionGet. The overloads differ
// in their number of arguments, so the module's fast dispatch calls the two-argument form at once
// and reports only a TypeError as the overload error; a value out of range therefore fails as a
// TypeError too, instead of the OverflowError of other enumerations.
%typemap(in, noblock=1) API::DescriptionFormat (int value, int code) {
    code = SWIG_AsVal_int($input, &value);
    if (!SWIG_IsOK(code)) {
        %argument_fail(SWIG_TypeError, "$type", $symname, $argnum);
    }
    $1 = static_cast< $1_ltype >(value);
}

namespace API {

class AbstractObject {
public:
    void Refresh();
    // Two overloads for scripts: with a format, and without one (PlainText).
    std::string DescriptionGet(DescriptionFormat format = DescriptionFormat::PlainText);
};

}  // namespace API
