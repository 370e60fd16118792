#include "access/CHAPProtocol.h"

#include <stdexcept>

#include "access/PPPProtocol.h"
#include "Quorvane/Communication/Commands/PPP.h"

namespace API {

class CHAPProtocol::Impl {
public:
    explicit Impl(PPPProtocol& ppp) : ppp(ppp) {}

    PPPProtocol& ppp;
    std::string secret;
};

CHAPProtocol::CHAPProtocol(PPPProtocol& ppp) : PPPAuthProtocol(ppp, "CHAP"), impl_(std::make_unique<Impl>(ppp)) {}

CHAPProtocol::~CHAPProtocol() = default;

CHAPProtocol::Impl& CHAPProtocol::impl() const {
    if (!impl_) throw std::runtime_error("CHAPProtocol: used after Finalize");
    return *impl_;
}

void CHAPProtocol::Initialize() {
    RegisterAttributeImpl("Secret", [this] { return MaskedCredential(SecretGet()); });
    PPPAuthProtocol::Initialize();
}

void CHAPProtocol::Finalize() {
    impl_.reset();
    PPPAuthProtocol::Finalize();
}

PPPProtocol* CHAPProtocol::GetPPPProtocol() { return &impl().ppp; }

const PPPProtocol* CHAPProtocol::GetPPPProtocol() const { return &impl().ppp; }

void CHAPProtocol::SecretSet(const std::string& secret) {
    impl().ppp.send<Quorvane::Communication::PPP::CHAP::SetSecret>(secret);
    impl().secret = secret;
}

std::string CHAPProtocol::SecretGet() const { return impl().secret; }

}  // namespace API
