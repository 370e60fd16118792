#include "Quorvane/IPv6Address.h"

#include <regex.h>

#include <cstddef>
#include <ostream>
#include <stdexcept>
#include <utility>

namespace Quorvane {

namespace {

// The four accepted forms. Each must match the whole text.
const char* const kFullPattern =
    "^([0-9A-Fa-f]{1,4})[:]([0-9A-Fa-f]{1,4})[:]([0-9A-Fa-f]{1,4})[:]([0-9A-Fa-f]{1,4})[:]"
    "([0-9A-Fa-f]{1,4})[:]([0-9A-Fa-f]{1,4})[:]([0-9A-Fa-f]{1,4})[:]([0-9A-Fa-f]{1,4})$";
// A left part of groups each followed by ":", an optional extra ":", a right part of groups each
// preceded by ":".
const char* const kCompressedPattern = "^(([0-9A-Fa-f]{1,4}:)*)[:]?((:[0-9A-Fa-f]{1,4})*)$";
const char* const kFullWithTailPattern =
    "^([0-9A-Fa-f]{1,4}):([0-9A-Fa-f]{1,4}):([0-9A-Fa-f]{1,4}):([0-9A-Fa-f]{1,4}):([0-9A-Fa-f]{1,4}):"
    "([0-9A-Fa-f]{1,4}):"
    "([0-9]|[1-9][0-9]|1[0-9][0-9]|2[0-4][0-9]|25[0-5])[.]{1}([0-9]|[1-9][0-9]|1[0-9][0-9]|2[0-4][0-9]|25[0-5])"
    "[.]{1}([0-9]|[1-9][0-9]|1[0-9][0-9]|2[0-4][0-9]|25[0-5])[.]{1}"
    "([0-9]|[1-9][0-9]|1[0-9][0-9]|2[0-4][0-9]|25[0-5])$";
const char* const kCompressedWithTailPattern =
    "^(([0-9A-Fa-f]{1,4}:)*)[:]?((:[0-9A-Fa-f]{1,4})*):"
    "([0-9]|[1-9][0-9]|1[0-9][0-9]|2[0-4][0-9]|25[0-5])[.]{1}([0-9]|[1-9][0-9]|1[0-9][0-9]|2[0-4][0-9]|25[0-5])"
    "[.]{1}([0-9]|[1-9][0-9]|1[0-9][0-9]|2[0-4][0-9]|25[0-5])[.]{1}"
    "([0-9]|[1-9][0-9]|1[0-9][0-9]|2[0-4][0-9]|25[0-5])$";

// No accepted text is longer: six four-digit groups and a tail of 15 characters.
const std::size_t kLongestText = 6 * 5 + 15;
// Sub-matches of the longest pattern (the whole match and ten groups).
const std::size_t kMatches = 11;

struct Patterns {
    regex_t full;
    regex_t compressed;
    regex_t fullWithTail;
    regex_t compressedWithTail;

    Patterns() {
        Compile(full, kFullPattern);
        Compile(compressed, kCompressedPattern);
        Compile(fullWithTail, kFullWithTailPattern);
        Compile(compressedWithTail, kCompressedWithTailPattern);
    }

    static void Compile(regex_t& target, const char* pattern) {
        if (regcomp(&target, pattern, REG_EXTENDED | REG_ICASE) != 0) {
            throw std::logic_error("IPv6 address pattern does not compile");
        }
    }
};

// Compiled on first use, under the thread-safe initialisation of a local static, and never
// released, so that code running at process exit can still parse. Matching only reads them.
const Patterns& GetPatterns() {
    static const Patterns* const patterns = new Patterns();
    return *patterns;
}

bool Match(const regex_t& pattern, const std::string& text, regmatch_t (&matches)[kMatches]) {
    return regexec(&pattern, text.c_str(), kMatches, matches, 0) == 0;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}
bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The text of sub-match `m` as [begin, end) offsets; empty when the group took no part.
std::pair<std::size_t, std::size_t> Span(const regmatch_t& m) {
    if (m.rm_so < 0 || m.rm_eo < m.rm_so) return {0, 0};
    return {static_cast<std::size_t>(m.rm_so), static_cast<std::size_t>(m.rm_eo)};
}

void PutGroup(IPv6Address::Bytes& bytes, std::size_t index, unsigned value) {
    bytes[2 * index] = static_cast<std::uint8_t>(value / 256);
    bytes[2 * index + 1] = static_cast<std::uint8_t>(value % 256);
}

// A group of one to four hexadecimal digits, as the patterns checked it.
unsigned GroupValue(const std::string& text, const regmatch_t& m) {
    const auto span = Span(m);
    unsigned value = 0;
    for (std::size_t i = span.first; i < span.second; ++i) value = value * 16 + static_cast<unsigned>(HexDigit(text[i]));
    return value;
}

// Collects the groups of a part of a compressed text (groups separated by colons). Returns false
// when there are more than `limit` of them.
bool ReadGroups(const std::string& text, const regmatch_t& part, std::size_t limit, unsigned* groups,
                std::size_t& count) {
    const auto span = Span(part);
    count = 0;
    std::size_t i = span.first;
    while (i < span.second) {
        if (!IsHexDigit(text[i])) {
            ++i;
            continue;
        }
        if (count == limit) return false;
        unsigned value = 0;
        for (; i < span.second && IsHexDigit(text[i]); ++i) value = value * 16 + static_cast<unsigned>(HexDigit(text[i]));
        groups[count++] = value;
    }
    return true;
}

// Places the left groups from the front and the right groups so that the last one ends just before
// byte 2 * `slots`. At least one group must be left out: a compressed text naming `slots` groups or
// more is rejected.
bool PlaceCompressed(const std::string& text, const regmatch_t& left, const regmatch_t& right, std::size_t slots,
                     IPv6Address::Bytes& bytes) {
    unsigned leftGroups[8];
    unsigned rightGroups[8];
    std::size_t leftCount = 0;
    std::size_t rightCount = 0;
    const std::size_t limit = slots - 1;
    if (!ReadGroups(text, left, limit, leftGroups, leftCount)) return false;
    if (!ReadGroups(text, right, limit, rightGroups, rightCount)) return false;
    if (leftCount + rightCount > limit) return false;
    for (std::size_t i = 0; i < leftCount; ++i) PutGroup(bytes, i, leftGroups[i]);
    for (std::size_t i = 0; i < rightCount; ++i) PutGroup(bytes, slots - rightCount + i, rightGroups[i]);
    return true;
}

// A dotted-decimal octet as the patterns checked it (no leading zero, at most 255).
std::uint8_t OctetValue(const std::string& text, const regmatch_t& m) {
    const auto span = Span(m);
    unsigned value = 0;
    for (std::size_t i = span.first; i < span.second; ++i) value = value * 10 + static_cast<unsigned>(text[i] - '0');
    return static_cast<std::uint8_t>(value);
}

void PutTail(const std::string& text, const regmatch_t* octets, IPv6Address::Bytes& bytes) {
    for (std::size_t i = 0; i < 4; ++i) bytes[12 + i] = OctetValue(text, octets[i]);
}

// The text must not be empty.
bool Parse(const std::string& text, IPv6Address::Bytes& bytes) {
    bytes = IPv6Address::Bytes{};
    if (text.size() > kLongestText || text.find('\0') != std::string::npos) return false;
    const Patterns& patterns = GetPatterns();
    regmatch_t m[kMatches];
    IPv6Address::Bytes result{};
    if (Match(patterns.compressedWithTail, text, m)) {
        if (!PlaceCompressed(text, m[1], m[3], 6, result)) return false;
        PutTail(text, &m[5], result);
    } else if (Match(patterns.fullWithTail, text, m)) {
        for (std::size_t i = 0; i < 6; ++i) PutGroup(result, i, GroupValue(text, m[1 + i]));
        PutTail(text, &m[7], result);
    } else if (Match(patterns.compressed, text, m)) {
        if (!PlaceCompressed(text, m[1], m[3], 8, result)) return false;
    } else if (Match(patterns.full, text, m)) {
        for (std::size_t i = 0; i < 8; ++i) PutGroup(result, i, GroupValue(text, m[1 + i]));
    } else if (text != "::") {
        return false;
    }
    bytes = result;
    return true;
}

}  // namespace

IPv6Address::ParseError::ParseError(std::string text) : AddressParseError(std::move(text)) {}
const char* IPv6Address::ParseError::what() const noexcept { return "IPv6Address.ParseError"; }

IPv6Address IPv6Address::FromString(const std::string& text) {
    IPv6Address address;
    if (!address.assign(text)) throw ParseError(text);
    return address;
}

bool IPv6Address::IsValidAddress(const std::string& text) {
    Bytes bytes;
    return !text.empty() && Parse(text, bytes);
}

bool IPv6Address::assign(const std::string& text) {
    if (text.empty()) throw ParseError(text);
    return Parse(text, bytes_);
}

std::string IPv6Address::toString() const {
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(39);
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        if (i > 0 && i % 2 == 0) text += ':';
        text += kDigits[bytes_[i] / 16];
        text += kDigits[bytes_[i] % 16];
    }
    return text;
}

IPAddress IPv6Address::toIPAddress() const { return IPAddress(IPAddress::kIPv6, bytes_); }

std::ostream& operator<<(std::ostream& os, const IPv6Address& address) {
    os << address.toString();
    os.fill('0');
    return os << std::dec;
}

}  // namespace Quorvane
