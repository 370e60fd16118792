#pragma once
// An IPv4 address: four octets in text order. It travels as its canonical dotted-decimal text.

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "Quorvane/AddressParseError.h"
#include "Quorvane/IPAddress.h"
#include "Quorvane/RPC/Pack.h"

namespace Quorvane {

class IPv4Address {
public:
    class ParseError;

    using Bytes = std::array<std::uint8_t, 4>;

    // 0.0.0.0
    IPv4Address() = default;
    explicit IPv4Address(const Bytes& octets) : octets_(octets) {}
    IPv4Address(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) : octets_{{a, b, c, d}} {}

    // Text rules: four decimal numbers separated by runs of one or more full stops; each number
    // may have leading zeros (read in decimal), leading white space and a sign, and must be 0 to
    // 255 ("-0" is zero); nothing may follow the fourth number.
    static IPv4Address FromString(const std::string& text);  // raises ParseError
    static bool IsValidAddress(const std::string& text);
    // True and the octets stored, or false with the address unchanged.
    bool assign(const std::string& text);

    const Bytes& bytes() const noexcept { return octets_; }

    // Dotted decimal without leading zeros, e.g. 192.168.1.10.
    std::string toString() const;
    IPAddress toIPAddress() const;

    bool operator==(const IPv4Address& other) const noexcept { return octets_ == other.octets_; }
    bool operator!=(const IPv4Address& other) const noexcept { return !(*this == other); }

private:
    Bytes octets_{};
};

// Raised for a text that is not an IPv4 address; what() is a fixed class text.
class IPv4Address::ParseError : public AddressParseError {
public:
    explicit ParseError(std::string text);
    const char* what() const noexcept override;
};

// Writes toString() and leaves the stream in decimal mode.
std::ostream& operator<<(std::ostream& os, const IPv4Address& address);

namespace RPC {

// One STRING element holding the canonical text; unpacking raises IPv4Address::ParseError for a text
// that does not parse, and leaves the target unchanged then.
template <> struct Codec<IPv4Address> : TextCodec<IPv4Address> {};

}  // namespace RPC

// The same, as free functions beside the type.
inline RPC::RecursiveAttribute Pack(const IPv4Address& address) { return RPC::Pack(address); }
inline void Unpack(const RPC::RecursiveAttribute& node, IPv4Address& address) { RPC::Unpack(node, address); }

}  // namespace Quorvane
