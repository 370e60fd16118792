#pragma once
// The IPv6 layer 3 of a traffic port, made by ZephrodynePort::Layer3IPv6Set: the proxy of the
// IPv6 object the server runs on the port. A port holds a link-local address, manual addresses,
// addresses from stateless autoconfiguration and from DHCPv6; this class adds, removes and lists
// the manual ones, lists the others, sets the manual gateway and lists the advertised ones, runs
// stateless autoconfiguration (blocking, or started ahead and collected later), resolves
// neighbours and asks for the source address of a destination. It keeps no copy of any address.
//
// One autoconfiguration started ahead is in flight at a time; the next blocking call collects
// it. Tear-down drops an uncollected one without waiting for it.

#include <memory>
#include <string>
#include <vector>

#include "core/Proxy.h"
#include "port/IPConfiguration.h"

namespace API {

// Its tear-down (IPConfiguration::Finalize) releases MLD, DHCPv6 and ICMPv6, in this order, and
// drops an uncollected autoconfiguration.
class IPv6Configuration : public IPConfiguration<IPv6ConfigurationTraits>, public proxy::Proxiable<IPv6Configuration> {
public:
    // Creates the server object (IPv6.AddIPv6Protocol with the port's id); an error propagates.
    explicit IPv6Configuration(ZephrodynePort& port);
    ~IPv6Configuration() override;

    // Registers "LinkLocalIP", "ManualIP", "StatelessIP", "DHCPIP", "ManualGateway" and
    // "AdvertisedGateways" (each asks the server when printed; lists join with ", ").
    void RegisterAttributes() override;

    std::string IpLinkLocalGet() const;
    // "address[/length]": the address and the prefix length (64 without one) are sent apart.
    void IpManualAdd(const std::string& address);
    // Sent exactly as given, a "/length" included.
    void IpManualRemove(const std::string& address);
    void IpManualClear();
    std::vector<std::string> IpManualGet() const;
    std::vector<std::string> IpStatelessGet() const;
    std::vector<std::string> IpDhcpGet() const;

    // PrivateExceptions::BadIPAddress unless the text is a valid IPv6 address (no prefix).
    void GatewayManualSet(const std::string& gateway);
    void GatewaySet(const std::string& gateway);
    // The manual gateway; all zeros ("0000:...:0000") when the server has none.
    std::string GatewayManualGet() const;
    std::string GatewayGet() const;
    std::vector<std::string> GatewayAdvertisedGet() const;

    // Runs autoconfiguration and waits, or collects the one started ahead (raising its error).
    void StatelessAutoconfiguration();
    // Starts it without waiting; does nothing while one is in flight.
    void StatelessAutoconfigurationAsync();

    // The neighbour's MAC address: always by neighbour discovery, or from the cache when it can.
    std::string NeighborDiscovery(const std::string& address);
    std::string Resolve(const std::string& address);
    // The port's source address for the destination.
    std::string SelectSourceAddressFor(const std::string& destination);

    // The protocol children, defined in wiring/ (their classes sit above the port). The DHCPv6
    // client, created on the server (DHCPv6.Create with the port's id) on the first call, then
    // the same object. A failed creation keeps nothing; the next call tries again.
    DHCPv6Protocol* ProtocolDhcpGet();
    // The echo protocol of this configuration, made on the first call (a failed construction
    // leaves none, so the next call tries again); the configuration owns it and releases it in
    // its tear-down.
    ICMPv6Protocol* ProtocolIcmpGet();

    // Splits "address/length" (the address of hexadecimal digits and colons only, possibly
    // empty; the length of one to three digits, unchecked); any other text is the address whole,
    // with length 64, so "::ffff:10.0.0.1/96", with its embedded IPv4 part, is sent as it is.
    static std::string GetIPv6AddressWithoutNetmask(const std::string& text, int& prefixLength);

    // The layer's MLD protocol, made on the first call (sending its Create); a failure leaves none, so
    // the next call tries again. The layer owns it.
    MLDProtocol* ProtocolMldGet();
};

}  // namespace API
