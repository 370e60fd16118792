#pragma once
// The IPv4 layer 3 of a traffic port, made by ZephrodynePort::Layer3IPv4Set: the proxy of the
// IPv4 object the server runs on the port. It sets and reads the port's address, netmask and
// gateway, resolves neighbours by ARP (blocking, or started ahead and collected later) and sends
// gratuitous ARP. It keeps no copy of any address: every getter asks the server.
//
// Resolutions started ahead are kept per key (the address text exactly as given, and whether
// the ARP cache may answer): one request per key is in flight, and the next blocking call with
// the same key collects it. Tear-down drops uncollected requests without waiting for them.

#include <memory>
#include <string>

#include "core/Proxy.h"
#include "port/IPConfiguration.h"

namespace API {

class ZephrodyneServer;

// Its tear-down (IPConfiguration::Finalize) releases IGMP, DHCP and ICMP, in this order, and
// drops the uncollected resolutions.
class IPv4Configuration : public IPConfiguration<IPv4ConfigurationTraits>, public proxy::Proxiable<IPv4Configuration> {
public:
    // Creates the server object (IPv4.AddIPv4Protocol with the port's id); an error propagates.
    explicit IPv4Configuration(ZephrodynePort& port);
    ~IPv4Configuration() override;

    // Registers "IP", "Gateway" and "Netmask" (each asks the server when printed).
    void RegisterAttributes() override;

    // "a.b.c.d/n" (octets without leading zeros, n 0 to 32 in one or two digits) sets the address
    // and then the netmask of n leading one bits; a plain valid address sets only the address.
    // Anything else raises PrivateExceptions::BadIPAddress with the text and sends nothing.
    void IpSet(const std::string& address);
    std::string IpGet() const;
    // Sent unchecked.
    void NetmaskSet(const std::string& netmask);
    std::string NetmaskGet() const;
    // BadIPAddress unless the text is a valid IPv4 address.
    void GatewaySet(const std::string& gateway);
    std::string GatewayGet() const;

    // The neighbour's MAC address. ProtocolArp always sends an ARP request; Resolve lets the
    // server answer from its ARP cache. Both collect a request that the matching *Async call
    // started for the same text instead of sending a new one. BadIPAddress for an invalid
    // address, before anything is looked up or sent.
    std::string ProtocolArp(const std::string& address);
    std::string Resolve(const std::string& address);
    // Start the same resolutions without waiting; nothing more is sent while one is in flight.
    void ProtocolArpAsync(const std::string& address);
    void ResolveAsync(const std::string& address);

    void ProtocolGratuitousArpRequest();
    void ProtocolGratuitousArpReply();

    // The protocol children, defined in wiring/ (their classes sit above the port). The DHCPv4
    // client, created on the server (DHCPv4.Create with the port's id) on the first call, then
    // the same object. A failed creation keeps nothing; the next call tries again.
    DHCPv4Protocol* ProtocolDhcpGet();
    // The echo protocol of this configuration, made on the first call (a failed construction
    // leaves none, so the next call tries again); the configuration owns it and releases it in
    // its tear-down.
    ICMPProtocol* ProtocolIcmpGet();

    ZephrodynePort& GetZephrodynePort();
    const ZephrodynePort& GetZephrodynePort() const;
    ZephrodyneServer* ServerGet();

    // The layer's IGMP protocol, made on the first call (sending its Create); a failure leaves none, so
    // the next call tries again. The layer owns it.
    IGMPProtocol* ProtocolIgmpGet();

private:
    std::string resolve(const std::string& address, bool useCache);
    void resolveAsync(const std::string& address, bool useCache);
};

}  // namespace API
