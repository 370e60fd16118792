// TCP tunnels on traffic ports. A script gets one from its port (TunnelTcpAdd, TunnelTcpGet) and
// removes it there; its configuration shows in its description only.

%{
#include "tcp/TCPTunnel.h"
%}

typedef int int32_t;

namespace API {

class TCPTunnel : public AbstractObject {
public:
    void LocalPortSet(int32_t port);
    void RemotePortSet(int32_t port);
    void RemoteAddressSet(const std::string& address);
    void Start();
    void Stop();
};

}  // namespace API
