/*
 * Both constructors pass their session to the same SessionSchedule base, so versions 1 and 2 share
 * one create command.
 */
#include "multicast/IGMPJoin.h"

#include "multicast/IGMPv1MemberSession.h"
#include "multicast/IGMPv2MemberSession.h"

namespace API {

IGMPJoin::IGMPJoin(IGMPv1MemberSession& session) : SessionSchedule(session) {}

IGMPJoin::IGMPJoin(IGMPv2MemberSession& session) : SessionSchedule(session) {}

IGMPJoin::~IGMPJoin() = default;

}  // namespace API
