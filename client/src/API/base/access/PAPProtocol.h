#pragma once
// PAP credentials for PPP, made by PPPProtocol::AuthProtocolPapAdd. The peer id and the password
// are kept here; once both were given, every set sends the pair (PPP.PAP.SetConfig with the PPP
// object's id). A value is kept before it is sent, so a refused pair leaves it readable and the
// next set sends it again. Descriptions never show the password: "********" once it is set and
// not empty, "(empty)" otherwise.

#include <memory>
#include <string>

#include "access/PPPAuthProtocol.h"
#include "core/Proxy.h"
#include "core/RemoteObject.h"

namespace API {

class PAPProtocol : public PPPAuthProtocol,
                    public RemoteObject<PAPProtocol, NoDestroy>,
                    public proxy::Proxiable<PAPProtocol> {
public:
    // Sends nothing.
    explicit PAPProtocol(PPPProtocol& ppp);
    ~PAPProtocol() override;

    // "PeerID" and "Password" (masked).
    void RegisterAttributes() override;
    void Finalize() override;

    void PeerIDSet(const std::string& peerId);
    // Empty until set.
    std::string PeerIDGet() const;
    void PasswordSet(const std::string& password);
    // Empty until set.
    std::string PasswordGet() const;

private:
    class Impl;
    void sendPair();

    PrivateState<PAPProtocol, Impl> impl_;
};

}  // namespace API
