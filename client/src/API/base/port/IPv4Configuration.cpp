/*
 * Turns calls on a port's IPv4 layer into commands to its server object and hands back the
 * replies. Address, gateway and neighbour texts are checked here before anything is sent; the
 * other calls are plain forwards. Blocking and started resolutions share the map in pending():
 * resolveAsync stores a future there under address and cache flag, and resolve takes it out or,
 * finding none, sends its own request.
 */
#include "port/IPv4Configuration.h"

#include <regex.h>

#include <cstdint>
#include <utility>

#include "core/PrivateExceptions.h"
#include "Quorvane/Communication/Commands/IPv4.h"
#include "Quorvane/IPv4Address.h"
#include "Quorvane/RPC/Future.h"
#include "core/RegexHelper.h"
#include "port/ZephrodynePort.h"

namespace API {
namespace {

namespace Commands = Quorvane::Communication::IPv4;

// Each use adds one capture group, so four uses give groups 1 to 4. The alternatives stop at 255
// and admit no leading zero: "256" and "01" both fail.
#define ZEPH_OCTET "([0-9]|[1-9][0-9]|1[0-9][0-9]|2[0-4][0-9]|25[0-5])"
const RegexHelper sIPv4WithNetMaskRegex("^" ZEPH_OCTET "\\." ZEPH_OCTET "\\." ZEPH_OCTET "\\." ZEPH_OCTET
                                        "/([0-9]|[0-1][0-9]|2[0-9]|3[0-2])$",
                                        REG_EXTENDED | REG_ICASE);
#undef ZEPH_OCTET

// Callers run this first, so a bad text raises before any command is sent or any pending request
// is touched.
void RequireAddress(const std::string& address) {
    if (!Quorvane::IPv4Address::IsValidAddress(address)) throw PrivateExceptions::BadIPAddress(address);
}

// n leading one bits, as dotted decimal.
std::string NetmaskOf(int prefix) {
    // The ends are handled apart because a shift by 32 or by a negative count is undefined for a
    // 32-bit value. For 20: 1 << 12 is 0x1000, minus one 0xfff, inverted 0xfffff000, which is
    // 255.255.240.0.
    const std::uint32_t bits = prefix <= 0 ? 0u : prefix >= 32 ? 0xffffffffu : ~((1u << (32 - prefix)) - 1u);
    return Quorvane::IPv4Address(static_cast<std::uint8_t>(bits >> 24), static_cast<std::uint8_t>(bits >> 16),
                                 static_cast<std::uint8_t>(bits >> 8), static_cast<std::uint8_t>(bits))
        .toString();
}

}  // namespace

IPv4Configuration::IPv4Configuration(ZephrodynePort& port) : IPConfiguration(port) {}

IPv4Configuration::~IPv4Configuration() = default;

void IPv4Configuration::RegisterAttributes() {
    RegisterAttribute("IP", &IPv4Configuration::IpGet);
    RegisterAttribute("Gateway", &IPv4Configuration::GatewayGet);
    RegisterAttribute("Netmask", &IPv4Configuration::NetmaskGet);
    Layer3Configuration::RegisterAttributes();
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
    auto& pending = this->pending().resolutions;
    const auto it = pending.find({address, useCache});
    if (it != pending.end()) {
        // The future leaves the map before get() is called, so an error raised by the reply still
        // frees the key and the next call sends a new request.
        Quorvane::RPC::Future<std::string> reply = std::move(it->second);
        pending.erase(it);
        return reply.get();
    }
    return send<Commands::ResolveIP>(address, useCache ? 1 : 0);
}

void IPv4Configuration::resolveAsync(const std::string& address, bool useCache) {
    RequireAddress(address);
    auto& pending = this->pending().resolutions;
    const std::pair<std::string, bool> key(address, useCache);
    // This test must precede the emplace, whose arguments are evaluated first: a duplicate key
    // would leave the map unchanged but still send a second request.
    if (pending.count(key) != 0) return;
    pending.emplace(key, send_async<Commands::ResolveIP>(address, useCache ? 1 : 0));
}

// The flag is part of the key, so a request started by ProtocolArpAsync is not collected by
// Resolve.
std::string IPv4Configuration::ProtocolArp(const std::string& address) { return resolve(address, false); }

std::string IPv4Configuration::Resolve(const std::string& address) { return resolve(address, true); }

void IPv4Configuration::ProtocolArpAsync(const std::string& address) { resolveAsync(address, false); }

void IPv4Configuration::ResolveAsync(const std::string& address) { resolveAsync(address, true); }

void IPv4Configuration::ProtocolGratuitousArpRequest() { send<Commands::SendGratuitousARPRequest>(); }

void IPv4Configuration::ProtocolGratuitousArpReply() { send<Commands::SendGratuitousARPReply>(); }

ZephrodynePort& IPv4Configuration::GetZephrodynePort() { return *PortGet(); }

const ZephrodynePort& IPv4Configuration::GetZephrodynePort() const { return *PortGet(); }

ZephrodyneServer* IPv4Configuration::ServerGet() { return PortGet()->ServerGet(); }

}  // namespace API
