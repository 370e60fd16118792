#pragma once
// The small enumerations of multicast membership: the IGMP version of a member session, the MLD
// version of a listener session, and the source filter mode of a filtered listen (IGMP version
// 3, MLD version 2). Each is one byte wide and crosses the wire as the same number.
//
// The converters give the fixed texts ("1", "2", "3"; "exclude", "include"); a value without a
// text raises InvalidEnumException. The parsers take exactly those texts (the filter's in any
// letter case, nothing trimmed) and raise PrivateExceptions::ParseEnumException otherwise, whose
// info repeats the text as given.

#include <ostream>
#include <string>

#include "core/InvalidEnumException.h"

namespace API {

enum class IGMPVersion : unsigned char { IGMPv1 = 1, IGMPv2 = 2, IGMPv3 = 3 };
enum class MLDVersion : unsigned char { MLDv1 = 1, MLDv2 = 2 };
enum class MulticastSourceFilter : unsigned char { Exclude = 0, Include = 1 };

IGMPVersion ParseIGMPVersion(const std::string& text);
std::string IGMPVersionToString(IGMPVersion version);
MLDVersion ParseMLDVersion(const std::string& text);
std::string MLDVersionToString(MLDVersion version);
MulticastSourceFilter ParseMulticastFilter(const std::string& text);
std::string MulticastFilterToString(MulticastSourceFilter filter);

// Write the converter's text (and raise its error).
std::ostream& operator<<(std::ostream& out, IGMPVersion version);
std::ostream& operator<<(std::ostream& out, MLDVersion version);
std::ostream& operator<<(std::ostream& out, MulticastSourceFilter filter);

// The one check of a filter mode that an operation is about to send: 0 or 1, else
// PrivateExceptions::ParseEnumException with the number.
void RequireSourceFilter(MulticastSourceFilter filter);

}  // namespace API
