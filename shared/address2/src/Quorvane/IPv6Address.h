#pragma once
// An IPv6 address: sixteen bytes in network order (group k of the text gives bytes 2k and 2k+1).
// It travels as its canonical text: eight groups of four lower-case hexadecimal digits.

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "Quorvane/AddressParseError.h"
#include "Quorvane/IPAddress.h"
#include "Quorvane/RPC/Pack.h"

namespace Quorvane {

class IPv6Address {
public:
    class ParseError;

    using Bytes = std::array<std::uint8_t, 16>;

    // ::
    IPv6Address() = default;
    explicit IPv6Address(const Bytes& bytes) : bytes_(bytes) {}

    // Accepted texts: eight groups of one to four hexadecimal digits; six such groups and a
    // dotted-decimal IPv4 tail; and the compressed forms of both, where a run of groups before
    // "::" fills the address from the front and a run after it fills it from the back. A single
    // leading or trailing colon is tolerated where a part is empty (":" and "1:2:" parse, as
    // :: and 1:2::). Compressed texts that name as many groups as the address holds, or more,
    // are rejected; so are zone ("%") and prefix ("/") suffixes.
    static IPv6Address FromString(const std::string& text);  // raises ParseError
    // False for every rejected text, the empty text included.
    static bool IsValidAddress(const std::string& text);
    // True with the bytes set, or false with all bytes zero. The empty text raises ParseError.
    bool assign(const std::string& text);

    const Bytes& bytes() const noexcept { return bytes_; }

    // Always 39 characters, never compressed: 2001:0db8:0000:0000:0000:0000:0000:0001.
    std::string toString() const;
    IPAddress toIPAddress() const;

    bool operator==(const IPv6Address& other) const noexcept { return bytes_ == other.bytes_; }
    bool operator!=(const IPv6Address& other) const noexcept { return !(*this == other); }

private:
    Bytes bytes_{};
};

// Raised for a text that is not an IPv6 address; what() is a fixed class text.
class IPv6Address::ParseError : public AddressParseError {
public:
    explicit ParseError(std::string text);
    const char* what() const noexcept override;
};

// Writes toString(); leaves the stream in decimal mode with fill character '0'.
std::ostream& operator<<(std::ostream& os, const IPv6Address& address);

namespace RPC {

// One STRING element holding the canonical text; unpacking raises IPv6Address::ParseError for a text
// that does not parse, and leaves the target unchanged then.
template <> struct Codec<IPv6Address> : TextCodec<IPv6Address> {};

}  // namespace RPC

// The same, as free functions beside the type.
inline RPC::RecursiveAttribute Pack(const IPv6Address& address) { return RPC::Pack(address); }
inline void Unpack(const RPC::RecursiveAttribute& node, IPv6Address& address) { RPC::Unpack(node, address); }

}  // namespace Quorvane
