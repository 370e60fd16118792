#include "Quorvane/MACAddress.h"

#include <cstddef>
#include <ostream>
#include <utility>

namespace Quorvane {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

const long kUnlimited = -1;

struct Number {
    std::uint32_t value = 0;  // modulo 2^32, negated for a minus sign
    bool tooLarge = false;    // the digits name a value above 32 bits
};

// Reads one number as C's "%x" does, taking at most `width` characters after the leading white
// space (kUnlimited for no limit): an optional sign, an optional "0x" or "0X" after a leading
// zero, then hexadecimal digits. A "0x" without digits reads as zero. Returns false when no digit
// was read. A run of any length is read without overflow.
bool ReadHex(const std::string& text, std::size_t& pos, long width, Number& number) {
    const std::size_t size = text.size();
    while (pos < size && IsSpace(text[pos])) ++pos;
    bool negative = false;
    if (width != 0 && pos < size && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
        if (width > 0) --width;
    }
    bool sawDigit = false;
    if (width != 0 && pos < size && text[pos] == '0') {
        sawDigit = true;
        ++pos;
        if (width > 0) --width;
        if (width != 0 && pos < size && (text[pos] == 'x' || text[pos] == 'X')) {
            ++pos;
            if (width > 0) --width;
        }
    }
    unsigned long long magnitude = 0;
    bool tooLarge = false;
    for (; width != 0 && pos < size && HexDigit(text[pos]) >= 0; ++pos) {
        sawDigit = true;
        if (width > 0) --width;
        if (tooLarge) continue;
        magnitude = magnitude * 16 + static_cast<unsigned>(HexDigit(text[pos]));
        tooLarge = magnitude > 0xFFFFFFFFull;
    }
    if (!sawDigit) return false;
    const auto value = static_cast<std::uint32_t>(magnitude);
    number.value = negative ? static_cast<std::uint32_t>(0u - value) : value;
    number.tooLarge = tooLarge;
    return true;
}

bool IsSeparator(char c) { return c == '-' || c == '.' || c == ':'; }

// Six two-digit numbers in a row (white space before each is skipped); text after them is ignored.
bool ParseDigitRun(const std::string& text, MACAddress::Bytes& bytes) {
    MACAddress::Bytes result{};
    std::size_t pos = 0;
    for (std::uint8_t& byte : result) {
        Number number;
        if (!ReadHex(text, pos, 2, number)) return false;
        byte = static_cast<std::uint8_t>(number.value & 0xFF);
    }
    bytes = result;
    return true;
}

bool Parse(const std::string& text, MACAddress::Bytes& bytes) {
    Number numbers[6];
    std::size_t count = 0;
    std::size_t pos = 0;
    for (; count < 6; ++count) {
        if (count > 0) {
            if (pos >= text.size() || !IsSeparator(text[pos])) break;
            while (pos < text.size() && IsSeparator(text[pos])) ++pos;
        }
        if (!ReadHex(text, pos, kUnlimited, numbers[count])) break;
    }
    if (count == 1) return ParseDigitRun(text, bytes);
    if (count != 6 && count != 3) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (numbers[i].tooLarge) return false;
    }
    MACAddress::Bytes result{};
    if (count == 6) {
        for (std::size_t i = 0; i < 6; ++i) result[i] = static_cast<std::uint8_t>(numbers[i].value & 0xFF);
    } else {
        for (std::size_t i = 0; i < 3; ++i) {
            result[2 * i] = static_cast<std::uint8_t>((numbers[i].value >> 8) & 0xFF);
            result[2 * i + 1] = static_cast<std::uint8_t>(numbers[i].value & 0xFF);
        }
    }
    bytes = result;
    return true;
}

}  // namespace

MACAddress::ParseError::ParseError(std::string text) : AddressParseError(std::move(text)) {}
const char* MACAddress::ParseError::what() const noexcept { return "MACAddress.ParseError"; }

MACAddress MACAddress::FromString(const std::string& text) {
    MACAddress address;
    if (!Parse(text, address.bytes_)) throw ParseError(text);
    return address;
}

bool MACAddress::assign(const std::string& text) { return Parse(text, bytes_); }

std::string MACAddress::toString() const {
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(17);
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        if (i > 0) text += ':';
        text += kDigits[bytes_[i] / 16];
        text += kDigits[bytes_[i] % 16];
    }
    return text;
}

std::ostream& operator<<(std::ostream& os, const MACAddress& address) {
    os << address.toString();
    os.fill('0');
    return os << std::dec;
}

}  // namespace Quorvane
