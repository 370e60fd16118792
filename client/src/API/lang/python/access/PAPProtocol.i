// PAP credentials of PPP. Descriptions show the password masked; PasswordGet returns it.

%{
#include "access/PAPProtocol.h"
#include "access/PPPProtocol.h"
%}

namespace API {

class PPPProtocol;

%feature("docstring") PAPProtocol "PAP authentication of PPP: a peer id and a password, sent as a pair once both are set."
%feature("docstring") PAPProtocol::GetPPPProtocol "The PPP object.\n\n:rtype: PPPProtocol"
%feature("docstring") PAPProtocol::PeerIDGet "The peer id; empty until set.\n\n:rtype: str"
%feature("docstring") PAPProtocol::PeerIDSet "Sets the peer id; sends the pair once the password is set too.\n\n:type peerId: str"
%feature("docstring") PAPProtocol::PasswordGet "The password; empty until set.\n\n:rtype: str"
%feature("docstring") PAPProtocol::PasswordSet "Sets the password; sends the pair once the peer id is set too.\n\n:type password: str"

class PAPProtocol : public PPPAuthProtocol {
public:
    // The const form first: a call that fits neither lists it first.
    const PPPProtocol* GetPPPProtocol() const;
    PPPProtocol* GetPPPProtocol();
    std::string PeerIDGet() const;
    void PeerIDSet(const std::string& peerId);
    std::string PasswordGet() const;
    void PasswordSet(const std::string& password);
};

}  // namespace API
