/*
 * Binds the shared counters code to the IPv4 session; the base constructor does the first read.
 */
#include "icmp/ICMPEchoSessionInfo.h"

#include "icmp/ICMPEchoSession.h"

namespace API {

ICMPEchoSessionInfo::ICMPEchoSessionInfo(ICMPEchoSession& session) : EchoSessionInfo(session) {}

ICMPEchoSessionInfo::~ICMPEchoSessionInfo() = default;

}  // namespace API
