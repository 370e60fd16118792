// The PPPoE clients of a traffic port. A client belongs to its port; scripts get clients from
// the port (Layer25PPPoEAdd, Layer25PPPoEGet) and never create or delete them.

%{
#include "access/PPPoEClient.h"
#include "access/PPPProtocol.h"
#include "session/ZephrodyneServer.h"
%}

namespace API {

class PPPProtocol;
class ZephrodyneServer;

%feature("docstring") PPPoEClient "A PPPoE session client of a traffic port, with PPP on top of its session."
%feature("docstring") PPPoEClient::PppGet "The PPP object of the session, where authentication and network control protocols are added.\n\n:rtype: PPPProtocol"
%feature("docstring") PPPoEClient::ServiceNameSet "Sets the service name that the client asks for.\n\n:param name: the service name\n:type name: str"
%feature("docstring") PPPoEClient::ServiceNameGet "The service name last set; empty before.\n\n:rtype: str"
%feature("docstring") PPPoEClient::SessionIdGet "The id of the session that the last successful Start opened; 0 before.\n\n:rtype: int"
%feature("docstring") PPPoEClient::Start "Opens a session and returns its id, or collects the outcome of an earlier StartAsync.\n\n:rtype: int"
%feature("docstring") PPPoEClient::StartAsync "Starts a session and returns at once; does nothing while an earlier start is not collected. Start collects the outcome."
%feature("docstring") PPPoEClient::Terminate "Ends the session."
%feature("docstring") PPPoEClient::StatusGet "The session's state, asked from the server: one of the ``PPPoEStatus_`` constants.\n\n:rtype: int"
%feature("docstring") PPPoEClient::ServerGet "The traffic server of the client's port.\n\n:rtype: ZephrodyneServer"

class PPPoEClient : public Layer25Configuration {
public:
    PPPProtocol* PppGet();
    void ServiceNameSet(const std::string& name);
    std::string ServiceNameGet() const;
    int SessionIdGet() const;
    int Start();
    void StartAsync();
    void Terminate();
    PPPoEStatus StatusGet() const;
    ZephrodyneServer* ServerGet();
};

}  // namespace API
