/*
 * Holds a port's MAC text and Ethernet encoding, and sends the MAC through the owning port. Both
 * pairs of MAC accessors work on one cached value, which changes only after the send has
 * succeeded. The encoding is plain local state, and the pattern check is a static helper that the
 * setters do not call.
 */
#include "port/EthernetConfiguration.h"

#include <regex.h>

#include "core/InvalidEnumException.h"
#include "core/PrivateExceptions.h"
#include "Quorvane/Communication/Commands/Ethernet.h"
#include "core/RegexHelper.h"
#include "core/TextUtilities.h"
#include "port/ZephrodynePort.h"

namespace API {
namespace {

// Each alternative carries its own anchors because | binds loosest; without them a longer text
// containing an address would match. In order they accept, for example, "0:1a.2b-3:4:5",
// "001a.2b3c.4d5e" and "001a2b3c4d5e".
const char* const sMacPattern =
    "^([0-9A-Fa-f]{1,2})[:.-]([0-9A-Fa-f]{1,2})[:.-]([0-9A-Fa-f]{1,2})[:.-]([0-9A-Fa-f]{1,2})[:.-]"
    "([0-9A-Fa-f]{1,2})[:.-]([0-9A-Fa-f]{1,2})$"
    "|^([0-9A-Fa-f]{2,2})([0-9A-Fa-f]{2,2})[:.-]([0-9A-Fa-f]{2,2})([0-9A-Fa-f]{2,2})[:.-]([0-9A-Fa-f]{2,2})"
    "([0-9A-Fa-f]{2,2})$"
    "|^([0-9A-Fa-f]{2,2})([0-9A-Fa-f]{2,2})([0-9A-Fa-f]{2,2})([0-9A-Fa-f]{2,2})([0-9A-Fa-f]{2,2})"
    "([0-9A-Fa-f]{2,2})$";

}  // namespace

std::string ConvertEthernetEncodingToString(EthernetEncoding value) {
    switch (value) {
        case EthernetEncoding::SNAP: return "SNAP";
        case EthernetEncoding::DIX: return "DIX";
    }
    // Reachable because TypeSet stores any value, including one cast from a number other than 0 or
    // 1.
    throw InvalidEnumerator(value);
}

EthernetEncoding ParseEthernetEncoding(std::string text) {
    const std::string lowered = StringToLower(text);
    if (lowered == "dix") return EthernetEncoding::DIX;
    if (lowered == "snap") return EthernetEncoding::SNAP;
    // The message uses the caller's spelling, not the lowered copy.
    throw PrivateExceptions::ParseEnumException("EthernetEncoding: " + text);
}

EthernetConfiguration::EthernetConfiguration(ZephrodynePort* port)
    : Layer2Configuration(port, "EthernetConfiguration") {}

EthernetConfiguration::~EthernetConfiguration() = default;

void EthernetConfiguration::RegisterAttributes() {
    // Registered ahead of the base's attributes; swapping the two calls changes the registration
    // order.
    RegisterAttribute("MAC", &EthernetConfiguration::AddressGet);
    Layer2Configuration::RegisterAttributes();
}

void EthernetConfiguration::Finalize() { Layer2Configuration::Finalize(); }

void EthernetConfiguration::MacSet(const std::string& mac) {
    mac_.set(mac, [&] { PortGet()->send<Quorvane::Communication::Port::SetMAC>(mac); });
}

void EthernetConfiguration::AddressSet(const std::string& mac) { MacSet(mac); }

std::string EthernetConfiguration::MacGet() const { return mac_.get(); }

std::string EthernetConfiguration::AddressGet() const { return mac_.get(); }

void EthernetConfiguration::TypeSet(EthernetEncoding encoding) { encoding_ = encoding; }

EthernetEncoding EthernetConfiguration::TypeGet() const { return encoding_; }

bool EthernetConfiguration::IsValidMacAddress(const std::string& text) {
    // Compiled once, on the first call, and then shared by all later calls. REG_EXTENDED is
    // required, since the pattern writes its groups, counts and alternatives without backslashes.
    static const RegexHelper pattern(sMacPattern, REG_EXTENDED | REG_ICASE);
    return pattern.matches(text);
}

}  // namespace API
