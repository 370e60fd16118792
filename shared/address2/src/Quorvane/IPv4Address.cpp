#include "Quorvane/IPv4Address.h"

#include <cstddef>
#include <ostream>
#include <sstream>
#include <utility>

namespace Quorvane {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads one number as C's "%d" does: optional white space, an optional sign, one or more decimal
// digits. Returns false when there is no number, or when it is not an octet (above 255, or
// negative other than minus zero). Digits beyond the first few only keep the value too large, so
// a run of any length is read without overflow.
bool ReadOctet(const std::string& text, std::size_t& pos, std::uint8_t& octet) {
    const std::size_t size = text.size();
    while (pos < size && IsSpace(text[pos])) ++pos;
    bool negative = false;
    if (pos < size && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    if (pos >= size || !IsDigit(text[pos])) return false;
    unsigned value = 0;
    bool tooLarge = false;
    for (; pos < size && IsDigit(text[pos]); ++pos) {
        if (tooLarge) continue;
        value = value * 10 + static_cast<unsigned>(text[pos] - '0');
        tooLarge = value > 255;
    }
    if (tooLarge || (negative && value != 0)) return false;
    octet = static_cast<std::uint8_t>(value);
    return true;
}

// Four numbers separated by runs of one or more full stops; nothing may follow the fourth.
bool Parse(const std::string& text, IPv4Address::Bytes& octets) {
    IPv4Address::Bytes result{};
    std::size_t pos = 0;
    for (std::size_t i = 0; i < result.size(); ++i) {
        if (i > 0) {
            if (pos >= text.size() || text[pos] != '.') return false;
            while (pos < text.size() && text[pos] == '.') ++pos;
        }
        if (!ReadOctet(text, pos, result[i])) return false;
    }
    if (pos != text.size()) return false;
    octets = result;
    return true;
}

}  // namespace

IPv4Address::ParseError::ParseError(std::string text) : AddressParseError(std::move(text)) {}
const char* IPv4Address::ParseError::what() const noexcept { return "IPv4Address.ParseError"; }

IPv4Address IPv4Address::FromString(const std::string& text) {
    IPv4Address address;
    if (!Parse(text, address.octets_)) throw ParseError(text);
    return address;
}

bool IPv4Address::IsValidAddress(const std::string& text) {
    Bytes octets;
    return Parse(text, octets);
}

bool IPv4Address::assign(const std::string& text) { return Parse(text, octets_); }

std::string IPv4Address::toString() const {
    std::ostringstream os;
    os << static_cast<unsigned>(octets_[0]) << '.' << static_cast<unsigned>(octets_[1]) << '.'
       << static_cast<unsigned>(octets_[2]) << '.' << static_cast<unsigned>(octets_[3]);
    return os.str();
}

IPAddress IPv4Address::toIPAddress() const {
    IPAddress::Bytes bytes{};
    for (std::size_t i = 0; i < octets_.size(); ++i) bytes[i] = octets_[i];
    return IPAddress(IPAddress::kIPv4, bytes);
}

std::ostream& operator<<(std::ostream& os, const IPv4Address& address) {
    return os << std::dec << address.toString();
}

}  // namespace Quorvane
