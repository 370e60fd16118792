/*
 * Turns text into an address value and back by delegating to the IPv6 and IPv4 classes, rebuilding
 * one from the stored bytes to print.
 */
#include "Quorvane/IPAddress.h"

#include <cstddef>
#include <ostream>
#include <utility>

#include "Quorvane/IPv4Address.h"
#include "Quorvane/IPv6Address.h"

namespace Quorvane {

namespace {

IPv4Address AsIPv4(const IPAddress::Bytes& bytes) { return IPv4Address(bytes[0], bytes[1], bytes[2], bytes[3]); }

}  // namespace

IPAddress::ParseError::ParseError(std::string text) : AddressParseError(std::move(text)) {}
const char* IPAddress::ParseError::what() const noexcept { return "IPAddress.ParseError"; }

IPAddress::IPAddress(const std::string& text) {
    // IPv6Address::assign throws its own ParseError on empty text, so that text must go straight
    // to the throw below.
    if (!text.empty()) {
        IPv6Address v6;
        if (v6.assign(text)) {
            *this = v6.toIPAddress();
            return;
        }
        IPv4Address v4;
        if (v4.assign(text)) {
            *this = v4.toIPAddress();
            return;
        }
    }
    throw ParseError(text);
}

// Any version but kIPv6 is stored as kIPv4.
IPAddress::IPAddress(std::uint32_t version, const Bytes& bytes)
    : version_(version == kIPv6 ? kIPv6 : kIPv4), size_(version == kIPv6 ? 16 : 4), bytes_(bytes) {
    if (version_ == kIPv4) {
        // Equality compares all sixteen bytes, so leftovers past the fourth would make equal IPv4
        // addresses differ.
        for (std::size_t i = 4; i < bytes_.size(); ++i) bytes_[i] = 0;
    }
}

std::string IPAddress::toString() const {
    return isIPv6() ? IPv6Address(bytes_).toString() : AsIPv4(bytes_).toString();
}

std::ostream& operator<<(std::ostream& os, const IPAddress& address) {
    // This branch also leaves the stream's fill character at '0'.
    if (address.isIPv6()) return os << IPv6Address(address.bytes());
    return os << AsIPv4(address.bytes());
}

}  // namespace Quorvane
