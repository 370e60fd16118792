/*
 * Gathers a peer id and a password, given in either order, and sends them together because the
 * server's command takes both at once. Both setters store first and then call sendPair, which
 * decides whether there is a pair to send. The getters answer from the stored values and never ask
 * the server.
 */
#include "access/PAPProtocol.h"

#include <optional>

#include "access/PPPProtocol.h"
#include "Quorvane/Communication/Commands/PPP.h"

namespace API {

class PAPProtocol::Impl {
public:
    // Absent until set; set to "" is not absent.
    std::optional<std::string> peerId;
    std::optional<std::string> password;
};

PAPProtocol::PAPProtocol(PPPProtocol& ppp)
    : PPPAuthProtocol(ppp, "PAP"),
      RemoteObject(ppp.getClient(), ppp.getRemoteId()),
      impl_(std::make_unique<Impl>()) {}

PAPProtocol::~PAPProtocol() = default;

void PAPProtocol::RegisterAttributes() {
    PPPAuthProtocol::RegisterAttributes();
    RegisterAttribute("PeerID", &PAPProtocol::PeerIDGet);
    RegisterAttributeImpl("Password", [this] { return MaskedCredential(PasswordGet()); });
}

void PAPProtocol::Finalize() {
    impl_.reset();
    releaseRemote();
    PPPAuthProtocol::Finalize();
}

void PAPProtocol::PeerIDSet(const std::string& peerId) {
    impl_->peerId = peerId;
    sendPair();
}

std::string PAPProtocol::PeerIDGet() const { return impl_->peerId.value_or(std::string()); }

void PAPProtocol::PasswordSet(const std::string& password) {
    impl_->password = password;
    sendPair();
}

std::string PAPProtocol::PasswordGet() const { return impl_->password.value_or(std::string()); }

void PAPProtocol::sendPair() {
    const Impl& i = *impl_;
    // Tests for presence, not for text: after PeerIDSet("a") nothing goes out, and a following
    // PasswordSet("") sends the pair "a" and "".
    if (!i.peerId || !i.password) return;
    send<Quorvane::Communication::PPP::PAP::SetConfig>(*i.peerId, *i.password);
}

}  // namespace API
