/*
 * Sends the version 2 session's join and leave as commands, and makes the timed forms of both on
 * request.
 */
#include "multicast/IGMPv2MemberSession.h"

#include "multicast/IGMPSchedules.h"

namespace API {

namespace Commands = Quorvane::Communication::IGMP;

IGMPv2MemberSession::IGMPv2MemberSession(IGMPProtocol& protocol, Quorvane::IPv4Address group)
    : IGMPMemberSession(protocol, WireVersion, group) {}

IGMPv2MemberSession::~IGMPv2MemberSession() = default;

void IGMPv2MemberSession::Join() { send<Commands::Join>(); }

void IGMPv2MemberSession::Leave() { send<Commands::Leave>(); }

Schedule* IGMPv2MemberSession::createSchedule(const std::type_info& type) {
    // The match is on the exact type, so a class derived from IGMPJoin would go to refuseSchedule.
    if (type == typeid(IGMPJoin)) return new IGMPJoin(*this);
    if (type == typeid(IGMPLeave)) return new IGMPLeave(*this);
    refuseSchedule("IGMPv2MemberSession", type);
}

}  // namespace API
