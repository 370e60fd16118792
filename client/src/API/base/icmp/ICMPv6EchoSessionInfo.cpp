/*
 * Binds the shared counters code to the ICMPv6 session; the base constructor does the first read.
 */
#include "icmp/ICMPv6EchoSessionInfo.h"

#include "icmp/ICMPv6EchoSession.h"

namespace API {

ICMPv6EchoSessionInfo::ICMPv6EchoSessionInfo(ICMPv6EchoSession& session) : EchoSessionInfo(session) {}

ICMPv6EchoSessionInfo::~ICMPv6EchoSessionInfo() = default;

}  // namespace API
