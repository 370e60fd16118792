"""Shared helpers of the endpoint-agent tests: a fake coordination server with the two agents of
its bundled scenario (remote ids 101 "phone-a" and 102 "laptop-b"), a connected coordination
server object, and the tree literals of interface records and monitor replies."""

import json
import os

import pytest

import zephrodyne

SCENARIO = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                        "fakeserver", "scenarios", "coordination.json")

PHONE, LAPTOP = 101, 102


def message(function, argument, declared):
    return "in method '%s', argument %d of type '%s'" % (function, argument, declared)


def start_coordination_server(fake_servers, *ops, commands=None):
    """The scenario's server, with further control operations applied after the scenario."""
    with open(SCENARIO) as f:
        scenario = json.load(f)
    return fake_servers.start("coordination", scenario=scenario + list(ops), commands=commands)


def connect_without(root, fake_servers, *commands):
    """A coordination server object on a scenario server that does not list `commands`."""
    server = start_coordination_server(fake_servers)
    server.remove_commands(*commands)
    return server, root.ConvalloAdd(server.host, server.port)


def agent_of(convallo, device_id):
    return {agent.DeviceIdentifierGet(): agent for agent in convallo.DeviceListGet()}[device_id]


def texts(*values):
    return 'str(%s)' % ", ".join('"%s"' % v for v in values)


def int_map(pairs):
    return "[i32(%s), i64(%s)]" % (", ".join(str(k) for k, _ in pairs), ", ".join("%dL" % v for _, v in pairs))


def text_map(pairs):
    return "[i32(%s), %s]" % (", ".join(str(k) for k, _ in pairs), texts(*(v for _, v in pairs)))


LINK_NUMBERS = ((100, -40), (101, 866000000), (102, 780000000), (103, 36), (104, 5180000000), (105, 5000), (106, 3))


def link(link_id, sta="02:00:00:00:00:01", ap="02:00:00:00:00:ff", numbers=LINK_NUMBERS):
    """One Wi-Fi link record."""
    return "[%dL, %s, %s]" % (link_id, int_map(numbers), text_map(((100, sta), (101, ap))))


def interface(name, kind=300, ssid="", bssid="", ipv4=(), ipv6_global=(), ipv6_link_local=(), numbers=(),
              links=(), strings=None):
    """One extended interface record; `strings` replaces the SSID/BSSID text map."""
    text_properties = text_map(((100, ssid), (101, bssid))) if strings is None else text_map(strings)
    return "[%d, \"%s\", \"%s display\", \"02:00:00:00:00:10\", %s, %s, %s, %s, %s, [%s]]" % (
        kind, name, name, texts(*ipv4), texts(*ipv6_link_local), texts(*ipv6_global), int_map(numbers),
        text_properties, ", ".join(links))


def extended(*interfaces):
    """A MobileDevice.NetworkInfoExtendGet reply."""
    return "[[i32(), i64()], [i32(), str()], [%s]]" % ", ".join(interfaces)


def plain(ssid, bssid, *interfaces):
    """A MobileDevice.NetworkInfoGet reply of plain interface records (name, ipv4 list)."""
    records = ", ".join('["%s", "%s display", "02:00:00:00:00:20", %s, str(), str()]' % (name, name, texts(*ipv4))
                        for name, ipv4 in interfaces)
    return '["%s", "%s", [%s]]' % (ssid, bssid, records)


def sample(timestamp, *interfaces, duration=1000000000):
    """One monitor sample."""
    return "[%dL, %dL, %s]" % (timestamp, duration, extended(*interfaces))


def monitor_reply(refresh_timestamp, *samples):
    """A MobileDevice.NetworkInfoMonitorHistoryGet reply."""
    return "[%dL, [%s]]" % (refresh_timestamp, ", ".join(samples))


@pytest.fixture
def root():
    qx = zephrodyne.QX()
    try:
        yield qx
    finally:
        qx.ConvalloRemoveAll()
        qx.ServerRemoveAll()


@pytest.fixture
def coordination(fake_servers):
    return start_coordination_server(fake_servers)


@pytest.fixture
def convallo(root, coordination):
    return root.ConvalloAdd(coordination.host, coordination.port)


@pytest.fixture
def phone(convallo):
    """The proxy of the agent "phone-a", attached from the server's list."""
    return agent_of(convallo, "phone-a")
