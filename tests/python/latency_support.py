"""Shared helpers of the latency analyser tests: analysers with known remote ids on a fake traffic
server, and the tree literals of their counter replies."""

import pytest

from fakeserver import error
from port_support import message, port, root, traffic  # noqa: F401

REFUSED = error(["DomainError", "ConfigError"], "refused")

FRAME_LEVEL = {"PacketCount": 100, "ByteCount": 110, "Timestamp": 120, "TimestampFirst": 130,
               "TimestampLast": 140, "FramesizeMinimum": 150, "FramesizeMaximum": 160,
               "MinimumLatency": 170, "AverageLatency": 180, "MaximumLatency": 190, "Jitter": 200}
# Counter ids of a basic latency analyser, and of a distribution analyser.
BASIC_IDS = dict(FRAME_LEVEL, PacketCountInvalid=210, IntervalDuration=220)
TRACKER_IDS = dict(FRAME_LEVEL, Resolution=210, RangeMinimum=220, RangeMaximum=230, BucketWidth=240,
                   BucketCount=250, PacketCountInvalid=260, PacketCountBelowMinimum=270,
                   PacketCountAboveMaximum=280, IntervalDuration=290)


def counters(ids, **values):
    """One counter map: [i32(ids), i64(values)] in the order given."""
    return "[i32(%s), i64(%s)]" % (", ".join(str(ids[n]) for n in values), ", ".join(str(v) for v in values.values()))


def basic(**values):
    return counters(BASIC_IDS, **values)


def tracker(**values):
    return counters(TRACKER_IDS, **values)


def reading(timestamp, counter_map, buckets=None):
    """A GetCounters reply: the server's time and one counter map (and, for a distribution, its buckets)."""
    if buckets is None:
        return "[%dL, %s]" % (timestamp, counter_map)
    return "[%dL, %s, i64(%s)]" % (timestamp, counter_map, ", ".join(map(str, buckets)))


def history(timestamp, interval=(), cumulative=(), interval_buckets=None, cumulative_buckets=None):
    """A GetHistoryCounters reply; with bucket lists (one list of counts per map) a distribution's."""
    text = "[%dL, [%s], [%s]" % (timestamp, ", ".join(interval), ", ".join(cumulative))
    if interval_buckets is not None or cumulative_buckets is not None:
        lists = ["[%s]" % ", ".join("i64(%s)" % ", ".join(map(str, b)) for b in kind)
                 for kind in (interval_buckets or [], cumulative_buckets or [])]
        text += ", " + ", ".join(lists)
    return text + "]"


def sent(traffic, prefix=""):
    """(name, args) of the requests whose names start with `prefix`, in order."""
    return [(r.name, r.args) for r in traffic.requests() if r.name.startswith(prefix)]


def names(traffic):
    return [r.name for r in traffic.requests()]


@pytest.fixture
def basic_analyser(port, traffic):
    """A basic latency analyser of the port (remote id 61; later ones 62, 63)."""
    traffic.on("Latency.Basic.Create", "61L", "62L", "63L", then="default")
    made = port.RxLatencyBasicAdd()
    traffic.clear_log()
    return made


@pytest.fixture
def distribution(port, traffic):
    """A latency distribution analyser of the port (remote id 71; later ones 72, 73), range (0, 1000)."""
    traffic.on("Latency.Tracker.Create", "71L", "72L", "73L", then="default")
    traffic.on("Latency.Tracker.GetRange", "[0L, 1000L]", then="default")
    made = port.RxLatencyDistributionAdd()
    traffic.clear_log()
    return made
