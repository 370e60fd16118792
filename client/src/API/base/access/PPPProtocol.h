#pragma once
// PPP on top of the session of a PPPoE client: the proxy of the server's PPP object, made while
// the PPPoE client is initialized (PPP.CreateOnTopOfPPPoE) and owned by it. It holds the
// protocols that PPP runs over the session: the authentication protocols PAP and CHAP and the
// network control protocols IPv4CP and IPv6CP. Those have no server object of their own: they
// send on this object's connection with this object's remote id. Adding one sends nothing; none
// can be removed alone: they go with the PPP object, IPv6CP, IPv4CP, CHAP, PAP, each kind last
// added first. Its description lists them in the order of their creation, whatever their kind.

#include <memory>
#include <vector>

#include "core/AbstractObject.h"
#include "core/Proxy.h"
#include "core/RemoteObject.h"

namespace API {

class CHAPProtocol;
class IPv4CPProtocol;
class IPv6CPProtocol;
class PAPProtocol;
class PPPoEClient;
class ZephrodynePort;

class PPPProtocol : public AbstractObject,
                    public RemoteObject<PPPProtocol, NoDestroy>,
                    public proxy::Proxiable<PPPProtocol> {
public:
    // Creates the server object with the PPPoE client's id; an error propagates.
    explicit PPPProtocol(PPPoEClient& client);
    ~PPPProtocol() override;

    // Releases the protocol objects; sends nothing.
    void Finalize() override;

    ZephrodynePort* PortGet();
    const ZephrodynePort* PortGet() const;

    // Each Add makes one more object (no limit, no check for an existing one) and returns it;
    // each Get returns that kind's objects in the order they were added.
    PAPProtocol* AuthProtocolPapAdd();
    std::vector<PAPProtocol*> AuthProtocolPapGet();
    CHAPProtocol* AuthProtocolChapAdd();
    std::vector<CHAPProtocol*> AuthProtocolChapGet();
    IPv4CPProtocol* NcpIpcpAdd();
    std::vector<IPv4CPProtocol*> NcpIpcpGet();
    IPv6CPProtocol* NcpIpv6cpAdd();
    std::vector<IPv6CPProtocol*> NcpIpv6cpGet();

private:
    class Impl;
    PrivateState<PPPProtocol, Impl> impl_;
};

}  // namespace API
