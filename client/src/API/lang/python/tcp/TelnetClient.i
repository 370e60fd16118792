// Telnet clients that traffic servers run on traffic ports. A script gets one from its port
// (ProtocolTelnetClientAdd, ProtocolTelnetClientGet) and removes it there; the byte counts show
// in its description only.

%{
#include "tcp/TelnetClient.h"
%}

typedef int int32_t;

namespace API {

class ZephrodynePort;

%feature("docstring") TelnetClient "A telnet client that the traffic server runs on a traffic port."
%feature("docstring") TelnetClient::RemoteAddressSet "Sets the telnet server's address, of the port's IP version; ``ConfigError`` for another text.\n\n:param address: the address\n:type address: str\n\nExample: ``telnet.RemoteAddressSet(\"192.0.2.23\")``"
%feature("docstring") TelnetClient::RemoteAddressGet "The telnet server's address; asked once.\n\n:rtype: str\n\nExample: ``telnet.RemoteAddressGet()``"
%feature("docstring") TelnetClient::RemotePortSet "Sets the telnet server's port; ``ConfigError`` below 1.\n\n:param port: the port\n:type port: int\n\nExample: ``telnet.RemotePortSet(23)``"
%feature("docstring") TelnetClient::RemotePortGet "The telnet server's port; asked once.\n\n:rtype: int\n\nExample: ``telnet.RemotePortGet()``"
%feature("docstring") TelnetClient::LocalPortSet "Sets the client's own port; ``ConfigError`` below 1.\n\n:param port: the port\n:type port: int\n\nExample: ``telnet.LocalPortSet(40023)``"
%feature("docstring") TelnetClient::LocalPortGet "The client's own port; asked once.\n\n:rtype: int\n\nExample: ``telnet.LocalPortGet()``"
%feature("docstring") TelnetClient::Open "Opens the connection to the telnet server.\n\nExample: ``telnet.Open()``"
%feature("docstring") TelnetClient::Close "Closes the connection; returns at once and never fails.\n\nExample: ``telnet.Close()``"
%feature("docstring") TelnetClient::Send "Sends text to the telnet server.\n\n:param data: the text\n:type data: str\n\nExample: ``telnet.Send(\"ls\\r\\n\")``"
%feature("docstring") TelnetClient::Receive "The text received since the last call; bytes that are no UTF-8 come back as surrogate escapes.\n\n:rtype: str\n\nExample: ``telnet.Receive()``"
%feature("docstring") TelnetClient::ConnectionStateGet "The state of the client's TCP connection, asked from the server: one of the ``TCPConnectionState_`` constants.\n\n:rtype: int\n\nExample: ``telnet.ConnectionStateGet()``"

class TelnetClient : public AbstractObject {
public:
    // Declared non-const: the handle it takes names the client as modifiable.
    ZephrodynePort* PortGet();
    void RemoteAddressSet(const std::string& address);
    std::string RemoteAddressGet() const;
    void RemotePortSet(int32_t port);
    int32_t RemotePortGet() const;
    void LocalPortSet(int32_t port);
    int32_t LocalPortGet() const;
    void Open();
    void Send(const std::string& data);
    std::string Receive() const;
    void Close();
    TCPConnectionState ConnectionStateGet() const;
};

}  // namespace API
