#include "icmp/EchoFamily.h"

#include <cstdint>
#include <cstdlib>

#include "core/PrivateExceptions.h"
#include "icmp/EchoIdentifiers.h"
#include "Quorvane/IPv4Address.h"
#include "Quorvane/IPv6Address.h"

namespace API {
namespace {

// The first identifier of a family: the low 16 bits of the C library's generator, which the
// library never seeds.
std::uint16_t FirstIdentifier() { return static_cast<std::uint16_t>(std::rand() & 0xffff); }

}  // namespace

std::string ICMPv4Echo::CanonicalDestination(const std::string& text) {
    if (!Quorvane::IPv4Address::IsValidAddress(text)) throw PrivateExceptions::BadIPAddress(text);
    return Quorvane::IPv4Address::FromString(text).toString();
}

EchoIdentifiers& ICMPv4Echo::Identifiers() {
    static EchoIdentifiers identifiers(FirstIdentifier());
    return identifiers;
}

std::string ICMPv6Echo::CanonicalDestination(const std::string& text) {
    if (!Quorvane::IPv6Address::IsValidAddress(text)) throw PrivateExceptions::BadIPAddress(text);
    return Quorvane::IPv6Address::FromString(text).toString();
}

EchoIdentifiers& ICMPv6Echo::Identifiers() {
    static EchoIdentifiers identifiers(FirstIdentifier());
    return identifiers;
}

}  // namespace API
