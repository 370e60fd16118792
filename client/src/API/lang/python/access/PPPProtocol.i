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

%feature("docstring") PPPProtocol "PPP on top of a PPPoE session: the container of its authentication and network control protocols."
%feature("docstring") PPPProtocol::PortGet "The traffic port of the PPPoE client.\n\n:rtype: ZephrodynePort"
%feature("docstring") PPPProtocol::AuthProtocolPapAdd "Adds PAP authentication.\n\n:rtype: PAPProtocol"
%feature("docstring") PPPProtocol::AuthProtocolPapGet "The PAP objects in the order of adding.\n\n:rtype: PAPProtocolList"
%feature("docstring") PPPProtocol::AuthProtocolChapAdd "Adds CHAP authentication.\n\n:rtype: CHAPProtocol"
%feature("docstring") PPPProtocol::AuthProtocolChapGet "The CHAP objects in the order of adding.\n\n:rtype: CHAPProtocolList"
%feature("docstring") PPPProtocol::NcpIpcpAdd "Adds the IPv4 control protocol.\n\n:rtype: IPv4CPProtocol"
%feature("docstring") PPPProtocol::NcpIpcpGet "The IPv4 control protocol objects in the order of adding.\n\n:rtype: IPCPProtocolList"
%feature("docstring") PPPProtocol::NcpIpv6cpAdd "Adds the IPv6 control protocol.\n\n:rtype: IPv6CPProtocol"
%feature("docstring") PPPProtocol::NcpIpv6cpGet "The IPv6 control protocol objects in the order of adding.\n\n:rtype: IPv6CPProtocolList"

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
