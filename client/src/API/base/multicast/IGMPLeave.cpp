/*
 * Both constructors pass their session to the same SessionSchedule base, so a leave is created
 * alike for versions 1 and 2.
 */
#include "multicast/IGMPLeave.h"

#include "multicast/IGMPv1MemberSession.h"
#include "multicast/IGMPv2MemberSession.h"

namespace API {

IGMPLeave::IGMPLeave(IGMPv1MemberSession& session) : SessionSchedule(session) {}

IGMPLeave::IGMPLeave(IGMPv2MemberSession& session) : SessionSchedule(session) {}

IGMPLeave::~IGMPLeave() = default;

}  // namespace API
