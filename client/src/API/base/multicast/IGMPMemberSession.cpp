/*
 * Forwards protocol, version and group to MembershipSession, and offers the parent that
 * ProtocolGet returns under an IGMP name.
 */
#include "multicast/IGMPMemberSession.h"

#include "multicast/IGMPProtocol.h"

namespace API {

IGMPMemberSession::IGMPMemberSession(IGMPProtocol& protocol, Quorvane::Communication::IGMP::Version version,
                                     Quorvane::IPv4Address group)
    : MembershipSession(protocol, version, group) {}

IGMPMemberSession::~IGMPMemberSession() = default;

IGMPProtocol& IGMPMemberSession::GetIGMPProtocol() { return ProtocolGet(); }

}  // namespace API
