/*
 * Keeps the sessions and the one counters object of an IGMP or MLD protocol, and ties their life
 * to the protocol's server object. Adding parses the address, builds the session and then lists
 * it; removal and tear-down go through the same list. The state sits behind impl_, which Finalize
 * resets, so the other methods may be called only before that.
 */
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
#include "multicast/MembershipTraits.h"
#include "multicast/MembershipParts.h"
#include "port/IPv4Configuration.h"
#include "port/IPv6Configuration.h"

namespace API {

// The counters come before the sessions, so that the sessions go first when the state does.
template <class Traits> class MembershipProtocol<Traits>::Impl {
public:
    CountersSlot<Info> info;
    ChildObjects<Session> sessions;

    // Finalize and the destructor share this order: sessions first, then counters.
    void release() noexcept {
        sessions.clear();
        info.Release();
    }
};

template <class Traits>
MembershipProtocol<Traits>::MembershipProtocol(typename Traits::Configuration& configuration)
    : MembershipProtocol::RemoteObject(
          configuration.getClient(),
          MembershipProtocol::RemoteObject::template created<typename Traits::Create>(configuration)),
      AbstractObject(configuration, Traits::ProtocolName),
      impl_(std::make_unique<Impl>()) {}

// Also the rest of a Finalize that an awaited Destroy ended early.
template <class Traits> MembershipProtocol<Traits>::~MembershipProtocol() {
    // After a complete Finalize impl_ is null and nothing is left to do here.
    if (impl_) impl_->release();
}

template <class Traits> void MembershipProtocol<Traits>::Finalize() {
    // With DestroyWait::Reply the server's protocol object goes before the children. If this
    // throws, impl_ is still set and the destructor releases the children.
    if constexpr (Traits::ProtocolDestroy == DestroyWait::Reply) this->releaseRemote();
    if (impl_) {
        impl_->release();
        impl_.reset();
    }
    // Families that do not wait destroy their server object here, after the children. For a Reply
    // family this is the second call, so releaseRemote has to tolerate a repeat.
    this->releaseRemote();
    AbstractObject::Finalize();
}

template <class Traits> template <class S> S* MembershipProtocol<Traits>::add(const std::string& address) {
    // Parsed first, so a text that is no address raises its error before a session exists.
    const typename Traits::Address parsed = Traits::Address::FromString(address);
    Impl& state = *impl_;
    // The cast is valid because the concrete protocol class derives from this template. If the
    // constructor throws, the list is unchanged.
    S* session = new S(static_cast<typename Traits::Protocol&>(*this), parsed);
    state.sessions.Add(session);
    return session;
}

template <class Traits> std::vector<typename Traits::Session*> MembershipProtocol<Traits>::SessionGet() {
    return impl_->sessions.Get();
}

template <class Traits> void MembershipProtocol<Traits>::destroy(Session& session) { impl_->sessions.Remove(session); }

template <class Traits> typename Traits::ProtocolInfo* MembershipProtocol<Traits>::ProtocolInfoGet() {
    // The first request makes the counters object; later ones return the same one until it is
    // destroyed.
    return impl_->info.Get(static_cast<typename Traits::Protocol&>(*this));
}

template <class Traits> void MembershipProtocol<Traits>::ProtocolInfoDestroy(Info& info) {
    // This text is raised when info is not the object in the slot; an empty slot raises the
    // handle's own error instead.
    impl_->info.Destroy(info, std::string(Traits::ProtocolName) + ": " + Traits::ProtocolInfoName + " not registered.");
}

template class MembershipProtocol<IGMPTraits>;
template class MembershipProtocol<MLDTraits>;
// Instantiating the class does not instantiate its member templates, so each session type that add
// builds is listed separately.
template IGMPv1MemberSession* MembershipProtocol<IGMPTraits>::add<IGMPv1MemberSession>(const std::string&);
template IGMPv2MemberSession* MembershipProtocol<IGMPTraits>::add<IGMPv2MemberSession>(const std::string&);
template IGMPv3MemberSession* MembershipProtocol<IGMPTraits>::add<IGMPv3MemberSession>(const std::string&);
template MLDv1MulticastListenerSession* MembershipProtocol<MLDTraits>::add<MLDv1MulticastListenerSession>(const std::string&);
template MLDv2MulticastListenerSession* MembershipProtocol<MLDTraits>::add<MLDv2MulticastListenerSession>(const std::string&);

}  // namespace API
