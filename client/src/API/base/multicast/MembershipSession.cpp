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
#include "multicast/MembershipFamily.h"
#include "multicast/MembershipParts.h"

namespace API {

template <class Family> class MembershipSession<Family>::Impl {
public:
    Impl(typename Family::Version version, Address address) : version(version), address(address) {}

    typename Family::Version version;
    Address address;
    CountersSlot<Info> info;
};

template <class Family>
MembershipSession<Family>::MembershipSession(typename Family::Protocol& protocol, typename Family::Version version,
                                             Address address)
    : MembershipSession::RemoteObject(
          protocol.getClient(),
          MembershipSession::RemoteObject::template created<typename Family::CreateSession>(protocol, version,
                                                                                            address)),
      SchedulableObject(protocol, Family::SessionName),
      impl_(std::make_unique<Impl>(version, address)) {}

template <class Family> MembershipSession<Family>::~MembershipSession() = default;

template <class Family> void MembershipSession<Family>::RegisterAttributes() {
    SchedulableObject::RegisterAttributes();
    RegisterAttribute("MulticastAddress", &MembershipSession::MulticastAddressGet);
    RegisterAttribute("Version", &MembershipSession::VersionGet);
}

template <class Family> void MembershipSession<Family>::Finalize() {
    impl_->info.Release();
    this->releaseRemote();
    SchedulableObject::Finalize();
}

template <class Family> std::string MembershipSession<Family>::MulticastAddressGet() const {
    return impl_->address.toString();
}

template <class Family> typename Family::PublicVersion MembershipSession<Family>::VersionGet() const {
    return static_cast<typename Family::PublicVersion>(impl_->version);
}

template <class Family> typename Family::SessionInfo* MembershipSession<Family>::SessionInfoGet() {
    return impl_->info.Get(static_cast<typename Family::Session&>(*this));
}

template <class Family> void MembershipSession<Family>::SessionInfoDestroy(Info& info) {
    impl_->info.Destroy(info, std::string(Family::SessionName) + ": " + Family::SessionInfoName + " not registered.");
}

template <class Family> typename Family::Protocol& MembershipSession<Family>::ProtocolGet() {
    if (auto* protocol = dynamic_cast<typename Family::Protocol*>(ParentGet())) return *protocol;
    throw PrivateExceptions::NullPointerException(Family::ProtocolName);
}

template <class Family>
void MembershipSession<Family>::refuseSchedule(const char* sessionClass, const std::type_info& type) {
    throw TechnicalError(std::string(sessionClass) + "::createSchedule did not implement: " + Demangle(type.name()));
}

template class MembershipSession<IGMPFamily>;
template class MembershipSession<MLDFamily>;

}  // namespace API
