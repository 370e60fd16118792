#pragma once
// The IPv4 control protocol of PPP, made by PPPProtocol::NcpIpcpAdd: it opens and closes the
// protocol on the server, proposes a local address or asks the peer for one, and reads the
// negotiated local and remote addresses. Every command goes with the PPP object's id on its
// connection; nothing is kept here. Addresses travel as texts; the server judges them.

#include <memory>
#include <string>

#include "access/PPPNetworkControlProtocol.h"
#include "core/Proxy.h"

namespace API {

class PPPProtocol;

class IPv4CPProtocol : public PPPNetworkControlProtocol, public proxy::Proxiable<IPv4CPProtocol> {
public:
    // Sends nothing.
    explicit IPv4CPProtocol(PPPProtocol& ppp);
    ~IPv4CPProtocol() override;

    // Registers "IPAddress" and "RemoteIPAddress" (each asks the server when printed).
    void Initialize() override;
    void Finalize() override;

    void Open();
    void Close();
    void IpAddressSet(const std::string& address);
    void IpAddressPeerProvided();
    std::string IpAddressGet() const;
    std::string IpAddressRemoteGet() const;

private:
    class Impl;
    Impl& impl() const;

    std::unique_ptr<Impl> impl_;
};

}  // namespace API
