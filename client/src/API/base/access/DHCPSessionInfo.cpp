#include "access/DHCPSessionInfo.h"

#include "access/DHCPFamily.h"
#include "access/DHCPSessionCounters.h"
#include "access/DHCPv4Protocol.h"
#include "access/DHCPv4SessionInfo.h"
#include "access/DHCPv6Protocol.h"
#include "access/DHCPv6SessionInfo.h"
#include "core/Exception.h"

namespace API {
namespace {

template <class Family> Quorvane::RPC::RemoteId CreateSessionInfoOnServer(const typename Family::Protocol& client) {
    Quorvane::RPC::RemoteId id = client.template send<typename Family::CreateSessionInfo>();
    if (id.isEmpty()) {
        using Quorvane::Communication::GetTypeName;
        throw TechnicalError(GetTypeName(Quorvane::RPC::Identity<typename Family::CreateSessionInfo>()) + " answered no id");
    }
    return id;
}

}  // namespace

template <class Family> class DHCPSessionInfo<Family>::Impl {
public:
    DHCPSessionCounters counters;
};

template <class Family>
DHCPSessionInfo<Family>::DHCPSessionInfo(Protocol& client)
    : AbstractObject(client, Family::InfoName),
      RemoteObject<typename Family::Info, NoDestroy>(client.getClient(), CreateSessionInfoOnServer<Family>(client)),
      impl_(std::make_unique<Impl>()) {
    DHCPSessionInfo::RefreshImpl();
}

template <class Family> DHCPSessionInfo<Family>::~DHCPSessionInfo() = default;

template <class Family> void DHCPSessionInfo<Family>::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    impl_->counters.RegisterAttributes(*this, Family::Counters);
}

template <class Family> void DHCPSessionInfo<Family>::Finalize() {
    impl_.reset();
    this->releaseRemote();
    AbstractObject::Finalize();
}

template <class Family> void DHCPSessionInfo<Family>::RefreshImpl() {
    impl_->counters.Accept(this->template send<typename Family::GetCurrentStats>());
}

template <class Family> long long DHCPSessionInfo<Family>::RefreshTimestampGet() const {
    return impl_->counters.RefreshTimestampGet();
}

template <class Family> long long DHCPSessionInfo<Family>::RxGet() const { return CounterGet("Rx"); }

template <class Family> long long DHCPSessionInfo<Family>::TxGet() const { return CounterGet("Tx"); }

template <class Family> long long DHCPSessionInfo<Family>::CounterGet(const std::string& name) const {
    return impl_->counters.CounterGet(name);
}

template class DHCPSessionInfo<DHCPv4Family>;
template class DHCPSessionInfo<DHCPv6Family>;

}  // namespace API
