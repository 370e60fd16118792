"""A port's IPv6 layer from scripts: manual addresses with their prefix, the address lists as
script-owned StringLists, the gateway, autoconfiguration and resolution, and the errors of the
layer's script functions."""

import pytest

import _zephrodyne
import zephrodyne
from fakeserver import error, reply
from addressing_support import IPV6_ID, eth_port, port_id, traffic  # noqa: F401
from port_support import message, port, root  # noqa: F401

ZEROS = "0000:0000:0000:0000:0000:0000:0000:0000"


@pytest.fixture
def ipv6(eth_port, traffic):
    layer = eth_port.Layer3IPv6Set()
    traffic.clear_log()
    return layer


def sent(traffic):
    return [(r.name, r.args) for r in traffic.requests() if r.name.startswith("IPv6.")]


def test_layer_is_created_on_the_server(eth_port, traffic):
    pid = port_id(traffic, eth_port)
    layer = eth_port.Layer3IPv6Set()
    assert isinstance(layer, zephrodyne.IPv6Configuration)
    assert isinstance(layer, zephrodyne.Layer3Configuration)
    assert traffic.requests("IPv6.AddIPv6Protocol")[0].args == "[%s]" % pid
    assert eth_port.Layer3IPv4Get() is None
    traffic.on("IPv6.GetLinkLocalIP", '"fe80::200:5eff:fe00:5301"')
    assert eth_port.Layer3IPv6Get().IpLinkLocalGet() == "fe80::200:5eff:fe00:5301"


@pytest.mark.parametrize("text, address, prefix", [
    ("2001:db8::1", "2001:db8::1", 64),
    ("2001:db8::1/48", "2001:db8::1", 48),
    ("2001:db8::1/128", "2001:db8::1", 128),
    ("::ffff:10.0.0.1/96", "::ffff:10.0.0.1/96", 64),   # an embedded IPv4 part: sent whole, default prefix
    ("2001:db8::1/", "2001:db8::1/", 64),        # no digits after "/": sent whole, default prefix
    ("2001:db8::1/1234", "2001:db8::1/1234", 64),
    ("2001:db8::1/48\x00x", "2001:db8::1/48\\0x", 64),  # a NUL byte: no prefix, sent whole
])
def test_manual_address_split_into_address_and_prefix(ipv6, traffic, text, address, prefix):
    assert ipv6.IpManualAdd(text) is None
    assert sent(traffic) == [("IPv6.AddManualIP", '[%dL, "%s", %d]' % (IPV6_ID, address, prefix))]


def test_manual_remove_and_clear_are_sent_as_given(ipv6, traffic):
    ipv6.IpManualRemove("2001:db8::1/64")
    ipv6.IpManualClear()
    assert sent(traffic) == [("IPv6.RemoveManualIP", '[%dL, "2001:db8::1/64"]' % IPV6_ID),
                             ("IPv6.ClearManualIPs", "[%dL]" % IPV6_ID)]


@pytest.mark.parametrize("function, command", [
    ("IpManualGet", "IPv6.GetManualIPs"),
    ("IpStatelessGet", "IPv6.GetStatelessIPs"),
    ("IpDhcpGet", "IPv6.GetDHCPIPs"),
    ("GatewayAdvertisedGet", "IPv6.GetRouters"),
])
def test_address_lists_are_new_string_lists(ipv6, traffic, function, command):
    traffic.on(command, 'str()', 'str("2001:db8::1", "fe80::1")')
    empty = getattr(ipv6, function)()
    assert isinstance(empty, zephrodyne.StringList) and len(empty) == 0
    listed = getattr(ipv6, function)()
    assert list(listed) == ["2001:db8::1", "fe80::1"]
    # The script's copy: changing it changes nothing else.
    listed.append("2001:db8::2")
    again = getattr(ipv6, function)()
    assert list(again) == ["2001:db8::1", "fe80::1"]
    assert listed.thisown and again.thisown
    assert len(traffic.requests(command)) == 3


@pytest.mark.parametrize("stored, expected", [("", ZEROS), ("2001:db8::fe", "2001:db8::fe")])
def test_gateway_reads_all_zeros_when_none_is_set(ipv6, traffic, stored, expected):
    traffic.on("IPv6.GetGateway", '"%s"' % stored)
    assert (ipv6.GatewayGet(), ipv6.GatewayManualGet()) == (expected, expected)


def test_gateway_set_checks_the_address(ipv6, traffic):
    ipv6.GatewaySet("2001:db8::fe")
    ipv6.GatewayManualSet("fe80::1")
    assert sent(traffic) == [("IPv6.SetGateway", '[%dL, "2001:db8::fe"]' % IPV6_ID),
                             ("IPv6.SetGateway", '[%dL, "fe80::1"]' % IPV6_ID)]
    traffic.clear_log()
    for text in ("2001:db8::zz", "10.0.0.1", "", "2001:db8::fe/64"):
        for function in (ipv6.GatewaySet, ipv6.GatewayManualSet):
            with pytest.raises(zephrodyne.ConfigError) as raised:
                function(text)
            assert text in str(raised.value)
    assert sent(traffic) == []


@pytest.mark.parametrize("function, command, answer", [
    ("NeighborDiscovery", "IPv6.NeighborDiscovery", "00:00:5e:00:53:aa"),
    ("Resolve", "IPv6.Resolve", "00:00:5e:00:53:bb"),
    ("SelectSourceAddressFor", "IPv6.SelectSourceAddress", "2001:db8::10"),
])
def test_resolution_and_source_selection(ipv6, traffic, function, command, answer):
    traffic.on(command, '"%s"' % answer, error(["DomainError", "ConfigError"], "unreachable"))
    assert getattr(ipv6, function)("2001:db8::99") == answer
    assert sent(traffic) == [(command, '[%dL, "2001:db8::99"]' % IPV6_ID)]
    # Server errors arrive as the mapped API exceptions.
    with pytest.raises(zephrodyne.ConfigError):
        getattr(ipv6, function)("2001:db8::99")


def test_autoconfiguration_async_is_finished_by_the_sync_call(ipv6, traffic):
    traffic.on("IPv6.StatelessAutoconfiguration", reply(gate="slaac"), reply())
    assert ipv6.StatelessAutoconfigurationAsync() is None      # at once, the reply is held
    assert ipv6.StatelessAutoconfigurationAsync() is None      # pending: not sent again
    traffic.wait_for("IPv6.StatelessAutoconfiguration")
    traffic.release("slaac")
    ipv6.StatelessAutoconfiguration()
    assert len(traffic.requests("IPv6.StatelessAutoconfiguration")) == 1
    ipv6.StatelessAutoconfiguration()
    assert len(traffic.requests("IPv6.StatelessAutoconfiguration")) == 2


def test_autoconfiguration_async_failure_surfaces_in_the_sync_call(ipv6, traffic):
    traffic.on("IPv6.StatelessAutoconfiguration", error(["TechnicalError"], "no router"), reply())
    assert ipv6.StatelessAutoconfigurationAsync() is None
    with pytest.raises(zephrodyne.TechnicalError):
        ipv6.StatelessAutoconfiguration()
    ipv6.StatelessAutoconfiguration()


@pytest.mark.parametrize("function, args, exception, text", [
    ("IPv6Configuration_IpManualAdd", (None,), ValueError,
     "invalid null reference " + message("IPv6Configuration_IpManualAdd", 2, "std::string const &")),
    ("IPv6Configuration_GatewaySet", (6,), TypeError, message("IPv6Configuration_GatewaySet", 2, "std::string const &")),
    ("IPv6Configuration_IpManualGet", (), TypeError,
     message("IPv6Configuration_IpManualGet", 1, "API::IPv6Configuration const *")),
    ("IPv6Configuration_IpManualAdd", ("::1",), TypeError,
     message("IPv6Configuration_IpManualAdd", 1, "API::IPv6Configuration *")),
])
def test_argument_errors(ipv6, eth_port, traffic, function, args, exception, text):
    target = eth_port if "argument 1" in text else ipv6
    with pytest.raises(exception) as raised:
        getattr(_zephrodyne, function)(target, *args)
    assert str(raised.value) == text
    assert sent(traffic) == []


def test_only_the_script_functions_are_wrapped():
    names = {n for n in dir(_zephrodyne) if n.startswith("IPv6Configuration_")}
    assert names == {"IPv6Configuration_" + n for n in (
        "IpManualAdd", "IpManualRemove", "IpManualClear", "IpManualGet", "IpStatelessGet", "IpDhcpGet",
        "GatewaySet", "GatewayGet", "GatewayManualSet", "GatewayManualGet", "GatewayAdvertisedGet",
        "IpLinkLocalGet", "StatelessAutoconfiguration", "StatelessAutoconfigurationAsync",
        "NeighborDiscovery", "Resolve", "SelectSourceAddressFor", "ProtocolMldGet",
        "ProtocolDhcpGet", "ProtocolIcmpGet", "swigregister")}
