/*
 * Gives the MembershipProtocol templates their IGMP session classes: each add or destroy call
 * differs only in the concrete type it passes on.
 */
#include "multicast/IGMPProtocol.h"

#include "port/IPv4Configuration.h"
#include "multicast/IGMPJoinLeaveSession.h"
#include "multicast/IGMPv3MemberSession.h"

namespace API {

IGMPProtocol::IGMPProtocol(IPv4Configuration& configuration) : MembershipProtocol(configuration) {}

IGMPProtocol::~IGMPProtocol() = default;

// The session class alone selects the IGMP version; the group text is handed on unchanged for add
// to parse.
IGMPv1MemberSession* IGMPProtocol::SessionV1Add(const std::string& group) { return add<IGMPv1MemberSession>(group); }

IGMPv2MemberSession* IGMPProtocol::SessionV2Add(const std::string& group) { return add<IGMPv2MemberSession>(group); }

IGMPv3MemberSession* IGMPProtocol::SessionV3Add(const std::string& group) { return add<IGMPv3MemberSession>(group); }

// One overload per class, so that destroy is instantiated with the concrete session type.
void IGMPProtocol::SessionDestroy(IGMPv1MemberSession& session) { destroy(session); }

void IGMPProtocol::SessionDestroy(IGMPv2MemberSession& session) { destroy(session); }

void IGMPProtocol::SessionDestroy(IGMPv3MemberSession& session) { destroy(session); }

}  // namespace API
