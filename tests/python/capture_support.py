"""Shared helpers of the capture tests: a port on a fake traffic server with the default
scenario, its captures and their server ids, packet dumps and interface monitors of its
interface, and the tree literals of the monitor's replies."""

import pytest

from port_support import port, root, traffic  # noqa: F401

INTERFACE = "nontrunk-1"
DUMP_ID = 900
MONITOR_ID = 800


def capture_id(capture):
    """The server id of a capture, from the file name that carries it."""
    return int(capture.FileNameRemoteGet()[len("Capture_"):-len(".out")])


def sent(traffic, *prefixes):
    """The requests whose names start with one of the prefixes, as (name, args literal)."""
    return [(r.name, str(r.args)) for r in traffic.requests() if r.name.startswith(prefixes)]


def names(traffic, *prefixes):
    return [name for name, _ in sent(traffic, *prefixes)]


def counters(pairs):
    """A monitor counter map: [i32(ids), i64(values)] in the order given."""
    return "[i32(%s), i64(%s)]" % (", ".join(str(i) for i, _ in pairs), ", ".join(str(v) for _, v in pairs))


def reading(timestamp, pairs):
    """An InterfaceMonitor.GetCounters reply."""
    return "[%dL, %s]" % (timestamp, counters(pairs))


def history(timestamp, interval=(), cumulative=()):
    """An InterfaceMonitor.GetHistoryCounters reply: counter maps given as lists of pairs."""
    return "[%dL, [%s], [%s]]" % (timestamp, ", ".join(counters(p) for p in interval),
                                  ", ".join(counters(p) for p in cumulative))


@pytest.fixture
def server(port):
    return port.ServerGet()


@pytest.fixture
def capture(port, traffic):
    made = port.RxCaptureBasicAdd()
    traffic.clear_log()
    return made


@pytest.fixture
def dump(server, traffic):
    traffic.on("PacketDump.Create", "%dL" % DUMP_ID, then="default")
    made = server.PacketDumpCreate(INTERFACE)
    traffic.clear_log()
    return made


@pytest.fixture
def monitor(server, traffic):
    traffic.on("InterfaceMonitor.Create", "%dL" % MONITOR_ID, then="default")
    made = server.InterfaceMonitorCreate(INTERFACE)
    traffic.clear_log()
    return made


def message(function, argument, declared):
    return "in method '%s', argument %d of type '%s'" % (function, argument, declared)


def no_capture_requests(traffic):
    return not [n for n in traffic.names() if n.split(".")[0] in ("Capture", "PacketDump", "InterfaceMonitor")]

