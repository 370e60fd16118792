// PAP credentials of PPP. Descriptions show the password masked; PasswordGet returns it.

%{
#include "access/PAPProtocol.h"
#include "access/PPPProtocol.h"
%}

namespace API {

class PPPProtocol;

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
