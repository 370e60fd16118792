"""Shared helpers of the traffic-port tests: a connected port on a fake traffic server, and the
tree literals of the port's counter replies."""

import json
import os

import pytest

import zephrodyne

SCENARIO = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                        "fakeserver", "scenarios", "default.json")

# Counter ids of the port's receive counters.
IDS = {"PacketCount": 100, "ByteCount": 110, "Timestamp": 120, "TimestampFirst": 130,
       "TimestampLast": 140, "FramesizeMinimum": 150, "FramesizeMaximum": 160, "IntervalDuration": 170}


def message(function, argument, declared):
    return "in method '%s', argument %d of type '%s'" % (function, argument, declared)


def counters(**values):
    """One counter map: [i32(ids), i64(values)] in the order given."""
    ids = ", ".join(str(IDS[name]) for name in values)
    numbers = ", ".join(str(v) for v in values.values())
    return "[i32(%s), i64(%s)]" % (ids, numbers)


def snapshot(unicast, broadcast=None):
    return "[%s, %s]" % (unicast, broadcast or counters())


def reading(timestamp, unicast, broadcast=None):
    """A Port.GetCounters reply: the server's time, then unicast and broadcast counters."""
    return "[%dL, %s]" % (timestamp, snapshot(unicast, broadcast))


def history(timestamp, interval=(), cumulative=()):
    """A Port.GetHistoryCounters reply: the server's time, the interval and the cumulative samples."""
    return "[%dL, [%s], [%s]]" % (timestamp, ", ".join(interval), ", ".join(cumulative))


def sample(timestamp, packets=0, duration=1000):
    """A sample whose unicast counters carry a time stamp, a packet count and an interval duration."""
    return snapshot(counters(Timestamp=timestamp, PacketCount=packets, IntervalDuration=duration))


def start_traffic_server(fake_servers, *ops):
    with open(SCENARIO) as f:
        scenario = json.load(f)
    return fake_servers.start("traffic", scenario=scenario + list(ops))


@pytest.fixture
def root():
    qx = zephrodyne.QX()
    try:
        yield qx
    finally:
        qx.ServerRemoveAll()
        qx.ConvalloRemoveAll()


@pytest.fixture
def traffic(fake_servers):
    return start_traffic_server(fake_servers)


@pytest.fixture
def port(root, traffic):
    server = root.ServerAdd(traffic.host, traffic.port)
    return server.PortCreate("nontrunk-1")
