/*
 * Gives the shared control protocol's local and remote values their IPv6 names; both getters still
 * ask the server.
 */
#include "access/IPv6CPProtocol.h"

#include "access/PPPProtocol.h"

namespace API {

IPv6CPProtocol::IPv6CPProtocol(PPPProtocol& ppp) : PPPControlProtocol(ppp) {}

IPv6CPProtocol::~IPv6CPProtocol() = default;

std::string IPv6CPProtocol::InterfaceIdentifierGet() const { return LocalGet(); }

std::string IPv6CPProtocol::InterfaceIdentifierRemoteGet() const { return RemoteGet(); }

}  // namespace API
