/*
 * Gives the shared control protocol's local and remote values their IPv4 names and adds the two
 * address commands of this family, which go through SendLive and so are refused after Finalize.
 */
#include "access/IPv4CPProtocol.h"

#include "access/PPPProtocol.h"

namespace API {

IPv4CPProtocol::IPv4CPProtocol(PPPProtocol& ppp) : PPPControlProtocol(ppp) {}

IPv4CPProtocol::~IPv4CPProtocol() = default;

void IPv4CPProtocol::IpAddressSet(const std::string& address) {
    SendLive<Quorvane::Communication::PPP::IPv4CP::SetLocalIPAddress>(address);
}

void IPv4CPProtocol::IpAddressPeerProvided() {
    SendLive<Quorvane::Communication::PPP::IPv4CP::SetLocalIPAddressPeerProvided>();
}

std::string IPv4CPProtocol::IpAddressGet() const { return LocalGet(); }

std::string IPv4CPProtocol::IpAddressRemoteGet() const { return RemoteGet(); }

}  // namespace API
