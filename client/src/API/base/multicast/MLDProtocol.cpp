#include "multicast/MLDProtocol.h"

#include <stdexcept>

#include "core/ChildObjects.h"
#include "multicast/MLDMulticastListenerSession.h"
#include "multicast/MLDProtocolInfo.h"
#include "multicast/MLDv1MulticastListenerSession.h"
#include "multicast/MLDv2MulticastListenerSession.h"
#include "multicast/MembershipParts.h"
#include "port/IPv6Configuration.h"
#include "Quorvane/Communication/Commands/MLD.h"
#include "Quorvane/IPv6Address.h"

namespace API {
namespace {

namespace Commands = Quorvane::Communication::MLD;

}  // namespace

// The counters come before the sessions, so that the sessions go first when the state does.
class MLDProtocol::Impl {
public:
    CountersSlot<MLDProtocolInfo> info;
    ChildObjects<MLDMulticastListenerSession> sessions;

    void release() noexcept {
        sessions.clear();
        info.Release();
    }
};

MLDProtocol::MLDProtocol(IPv6Configuration& configuration)
    : AbstractObject(configuration, "MLDProtocol"),
      ClientObject(configuration.getClient(), configuration.send<Commands::Create>()),
      impl_(std::make_unique<Impl>()) {}

// Also the rest of a Finalize that "MLD.Destroy" ended early.
MLDProtocol::~MLDProtocol() {
    if (impl_) impl_->release();
}

MLDProtocol::Impl& MLDProtocol::impl() const {
    if (!impl_) throw std::runtime_error("MLDProtocol: used after Finalize");
    return *impl_;
}

void MLDProtocol::Initialize() { AbstractObject::Initialize(); }

void MLDProtocol::Finalize() {
    send<Commands::Destroy>();
    if (impl_) {
        impl_->release();
        impl_.reset();
    }
    AbstractObject::Finalize();
}

template <class S> S* MLDProtocol::add(const std::string& address) {
    const Quorvane::IPv6Address parsed = Quorvane::IPv6Address::FromString(address);
    Impl& state = impl();
    const Quorvane::RPC::RemoteId id = send<Commands::CreateSession>(S::WireVersion, parsed);
    return AdoptSession<Commands::DestroySession>(state.sessions, *getClient(), id,
                                                  [&] { return new S(*this, id, parsed); });
}

MLDv1MulticastListenerSession* MLDProtocol::SessionV1Add(const std::string& address) {
    return add<MLDv1MulticastListenerSession>(address);
}

MLDv2MulticastListenerSession* MLDProtocol::SessionV2Add(const std::string& address) {
    return add<MLDv2MulticastListenerSession>(address);
}

std::vector<MLDMulticastListenerSession*> MLDProtocol::SessionGet() { return impl().sessions.Get(); }

void MLDProtocol::destroy(MLDMulticastListenerSession& session) { impl().sessions.Remove(session); }

void MLDProtocol::SessionDestroy(MLDv1MulticastListenerSession& session) { destroy(session); }

void MLDProtocol::SessionDestroy(MLDv2MulticastListenerSession& session) { destroy(session); }

MLDProtocolInfo* MLDProtocol::ProtocolInfoGet() { return impl().info.Get(*this); }

void MLDProtocol::ProtocolInfoDestroy(MLDProtocolInfo& info) {
    impl().info.Destroy(info, "MLDProtocol: MLDProtocolInfo not registered.");
}


// IPv6Configuration's typed getter of its MLD protocol.
MLDProtocol* IPv6Configuration::ProtocolMldGet() {
    return ProtocolChild<MLDProtocol>([this] { return new MLDProtocol(*this); });
}

}  // namespace API
