/*
 * Fixes the version that ListenSession is built with; listening itself is left to that base.
 */
#include "multicast/IGMPv3MemberSession.h"

namespace API {

IGMPv3MemberSession::IGMPv3MemberSession(IGMPProtocol& protocol, Quorvane::IPv4Address group) : ListenSession(protocol, WireVersion, group) {}

IGMPv3MemberSession::~IGMPv3MemberSession() = default;

}  // namespace API
