// The multicast enumerations (IGMP version, MLD version, source filter mode), their constants and
// their text converters.

%{
#include "multicast/MulticastTypes.h"
%}

// These enumerations are one byte wide: an int outside 0 to 255 is refused with OverflowError
// before the call, instead of being cut to its low byte (256 would otherwise become 0); the
// API itself refuses the numbers in range that name no value.
%define %zeph_byte_enum(TYPE)
%typemap(in, noblock=1) TYPE (int value, int result) {
    result = SWIG_AsVal_int($input, &value);
    if (SWIG_IsOK(result) && (value < 0 || value > 255)) {
        result = SWIG_OverflowError;
    }
    if (!SWIG_IsOK(result)) {
        %argument_fail(result, "$type", $symname, $argnum);
    }
    $1 = static_cast<$1_ltype>(value);
}
%enddef

%zeph_byte_enum(API::IGMPVersion)
%zeph_byte_enum(API::MLDVersion)
%zeph_byte_enum(API::MulticastSourceFilter)

// The stream operators are the descriptions'; RequireSourceFilter is the API's own check.
%ignore API::operator<<(std::ostream&, IGMPVersion);
%ignore API::operator<<(std::ostream&, MLDVersion);
%ignore API::operator<<(std::ostream&, MulticastSourceFilter);
%ignore API::RequireSourceFilter;
%zeph_header("multicast/MulticastTypes.h")
