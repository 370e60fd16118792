#pragma once
// The IPv6 control protocol of PPP, made by PPPProtocol::NcpIpv6cpAdd: it opens and closes the
// protocol on the server and reads the negotiated local and remote interface identifiers. Every
// command goes with the PPP object's id on its connection; nothing is kept here.

#include <memory>
#include <string>

#include "access/PPPNetworkControlProtocol.h"
#include "core/Proxy.h"

namespace API {

class PPPProtocol;

class IPv6CPProtocol : public PPPNetworkControlProtocol, public proxy::Proxiable<IPv6CPProtocol> {
public:
    // Sends nothing.
    explicit IPv6CPProtocol(PPPProtocol& ppp);
    ~IPv6CPProtocol() override;

    // Registers "InterfaceIdentifier" and "InterfaceIdentifierRemote" (each asks the server when
    // printed).
    void Initialize() override;
    void Finalize() override;

    void Open();
    void Close();
    std::string InterfaceIdentifierGet() const;
    std::string InterfaceIdentifierRemoteGet() const;

private:
    class Impl;
    Impl& impl() const;

    std::unique_ptr<Impl> impl_;
};

}  // namespace API
