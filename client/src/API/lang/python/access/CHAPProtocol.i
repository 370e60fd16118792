// A CHAP secret of PPP. Descriptions show the secret masked; SecretGet returns it.

%{
#include "access/CHAPProtocol.h"
#include "access/PPPProtocol.h"
%}

namespace API {

class PPPProtocol;

%feature("docstring") CHAPProtocol "CHAP authentication of PPP: a secret."
%feature("docstring") CHAPProtocol::GetPPPProtocol "The PPP object.\n\n:rtype: PPPProtocol"
%feature("docstring") CHAPProtocol::SecretSet "Sends the secret; it is kept once the server accepted it.\n\n:type secret: str"
%feature("docstring") CHAPProtocol::SecretGet "The secret last accepted; empty before.\n\n:rtype: str"

class CHAPProtocol : public PPPAuthProtocol {
public:
    // The const form first: a call that fits neither lists it first.
    const PPPProtocol* GetPPPProtocol() const;
    PPPProtocol* GetPPPProtocol();
    void SecretSet(const std::string& secret);
    std::string SecretGet() const;
};

}  // namespace API
