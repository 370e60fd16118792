#include "multicast/MLDMulticastListenerSession.h"

#include "core/PrivateExceptions.h"
#include "core/PublicExceptions.h"
#include "core/TextUtilities.h"
#include "multicast/MLDMulticastListenerSessionInfo.h"
#include "multicast/MLDProtocol.h"
#include "multicast/MembershipParts.h"

namespace API {

namespace Commands = Quorvane::Communication::MLD;

class MLDMulticastListenerSession::Impl {
public:
    Impl(Commands::Version version, Quorvane::IPv6Address address) : version(version), address(address) {}

    Commands::Version version;
    Quorvane::IPv6Address address;
    CountersSlot<MLDMulticastListenerSessionInfo> info;
};

MLDMulticastListenerSession::MLDMulticastListenerSession(MLDProtocol& protocol, const Quorvane::RPC::RemoteId& id,
                                     Commands::Version version, Quorvane::IPv6Address address)
    : SchedulableObject(protocol, "MLDMulticastListenerSession"),
      ClientObject(protocol.getClient(), id),
      impl_(std::make_unique<Impl>(version, address)) {}

MLDMulticastListenerSession::~MLDMulticastListenerSession() = default;

void MLDMulticastListenerSession::RegisterAttributes() {
    RegisterAttribute("MulticastAddress", &MLDMulticastListenerSession::MulticastAddressGet);
    RegisterAttribute("Version", &MLDMulticastListenerSession::VersionGet);
    SchedulableObject::RegisterAttributes();
}

void MLDMulticastListenerSession::Initialize() {
    SchedulableObject::Initialize();
}

void MLDMulticastListenerSession::Finalize() {
    impl_->info.Release();
    send<Commands::DestroySession>();
    SchedulableObject::Finalize();
}

std::string MLDMulticastListenerSession::MulticastAddressGet() const { return impl_->address.toString(); }

MLDVersion MLDMulticastListenerSession::VersionGet() const { return static_cast<MLDVersion>(impl_->version); }

MLDMulticastListenerSessionInfo* MLDMulticastListenerSession::SessionInfoGet() { return impl_->info.Get(*this); }

void MLDMulticastListenerSession::SessionInfoDestroy(MLDMulticastListenerSessionInfo& info) {
    impl_->info.Destroy(info, "MLDMulticastListenerSession: MLDMulticastListenerSessionInfo not registered.");
}

MLDProtocol& MLDMulticastListenerSession::GetMLDProtocol() {
    if (auto* protocol = dynamic_cast<MLDProtocol*>(ParentGet())) return *protocol;
    throw PrivateExceptions::NullPointerException("MLDProtocol");
}

void MLDMulticastListenerSession::refuseSchedule(const char* sessionClass, const std::type_info& type) {
    throw TechnicalError(std::string(sessionClass) + "::createSchedule did not implement: " + Demangle(type.name()));
}

}  // namespace API
