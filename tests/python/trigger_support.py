"""Shared helpers of the receive trigger tests: triggers with known remote ids on a fake traffic
server, and the tree literals of their counter replies."""

import pytest

from port_support import IDS, counters, history, message, port, root, traffic  # noqa: F401

# The remote ids that the server gives the triggers made after the `trigger` fixture was set up,
# in order of creation.
TRIGGER_IDS = (41, 42, 43, 44)


@pytest.fixture
def trigger(port, traffic):
    """The first basic trigger of the port (remote id 41); later ones get 42, 43, ..."""
    traffic.on("Trigger.CreateBasic", *("%dL" % i for i in TRIGGER_IDS), then="default")
    made = port.RxTriggerBasicAdd()
    traffic.clear_log()
    return made


def reading(timestamp, counter_map):
    """A counter reply: the server's time, then one counter map."""
    return "[%dL, %s]" % (timestamp, counter_map)


def sample(timestamp, packets=0, **more):
    """A history sample with a time stamp, a packet count and any further counters."""
    return counters(Timestamp=timestamp, PacketCount=packets, **more)


def sent(traffic, prefix=""):
    """(name, args) of the requests whose names start with `prefix`, in order."""
    return [(r.name, r.args) for r in traffic.requests() if r.name.startswith(prefix)]
