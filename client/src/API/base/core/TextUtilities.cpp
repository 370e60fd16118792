/*
 * Converts between bytes and hexadecimal text and offers a few small string helpers.
 * ConvertStringToByteString strips blanks, uses SearchAndReplace to drop prefixes, checks all
 * digits and only then allocates. HexValue serves both its check and its decoding, while the
 * ToHexString overloads go the other way through the HexDigits table.
 */
#include "core/TextUtilities.h"

#include <cctype>
#include <limits>
#include <stdexcept>

#include "Quorvane/RPC/CommandName.h"

namespace API {

namespace {

const char HexDigits[] = "0123456789abcdef";

// Returns 0 to 15, or -1 for any other character, which callers use as the validity test.
int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

std::string Demangle(const char* name) { return Quorvane::RPC::Demangle(name); }

std::string StringToLower(const std::string& text) {
    std::string lower(text);
    for (char& c : lower) {
        // The cast matters: tolower is undefined for negative values other than EOF, which a
        // signed char can hold.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

void SearchAndReplace(std::string& text, const std::string& search, const std::string& replacement) {
    if (search.empty()) {
        return;
    }
    std::string::size_type pos = text.find(search);
    while (pos != std::string::npos) {
        text.replace(pos, search.size(), replacement);
        // Resuming behind the inserted text also guarantees an end: replacing "a" with "aa" would
        // otherwise never finish.
        pos = text.find(search, pos + replacement.size());
    }
}

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

unsigned int ConvertStringToByteString(const std::string& text, unsigned char** out) {
    std::string digits;
    digits.reserve(text.size());
    for (char c : text) {
        if (!IsSpace(c)) {
            digits.push_back(c);
        }
    }
    // Matches the lower-case prefix only: "0X12" keeps its X and fails the digit check below.
    SearchAndReplace(digits, "0x", "");

    // Tested after the prefixes are gone, so "0x1" counts as one digit and is refused.
    if (digits.size() % 2 != 0) {
        throw std::invalid_argument("Byte string length is not an even number: " + text);
    }
    for (char c : digits) {
        if (HexValue(c) < 0) {
            throw std::out_of_range("Byte string contains non-hexadecimal characters: " + text);
        }
    }
    const std::string::size_type count = digits.size() / 2;
    if (count > std::numeric_limits<unsigned int>::max()) {
        throw std::invalid_argument("Byte string is too long: " + std::to_string(count) + " bytes");
    }

    // At least one byte is allocated, so empty input also hands the caller a buffer to delete.
    unsigned char* bytes = new unsigned char[count == 0 ? 1 : count];
    for (std::string::size_type i = 0; i < count; ++i) {
        // Two digits make one byte, high half first: "a5" gives 10 * 16 + 5 = 165.
        bytes[i] = static_cast<unsigned char>(HexValue(digits[2 * i]) * 16 + HexValue(digits[2 * i + 1]));
    }
    *out = bytes;
    return static_cast<unsigned int>(count);
}

std::string ToHexString(unsigned char byte) {
    return std::string{HexDigits[byte >> 4], HexDigits[byte & 0x0f]};
}

std::string ToHexString(const unsigned char* bytes, unsigned long length) {
    std::string hex;
    hex.reserve(2 * length);
    for (unsigned long i = 0; i < length; ++i) {
        hex.push_back(HexDigits[bytes[i] >> 4]);
        hex.push_back(HexDigits[bytes[i] & 0x0f]);
    }
    return hex;
}

std::string ToHexString(const std::vector<unsigned char>& bytes) { return ToHexString(bytes.data(), bytes.size()); }

}  // namespace API
