#pragma once
// A CHAP secret for PPP, made by PPPProtocol::AuthProtocolChapAdd. Setting the secret sends it
// (PPP.CHAP.SetSecret with the PPP object's id) and keeps it once the server accepted it.
// Descriptions never show the secret: "********" once it is set and not empty, "(empty)"
// otherwise.

#include <memory>
#include <string>

#include "access/PPPAuthProtocol.h"
#include "core/Proxy.h"
#include "core/RemoteObject.h"

namespace API {

class CHAPProtocol : public PPPAuthProtocol,
                     public RemoteObject<CHAPProtocol, NoDestroy>,
                     public proxy::Proxiable<CHAPProtocol> {
public:
    // Sends nothing.
    explicit CHAPProtocol(PPPProtocol& ppp);
    ~CHAPProtocol() override;

    // "Secret" (masked).
    void RegisterAttributes() override;
    void Finalize() override;

    void SecretSet(const std::string& secret);
    // The secret last accepted; empty before.
    std::string SecretGet() const;

private:
    class Impl;
    PrivateState<CHAPProtocol, Impl> impl_;
};

}  // namespace API
