"""Shared helpers of the multicast tests: a port with IPv4 and IPv6 layers on a fake traffic
server, its IGMP and MLD protocols, and the tree literals of counter readings."""

import pytest

import zephrodyne
from addressing_support import start_addressing_server
from port_support import port, root  # noqa: F401

IGMP_ID = 7
MLD_ID = 7


def reading(timestamp, ids, counts):
    """A GetCumulativeSnapshot reply: the server's time, then the counter ids and counts."""
    return "[%dL, [i32(%s), i64(%s)]]" % (timestamp, ", ".join(map(str, ids)), ", ".join(map(str, counts)))


def sent(traffic, *prefixes):
    """The requests whose names start with one of the prefixes, as (name, args literal)."""
    return [(r.name, str(r.args)) for r in traffic.requests() if r.name.startswith(prefixes)]


def names(traffic, *prefixes):
    return [name for name, _ in sent(traffic, *prefixes)]


@pytest.fixture
def traffic(fake_servers):
    server = start_addressing_server(fake_servers)
    server.on("IGMP.Create", "%dL" % IGMP_ID, then="default")
    server.on("MLD.Create", "%dL" % MLD_ID, then="default")
    # The default scenario gives the example session and protocol counters; the tests program their own.
    for area in ("IGMP.SessionInfo.", "MLD.SessionInfo.", "IGMP.ProtocolInfo.", "MLD.ProtocolInfo."):
        server.reset(area + "GetCumulativeSnapshot")
    return server


def new_port(root, traffic):
    """Another port with an Ethernet layer on the fake server (a port has one layer 3)."""
    server, = [s for s in root.ServerGet()]
    new = server.PortCreate("nontrunk-1")
    new.Layer2EthIISet()
    return new


@pytest.fixture
def igmp(root, port, traffic):
    port.Layer2EthIISet()
    protocol = port.Layer3IPv4Set().ProtocolIgmpGet()
    traffic.clear_log()
    return protocol


@pytest.fixture
def mld(root, port, traffic):
    protocol = new_port(root, traffic).Layer3IPv6Set().ProtocolMldGet()
    traffic.clear_log()
    return protocol


def sources(*texts):
    return zephrodyne.StringList(list(texts))
