/*
 * Converts the multicast enumerations to and from text, with one constant table per enumeration.
 * Both directions search the same table, so a new enumerator needs just one row to be both parsed
 * and printed. The stream operators go through the converters and therefore throw for a value that
 * has no row, before anything of it is written.
 */
#include "multicast/MulticastTypes.h"

#include <array>
#include <cstddef>
#include <utility>

#include "core/PrivateExceptions.h"
#include "core/TextUtilities.h"

namespace API {
namespace {

template <class E, std::size_t N> using Table = std::array<std::pair<E, const char*>, N>;

const Table<IGMPVersion, 3> sIGMPVersions{
    {{IGMPVersion::IGMPv1, "1"}, {IGMPVersion::IGMPv2, "2"}, {IGMPVersion::IGMPv3, "3"}}};
const Table<MLDVersion, 2> sMLDVersions{{{MLDVersion::MLDv1, "1"}, {MLDVersion::MLDv2, "2"}}};
const Table<MulticastSourceFilter, 2> sFilters{
    {{MulticastSourceFilter::Include, "include"}, {MulticastSourceFilter::Exclude, "exclude"}}};

// A value cast from an unlisted number, such as IGMPVersion 4, matches no row and reaches the
// throw.
template <class E, std::size_t N> std::string TextOf(const Table<E, N>& table, E value) {
    for (const auto& [entry, text] : table)
        if (entry == value) return text;
    throw InvalidEnumerator(value);
}

// Exact comparison: no trimming, no case folding.
template <class E, std::size_t N> E Parse(const Table<E, N>& table, const std::string& text, const std::string& given,
                                          const char* what) {
    // The search compares `text`, while the error reports `given`; they differ only where a caller
    // normalises the text first.
    for (const auto& [entry, name] : table)
        if (text == name) return entry;
    throw PrivateExceptions::ParseEnumException(std::string(what) + given);
}

}  // namespace

IGMPVersion ParseIGMPVersion(const std::string& text) {
    return Parse(sIGMPVersions, text, text, "Not a valid IGMP version: ");
}

std::string IGMPVersionToString(IGMPVersion version) { return TextOf(sIGMPVersions, version); }

MLDVersion ParseMLDVersion(const std::string& text) {
    return Parse(sMLDVersions, text, text, "Not a valid MLD version: ");
}

std::string MLDVersionToString(MLDVersion version) { return TextOf(sMLDVersions, version); }

// Only the compared copy is lowered: "Exclude" finds the "exclude" row, while "Foo" fails with
// "Not a valid Multicast filter: Foo".
MulticastSourceFilter ParseMulticastFilter(const std::string& text) {
    return Parse(sFilters, StringToLower(text), text, "Not a valid Multicast filter: ");
}

std::string MulticastFilterToString(MulticastSourceFilter filter) { return TextOf(sFilters, filter); }

std::ostream& operator<<(std::ostream& out, IGMPVersion version) { return out << IGMPVersionToString(version); }

std::ostream& operator<<(std::ostream& out, MLDVersion version) { return out << MLDVersionToString(version); }

std::ostream& operator<<(std::ostream& out, MulticastSourceFilter filter) {
    return out << MulticastFilterToString(filter);
}

// The enumeration is an unsigned char underneath, so a cast can give it any number up to 255; 2,
// for example, is rejected here.
void RequireSourceFilter(MulticastSourceFilter filter) {
    if (filter != MulticastSourceFilter::Exclude && filter != MulticastSourceFilter::Include)
        throw PrivateExceptions::ParseEnumException(static_cast<int>(filter));
}

}  // namespace API
