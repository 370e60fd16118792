#include "port/IPv6Configuration.h"

#include <regex.h>

#include <stdexcept>

#include "access/DHCPv6Protocol.h"
#include "core/Exception.h"
#include "core/HeldReply.h"
#include "core/PrivateExceptions.h"
#include "Quorvane/Communication/Commands/DHCPv6.h"
#include "Quorvane/Communication/Commands/IPv6.h"
#include "Quorvane/IPv6Address.h"
#include "core/RegexHelper.h"
#include "icmp/ICMPv6Protocol.h"
#include "port/ZephrodynePort.h"
#include "core/ChildObject.h"
#include "multicast/MLDProtocol.h"

namespace API {
namespace {

namespace Commands = Quorvane::Communication::IPv6;

const RegexHelper sIPv6WithNetMaskRegex("^([0-9a-fA-F:.]*)/([0-9]{1,3})$", REG_EXTENDED | REG_ICASE);

const char* const sNoGateway = "0000:0000:0000:0000:0000:0000:0000:0000";

// The id of the new server object; a reply that is no id is a server error.
Quorvane::RPC::RemoteId CreateOnServer(ZephrodynePort& port) {
    Quorvane::RPC::RemoteId id = port.send<Commands::AddIPv6Protocol>();
    if (id.isEmpty()) throw TechnicalError("IPv6.AddIPv6Protocol answered no id");
    return id;
}

}  // namespace

class IPv6Configuration::Impl {
public:
    explicit Impl(ZephrodynePort& port) : port(port) {}

    ZephrodynePort& port;
    // The autoconfiguration started ahead, until it is collected.
    HeldReply<void> autoconfiguration{HeldReply<void>::Policy::KeepFirst};
    // Released in the order MLD, DHCPv6, ICMPv6 (Finalize, and the reverse order of declaration).
    ChildObject<ICMPv6Protocol> icmp;
    ChildObject<DHCPv6Protocol> dhcp;
    ChildObject<MLDProtocol> mld;
};

IPv6Configuration::IPv6Configuration(ZephrodynePort& port)
    : Layer3Configuration(port, "IPv6Configuration"),
      ClientObject(port.getClient(), CreateOnServer(port)),
      impl_(std::make_unique<Impl>(port)) {}

IPv6Configuration::~IPv6Configuration() = default;

IPv6Configuration::Impl& IPv6Configuration::impl() const {
    if (!impl_) throw std::runtime_error("IPv6Configuration: used after Finalize");
    return *impl_;
}

void IPv6Configuration::RegisterAttributes() {
    RegisterAttribute("LinkLocalIP", &IPv6Configuration::IpLinkLocalGet);
    RegisterAttribute("ManualIP", &IPv6Configuration::IpManualGet);
    RegisterAttribute("StatelessIP", &IPv6Configuration::IpStatelessGet);
    RegisterAttribute("DHCPIP", &IPv6Configuration::IpDhcpGet);
    RegisterAttribute("ManualGateway", &IPv6Configuration::GatewayGet);
    RegisterAttribute("AdvertisedGateways", &IPv6Configuration::GatewayAdvertisedGet);
    Layer3Configuration::RegisterAttributes();
}

void IPv6Configuration::Initialize() {
    Layer3Configuration::Initialize();
}

void IPv6Configuration::Finalize() {
    // The protocols go first, in their agreed order.
    if (impl_) {
        impl_->mld.reset();
        impl_->dhcp.reset();
        impl_->icmp.reset();
    }
    impl_.reset();
    Layer3Configuration::Finalize();
}

std::string IPv6Configuration::IpLinkLocalGet() const { return send<Commands::GetLinkLocalIP>(); }

std::string IPv6Configuration::GetIPv6AddressWithoutNetmask(const std::string& text, int& prefixLength) {
    const std::vector<std::string> parts = sIPv6WithNetMaskRegex.getMatches(text, 3);
    if (parts.size() == 3) {
        prefixLength = std::stoi(parts[2]);
        return parts[1];
    }
    prefixLength = 64;
    return text;
}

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
    impl().autoconfiguration.Collect([this] { send<Commands::StatelessAutoconfiguration>(); });
}

void IPv6Configuration::StatelessAutoconfigurationAsync() {
    impl().autoconfiguration.Start([this] { return send_async<Commands::StatelessAutoconfiguration>(); });
}

std::string IPv6Configuration::NeighborDiscovery(const std::string& address) {
    return send<Commands::NeighborDiscovery>(address);
}

std::string IPv6Configuration::Resolve(const std::string& address) { return send<Commands::Resolve>(address); }

std::string IPv6Configuration::SelectSourceAddressFor(const std::string& destination) {
    return send<Commands::SelectSourceAddress>(destination);
}

DHCPv6Protocol* IPv6Configuration::ProtocolDhcpGet() {
    ChildObject<DHCPv6Protocol>& slot = impl().dhcp;
    if (!slot) {
        const Quorvane::RPC::RemoteId id = impl().port.send<Quorvane::Communication::DHCPv6::Create>();
        if (id.isEmpty()) throw TechnicalError("DHCPv6.Create answered no id");
        slot = ChildObject<DHCPv6Protocol>(new DHCPv6Protocol(*this, id));
    }
    return slot.Get();
}

ICMPv6Protocol* IPv6Configuration::ProtocolIcmpGet() {
    Impl& i = impl();
    if (!i.icmp) i.icmp = ChildObject<ICMPv6Protocol>(new ICMPv6Protocol(*this));
    return i.icmp.Get();
}

bool IPv6Configuration::IsValidLayer3Address(const std::string& address) {
    return Quorvane::IPv6Address::IsValidAddress(address);
}

MLDProtocol* IPv6Configuration::ProtocolMldGet() {
    Impl& state = impl();
    if (!state.mld) state.mld = ChildObject<MLDProtocol>(new MLDProtocol(*this));
    return state.mld.Get();
}

}  // namespace API
