// TCP tunnels on traffic ports. A script gets one from its port (TunnelTcpAdd, TunnelTcpGet) and
// removes it there; its configuration shows in its description only.

%{
#include "tcp/TCPTunnel.h"
%}

typedef int int32_t;

namespace API {

%feature("docstring") TCPTunnel "Relays connections that programs on this host open to 127.0.0.1 at the local port through the traffic port to a remote address and port."
%feature("docstring") TCPTunnel::LocalPortSet "Sets the local port the tunnel listens on; ``ConfigError`` outside 1 to 65535, ``InProgressError`` while running.\n\n:param port: the port\n:type port: int\n\nExample: ``tunnel.LocalPortSet(8080)``"
%feature("docstring") TCPTunnel::RemotePortSet "Sets the remote port the traffic server connects to; ``InProgressError`` while running.\n\n:param port: the port\n:type port: int\n\nExample: ``tunnel.RemotePortSet(80)``"
%feature("docstring") TCPTunnel::RemoteAddressSet "Sets the remote address the traffic server connects to (an empty text unsets it); ``InProgressError`` while running.\n\n:param address: the address\n:type address: str\n\nExample: ``tunnel.RemoteAddressSet(\"192.0.2.10\")``"
%feature("docstring") TCPTunnel::Start "Starts listening; ``ConfigError`` when a port or the address is missing or the local port cannot be opened, ``InProgressError`` while running.\n\nExample: ``tunnel.Start()``"
%feature("docstring") TCPTunnel::Stop "Stops listening and closes the relayed connections; nothing when stopped.\n\nExample: ``tunnel.Stop()``"

class TCPTunnel : public AbstractObject {
public:
    void LocalPortSet(int32_t port);
    void RemotePortSet(int32_t port);
    void RemoteAddressSet(const std::string& address);
    void Start();
    void Stop();
};

}  // namespace API
