/*
 * Forwards calls on a port's IPv6 layer to its server object, with little logic of its own. Manual
 * addresses are split into address and prefix length before sending, the gateway is checked first,
 * and an empty gateway reply is replaced by the all-zero address. Autoconfiguration goes through a
 * slot in pending(), which the starting and the blocking call share.
 */
#include "port/IPv6Configuration.h"

#include <regex.h>

#include "core/PrivateExceptions.h"
#include "Quorvane/Communication/Commands/IPv6.h"
#include "Quorvane/IPv6Address.h"
#include "core/RegexHelper.h"
#include "port/ZephrodynePort.h"

namespace API {
namespace {

namespace Commands = Quorvane::Communication::IPv6;

// Two groups, so a match yields three parts. The limit of three digits keeps the length within
// what std::stoi can convert.
const RegexHelper sIPv6WithNetMaskRegex("^([0-9a-fA-F:]*)/([0-9]{1,3})$", REG_EXTENDED | REG_ICASE);

const char* const sNoGateway = "0000:0000:0000:0000:0000:0000:0000:0000";

}  // namespace

IPv6Configuration::IPv6Configuration(ZephrodynePort& port) : IPConfiguration(port) {}

IPv6Configuration::~IPv6Configuration() = default;

void IPv6Configuration::RegisterAttributes() {
    RegisterAttribute("LinkLocalIP", &IPv6Configuration::IpLinkLocalGet);
    RegisterAttribute("ManualIP", &IPv6Configuration::IpManualGet);
    RegisterAttribute("StatelessIP", &IPv6Configuration::IpStatelessGet);
    RegisterAttribute("DHCPIP", &IPv6Configuration::IpDhcpGet);
    // Read through GatewayGet, so a port without a manual gateway prints the all-zero address and
    // not an empty text.
    RegisterAttribute("ManualGateway", &IPv6Configuration::GatewayGet);
    RegisterAttribute("AdvertisedGateways", &IPv6Configuration::GatewayAdvertisedGet);
    Layer3Configuration::RegisterAttributes();
}

std::string IPv6Configuration::IpLinkLocalGet() const { return send<Commands::GetLinkLocalIP>(); }

// Writes prefixLength on both paths, so the caller's earlier value never matters. "2001:db8::5/48"
// returns "2001:db8::5" with 48; "2001:db8::5" comes back unchanged with 64.
std::string IPv6Configuration::GetIPv6AddressWithoutNetmask(const std::string& text, int& prefixLength) {
    const std::vector<std::string> parts = sIPv6WithNetMaskRegex.getMatches(text, 3);
    if (parts.size() == 3) {
        prefixLength = std::stoi(parts[2]);
        return parts[1];
    }
    prefixLength = 64;
    return text;
}

// Unlike the gateway, the address is not validated here: a text the pattern does not match goes to
// the server whole, with length 64.
void IPv6Configuration::IpManualAdd(const std::string& address) {
    int prefixLength = 64;
    const std::string plain = GetIPv6AddressWithoutNetmask(address, prefixLength);
    send<Commands::AddManualIP>(plain, prefixLength);
}

void IPv6Configuration::IpManualRemove(const std::string& address) { send<Commands::RemoveManualIP>(address); }

void IPv6Configuration::IpManualClear() { send<Commands::ClearManualIPs>(); }

std::vector<std::string> IPv6Configuration::IpManualGet() const { return send<Commands::GetManualIPs>(); }

std::vector<std::string> IPv6Configuration::IpStatelessGet() const { return send<Commands::GetStatelessIPs>(); }

std::vector<std::string> IPv6Configuration::IpDhcpGet() const { return send<Commands::GetDHCPIPs>(); }

void IPv6Configuration::GatewayManualSet(const std::string& gateway) {
    // Raises before the send, so a rejected text leaves the server's gateway as it was.
    if (!Quorvane::IPv6Address::IsValidAddress(gateway)) throw PrivateExceptions::BadIPAddress(gateway);
    send<Commands::SetGateway>(gateway);
}

void IPv6Configuration::GatewaySet(const std::string& gateway) { GatewayManualSet(gateway); }

std::string IPv6Configuration::GatewayManualGet() const {
    std::string gateway = send<Commands::GetGateway>();
    return gateway.empty() ? std::string(sNoGateway) : gateway;
}

std::string IPv6Configuration::GatewayGet() const { return GatewayManualGet(); }

std::vector<std::string> IPv6Configuration::GatewayAdvertisedGet() const { return send<Commands::GetRouters>(); }

void IPv6Configuration::StatelessAutoconfiguration() {
    // The lambda is the fallback for when nothing was started ahead; otherwise the pending run is
    // waited for and no second command goes out.
    pending().autoconfiguration.collect([this] { send<Commands::StatelessAutoconfiguration>(); });
}

void IPv6Configuration::StatelessAutoconfigurationAsync() {
    // The send is wrapped in a lambda so that it happens only if start finds the slot free.
    pending().autoconfiguration.start([this] { return send_async<Commands::StatelessAutoconfiguration>(); });
}

// Has no started-ahead form as the IPv4 resolution has: each call sends its own request and waits,
// and the address is not checked here.
std::string IPv6Configuration::NeighborDiscovery(const std::string& address) {
    return send<Commands::NeighborDiscovery>(address);
}

std::string IPv6Configuration::Resolve(const std::string& address) { return send<Commands::Resolve>(address); }

std::string IPv6Configuration::SelectSourceAddressFor(const std::string& destination) {
    return send<Commands::SelectSourceAddress>(destination);
}

}  // namespace API
