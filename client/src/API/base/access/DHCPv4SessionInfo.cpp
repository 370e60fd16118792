/*
 * Serves two kinds of values that can differ in age. The message timestamps come from the base's
 * snapshot by counter name and change only with a Refresh, while the lease values are fetched by a
 * command on each call. A description can therefore show a fresh lease beside older timestamps.
 */
#include "access/DHCPv4SessionInfo.h"

#include "access/DHCPv4Protocol.h"
#include "core/Duration.h"

namespace API {
namespace {

namespace LeaseCommands = Quorvane::Communication::DHCPv4::SessionInfo;

}  // namespace

DHCPv4SessionInfo::DHCPv4SessionInfo(DHCPv4Protocol& client) : DHCPSessionInfo(client) {}

DHCPv4SessionInfo::~DHCPv4SessionInfo() = default;

void DHCPv4SessionInfo::RegisterAttributes() {
    DHCPSessionInfo::RegisterAttributes();
    RegisterAttribute("SiAddr", &DHCPv4SessionInfo::SiAddrGet);
    RegisterAttribute("GiAddr", &DHCPv4SessionInfo::GiAddrGet);
    RegisterAttribute("DHCPServer", &DHCPv4SessionInfo::DHCPServerAddrGet);
    // The getter returns a plain number, so a lambda turns it into duration text. It captures
    // this, so it must not be called once the object is gone.
    RegisterAttributeImpl("LeaseTime", [this] { return Duration(LeaseTimeGet()).toString(); });
    RegisterAttribute("TransactionID", &DHCPv4SessionInfo::TransactionIDGet);
}

// The compiler does not check these names against DHCPv4Traits::Counters; a misspelt one shows up
// only at run time, as CounterUnavailable.
long long DHCPv4SessionInfo::DiscoverTimestampLastGet() const { return CounterGet("Discover.Timestamp.Last"); }
long long DHCPv4SessionInfo::OfferTimestampLastGet() const { return CounterGet("Offer.Timestamp.Last"); }
long long DHCPv4SessionInfo::RequestTimestampLastGet() const { return CounterGet("Request.Timestamp.Last"); }
long long DHCPv4SessionInfo::AckTimestampLastGet() const { return CounterGet("Ack.Timestamp.Last"); }

std::string DHCPv4SessionInfo::SiAddrGet() const { return send<LeaseCommands::GetSiAddr>(); }
std::string DHCPv4SessionInfo::GiAddrGet() const { return send<LeaseCommands::GetGiAddr>(); }
std::string DHCPv4SessionInfo::DHCPServerAddrGet() const { return send<LeaseCommands::GetDHCPServerAddr>(); }
// Not registered as an attribute, so descriptions leave the options out.
std::map<long long, std::string> DHCPv4SessionInfo::DHCPOptionGet() const {
    return send<LeaseCommands::GetDHCPOptions>();
}
long long DHCPv4SessionInfo::LeaseTimeGet() const { return send<LeaseCommands::GetLeaseTime>(); }
long long DHCPv4SessionInfo::TransactionIDGet() const { return send<LeaseCommands::GetTransactionID>(); }

}  // namespace API
