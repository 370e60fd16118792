"""Telnet clients on a traffic port from scripts: creation on a port with a layer-3 configuration,
the settings and what is kept of them, the byte counts of the description, the connection state,
sending and receiving, and the argument errors of the client's functions."""

import pytest

import zephrodyne
from addressing_support import eth_port, traffic  # noqa: F401
from fakeserver import error
from port_support import message, port, root  # noqa: F401

CLIENT = "API::TelnetClient *"
CONST_CLIENT = "API::TelnetClient const *"


@pytest.fixture
def telnet(eth_port, traffic):
    eth_port.Layer3IPv4Set()
    client = eth_port.ProtocolTelnetClientAdd()
    traffic.clear_log()
    return client


def names(traffic):
    return [r.name for r in traffic.requests() if r.name.startswith("Telnet.Client.")]


def test_a_port_without_layer_3_removes_the_client_again(eth_port, traffic):
    with pytest.raises(zephrodyne.ConfigError) as raised:
        eth_port.ProtocolTelnetClientAdd()
    assert str(raised.value).startswith("Layer 3 not set")
    assert len(traffic.requests("Telnet.Client.Create")) == 1
    traffic.wait_for("Telnet.Client.Destroy")
    assert list(eth_port.ProtocolTelnetClientGet()) == []


def test_the_port_lists_and_removes_its_clients(eth_port, traffic):
    eth_port.Layer3IPv6Set()
    first, second = eth_port.ProtocolTelnetClientAdd(), eth_port.ProtocolTelnetClientAdd()
    listed = eth_port.ProtocolTelnetClientGet()
    assert isinstance(listed, zephrodyne.TelnetClientList)
    assert [c.this for c in listed] == [first.this, second.this]
    assert first.PortGet().this == eth_port.this
    eth_port.ProtocolTelnetClientRemove(first)
    assert [c.this for c in eth_port.ProtocolTelnetClientGet()] == [second.this]
    assert len(traffic.requests("Telnet.Client.Destroy")) == 1


@pytest.mark.parametrize("layer, address, refused", [
    ("IPv4", "192.0.2.1", None), ("IPv4", "2001:db8::1", "Bad IPv4 address: 2001:db8::1"),
    ("IPv4", "host.example", "Bad IPv4 address: host.example"),
    ("IPv6", "2001:db8::1", None), ("IPv6", "192.0.2.1", "Bad IPv6 address: 192.0.2.1")])
def test_the_address_follows_the_ports_layer_3(eth_port, traffic, layer, address, refused):
    getattr(eth_port, "Layer3%sSet" % layer)()
    client = eth_port.ProtocolTelnetClientAdd()
    if refused:
        with pytest.raises(zephrodyne.ConfigError) as raised:
            client.RemoteAddressSet(address)
        assert str(raised.value) == refused
        assert traffic.requests("Telnet.Client.SetRemoteAddress") == []
        return
    client.RemoteAddressSet(address)
    assert client.RemoteAddressGet() == address
    assert traffic.requests("Telnet.Client.GetRemoteAddress") == []


@pytest.mark.parametrize("setter, command", [("RemotePortSet", "Telnet.Client.SetRemotePort"),
                                             ("LocalPortSet", "Telnet.Client.SetLocalPort")])
def test_ports_below_one_are_refused_before_sending(telnet, traffic, setter, command):
    for value in (0, -1):
        with pytest.raises(zephrodyne.ConfigError) as raised:
            getattr(telnet, setter)(value)
        assert str(raised.value) == "Invalid config: %d" % value
    assert traffic.requests(command) == []
    for value in (1, 70000):                                          # the upper bound is the server's
        getattr(telnet, setter)(value)
        assert traffic.requests(command)[-1].args[1] == str(value)


def test_settings_are_asked_once_and_kept(telnet, traffic):
    traffic.on("Telnet.Client.GetRemotePort", "23")
    traffic.on("Telnet.Client.GetLocalPort", "40000")
    traffic.on("Telnet.Client.GetRemoteAddress", '""', '"192.0.2.9"')
    assert [telnet.RemotePortGet(), telnet.RemotePortGet(), telnet.LocalPortGet(), telnet.LocalPortGet()] == \
        [23, 23, 40000, 40000]
    assert [telnet.RemoteAddressGet(), telnet.RemoteAddressGet(), telnet.RemoteAddressGet()] == \
        ["", "192.0.2.9", "192.0.2.9"]                                # an empty answer is asked again
    assert names(traffic) == ["Telnet.Client.GetRemotePort", "Telnet.Client.GetLocalPort",
                              "Telnet.Client.GetRemoteAddress", "Telnet.Client.GetRemoteAddress"]
    telnet.RemotePortSet(2323)
    traffic.on("Telnet.Client.SetLocalPort", error(["DomainError", "ConfigError"], "refused"))
    with pytest.raises(zephrodyne.ConfigError):
        telnet.LocalPortSet(41000)
    assert (telnet.RemotePortGet(), telnet.LocalPortGet()) == (2323, 40000)


def test_byte_counts_come_with_the_description(telnet, traffic):
    text = telnet.DescriptionGet()
    assert "RxBytes: 0" in text and "TxBytes: 0" in text
    traffic.on("Telnet.Client.GetByteCounters", "[1234L, 56L]", "[7L]")
    text = telnet.DescriptionGet()
    assert "RxBytes: 1234" in text and "TxBytes: 56" in text
    with pytest.raises(RuntimeError) as raised:                      # a reply without both counts
        telnet.Refresh()
    assert str(raised.value) == "std::out_of_range: vector"
    assert not hasattr(telnet, "RxBytesGet") and not hasattr(telnet, "TxBytesGet")


@pytest.mark.parametrize("wire, state", [(1, zephrodyne.TCPConnectionState_CLOSED),
                                         (5, zephrodyne.TCPConnectionState_ESTABLISHED),
                                         (11, zephrodyne.TCPConnectionState_TIME_WAIT),
                                         (0, 0), (12, 12), (-7, -7)])
def test_connection_state(telnet, traffic, wire, state):
    traffic.on("Telnet.Client.GetConnectionState", str(wire))
    got = telnet.ConnectionStateGet()
    assert got == state and type(got) is int


def test_open_send_receive_close(telnet, traffic):
    traffic.on("Telnet.Client.Receive", '"login: \\xff\\xfb\\x01"')
    telnet.Open()
    telnet.Send("root\r\n")
    assert traffic.requests("Telnet.Client.Send")[-1].args[1] == '"root\\r\\n"'
    received = telnet.Receive()
    assert received == "login: \udcff\udcfb\x01"                       # not UTF-8: surrogate escapes
    assert received.encode("utf-8", "surrogateescape") == b"login: \xff\xfb\x01"
    traffic.on("Telnet.Client.Close", error(["TechnicalError"], "not open"))
    telnet.Close()                                                    # never fails
    traffic.wait_for("Telnet.Client.Close")
    traffic.on("Telnet.Client.Open", error(["DomainError", "ConfigError"], "no route"))
    with pytest.raises(zephrodyne.ConfigError):
        telnet.Open()
