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
