// Telnet clients that traffic servers run on traffic ports. A script gets one from its port
// (ProtocolTelnetClientAdd, ProtocolTelnetClientGet) and removes it there; the byte counts show
// in its description only.

%{
#include "tcp/TelnetClient.h"
%}

typedef int int32_t;

namespace API {

class ZephrodynePort;

class TelnetClient : public AbstractObject {
public:
    // Declared non-const: the handle it takes names the client as modifiable.
    ZephrodynePort* PortGet();
    %zeph_remote_and_local_ports
    void Open();
    void Send(const std::string& data);
    std::string Receive() const;
    void Close();
    TCPConnectionState ConnectionStateGet() const;
};

}  // namespace API
