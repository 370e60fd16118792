// PPP on top of a PPPoE session. The PPP object belongs to its PPPoE client, and the protocol
// objects to the PPP object; scripts never create or delete them. Protocol lists come back as
// new list objects that the script owns.

%{
#include "access/PPPProtocol.h"
#include "access/CHAPProtocol.h"
#include "access/IPv4CPProtocol.h"
#include "access/IPv6CPProtocol.h"
#include "access/PAPProtocol.h"
#include "port/ZephrodynePort.h"
%}

namespace API {

class CHAPProtocol;
class IPv4CPProtocol;
class IPv6CPProtocol;
class PAPProtocol;
class ZephrodynePort;

class PPPProtocol : public AbstractObject {
public:
    // The const form first: a call that fits neither lists it first.
    const ZephrodynePort* PortGet() const;
    ZephrodynePort* PortGet();
    PAPProtocol* AuthProtocolPapAdd();
    std::vector<API::PAPProtocol*> AuthProtocolPapGet();
    CHAPProtocol* AuthProtocolChapAdd();
    std::vector<API::CHAPProtocol*> AuthProtocolChapGet();
    IPv4CPProtocol* NcpIpcpAdd();
    std::vector<API::IPv4CPProtocol*> NcpIpcpGet();
    IPv6CPProtocol* NcpIpv6cpAdd();
    std::vector<API::IPv6CPProtocol*> NcpIpv6cpGet();
};

}  // namespace API
