#include "multicast/IGMPProtocol.h"

#include <stdexcept>

#include "core/ChildObjects.h"
#include "multicast/IGMPMemberSession.h"
#include "multicast/IGMPProtocolInfo.h"
#include "multicast/IGMPv1MemberSession.h"
#include "multicast/IGMPv2MemberSession.h"
#include "multicast/IGMPv3MemberSession.h"
#include "multicast/MembershipParts.h"
#include "port/IPv4Configuration.h"
#include "Quorvane/Communication/Commands/IGMP.h"
#include "Quorvane/IPv4Address.h"

namespace API {
namespace {

namespace Commands = Quorvane::Communication::IGMP;

}  // namespace

// The counters come before the sessions, so that the sessions go first when the state does.
class IGMPProtocol::Impl {
public:
    CountersSlot<IGMPProtocolInfo> info;
    ChildObjects<IGMPMemberSession> sessions;

    void release() noexcept {
        sessions.clear();
        info.Release();
    }
};

IGMPProtocol::IGMPProtocol(IPv4Configuration& configuration)
    : AbstractObject(configuration, "IGMPProtocol"),
      ClientObject(configuration.getClient(), configuration.send<Commands::Create>()),
      impl_(std::make_unique<Impl>()) {}

IGMPProtocol::~IGMPProtocol() {
    if (impl_) impl_->release();
}

IGMPProtocol::Impl& IGMPProtocol::impl() const {
    if (!impl_) throw std::runtime_error("IGMPProtocol: used after Finalize");
    return *impl_;
}

void IGMPProtocol::Initialize() { AbstractObject::Initialize(); }

void IGMPProtocol::Finalize() {
    if (impl_) {
        impl_->release();
        impl_.reset();
    }
    getClient()->send_no_return<Commands::Destroy>(getRemoteId());
    AbstractObject::Finalize();
}

template <class S> S* IGMPProtocol::add(const std::string& group) {
    const Quorvane::IPv4Address address = Quorvane::IPv4Address::FromString(group);
    Impl& state = impl();
    const Quorvane::RPC::RemoteId id = send<Commands::CreateSession>(S::WireVersion, address);
    return AdoptSession<Commands::DestroySession>(state.sessions, *getClient(), id,
                                                  [&] { return new S(*this, id, address); });
}

IGMPv1MemberSession* IGMPProtocol::SessionV1Add(const std::string& group) { return add<IGMPv1MemberSession>(group); }

IGMPv2MemberSession* IGMPProtocol::SessionV2Add(const std::string& group) { return add<IGMPv2MemberSession>(group); }

IGMPv3MemberSession* IGMPProtocol::SessionV3Add(const std::string& group) { return add<IGMPv3MemberSession>(group); }

std::vector<IGMPMemberSession*> IGMPProtocol::SessionGet() { return impl().sessions.Get(); }

void IGMPProtocol::destroy(IGMPMemberSession& session) { impl().sessions.Remove(session); }

void IGMPProtocol::SessionDestroy(IGMPv1MemberSession& session) { destroy(session); }

void IGMPProtocol::SessionDestroy(IGMPv2MemberSession& session) { destroy(session); }

void IGMPProtocol::SessionDestroy(IGMPv3MemberSession& session) { destroy(session); }

IGMPProtocolInfo* IGMPProtocol::ProtocolInfoGet() { return impl().info.Get(*this); }

void IGMPProtocol::ProtocolInfoDestroy(IGMPProtocolInfo& info) {
    impl().info.Destroy(info, "IGMPProtocol: IGMPProtocolInfo not registered.");
}


// IPv4Configuration's typed getter of its IGMP protocol.
IGMPProtocol* IPv4Configuration::ProtocolIgmpGet() {
    return ProtocolChild<IGMPProtocol>([this] { return new IGMPProtocol(*this); });
}

}  // namespace API
