"""Shared helpers of the stream and frame tests: a stream and a frame with known remote ids on a
fake traffic server, and the tree literals of their counter replies."""

import pytest

from port_support import IDS, counters, history, message, port, root, traffic  # noqa: F401

# The remote ids that the server gives the streams and frames made after the `stream` fixture
# was set up, in order of creation.
STREAM_IDS = (21, 22, 23, 24)
FRAME_IDS = (31, 32, 33, 34)


@pytest.fixture
def stream(port, traffic):
    """The first stream of the port (remote id 21); later ones get 22, 23, ..., frames 31, 32, ..."""
    traffic.on("Stream.Create", *("%dL" % i for i in STREAM_IDS), then="default")
    traffic.on("Frame.Create", *("%dL" % i for i in FRAME_IDS), then="default")
    made = port.TxStreamAdd()
    traffic.clear_log()
    return made


@pytest.fixture
def frame(stream, traffic):
    """The first frame of the stream (remote id 31)."""
    made = stream.FrameAdd()
    traffic.clear_log()
    return made


def reading(timestamp, counter_map):
    """A counter reply: the server's time, then one counter map."""
    return "[%dL, %s]" % (timestamp, counter_map)


def sample(timestamp, packets=0, duration=1000):
    """A history sample with a time stamp, a packet count and an interval duration."""
    return counters(Timestamp=timestamp, PacketCount=packets, IntervalDuration=duration)


def sent(traffic, prefix=""):
    """(name, args) of the requests whose names start with `prefix`, in order."""
    return [(r.name, r.args) for r in traffic.requests() if r.name.startswith(prefix)]
