// The docstrings of the tcp classes (help() and __doc__ in scripts), by class file.
// Included by zephrodyne.i before any class. A text that several places share is written
// once, as a ZEPH_DOC_ constant: here when only this folder uses it, else in zephrodyne_docs.i.


namespace API {

// TCPEnums.i
%zeph_enum_texts(ConvertTCPConnectionStateToString, ParseTCPConnectionStateFromString, state, "TCPConnectionState_", "CLOSED, LISTEN, ... TIME_WAIT", ZEPH_DOC_EXACT_CASE)
%zeph_enum_texts(ConvertTCPCongestionAvoidanceAlgorithmToString, ParseTCPCongestionAvoidanceAlgorithmFromString, algorithm, "TCPCongestionAvoidanceAlgorithm_", "none, newreno, newreno-with-cubic, sack or sack-with-cubic", ZEPH_DOC_ANY_CASE)

// TCPResultData.i
%feature("docstring") TCPResultData "One sample of a TCP session's sampled counters."

// TCPResultHistory.i
%feature("docstring") TCPResultHistory "The TCP counters of one TCP session sampled by the server: cumulative and interval samples, oldest first."

// TCPResultSnapshot.i
%feature("docstring") TCPResultSnapshot "The cumulative TCP counters of one TCP session as of its last refresh."

// TCPSessionInfo.i
%feature("docstring") TCPSessionInfo "The TCP connection of one HTTP session: its state, options and TCP counters."
%feature("docstring") TCPSessionInfo::ConnectionStateGet "The connection's state, asked from the server: one of the ``TCPConnectionState_`` constants.\n\n:rtype: int"
%feature("docstring") TCPSessionInfo::CongestionAvoidanceAlgorithmGet "The congestion-avoidance algorithm: one of the ``TCPCongestionAvoidanceAlgorithm_`` constants; asked once.\n\n:rtype: int"
%feature("docstring") TCPSessionInfo::PragueIsEnabled "Whether TCP Prague is in use; asked once.\n\n:rtype: bool"
%feature("docstring") TCPSessionInfo::MaximumSegmentSizeGet "The maximum segment size in bytes; asked once.\n\n:rtype: int"
%feature("docstring") TCPSessionInfo::ResultGet "The session's cumulative TCP counters; made on first use, then the same object.\n\n:rtype: TCPResultSnapshot"
%feature("docstring") TCPSessionInfo::ResultHistoryGet "The session's sampled TCP counters; made on first use, then the same object.\n\n:rtype: TCPResultHistory"

// TCPTunnel.i
%feature("docstring") TCPTunnel "Relays connections that programs on this host open to 127.0.0.1 at the local port through the traffic port to a remote address and port."
%feature("docstring") TCPTunnel::LocalPortSet "Sets the local port the tunnel listens on; ``ConfigError`` outside 1 to 65535, ``InProgressError`` while running.\n\n:param port: the port\n:type port: int\n\nExample: ``tunnel.LocalPortSet(8080)``"
%feature("docstring") TCPTunnel::RemotePortSet "Sets the remote port the traffic server connects to; ``InProgressError`` while running.\n\n:param port: the port\n:type port: int\n\nExample: ``tunnel.RemotePortSet(80)``"
%feature("docstring") TCPTunnel::RemoteAddressSet "Sets the remote address the traffic server connects to (an empty text unsets it); ``InProgressError`` while running.\n\n:param address: the address\n:type address: str\n\nExample: ``tunnel.RemoteAddressSet(\"192.0.2.10\")``"
%feature("docstring") TCPTunnel::Start "Starts listening; ``ConfigError`` when a port or the address is missing or the local port cannot be opened, ``InProgressError`` while running.\n\nExample: ``tunnel.Start()``"
%feature("docstring") TCPTunnel::Stop "Stops listening and closes the relayed connections; nothing when stopped.\n\nExample: ``tunnel.Stop()``"

// TelnetClient.i
%feature("docstring") TelnetClient::PortGet "The traffic port that runs the client.\n\n:rtype: ZephrodynePort"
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

}  // namespace API
