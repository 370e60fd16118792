#include "multicast/IGMPMemberSession.h"

#include "core/PrivateExceptions.h"
#include "core/PublicExceptions.h"
#include "core/TextUtilities.h"
#include "multicast/IGMPMemberSessionInfo.h"
#include "multicast/IGMPProtocol.h"
#include "multicast/MembershipParts.h"

namespace API {

namespace Commands = Quorvane::Communication::IGMP;

class IGMPMemberSession::Impl {
public:
    Impl(Commands::Version version, Quorvane::IPv4Address group) : version(version), group(group) {}

    Commands::Version version;
    Quorvane::IPv4Address group;
    CountersSlot<IGMPMemberSessionInfo> info;
};

IGMPMemberSession::IGMPMemberSession(IGMPProtocol& protocol, const Quorvane::RPC::RemoteId& id,
                                     Commands::Version version, Quorvane::IPv4Address group)
    : SchedulableObject(protocol, "IGMPMemberSession"),
      ClientObject(protocol.getClient(), id),
      impl_(std::make_unique<Impl>(version, group)) {}

IGMPMemberSession::~IGMPMemberSession() = default;

void IGMPMemberSession::RegisterAttributes() {
    SchedulableObject::RegisterAttributes();
    RegisterAttribute("MulticastAddress", &IGMPMemberSession::MulticastAddressGet);
    RegisterAttribute("Version", &IGMPMemberSession::VersionGet);
}

void IGMPMemberSession::Initialize() {
    SchedulableObject::Initialize();
}

void IGMPMemberSession::Finalize() {
    impl_->info.Release();
    send<Commands::DestroySession>();
    SchedulableObject::Finalize();
}

std::string IGMPMemberSession::MulticastAddressGet() const { return impl_->group.toString(); }

IGMPVersion IGMPMemberSession::VersionGet() const { return static_cast<IGMPVersion>(impl_->version); }

IGMPMemberSessionInfo* IGMPMemberSession::SessionInfoGet() { return impl_->info.Get(*this); }

void IGMPMemberSession::SessionInfoDestroy(IGMPMemberSessionInfo& info) {
    impl_->info.Destroy(info, "IGMPMemberSession: IGMPMemberSessionInfo not registered.");
}

IGMPProtocol& IGMPMemberSession::GetIGMPProtocol() {
    if (auto* protocol = dynamic_cast<IGMPProtocol*>(ParentGet())) return *protocol;
    throw PrivateExceptions::NullPointerException("IGMPProtocol");
}

void IGMPMemberSession::refuseSchedule(const char* sessionClass, const std::type_info& type) {
    throw TechnicalError(std::string(sessionClass) + "::createSchedule did not implement: " + Demangle(type.name()));
}

}  // namespace API
