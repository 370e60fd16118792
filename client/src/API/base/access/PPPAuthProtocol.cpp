#include "access/PPPAuthProtocol.h"

namespace API {

PPPAuthProtocol::PPPAuthProtocol(AbstractObject& ppp, const std::string& name) : AbstractObject(ppp, name) {}

PPPAuthProtocol::~PPPAuthProtocol() = default;

std::string PPPAuthProtocol::MaskedCredential(const std::string& credential) {
    return credential.empty() ? std::string() : std::string("********");
}

}  // namespace API
