#include "access/DHCPv6SessionInfo.h"

#include <stdexcept>

#include "access/DHCPSessionCounters.h"
#include "access/DHCPv6Protocol.h"
#include "core/Exception.h"
#include "Quorvane/Communication/Commands/DHCPv6.h"

namespace API {
namespace {

namespace Commands = Quorvane::Communication::DHCPv6::SessionInfo;

Quorvane::RPC::RemoteId CreateOnServer(const DHCPv6Protocol& client) {
    Quorvane::RPC::RemoteId id = client.send<Commands::CreateSessionInfo>();
    if (id.isEmpty()) throw TechnicalError("DHCPv6.SessionInfo.CreateSessionInfo answered no id");
    return id;
}

}  // namespace

class DHCPv6SessionInfo::Impl {
public:
    DHCPSessionCounters counters;
};

DHCPv6SessionInfo::DHCPv6SessionInfo(DHCPv6Protocol& client)
    : AbstractObject(client, "DHCPv6SessionInfo"),
      ClientObject(client.getClient(), CreateOnServer(client)),
      impl_(std::make_unique<Impl>()) {
    RefreshImpl();
}

DHCPv6SessionInfo::~DHCPv6SessionInfo() = default;

DHCPv6SessionInfo::Impl& DHCPv6SessionInfo::impl() const {
    if (!impl_) throw std::runtime_error("DHCPv6SessionInfo: used after Finalize");
    return *impl_;
}

void DHCPv6SessionInfo::Initialize() {
    impl().counters.RegisterAttributes(*this, {"Rx", "Tx", "Solicit.Timestamp.Last", "Advertise.Timestamp.Last",
                                               "Request.Timestamp.Last", "Reply.Timestamp.Last"});
    AbstractObject::Initialize();
}

void DHCPv6SessionInfo::Finalize() {
    impl_.reset();
    AbstractObject::Finalize();
}

void DHCPv6SessionInfo::RefreshImpl() { impl().counters.Accept(send<Commands::GetCurrentStats>()); }

long long DHCPv6SessionInfo::RefreshTimestampGet() const { return impl().counters.RefreshTimestampGet(); }
long long DHCPv6SessionInfo::RxGet() const { return impl().counters.CounterGet("Rx"); }
long long DHCPv6SessionInfo::TxGet() const { return impl().counters.CounterGet("Tx"); }
long long DHCPv6SessionInfo::SolicitTimestampLastGet() const {
    return impl().counters.CounterGet("Solicit.Timestamp.Last");
}
long long DHCPv6SessionInfo::AdvertiseTimestampLastGet() const {
    return impl().counters.CounterGet("Advertise.Timestamp.Last");
}
long long DHCPv6SessionInfo::RequestTimestampLastGet() const {
    return impl().counters.CounterGet("Request.Timestamp.Last");
}
long long DHCPv6SessionInfo::ReplyTimestampLastGet() const { return impl().counters.CounterGet("Reply.Timestamp.Last"); }

}  // namespace API
