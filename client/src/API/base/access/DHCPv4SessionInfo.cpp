#include "access/DHCPv4SessionInfo.h"

#include <stdexcept>

#include "access/DHCPSessionCounters.h"
#include "access/DHCPv4Protocol.h"
#include "core/Duration.h"
#include "core/Exception.h"
#include "Quorvane/Communication/Commands/DHCPv4.h"

namespace API {
namespace {

namespace Commands = Quorvane::Communication::DHCPv4::SessionInfo;

Quorvane::RPC::RemoteId CreateOnServer(const DHCPv4Protocol& client) {
    Quorvane::RPC::RemoteId id = client.send<Commands::CreateSessionInfo>();
    if (id.isEmpty()) throw TechnicalError("DHCPv4.SessionInfo.CreateSessionInfo answered no id");
    return id;
}

}  // namespace

class DHCPv4SessionInfo::Impl {
public:
    DHCPSessionCounters counters;
};

DHCPv4SessionInfo::DHCPv4SessionInfo(DHCPv4Protocol& client)
    : AbstractObject(client, "DHCPv4SessionInfo"),
      ClientObject(client.getClient(), CreateOnServer(client)),
      impl_(std::make_unique<Impl>()) {
    RefreshImpl();
}

DHCPv4SessionInfo::~DHCPv4SessionInfo() = default;

DHCPv4SessionInfo::Impl& DHCPv4SessionInfo::impl() const {
    if (!impl_) throw std::runtime_error("DHCPv4SessionInfo: used after Finalize");
    return *impl_;
}

void DHCPv4SessionInfo::Initialize() {
    impl().counters.RegisterAttributes(*this, {"Rx", "Tx", "Discover.Timestamp.Last", "Offer.Timestamp.Last",
                                               "Request.Timestamp.Last", "Ack.Timestamp.Last"});
    RegisterAttribute("SiAddr", &DHCPv4SessionInfo::SiAddrGet);
    RegisterAttribute("GiAddr", &DHCPv4SessionInfo::GiAddrGet);
    RegisterAttribute("DHCPServer", &DHCPv4SessionInfo::DHCPServerAddrGet);
    RegisterAttributeImpl("LeaseTime", [this] { return Duration(LeaseTimeGet()).toString(); });
    RegisterAttribute("TransactionID", &DHCPv4SessionInfo::TransactionIDGet);
    AbstractObject::Initialize();
}

void DHCPv4SessionInfo::Finalize() {
    impl_.reset();
    AbstractObject::Finalize();
}

void DHCPv4SessionInfo::RefreshImpl() { impl().counters.Accept(send<Commands::GetCurrentStats>()); }

long long DHCPv4SessionInfo::RefreshTimestampGet() const { return impl().counters.RefreshTimestampGet(); }
long long DHCPv4SessionInfo::RxGet() const { return impl().counters.CounterGet("Rx"); }
long long DHCPv4SessionInfo::TxGet() const { return impl().counters.CounterGet("Tx"); }
long long DHCPv4SessionInfo::DiscoverTimestampLastGet() const {
    return impl().counters.CounterGet("Discover.Timestamp.Last");
}
long long DHCPv4SessionInfo::OfferTimestampLastGet() const { return impl().counters.CounterGet("Offer.Timestamp.Last"); }
long long DHCPv4SessionInfo::RequestTimestampLastGet() const {
    return impl().counters.CounterGet("Request.Timestamp.Last");
}
long long DHCPv4SessionInfo::AckTimestampLastGet() const { return impl().counters.CounterGet("Ack.Timestamp.Last"); }

std::string DHCPv4SessionInfo::SiAddrGet() const { return send<Commands::GetSiAddr>(); }
std::string DHCPv4SessionInfo::GiAddrGet() const { return send<Commands::GetGiAddr>(); }
std::string DHCPv4SessionInfo::DHCPServerAddrGet() const { return send<Commands::GetDHCPServerAddr>(); }
std::map<long long, std::string> DHCPv4SessionInfo::DHCPOptionGet() const { return send<Commands::GetDHCPOptions>(); }
long long DHCPv4SessionInfo::LeaseTimeGet() const { return send<Commands::GetLeaseTime>(); }
long long DHCPv4SessionInfo::TransactionIDGet() const { return send<Commands::GetTransactionID>(); }

}  // namespace API
