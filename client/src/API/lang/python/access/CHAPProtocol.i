// A CHAP secret of PPP. Descriptions show the secret masked; SecretGet returns it.

%{
#include "access/CHAPProtocol.h"
#include "access/PPPProtocol.h"
%}

namespace API {

class PPPProtocol;

class CHAPProtocol : public PPPAuthProtocol {
public:
    // The const form first: a call that fits neither lists it first.
    const PPPProtocol* GetPPPProtocol() const;
    PPPProtocol* GetPPPProtocol();
    void SecretSet(const std::string& secret);
    std::string SecretGet() const;
};

}  // namespace API
