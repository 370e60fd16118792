#pragma once
// A MAC address: six bytes in text order. It travels as plain text, so it has no codec.

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>

#include "Quorvane/AddressParseError.h"

namespace Quorvane {

class MACAddress {
public:
    class ParseError;

    using Bytes = std::array<std::uint8_t, 6>;

    // 00:00:00:00:00:00
    MACAddress() = default;
    explicit MACAddress(const Bytes& bytes) : bytes_(bytes) {}

    // Accepted texts: six hexadecimal numbers (each cut to its low 8 bits) or three (each cut to
    // its low 16 bits, high byte first), separated by runs of "-", "." and ":"; or twelve
    // hexadecimal digits in a row. Numbers may have leading white space, a sign and a "0x"
    // prefix, as C's "%x" reads them; a number above 32 bits is rejected.
    static MACAddress FromString(const std::string& text);  // raises ParseError
    // True and the bytes stored, or false with the address unchanged.
    bool assign(const std::string& text);

    const Bytes& bytes() const noexcept { return bytes_; }

    // Six lower-case two-digit hexadecimal bytes joined by ":": 0a:1b:2c:3d:4e:5f.
    std::string toString() const;

    bool operator==(const MACAddress& other) const noexcept { return bytes_ == other.bytes_; }
    bool operator!=(const MACAddress& other) const noexcept { return !(*this == other); }

private:
    Bytes bytes_{};
};

// Raised for a text that is not a MAC address; what() is a fixed class text.
class MACAddress::ParseError : public AddressParseError {
public:
    explicit ParseError(std::string text);
    const char* what() const noexcept override;
};

// Writes toString(); leaves the stream in decimal mode with fill character '0'.
std::ostream& operator<<(std::ostream& os, const MACAddress& address);

}  // namespace Quorvane
