/*
 * Sends the version 1 session's join and leave as commands, and makes the timed forms of both on
 * request.
 */
#include "multicast/IGMPv1MemberSession.h"

#include "multicast/IGMPSchedules.h"

namespace API {

namespace Commands = Quorvane::Communication::IGMP;

IGMPv1MemberSession::IGMPv1MemberSession(IGMPProtocol& protocol, Quorvane::IPv4Address group)
    : IGMPMemberSession(protocol, WireVersion, group) {}

IGMPv1MemberSession::~IGMPv1MemberSession() = default;

void IGMPv1MemberSession::Join() { send<Commands::Join>(); }

void IGMPv1MemberSession::Leave() { send<Commands::Leave>(); }

Schedule* IGMPv1MemberSession::createSchedule(const std::type_info& type) {
    // The match is on the exact type, so a class derived from IGMPJoin would go to refuseSchedule.
    if (type == typeid(IGMPJoin)) return new IGMPJoin(*this);
    if (type == typeid(IGMPLeave)) return new IGMPLeave(*this);
    refuseSchedule("IGMPv1MemberSession", type);
}

}  // namespace API
