/*
 * Hands the version 3 session to ListenSchedule; this class adds no state of its own.
 */
#include "multicast/IGMPIPMulticastListen.h"

#include "multicast/IGMPv3MemberSession.h"

namespace API {

IGMPIPMulticastListen::IGMPIPMulticastListen(IGMPv3MemberSession& session) : ListenSchedule(session) {}

IGMPIPMulticastListen::~IGMPIPMulticastListen() = default;

}  // namespace API
