#pragma once
// The base of the authentication protocols that PPP runs (PAP, CHAP).

#include <string>

#include "core/AbstractObject.h"

namespace API {

class PPPAuthProtocol : public AbstractObject {
public:
    PPPAuthProtocol(AbstractObject& ppp, const std::string& name);
    ~PPPAuthProtocol() override;

protected:
    // How descriptions show a credential, never in clear: "********" when it is set, "" (printed
    // as "(empty)") when it is empty.
    static std::string MaskedCredential(const std::string& credential);
};

}  // namespace API
