/*
 * Mirrors the statistics of one DHCP session for both IP families. Construction creates the
 * information object on the server, adopts the id it answers and takes a first reading, so the
 * counters are filled before a caller sees the object. Each refresh replaces that reading, and the
 * getters look up counters by name in it without asking the server.
 */
#include "access/DHCPSessionInfo.h"

#include "access/DHCPTraits.h"
#include "access/DHCPSessionCounters.h"
#include "access/DHCPv4Protocol.h"
#include "access/DHCPv4SessionInfo.h"
#include "access/DHCPv6Protocol.h"
#include "access/DHCPv6SessionInfo.h"
#include "core/Exception.h"

namespace API {
namespace {

template <class Traits> Quorvane::RPC::RemoteId CreateSessionInfoOnServer(const typename Traits::Protocol& client) {
    Quorvane::RPC::RemoteId id = client.template send<typename Traits::CreateSessionInfo>();
    // An empty id would leave later commands without a target, so construction fails here with the
    // command's name in the message.
    if (id.isEmpty()) {
        using Quorvane::Communication::GetTypeName;
        throw TechnicalError(GetTypeName(Quorvane::RPC::Identity<typename Traits::CreateSessionInfo>()) + " answered no id");
    }
    return id;
}

}  // namespace

template <class Traits> class DHCPSessionInfo<Traits>::Impl {
public:
    DHCPSessionCounters counters;
};

template <class Traits>
DHCPSessionInfo<Traits>::DHCPSessionInfo(Protocol& client)
    : AbstractObject(client, Traits::InfoName),
      RemoteObject<typename Traits::Info, NoDestroy>(client.getClient(), CreateSessionInfoOnServer<Traits>(client)),
      impl_(std::make_unique<Impl>()) {
    // Needs both the remote id and impl_, which the initialiser list has set by now.
    DHCPSessionInfo::RefreshImpl();
}

template <class Traits> DHCPSessionInfo<Traits>::~DHCPSessionInfo() = default;

template <class Traits> void DHCPSessionInfo<Traits>::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    impl_->counters.RegisterAttributes(*this, Traits::Counters);
}

template <class Traits> void DHCPSessionInfo<Traits>::Finalize() {
    impl_.reset();
    this->releaseRemote();
    AbstractObject::Finalize();
}

template <class Traits> void DHCPSessionInfo<Traits>::RefreshImpl() {
    // The command finishes before Accept runs, so if it throws the previous reading stays.
    impl_->counters.Accept(this->template send<typename Traits::GetCurrentStats>());
}

template <class Traits> long long DHCPSessionInfo<Traits>::RefreshTimestampGet() const {
    return impl_->counters.RefreshTimestampGet();
}

template <class Traits> long long DHCPSessionInfo<Traits>::RxGet() const { return CounterGet("Rx"); }

template <class Traits> long long DHCPSessionInfo<Traits>::TxGet() const { return CounterGet("Tx"); }

template <class Traits> long long DHCPSessionInfo<Traits>::CounterGet(const std::string& name) const {
    return impl_->counters.CounterGet(name);
}

// Makes the member bodies above available to other source files for these two families.
template class DHCPSessionInfo<DHCPv4Traits>;
template class DHCPSessionInfo<DHCPv6Traits>;

}  // namespace API
