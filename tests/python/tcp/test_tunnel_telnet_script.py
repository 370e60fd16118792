"""The script functions of the TCP tunnel and the telnet client: the error texts of their
arguments, which exception class each failure of the calls reaches scripts as, the functions the
module has, and handles of removed objects."""

import pytest

import _zephrodyne
import zephrodyne
from addressing_support import eth_port, traffic  # noqa: F401
from port_support import message, port, root  # noqa: F401

TUNNEL = "API::TCPTunnel *"
CLIENT = "API::TelnetClient *"
CONST_CLIENT = "API::TelnetClient const *"


@pytest.fixture
def tunnel(eth_port):
    return eth_port.TunnelTcpAdd()


@pytest.fixture
def telnet(eth_port, traffic):
    eth_port.Layer3IPv4Set()
    client = eth_port.ProtocolTelnetClientAdd()
    traffic.clear_log()
    return client


ARGUMENT_ERRORS = [
    # (object, function, argument 2, exception, text)
    ("tunnel", "TCPTunnel_LocalPortSet", 2 ** 31, OverflowError, message("TCPTunnel_LocalPortSet", 2, "int32_t")),
    ("tunnel", "TCPTunnel_LocalPortSet", "80", TypeError, message("TCPTunnel_LocalPortSet", 2, "int32_t")),
    ("tunnel", "TCPTunnel_RemotePortSet", -2 ** 31 - 1, OverflowError,
     message("TCPTunnel_RemotePortSet", 2, "int32_t")),
    ("tunnel", "TCPTunnel_RemoteAddressSet", None, ValueError,
     "invalid null reference " + message("TCPTunnel_RemoteAddressSet", 2, "std::string const &")),
    ("tunnel", "TCPTunnel_RemoteAddressSet", 5, TypeError,
     message("TCPTunnel_RemoteAddressSet", 2, "std::string const &")),
    ("telnet", "TelnetClient_RemotePortSet", 2 ** 31, OverflowError,
     message("TelnetClient_RemotePortSet", 2, "int32_t")),
    ("telnet", "TelnetClient_LocalPortSet", 1.5, TypeError, message("TelnetClient_LocalPortSet", 2, "int32_t")),
    ("telnet", "TelnetClient_Send", None, ValueError,
     "invalid null reference " + message("TelnetClient_Send", 2, "std::string const &")),
    ("telnet", "TelnetClient_RemoteAddressSet", b"192.0.2.1", TypeError,
     message("TelnetClient_RemoteAddressSet", 2, "std::string const &")),
]


@pytest.mark.parametrize("kind, function, value, exception, text", ARGUMENT_ERRORS)
def test_argument_errors_send_nothing(request, traffic, kind, function, value, exception, text):
    obj = request.getfixturevalue(kind)
    traffic.clear_log()
    with pytest.raises(exception) as raised:
        getattr(_zephrodyne, function)(obj, value)
    assert str(raised.value) == text
    assert traffic.requests() == []


OBJECT_ARGUMENTS = [("TCPTunnel_Start", TUNNEL), ("TCPTunnel_Stop", TUNNEL), ("TelnetClient_Open", CLIENT),
                    ("TelnetClient_Close", CLIENT), ("TelnetClient_Receive", CONST_CLIENT),
                    ("TelnetClient_RemotePortGet", CONST_CLIENT), ("TelnetClient_ConnectionStateGet", CONST_CLIENT),
                    ("TelnetClient_PortGet", CLIENT)]


@pytest.mark.parametrize("function, declared", OBJECT_ARGUMENTS)
def test_the_object_argument(eth_port, function, declared):
    with pytest.raises(TypeError) as raised:
        getattr(_zephrodyne, function)(eth_port)
    assert str(raised.value) == message(function, 1, declared)
    with pytest.raises(ValueError) as raised:
        getattr(_zephrodyne, function)(None)
    assert str(raised.value) == "invalid null reference " + message(function, 1, declared)


def test_failures_reach_scripts_as_their_public_classes(tunnel, telnet, eth_port):
    # (call, script class, text)
    cases = [
        (tunnel.Start, zephrodyne.ConfigError, "Incomplete config: LocalPort"),
        (lambda: telnet.RemoteAddressSet("::1"), zephrodyne.ConfigError, "Bad IPv4 address: ::1"),
        (lambda: telnet.LocalPortSet(0), zephrodyne.ConfigError, "Invalid config: 0"),
    ]
    for call, cls, text in cases:
        with pytest.raises(cls) as raised:
            call()
        assert str(raised.value) == text
    tunnel.RemotePortSet(0)                                           # the remote port is the server's to judge
    tunnel.LocalPortSet(70000)                                        # the listener takes its low 16 bits
    assert "RemotePort: 0" in tunnel.DescriptionGet() and "LocalPort: 70000" in tunnel.DescriptionGet()


def test_the_functions_and_the_handles(eth_port, tunnel, telnet):
    names = {n for n in dir(_zephrodyne) if n.startswith(("TCPTunnel_", "TelnetClient_"))}
    assert names == {"TCPTunnel_LocalPortSet", "TCPTunnel_RemotePortSet", "TCPTunnel_RemoteAddressSet",
                     "TCPTunnel_Start", "TCPTunnel_Stop", "TCPTunnel_swigregister",
                     "TelnetClient_PortGet", "TelnetClient_RemoteAddressSet", "TelnetClient_RemoteAddressGet",
                     "TelnetClient_RemotePortSet", "TelnetClient_RemotePortGet", "TelnetClient_LocalPortSet",
                     "TelnetClient_LocalPortGet", "TelnetClient_Open", "TelnetClient_Send", "TelnetClient_Receive",
                     "TelnetClient_Close", "TelnetClient_ConnectionStateGet", "TelnetClient_swigregister"}
    assert isinstance(eth_port.TunnelTcpGet(), zephrodyne.TCPTunnelList)
    owner = telnet.PortGet()
    del owner                                                         # a handle, not the port
    assert eth_port.InterfaceNameGet() == "nontrunk-1"
    eth_port.TunnelTcpRemove(tunnel)
    eth_port.ProtocolTelnetClientRemove(telnet)
    for call in (tunnel.Stop, telnet.Close):
        with pytest.raises(ReferenceError):
            call()
