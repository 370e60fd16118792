/*
 * Looks up the four DHCPv6 timestamps by counter name in the base's snapshot, so these getters
 * send nothing and keep answering the same until a Refresh succeeds; the base constructor does the
 * creating and first reading.
 */
#include "access/DHCPv6SessionInfo.h"

#include "access/DHCPv6Protocol.h"

namespace API {

DHCPv6SessionInfo::DHCPv6SessionInfo(DHCPv6Protocol& client) : DHCPSessionInfo(client) {}

DHCPv6SessionInfo::~DHCPv6SessionInfo() = default;

long long DHCPv6SessionInfo::SolicitTimestampLastGet() const { return CounterGet("Solicit.Timestamp.Last"); }
long long DHCPv6SessionInfo::AdvertiseTimestampLastGet() const { return CounterGet("Advertise.Timestamp.Last"); }
long long DHCPv6SessionInfo::RequestTimestampLastGet() const { return CounterGet("Request.Timestamp.Last"); }
long long DHCPv6SessionInfo::ReplyTimestampLastGet() const { return CounterGet("Reply.Timestamp.Last"); }

}  // namespace API
