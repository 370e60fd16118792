#include "multicast/MembershipProtocol.h"

#include "core/ChildObjects.h"
#include "multicast/IGMPJoinLeaveSession.h"
#include "multicast/IGMPMemberSession.h"
#include "multicast/IGMPProtocol.h"
#include "multicast/IGMPProtocolInfo.h"
#include "multicast/IGMPv3MemberSession.h"
#include "multicast/MLDMulticastListenerSession.h"
#include "multicast/MLDProtocol.h"
#include "multicast/MLDProtocolInfo.h"
#include "multicast/MLDv1MulticastListenerSession.h"
#include "multicast/MLDv2MulticastListenerSession.h"
#include "multicast/MembershipFamily.h"
#include "multicast/MembershipParts.h"
#include "port/IPv4Configuration.h"
#include "port/IPv6Configuration.h"

namespace API {

// The counters come before the sessions, so that the sessions go first when the state does.
template <class Family> class MembershipProtocol<Family>::Impl {
public:
    CountersSlot<Info> info;
    ChildObjects<Session> sessions;

    void release() noexcept {
        sessions.clear();
        info.Release();
    }
};

template <class Family>
MembershipProtocol<Family>::MembershipProtocol(typename Family::Configuration& configuration)
    : MembershipProtocol::RemoteObject(
          configuration.getClient(),
          MembershipProtocol::RemoteObject::template created<typename Family::Create>(configuration)),
      AbstractObject(configuration, Family::ProtocolName),
      impl_(std::make_unique<Impl>()) {}

// Also the rest of a Finalize that an awaited Destroy ended early.
template <class Family> MembershipProtocol<Family>::~MembershipProtocol() {
    if (impl_) impl_->release();
}

template <class Family> void MembershipProtocol<Family>::Finalize() {
    if constexpr (Family::ProtocolDestroy == DestroyWait::Reply) this->releaseRemote();
    if (impl_) {
        impl_->release();
        impl_.reset();
    }
    this->releaseRemote();
    AbstractObject::Finalize();
}

template <class Family> template <class S> S* MembershipProtocol<Family>::add(const std::string& address) {
    const typename Family::Address parsed = Family::Address::FromString(address);
    Impl& state = *impl_;
    S* session = new S(static_cast<typename Family::Protocol&>(*this), parsed);
    state.sessions.Add(session);
    return session;
}

template <class Family> std::vector<typename Family::Session*> MembershipProtocol<Family>::SessionGet() {
    return impl_->sessions.Get();
}

template <class Family> void MembershipProtocol<Family>::destroy(Session& session) { impl_->sessions.Remove(session); }

template <class Family> typename Family::ProtocolInfo* MembershipProtocol<Family>::ProtocolInfoGet() {
    return impl_->info.Get(static_cast<typename Family::Protocol&>(*this));
}

template <class Family> void MembershipProtocol<Family>::ProtocolInfoDestroy(Info& info) {
    impl_->info.Destroy(info, std::string(Family::ProtocolName) + ": " + Family::ProtocolInfoName + " not registered.");
}

template class MembershipProtocol<IGMPFamily>;
template class MembershipProtocol<MLDFamily>;
template IGMPv1MemberSession* MembershipProtocol<IGMPFamily>::add<IGMPv1MemberSession>(const std::string&);
template IGMPv2MemberSession* MembershipProtocol<IGMPFamily>::add<IGMPv2MemberSession>(const std::string&);
template IGMPv3MemberSession* MembershipProtocol<IGMPFamily>::add<IGMPv3MemberSession>(const std::string&);
template MLDv1MulticastListenerSession* MembershipProtocol<MLDFamily>::add<MLDv1MulticastListenerSession>(const std::string&);
template MLDv2MulticastListenerSession* MembershipProtocol<MLDFamily>::add<MLDv2MulticastListenerSession>(const std::string&);

}  // namespace API
