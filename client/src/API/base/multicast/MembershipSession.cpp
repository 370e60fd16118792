/*
 * Implements what IGMP and MLD member sessions have in common. Construction creates the server
 * session first and then keeps the version and address it was created with, so both getters answer
 * from local state without a request. The counters live in a slot that is filled on demand and
 * emptied before the server session goes. The version classes reach their protocol through the
 * parent link and use the shared refusal for schedule classes they do not make.
 */
#include "multicast/MembershipSession.h"

#include "core/PrivateExceptions.h"
#include "core/PublicExceptions.h"
#include "core/TextUtilities.h"
#include "multicast/IGMPMemberSession.h"
#include "multicast/IGMPMemberSessionInfo.h"
#include "multicast/IGMPProtocol.h"
#include "multicast/MLDMulticastListenerSession.h"
#include "multicast/MLDMulticastListenerSessionInfo.h"
#include "multicast/MLDProtocol.h"
#include "multicast/MembershipTraits.h"
#include "multicast/MembershipParts.h"

namespace API {

template <class Traits> class MembershipSession<Traits>::Impl {
public:
    Impl(typename Traits::Version version, Address address) : version(version), address(address) {}

    typename Traits::Version version;
    Address address;
    CountersSlot<Info> info;
};

// The create command runs while the first base is initialised, so if it throws, neither the
// schedulable part nor the Impl has been built.
template <class Traits>
MembershipSession<Traits>::MembershipSession(typename Traits::Protocol& protocol, typename Traits::Version version,
                                             Address address)
    : MembershipSession::RemoteObject(
          protocol.getClient(),
          MembershipSession::RemoteObject::template created<typename Traits::CreateSession>(protocol, version,
                                                                                            address)),
      SchedulableObject(protocol, Traits::SessionName),
      impl_(std::make_unique<Impl>(version, address)) {}

template <class Traits> MembershipSession<Traits>::~MembershipSession() = default;

template <class Traits> void MembershipSession<Traits>::RegisterAttributes() {
    SchedulableObject::RegisterAttributes();
    RegisterAttribute("MulticastAddress", &MembershipSession::MulticastAddressGet);
    RegisterAttribute("Version", &MembershipSession::VersionGet);
}

// An exception from releaseRemote skips SchedulableObject::Finalize, so code placed after that
// call cannot count on running.
template <class Traits> void MembershipSession<Traits>::Finalize() {
    impl_->info.Release();
    this->releaseRemote();
    SchedulableObject::Finalize();
}

template <class Traits> std::string MembershipSession<Traits>::MulticastAddressGet() const {
    return impl_->address.toString();
}

// The cast relies on both enumerations using the same numbers: wire version 3 reads back as
// IGMPv3.
template <class Traits> typename Traits::PublicVersion MembershipSession<Traits>::VersionGet() const {
    return static_cast<typename Traits::PublicVersion>(impl_->version);
}

// The downcast holds only while each family's session class derives from this base, and it needs
// that class's full definition.
template <class Traits> typename Traits::SessionInfo* MembershipSession<Traits>::SessionInfoGet() {
    return impl_->info.Get(static_cast<typename Traits::Session&>(*this));
}

template <class Traits> void MembershipSession<Traits>::SessionInfoDestroy(Info& info) {
    impl_->info.Destroy(info, std::string(Traits::SessionName) + ": " + Traits::SessionInfoName + " not registered.");
}

template <class Traits> typename Traits::Protocol& MembershipSession<Traits>::ProtocolGet() {
    // The pointer form of dynamic_cast yields null both for a missing parent and for one of
    // another class, so both end in the throw below.
    if (auto* protocol = dynamic_cast<typename Traits::Protocol*>(ParentGet())) return *protocol;
    throw PrivateExceptions::NullPointerException(Traits::ProtocolName);
}

template <class Traits>
void MembershipSession<Traits>::refuseSchedule(const char* sessionClass, const std::type_info& type) {
    throw TechnicalError(std::string(sessionClass) + "::createSchedule did not implement: " + Demangle(type.name()));
}

template class MembershipSession<IGMPTraits>;
template class MembershipSession<MLDTraits>;

}  // namespace API
