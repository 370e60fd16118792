#pragma once
// The base of the authentication protocols that PPP runs (PAP, CHAP): a child of the PPP object,
// which it answers by GetPPPProtocol.

#include <string>

#include "core/AbstractObject.h"

namespace API {

class PPPProtocol;

class PPPAuthProtocol : public AbstractObject {
public:
    PPPAuthProtocol(PPPProtocol& ppp, const std::string& name);
    ~PPPAuthProtocol() override;


    PPPProtocol* GetPPPProtocol();
    const PPPProtocol* GetPPPProtocol() const;

protected:
    // How descriptions show a credential, never in clear: "********" when it is set, "" (printed
    // as "(empty)") when it is empty.
    static std::string MaskedCredential(const std::string& credential);

private:
    PPPProtocol& ppp_;
};

}  // namespace API
