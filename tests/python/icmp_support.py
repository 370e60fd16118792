"""Shared helpers of the echo-session tests: the two families (ICMP on IPv4, ICMPv6 on IPv6) as
data, and a server, layers and protocols to test them on."""

import collections

import pytest

from addressing_support import start_addressing_server
from port_support import root  # noqa: F401

Family = collections.namedtuple("Family", [
    "area",             # command area
    "layer",            # the port's function that gives the configuration
    "protocol",         # script class names
    "session",
    "info",
    "hop",              # (setter, getter, command, default)
    "service",          # (setter, getter, command)
    "clear",            # the function that clears the counters
    "destination",      # the description attribute of the destination
    "address",          # a destination of the family
    "foreign",          # an address of the other family
])

V4 = Family("ICMPv4", "Layer3IPv4Set", "ICMPProtocol", "ICMPEchoSession", "ICMPEchoSessionInfo",
            ("TtlSet", "TtlGet", "SetTTL", 255), ("TypeOfServiceSet", "TypeOfServiceGet", "SetTypeOfService"),
            "EchoStatsClear", "DestinationIP", "192.0.2.1", "2001:db8::1")
V6 = Family("ICMPv6", "Layer3IPv6Set", "ICMPv6Protocol", "ICMPv6EchoSession", "ICMPv6EchoSessionInfo",
            ("HopLimitSet", "HopLimitGet", "SetHopLimit", 128), ("TrafficClassSet", "TrafficClassGet", "SetTrafficClass"),
            "EchoStatisticsClear", "Remote Address", "2001:db8::1", "192.0.2.1")
FAMILIES = [V4, V6]

REFUSED = (["DomainError", "ConfigError"], "refused")


def cumulative(family):
    return family.area + ".SessionInfo.GetCumulativeSnapshot"


def start_echo_server(fake_servers, without=()):
    """A traffic server with the addressing and echo commands, except those named in `without`;
    the echo readings come from the values stored per session (store(id, "CumulativeSnapshot"))."""
    traffic = start_addressing_server(fake_servers, without)
    for family in FAMILIES:
        traffic.reset(cumulative(family))
    if without:
        traffic.remove_commands(*without)
    return traffic


def port_with_protocol(server, family, interface="nontrunk-1"):
    """A new port with a configuration of the family, and the configuration's echo protocol."""
    port = server.PortCreate(interface)
    port.Layer2EthIISet()
    return port, getattr(port, family.layer)().ProtocolIcmpGet()


def protocol_of(server, family, interface="nontrunk-1"):
    return port_with_protocol(server, family, interface)[1]


def sent(traffic, family):
    """The family's requests: (name, arguments)."""
    return [(r.name, r.args) for r in traffic.requests() if r.name.startswith(family.area + ".")]


def session_id(traffic, family):
    """The id of the last session made, as its first default setting named it."""
    return traffic.requests(family.area + ".SetDataSize")[-1].args[0]


@pytest.fixture(params=FAMILIES, ids=lambda f: f.area)
def family(request):
    return request.param


@pytest.fixture
def traffic(fake_servers):
    return start_echo_server(fake_servers)


@pytest.fixture
def server(root, traffic):  # noqa: F811
    return root.ServerAdd(traffic.host, traffic.port)


@pytest.fixture
def protocol(server, traffic, family):
    made = protocol_of(server, family)
    traffic.clear_log()
    return made
