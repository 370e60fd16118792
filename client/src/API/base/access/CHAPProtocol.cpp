/*
 * Keeps the CHAP secret of a PPP object and sends changes to the server under the PPP object's own
 * remote id, since it has none of its own.
 */
#include "access/CHAPProtocol.h"

#include "access/PPPProtocol.h"
#include "core/CachedSetting.h"
#include "Quorvane/Communication/Commands/PPP.h"

namespace API {

class CHAPProtocol::Impl {
public:
    CachedSetting<std::string, GetterRule::Cache> secret{std::string()};
};

CHAPProtocol::CHAPProtocol(PPPProtocol& ppp)
    : PPPAuthProtocol(ppp, "CHAP"),
      RemoteObject(ppp.getClient(), ppp.getRemoteId()),
      impl_(std::make_unique<Impl>()) {}

CHAPProtocol::~CHAPProtocol() = default;

void CHAPProtocol::RegisterAttributes() {
    PPPAuthProtocol::RegisterAttributes();
    RegisterAttributeImpl("Secret", [this] { return MaskedCredential(SecretGet()); });
}

void CHAPProtocol::Finalize() {
    impl_.reset();
    releaseRemote();
    PPPAuthProtocol::Finalize();
}

void CHAPProtocol::SecretSet(const std::string& secret) {
    // The command is passed as a callable so that the cache controls when it is sent relative to
    // storing the value.
    impl_->secret.set(secret, [&] { send<Quorvane::Communication::PPP::CHAP::SetSecret>(secret); });
}

std::string CHAPProtocol::SecretGet() const { return impl_->secret.get(); }

}  // namespace API
