"""Shared helpers of the access-protocol tests: a port with its Ethernet layer on a fake traffic
server that lists the addressing and access commands, the port's DHCP clients, a PPPoE client,
and the ids that the server gives to the access objects."""

import pytest

from addressing_support import eth_port, port_id, start_addressing_server  # noqa: F401
from port_support import message, port, root  # noqa: F401

DHCPV4_ID = 71
DHCPV6_ID = 72
SESSION_INFO_ID = 73
PPPOE_ID = 81
PPP_ID = 82

DHCP_FAILED = ["DomainError", "InitializationError", "DHCPFailed"]


@pytest.fixture
def traffic(request, fake_servers):
    """A traffic server that lists the addressing and access commands, except those that the
    test's `unlisted` mark names: the library learns the list when it connects."""
    server = start_addressing_server(fake_servers)
    mark = request.node.get_closest_marker("unlisted")
    if mark is not None:
        server.remove_commands(*mark.args)
    return server


def sent(traffic, *prefixes):
    """(name, args) of the requests whose names start with one of the prefixes, in order."""
    return [(r.name, r.args) for r in traffic.requests() if r.name.startswith(prefixes)]


def stats(timestamp, **counters):
    """A GetCurrentStats reply: the server's time and the counters by name (dots as '_')."""
    names = ", ".join('"%s"' % name.replace("_", ".") for name in counters)
    values = ", ".join("%d" % value for value in counters.values())
    return "[%dL, [str(%s), i64(%s)]]" % (timestamp, names, values)


@pytest.fixture
def dhcpv4(eth_port, traffic):
    traffic.on("DHCPv4.Create", "%dL" % DHCPV4_ID)
    client = eth_port.Layer3IPv4Set().ProtocolDhcpGet()
    traffic.clear_log()
    return client


@pytest.fixture
def dhcpv6(eth_port, traffic):
    traffic.on("DHCPv6.Create", "%dL" % DHCPV6_ID)
    client = eth_port.Layer3IPv6Set().ProtocolDhcpGet()
    traffic.clear_log()
    return client


@pytest.fixture
def pppoe(eth_port, traffic):
    traffic.on("PPPoE.Client.Create", "%dL" % PPPOE_ID)
    traffic.on("PPP.CreateOnTopOfPPPoE", "%dL" % PPP_ID)
    client = eth_port.Layer25PPPoEAdd()
    traffic.clear_log()
    return client


@pytest.fixture
def ppp(pppoe):
    return pppoe.PppGet()
