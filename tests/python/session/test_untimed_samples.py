"""How every result history places a sample that comes without its time stamp, each by its own
rule: into an empty list as it came (where the rule allows it), into a list that holds samples
with the time stamp 0, refused with the history's own error, or appended as it came. Either way
the one insert rule then applies, and a refused reply changes nothing."""

import pytest

import zephrodyne
from port_support import root, start_traffic_server  # noqa: F401

CAPACITY_ERROR = "std::runtime_error: StaticVector Capacity exceeded."
UNAVAILABLE = "The counter %s is unavailable"


def counter_map(pairs):
    return "[i32(%s), i64(%s)]" % (", ".join(str(k) for k, _ in pairs), ", ".join(str(v) for _, v in pairs))


class Kind:
    """One history: its command, the id of its time stamp counter, the capacity of its counter
    map (None: growable), how a reply is written, and how one more history of the kind is made."""

    def __init__(self, command, timestamp_id, capacity, make, record=None, sample=None):
        self.command = command
        self.timestamp_id = timestamp_id
        self.capacity = capacity
        self.make = make
        self._record = record
        self._sample = sample

    def sample(self, pairs):
        return self._sample(counter_map(pairs)) if self._sample else counter_map(pairs)

    def timed(self, t, count=1):
        return self.sample([(self.timestamp_id, t), (1000, count)])

    def untimed(self, full=False):
        """A sample without its time stamp; `full`: with as many counters as its map holds."""
        size = self.capacity if full else 1
        return self.sample([(1000 + i, 1) for i in range(size)])

    def record(self, t, interval):
        if self._record:
            return self._record(t, interval)
        return "[%dL, [%s], []]" % (t, ", ".join(interval))


def tracker_record(t, interval):
    buckets = ", ".join("i64(1)" for _ in interval)
    return "[%dL, [%s], [], [%s], []]" % (t, ", ".join(interval), buckets)


def session(o):
    traffic = o.traffic
    traffic.on("HTTP.SessionInfo.GetRequestType", "1")
    traffic.on("HTTP.SessionInfo.GetRequestValue", "1000L")
    traffic.on("HTTP.SessionInfo.GetMethod", '"GET"')
    return o.port.ProtocolHttpClientAdd().HttpSessionInfoGet()


KINDS = {
    "port": Kind("Port.GetHistoryCounters", 120, 16, lambda o: o.port.ResultHistoryGet(),
                 sample=lambda unicast: "[%s, [i32(), i64()]]" % unicast),
    "stream": Kind("Stream.GetHistoryCounters", 120, 16, lambda o: o.port.TxStreamAdd().ResultHistoryGet()),
    "frame": Kind("Frame.GetHistoryCounters", 120, 16,
                  lambda o: o.port.TxStreamAdd().FrameAdd().ResultHistoryGet()),
    "trigger": Kind("Trigger.GetHistoryCounters", 120, 16, lambda o: o.port.RxTriggerBasicAdd().ResultHistoryGet()),
    "out of sequence": Kind("OutOfSequence.GetHistoryCounters", 120, 20,
                            lambda o: o.port.RxOutOfSequenceBasicAdd().ResultHistoryGet()),
    "basic latency": Kind("Latency.Basic.GetHistoryCounters", 120, 21,
                          lambda o: o.port.RxLatencyBasicAdd().ResultHistoryGet()),
    "latency distribution": Kind("Latency.Tracker.GetHistoryCounters", 120, 28,
                                 lambda o: o.port.RxLatencyDistributionAdd().ResultHistoryGet(),
                                 record=tracker_record),
    "http": Kind("HTTP.SessionInfo.GetCombinedSnapshotHistory", 120, None, lambda o: session(o).ResultHistoryGet()),
    "tcp": Kind("TCP.SessionInfo.GetCombinedSnapshotHistory", 100, None,
                lambda o: session(o).TcpSessionInfoGet().ResultHistoryGet()),
    "multi-session": Kind("HTTP.MultiClient.GetHistory", 100, None,
                          lambda o: o.port.ProtocolHttpMultiClientAdd().ResultHistoryGet()),
}

ZERO_ADDED = ("stream", "frame", "trigger", "out of sequence", "basic latency")


class Owners:
    def __init__(self, root, traffic):
        self.traffic = traffic
        traffic.on("Latency.Tracker.GetRange", "[0L, 1000L]")
        traffic.on("Trigger.GetIntervalDuration", "1000L")
        self.port = root.ServerAdd(traffic.host, traffic.port).PortCreate("nontrunk-1")


@pytest.fixture
def owners(root, fake_servers):
    return Owners(root, start_traffic_server(fake_servers))


def state(history):
    return (history.RefreshTimestampGet(), history.IntervalLengthGet(), history.CumulativeLengthGet())


def raised_text(error):
    return str(error.value)


# (kind, what a sample without its time stamp does to a list that holds one sample: "dropped"
# (placed at 0, older than the held one), "appended", or the error that refuses the reply; the
# same for a sample whose map has no room left for the time stamp (None: as the small one))
INTO_HELD = [(kind, "dropped", CAPACITY_ERROR) for kind in ZERO_ADDED] + [
    ("port", UNAVAILABLE % "Timestamp", None),
    ("latency distribution", UNAVAILABLE % "Timestamp", None),
    ("http", "dropped", None),
    ("tcp", "std::out_of_range: map::at:  key not found", None),
    ("multi-session", "appended", None),
]


@pytest.mark.parametrize("kind, small, full", INTO_HELD, ids=[row[0] for row in INTO_HELD])
def test_a_sample_without_its_time_stamp_in_a_list_that_holds_samples(owners, kind, small, full):
    k = KINDS[kind]
    owners.traffic.on(k.command, k.record(1, [k.timed(500)]))
    history = k.make(owners)
    assert state(history) == (1, 1, 0)
    cases = [(k.untimed(), small)] + ([(k.untimed(full=True), full)] if full else [])
    for untimed, outcome in cases:
        before = state(history)
        # A newer sample comes first: a refused reply does not take it either.
        owners.traffic.on(k.command, k.record(before[0] + 1, [k.timed(before[0] + 600), untimed]))
        if outcome in ("dropped", "appended"):
            history.Refresh()
            grown = 2 if outcome == "appended" else 1
            assert (kind, state(history)) == (kind, (before[0] + 1, before[1] + grown, 0))
        else:
            with pytest.raises((zephrodyne.DomainError, RuntimeError)) as raised:
                history.Refresh()
            assert (kind, raised_text(raised)) == (kind, outcome)
            assert (kind, state(history)) == (kind, before)


@pytest.mark.parametrize("kind", sorted(set(KINDS) - {"port"}))
def test_a_sample_without_its_time_stamp_goes_into_an_empty_list_as_it_came(owners, kind):
    k = KINDS[kind]
    owners.traffic.on(k.command, k.record(1, [k.untimed()]))
    history = k.make(owners)
    assert state(history) == (1, 1, 0)
    held = history.IntervalGetByIndex(0)
    with pytest.raises(zephrodyne.DomainError):
        held.TimestampGet()

    # A later sample is placed against it: it has no time stamp to compare, so the reply is
    # refused, except where held samples without one are passed over.
    owners.traffic.on(k.command, k.record(2, [k.timed(500)]))
    if kind == "multi-session":
        history.Refresh()
        assert state(history) == (2, 2, 0)
    else:
        with pytest.raises(zephrodyne.DomainError) as raised:
            history.Refresh()
        assert raised_text(raised) == UNAVAILABLE % ("TimeSnapshotCreated" if kind in ("http", "tcp") else "Timestamp")
        assert state(history) == (1, 1, 0)


def test_a_port_refuses_a_sample_without_its_time_stamp_even_into_an_empty_list(owners):
    k = KINDS["port"]
    owners.traffic.on(k.command, k.record(1, []), k.record(2, [k.untimed()]))
    history = k.make(owners)
    with pytest.raises(zephrodyne.DomainError) as raised:
        history.Refresh()
    assert raised_text(raised) == UNAVAILABLE % "Timestamp"
    assert state(history) == (1, 0, 0)


@pytest.mark.parametrize("kind, counter, getter", [(kind, 100, "PacketCountGet") for kind in ZERO_ADDED] +
                         [("http", 190, "RxByteCountPayloadGet")])
def test_the_time_stamp_0_given_to_a_sample_updates_a_held_sample_of_time_0(owners, kind, counter, getter):
    k = KINDS[kind]
    owners.traffic.on(k.command, k.record(1, [k.sample([(k.timestamp_id, 0), (counter, 1)])]))
    history = k.make(owners)
    held = history.IntervalGetByIndex(0)
    owners.traffic.on(k.command, k.record(2, [k.sample([(counter, 7)])]))
    history.Refresh()
    assert (state(history), held.TimestampGet(), getattr(held, getter)()) == ((2, 1, 0), 0, 7)
