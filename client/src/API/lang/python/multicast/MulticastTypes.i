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

namespace API {

// Declared scoped, so that their constants carry the enumeration's name.
enum class IGMPVersion : unsigned char { IGMPv1 = 1, IGMPv2 = 2, IGMPv3 = 3 };
enum class MLDVersion : unsigned char { MLDv1 = 1, MLDv2 = 2 };
enum class MulticastSourceFilter : unsigned char { Exclude = 0, Include = 1 };

}  // namespace API

%zeph_byte_enum(API::IGMPVersion)
%zeph_byte_enum(API::MLDVersion)
%zeph_byte_enum(API::MulticastSourceFilter)

namespace API {

API::IGMPVersion ParseIGMPVersion(const std::string& text);
std::string IGMPVersionToString(API::IGMPVersion version);
API::MLDVersion ParseMLDVersion(const std::string& text);
std::string MLDVersionToString(API::MLDVersion version);
API::MulticastSourceFilter ParseMulticastFilter(const std::string& text);
std::string MulticastFilterToString(API::MulticastSourceFilter filter);

}  // namespace API
