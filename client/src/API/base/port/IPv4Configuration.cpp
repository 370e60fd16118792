#include "port/IPv4Configuration.h"

#include <regex.h>

#include <cstdint>
#include <map>
#include <stdexcept>
#include <utility>

#include "access/DHCPv4Protocol.h"
#include "core/Exception.h"
#include "core/PrivateExceptions.h"
#include "Quorvane/Communication/Commands/DHCPv4.h"
#include "Quorvane/Communication/Commands/IPv4.h"
#include "Quorvane/IPv4Address.h"
#include "Quorvane/RPC/Future.h"
#include "core/RegexHelper.h"
#include "icmp/ICMPProtocol.h"
#include "port/ZephrodynePort.h"
#include "core/ChildObject.h"
#include "multicast/IGMPProtocol.h"

namespace API {
namespace {

namespace Commands = Quorvane::Communication::IPv4;

#define ZEPH_OCTET "([0-9]|[1-9][0-9]|1[0-9][0-9]|2[0-4][0-9]|25[0-5])"
const RegexHelper sIPv4WithNetMaskRegex("^" ZEPH_OCTET "\\." ZEPH_OCTET "\\." ZEPH_OCTET "\\." ZEPH_OCTET
                                        "/([0-9]|[0-1][0-9]|2[0-9]|3[0-2])$",
                                        REG_EXTENDED | REG_ICASE);
#undef ZEPH_OCTET

void RequireAddress(const std::string& address) {
    if (!Quorvane::IPv4Address::IsValidAddress(address)) throw PrivateExceptions::BadIPAddress(address);
}

// n leading one bits, as dotted decimal.
std::string NetmaskOf(int prefix) {
    const std::uint32_t bits = prefix <= 0 ? 0u : prefix >= 32 ? 0xffffffffu : ~((1u << (32 - prefix)) - 1u);
    return Quorvane::IPv4Address(static_cast<std::uint8_t>(bits >> 24), static_cast<std::uint8_t>(bits >> 16),
                                 static_cast<std::uint8_t>(bits >> 8), static_cast<std::uint8_t>(bits))
        .toString();
}

// The id of the new server object; a reply that is no id is a server error.
Quorvane::RPC::RemoteId CreateOnServer(ZephrodynePort& port) {
    Quorvane::RPC::RemoteId id = port.send<Commands::AddIPv4Protocol>();
    if (id.isEmpty()) throw TechnicalError("IPv4.AddIPv4Protocol answered no id");
    return id;
}

}  // namespace

class IPv4Configuration::Impl {
public:
    explicit Impl(ZephrodynePort& port) : port(port) {}

    ZephrodynePort& port;
    // Uncollected resolutions by (address text as given, cache flag). Dropping a future does not
    // wait for its reply.
    std::map<std::pair<std::string, bool>, Quorvane::RPC::Future<std::string>> pending;
    // Released in the order IGMP, DHCP, ICMP (Finalize, and the reverse order of declaration).
    ChildObject<ICMPProtocol> icmp;
    ChildObject<DHCPv4Protocol> dhcp;
    ChildObject<IGMPProtocol> igmp;
};

IPv4Configuration::IPv4Configuration(ZephrodynePort& port)
    : Layer3Configuration(port, "IPv4Configuration"),
      ClientObject(port.getClient(), CreateOnServer(port)),
      impl_(std::make_unique<Impl>(port)) {}

IPv4Configuration::~IPv4Configuration() = default;

IPv4Configuration::Impl& IPv4Configuration::impl() const {
    if (!impl_) throw std::runtime_error("IPv4Configuration: used after Finalize");
    return *impl_;
}

void IPv4Configuration::RegisterAttributes() {
    RegisterAttribute("IP", &IPv4Configuration::IpGet);
    RegisterAttribute("Gateway", &IPv4Configuration::GatewayGet);
    RegisterAttribute("Netmask", &IPv4Configuration::NetmaskGet);
    Layer3Configuration::RegisterAttributes();
}

void IPv4Configuration::Initialize() {
    Layer3Configuration::Initialize();
}

void IPv4Configuration::Finalize() {
    // The protocols go first, in their agreed order.
    if (impl_) {
        impl_->igmp.reset();
        impl_->dhcp.reset();
        impl_->icmp.reset();
    }
    impl_.reset();
    Layer3Configuration::Finalize();
}

void IPv4Configuration::IpSet(const std::string& address) {
    const std::vector<std::string> parts = sIPv4WithNetMaskRegex.getMatches(address, 16);
    if (parts.size() == 6) {
        send<Commands::SetIP>(parts[1] + "." + parts[2] + "." + parts[3] + "." + parts[4]);
        send<Commands::SetNetmask>(NetmaskOf(std::stoi(parts[5])));
        return;
    }
    RequireAddress(address);
    send<Commands::SetIP>(address);
}

std::string IPv4Configuration::IpGet() const { return send<Commands::GetIP>(); }

void IPv4Configuration::NetmaskSet(const std::string& netmask) { send<Commands::SetNetmask>(netmask); }

std::string IPv4Configuration::NetmaskGet() const { return send<Commands::GetNetmask>(); }

void IPv4Configuration::GatewaySet(const std::string& gateway) {
    RequireAddress(gateway);
    send<Commands::SetGateway>(gateway);
}

std::string IPv4Configuration::GatewayGet() const { return send<Commands::GetGateway>(); }

std::string IPv4Configuration::resolve(const std::string& address, bool useCache) {
    RequireAddress(address);
    auto& pending = impl().pending;
    const auto it = pending.find({address, useCache});
    if (it != pending.end()) {
        Quorvane::RPC::Future<std::string> reply = std::move(it->second);
        pending.erase(it);
        return reply.get();
    }
    return send<Commands::ResolveIP>(address, useCache ? 1 : 0);
}

void IPv4Configuration::resolveAsync(const std::string& address, bool useCache) {
    RequireAddress(address);
    auto& pending = impl().pending;
    const std::pair<std::string, bool> key(address, useCache);
    if (pending.count(key) != 0) return;
    pending.emplace(key, send_async<Commands::ResolveIP>(address, useCache ? 1 : 0));
}

std::string IPv4Configuration::ProtocolArp(const std::string& address) { return resolve(address, false); }

std::string IPv4Configuration::Resolve(const std::string& address) { return resolve(address, true); }

void IPv4Configuration::ProtocolArpAsync(const std::string& address) { resolveAsync(address, false); }

void IPv4Configuration::ResolveAsync(const std::string& address) { resolveAsync(address, true); }

void IPv4Configuration::ProtocolGratuitousArpRequest() { send<Commands::SendGratuitousARPRequest>(); }

void IPv4Configuration::ProtocolGratuitousArpReply() { send<Commands::SendGratuitousARPReply>(); }

DHCPv4Protocol* IPv4Configuration::ProtocolDhcpGet() {
    ChildObject<DHCPv4Protocol>& slot = impl().dhcp;
    if (!slot) {
        const Quorvane::RPC::RemoteId id = impl().port.send<Quorvane::Communication::DHCPv4::Create>();
        if (id.isEmpty()) throw TechnicalError("DHCPv4.Create answered no id");
        slot = ChildObject<DHCPv4Protocol>(new DHCPv4Protocol(*this, id));
    }
    return slot.Get();
}

ICMPProtocol* IPv4Configuration::ProtocolIcmpGet() {
    Impl& i = impl();
    if (!i.icmp) i.icmp = ChildObject<ICMPProtocol>(new ICMPProtocol(*this));
    return i.icmp.Get();
}

ZephrodynePort& IPv4Configuration::GetZephrodynePort() { return *PortGet(); }

const ZephrodynePort& IPv4Configuration::GetZephrodynePort() const { return *PortGet(); }

ZephrodyneServer* IPv4Configuration::ServerGet() { return PortGet()->ServerGet(); }

bool IPv4Configuration::IsValidLayer3Address(const std::string& address) {
    return Quorvane::IPv4Address::IsValidAddress(address);
}

IGMPProtocol* IPv4Configuration::ProtocolIgmpGet() {
    Impl& state = impl();
    if (!state.igmp) state.igmp = ChildObject<IGMPProtocol>(new IGMPProtocol(*this));
    return state.igmp.Get();
}

}  // namespace API
