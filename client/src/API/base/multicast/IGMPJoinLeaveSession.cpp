/*
 * Implements join, leave and schedule creation once for IGMP versions 1 and 2, with the concrete
 * session class and its version as template arguments.
 */
#include "multicast/IGMPJoinLeaveSession.h"

#include "multicast/IGMPSchedules.h"

namespace API {

namespace Commands = Quorvane::Communication::IGMP;

template <class Self, Commands::Version V>
IGMPJoinLeaveSession<Self, V>::IGMPJoinLeaveSession(IGMPProtocol& protocol, Quorvane::IPv4Address group)
    : IGMPMemberSession(protocol, V, group) {}

template <class Self, Commands::Version V> void IGMPJoinLeaveSession<Self, V>::Join() { send<Commands::Join>(); }

template <class Self, Commands::Version V> void IGMPJoinLeaveSession<Self, V>::Leave() { send<Commands::Leave>(); }

template <class Self, Commands::Version V>
Schedule* IGMPJoinLeaveSession<Self, V>::createSchedule(const std::type_info& type) {
    // Holds because each instantiation below names as Self the class that derives from it; the
    // schedule constructors take that concrete type.
    Self& self = static_cast<Self&>(*this);
    if (type == typeid(IGMPJoin)) return new IGMPJoin(self);
    if (type == typeid(IGMPLeave)) return new IGMPLeave(self);
    refuseSchedule(Self::ClassName, type);
}

// The member bodies are visible only here, so these two lines supply the code that the header's
// extern templates refer to.
template class IGMPJoinLeaveSession<IGMPv1MemberSession, Commands::Version::V1>;
template class IGMPJoinLeaveSession<IGMPv2MemberSession, Commands::Version::V2>;

}  // namespace API
