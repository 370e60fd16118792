/*
 * Gives the shared echo session its IPv4 names by forwarding TTL, type of service and counter
 * clearing to the base.
 */
#include "icmp/ICMPEchoSession.h"

#include "icmp/ICMPProtocol.h"

namespace API {

// The id must already name a server session; from here on the base is responsible for destroying
// it.
ICMPEchoSession::ICMPEchoSession(ICMPProtocol& protocol, const Quorvane::RPC::RemoteId& id, int identifier)
    : EchoSession(protocol, id, identifier) {}

ICMPEchoSession::~ICMPEchoSession() = default;

void ICMPEchoSession::TtlSet(int ttl) { HopCountSet(ttl); }

int ICMPEchoSession::TtlGet() const { return HopCountGet(); }

void ICMPEchoSession::TypeOfServiceSet(int tos) const { ServiceClassSet(tos); }

int ICMPEchoSession::TypeOfServiceGet() const { return ServiceClassGet(); }

void ICMPEchoSession::EchoStatsClear() { CountersClear(); }

ICMPProtocol* ICMPEchoSession::GetICMPProtocol() { return &ProtocolGet(); }

}  // namespace API
