/*
 * Links an authentication protocol to its PPP object, held by plain reference and so required to
 * outlive it.
 */
#include "access/PPPAuthProtocol.h"

#include "access/PPPProtocol.h"

namespace API {

PPPAuthProtocol::PPPAuthProtocol(PPPProtocol& ppp, const std::string& name) : AbstractObject(ppp, name), ppp_(ppp) {}

PPPAuthProtocol::~PPPAuthProtocol() = default;

PPPProtocol* PPPAuthProtocol::GetPPPProtocol() { return &ppp_; }

const PPPProtocol* PPPAuthProtocol::GetPPPProtocol() const { return &ppp_; }

std::string PPPAuthProtocol::MaskedCredential(const std::string& credential) {
    // The mask is always eight characters, so it does not reveal the credential's length.
    return credential.empty() ? std::string() : std::string("********");
}

}  // namespace API
