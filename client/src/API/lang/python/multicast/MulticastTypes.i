// The multicast enumerations (IGMP version, MLD version, source filter mode), their constants and
// their text converters.

%{
#include "multicast/MulticastTypes.h"
%}

// These enumerations are one byte wide: the argument is read as a signed 32-bit int
// (TypeError, OverflowError outside that range) and its low 8 bits are the value, so 257 is 1;
// the API operation judges whether the value names anything.
%define %zeph_byte_enum(TYPE)
%typemap(in, noblock=1) TYPE (int value, int result) {
    result = SWIG_AsVal_int($input, &value);
    if (!SWIG_IsOK(result)) {
        %argument_fail(result, "$type", $symname, $argnum);
    }
    $1 = static_cast<$1_ltype>(static_cast<unsigned char>(value));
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
