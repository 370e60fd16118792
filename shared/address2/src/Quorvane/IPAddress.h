#pragma once
// An IPv4 or an IPv6 address in one value: a version flag, the number of address bytes in use
// and room for sixteen bytes. An IPv4 address fills the first four bytes; the rest stay zero.

#include <array>
#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <string>

#include "Quorvane/AddressParseError.h"

namespace Quorvane {

class IPAddress {
public:
    class ParseError;
    class IncompatibleVersions;

    using Bytes = std::array<std::uint8_t, 16>;

    static constexpr std::uint32_t kIPv4 = 0;
    static constexpr std::uint32_t kIPv6 = 1;

    // The IPv4 address 0.0.0.0.
    IPAddress() = default;
    // The address of the text: read as IPv6 first, then as IPv4. Raises ParseError when neither
    // reading accepts it (the empty text included).
    explicit IPAddress(const std::string& text);
    // `version` is kIPv4 or kIPv6; the byte count follows from it.
    IPAddress(std::uint32_t version, const Bytes& bytes);

    static IPAddress FromString(const std::string& text) { return IPAddress(text); }

    std::uint32_t version() const noexcept { return version_; }
    bool isIPv4() const noexcept { return version_ == kIPv4; }
    bool isIPv6() const noexcept { return version_ == kIPv6; }
    // 4 for IPv4, 16 for IPv6.
    std::uint8_t size() const noexcept { return size_; }
    const Bytes& bytes() const noexcept { return bytes_; }

    // The canonical text of the IPv4 or IPv6 address.
    std::string toString() const;

    bool operator==(const IPAddress& other) const noexcept {
        return version_ == other.version_ && size_ == other.size_ && bytes_ == other.bytes_;
    }
    bool operator!=(const IPAddress& other) const noexcept { return !(*this == other); }

private:
    std::uint32_t version_ = kIPv4;
    std::uint8_t size_ = 4;
    Bytes bytes_{};
};

// Raised when a text is neither an IPv6 nor an IPv4 address; what() is a fixed class text.
class IPAddress::ParseError : public AddressParseError {
public:
    explicit ParseError(std::string text);
    const char* what() const noexcept override;
};

// An operation that needs two addresses of one version was given one of each.
class IPAddress::IncompatibleVersions : public std::runtime_error {
public:
    IncompatibleVersions() : std::runtime_error("IncompatibleVersions") {}
};

// Writes toString() and leaves the stream in decimal mode.
std::ostream& operator<<(std::ostream& os, const IPAddress& address);

}  // namespace Quorvane
