#include "icmp/EchoTraits.h"

#include <cstdint>
#include <cstdlib>

#include "core/PrivateExceptions.h"
#include "icmp/EchoIdentifiers.h"

namespace API {

template <class Traits, class Address>
std::string EchoAddressing<Traits, Address>::CanonicalDestination(const std::string& text) {
    if (!Address::IsValidAddress(text)) throw PrivateExceptions::BadIPAddress(text);
    return Address::FromString(text).toString();
}

// The first identifier of a family is the low 16 bits of the C library's generator, which the
// library never seeds.
template <class Traits, class Address> EchoIdentifiers& EchoAddressing<Traits, Address>::Identifiers() {
    static EchoIdentifiers identifiers(static_cast<std::uint16_t>(std::rand() & 0xffff));
    return identifiers;
}

template struct EchoAddressing<ICMPv4EchoTraits, Quorvane::IPv4Address>;
template struct EchoAddressing<ICMPv6EchoTraits, Quorvane::IPv6Address>;

}  // namespace API
