"""The interval duration of readings that lack it: a snapshot whose map has no room left for it
takes the reply as its owner's rule says and raises the map's error (in a batch, the snapshots
before it keep what they took and the later ones their earlier readings); a snapshot whose
interval cannot be had keeps the reply it stored before it asked; a history sample updated in place takes the new counters as
they came, and answers its interval duration by its own rule; a history whose samples ask the
interval as they are built keeps what it merged before a request failed."""

import pytest

import zephrodyne
from fakeserver import error
from port_support import counters, history, root, snapshot, start_traffic_server  # noqa: F401

CAPACITY_ERROR = "std::runtime_error: StaticVector Capacity exceeded."
INTERVAL = 250000000                        # the servers' sampling interval in these tests


def counter_map(pairs):
    return "[i32(%s), i64(%s)]" % (", ".join(str(k) for k, _ in pairs), ", ".join(str(v) for _, v in pairs))


class Filling:
    """A snapshot that fills in the interval duration: its command, the id of the interval
    duration and the capacity of its map, the area of its history, what a reading keeps when the
    map has no room ("reading": as it came; "counters": those of before), how it is made, and
    what its reply carries after the counters."""

    def __init__(self, command, interval_id, capacity, area, keeps, make, tail=""):
        self.command, self.interval_id, self.capacity = command, interval_id, capacity
        self.area, self.keeps, self.make, self.tail = area, keeps, make, tail

    def reading(self, t, pairs):
        return "[%dL, %s%s]" % (t, counter_map(pairs), self.tail)

    def full_map(self, t, count):
        """A map of as many counters as it holds, none of them the interval duration."""
        pairs = [(120, t), (100, count)]
        return counter_map(pairs + [(1000 + i, 1) for i in range(self.capacity - len(pairs))])

    def full(self, t, count):
        return "[%dL, %s%s]" % (t, self.full_map(t, count), self.tail)


FILLING = {
    "stream": Filling("Stream.GetCounters", 170, 16, "Stream", "reading", lambda p: p.TxStreamAdd().ResultGet()),
    "frame": Filling("Frame.GetCumulativeSnapshot", 170, 16, "Frame", "reading",
                     lambda p: p.TxStreamAdd().FrameAdd().ResultGet()),
    "frame size modifier": Filling("Frame.GetFrameSizeModifierResult", 170, 16, "Frame", "reading",
                                   lambda p: p.TxStreamAdd().FrameAdd().ModifierSizeGrowingSet().ResultGet(),
                                   tail=", [i32(64), i64(3)]"),
    "trigger": Filling("Trigger.GetCounters", 170, 16, "Trigger", "counters", lambda p: p.RxTriggerBasicAdd().ResultGet()),
    "out of sequence": Filling("OutOfSequence.GetCounters", 190, 20, "OutOfSequence", "reading",
                               lambda p: p.RxOutOfSequenceBasicAdd().ResultGet()),
}


@pytest.fixture
def traffic(fake_servers):
    traffic = start_traffic_server(fake_servers)
    for area in ("Stream", "Frame", "Trigger", "OutOfSequence"):
        traffic.on(area + ".GetHistoryCounters", "[1L, [], []]")
        traffic.on(area + ".GetIntervalDuration", "%dL" % INTERVAL)
    return traffic


@pytest.fixture
def port(root, traffic):
    return root.ServerAdd(traffic.host, traffic.port).PortCreate("nontrunk-1")


@pytest.mark.parametrize("kind", sorted(FILLING))
def test_a_map_without_room_for_the_interval_duration(port, traffic, kind):
    f = FILLING[kind]
    traffic.on(f.command, f.reading(1, [(120, 1), (100, 1), (f.interval_id, 7)]))
    snapshot = f.make(port)
    traffic.on(f.command, f.full(2, 5))
    with pytest.raises(RuntimeError) as raised:
        snapshot.Refresh()
    assert str(raised.value) == CAPACITY_ERROR
    # The interval was asked (the history made for it) before the map refused it.
    assert [r.name for r in traffic.requests(f.area + ".GetIntervalDuration")] == [f.area + ".GetIntervalDuration"]
    assert_kept_after_a_failed_interval(snapshot, f)


def assert_kept_after_a_failed_interval(snapshot, f):
    """What a result keeps when the interval of its new reading could not be had: the refresh
    time stamp of that reading, and the reading itself or the one before it, as its kind says."""
    assert snapshot.RefreshTimestampGet() == 2
    if f.keeps == "reading":
        assert (snapshot.TimestampGet(), snapshot.PacketCountGet()) == (2, 5)
        with pytest.raises(zephrodyne.DomainError):
            snapshot.IntervalDurationGet()
    else:
        assert (snapshot.TimestampGet(), snapshot.PacketCountGet(), snapshot.IntervalDurationGet()) == (1, 1, 7)
    if f.tail:
        assert snapshot.PacketCountGet(64) == 3


BUSY = error(["TechnicalError"], "busy")


@pytest.mark.parametrize("failing", ["interval", "history"])
@pytest.mark.parametrize("kind", sorted(FILLING))
def test_a_reading_whose_interval_cannot_be_had_stays_stored(port, traffic, kind, failing):
    f = FILLING[kind]
    traffic.on(f.command, f.reading(1, [(120, 1), (100, 1), (f.interval_id, 7)]))
    snapshot = f.make(port)
    # The owner has no history yet: the reading asks for one, whose creation or interval fails.
    traffic.on(f.area + (".GetIntervalDuration" if failing == "interval" else ".GetHistoryCounters"), BUSY)
    traffic.on(f.command, f.reading(2, [(120, 2), (100, 5)]))
    with pytest.raises(zephrodyne.TechnicalError):
        snapshot.Refresh()
    assert_kept_after_a_failed_interval(snapshot, f)


def holding(snapshot):
    """(refresh time stamp, counter Timestamp, packet count, interval duration or None)."""
    try:
        interval = snapshot.IntervalDurationGet()
    except zephrodyne.DomainError:
        interval = None
    return snapshot.RefreshTimestampGet(), snapshot.TimestampGet(), snapshot.PacketCountGet(), interval


def three_read(port, traffic, f):
    """Three snapshots of the kind, each of a new owner, that took readings 1, 2 and 3 at time 1,
    with their interval duration 7 (their owners have no history yet)."""
    traffic.on(f.command, *(f.reading(1, [(120, 1), (100, n), (f.interval_id, 7)]) for n in (1, 2, 3)))
    snapshots = [f.make(port) for _ in range(3)]
    assert [holding(s) for s in snapshots] == [(1, 1, n, 7) for n in (1, 2, 3)]
    return snapshots


@pytest.mark.parametrize("full", [0, 1, 2], ids=["full first", "full second", "full third"])
@pytest.mark.parametrize("kind", sorted(FILLING))
def test_a_batch_takes_its_records_one_by_one_up_to_a_map_without_room(root, port, traffic, kind, full):
    f = FILLING[kind]
    snapshots = three_read(port, traffic, f)
    # Readings without their interval duration at time 2, and at `full` one whose map has no room
    # for it.
    records = [f.full(2, 5) if i == full else f.reading(2, [(120, 2), (100, 10 * (i + 1))]) for i in range(3)]
    traffic.on(f.command + "/Batch", "[%s]" % ", ".join(records))
    traffic.clear_log()
    with pytest.raises(RuntimeError) as raised:
        root.ResultsRefresh(zephrodyne.AbstractRefreshableResultList(snapshots))
    assert str(raised.value) == CAPACITY_ERROR

    # The snapshots before the full one took theirs with the interval; the full one took its
    # reply's refresh time stamp and, as a refresh alone does, its reading without the interval or
    # (by its kind's rule) its counters of before; the later ones keep their earlier readings.
    taken_full = (2, 2, 5, None) if f.keeps == "reading" else (2, 1, full + 1, 7)
    assert [holding(s) for s in snapshots] == [
        (2, 2, 10 * (i + 1), INTERVAL) if i < full else taken_full if i == full else (1, 1, i + 1, 7)
        for i in range(3)]
    # In order, each snapshot up to the full one had its owner's history made and asked its
    # interval as it took its record; the later ones asked nothing.
    sent = [(r.name, r.args.to_python()) for r in traffic.requests()]
    ids = sent[0][1][0]
    assert len(set(ids)) == 3
    assert sent == [(f.command + "/Batch", [ids])] + [
        (f.area + request, [ids[i]])
        for i in range(full + 1) for request in (".GetHistoryCounters", ".GetIntervalDuration")]


@pytest.mark.parametrize("kind", sorted(FILLING))
def test_a_batch_of_a_record_too_many_or_too_few_changes_no_result(root, port, traffic, kind):
    f = FILLING[kind]
    snapshots = three_read(port, traffic, f)
    good = f.reading(2, [(120, 2), (100, 10)])
    # The first record lacks its interval duration and the second has no room for it: neither
    # is taken, and nothing is asked.
    for name, records, error, text in (
            ("a record too many", [good, f.full(2, 5), good, good], RuntimeError, "std::out_of_range: vector"),
            ("a record too few", [good, f.full(2, 5)], zephrodyne.TechnicalError,
             "Technical error: %s/Batch: 2 results for 3 objects" % f.command)):
        traffic.on(f.command + "/Batch", "[%s]" % ", ".join(records))
        traffic.clear_log()
        with pytest.raises(error) as raised:
            root.ResultsRefresh(zephrodyne.AbstractRefreshableResultList(snapshots))
        assert (name, str(raised.value)) == (name, text)
        assert (name, [r.name for r in traffic.requests()]) == (name, [f.command + "/Batch"])
        assert (name, [holding(s) for s in snapshots]) == (name, [(1, 1, n, 7) for n in (1, 2, 3)])


@pytest.mark.parametrize("batched", [False, True], ids=["single", "batched"])
def test_a_new_trigger_sample_without_room_for_the_interval_duration_refuses_the_reply(root, port, traffic, batched):
    histories = [port.RxTriggerBasicAdd().ResultHistoryGet() for _ in range(2 if batched else 1)]
    record = "[2L, [%s], []]" % FILLING["trigger"].full_map(500, 5)
    if batched:
        traffic.on("Trigger.GetHistoryCounters/Batch", "[[2L, [], []], %s]" % record)
        refresh = lambda: root.ResultsRefresh(zephrodyne.AbstractRefreshableResultList(histories))  # noqa: E731
    else:
        traffic.on("Trigger.GetHistoryCounters", record)
        refresh = histories[0].Refresh
    with pytest.raises(RuntimeError) as raised:
        refresh()
    assert str(raised.value) == CAPACITY_ERROR
    assert [(h.RefreshTimestampGet(), h.IntervalLengthGet()) for h in histories] == [(1, 0)] * len(histories)


# Histories whose samples may lack the interval duration: the history of the kind, the sample's
# time stamp and interval duration ids, and what IntervalDurationGet of a sample without one
# answers (the history's sampling interval, asked when read, or "unavailable").
def tracker_history(t, interval):
    return "[%dL, [%s], [], [%s], []]" % (t, ", ".join(interval), ", ".join("i64(1)" for _ in interval))


UPDATED = [
    ("stream", "Stream", lambda p: p.TxStreamAdd().ResultHistoryGet(), 170, INTERVAL, None),
    ("frame", "Frame", lambda p: p.TxStreamAdd().FrameAdd().ResultHistoryGet(), 170, INTERVAL, None),
    ("out of sequence", "OutOfSequence", lambda p: p.RxOutOfSequenceBasicAdd().ResultHistoryGet(), 190, INTERVAL, None),
    ("basic latency", "Latency.Basic", lambda p: p.RxLatencyBasicAdd().ResultHistoryGet(), 220, INTERVAL, None),
    ("trigger", "Trigger", lambda p: p.RxTriggerBasicAdd().ResultHistoryGet(), 170, "unavailable", None),
    ("latency distribution", "Latency.Tracker", lambda p: p.RxLatencyDistributionAdd().ResultHistoryGet(), 290,
     "unavailable", tracker_history),
]


@pytest.mark.parametrize("kind, area, make, interval_id, updated, record", UPDATED, ids=[u[0] for u in UPDATED])
def test_a_sample_updated_in_place_takes_the_new_counters_as_they_came(port, traffic, kind, area, make, interval_id,
                                                                        updated, record):
    record = record or (lambda t, interval: "[%dL, [%s], []]" % (t, ", ".join(interval)))
    traffic.on("Latency.Tracker.GetRange", "[0L, 1000L]")
    traffic.on(area + ".GetIntervalDuration", "%dL" % INTERVAL)
    traffic.on(area + ".GetHistoryCounters", record(1, [counter_map([(120, 100), (100, 1), (interval_id, 9)])]),
               record(2, [counter_map([(120, 100), (100, 2)])]))
    history = make(port)
    held = history.IntervalGetByIndex(0)
    assert held.IntervalDurationGet() == 9
    traffic.clear_log()
    history.Refresh()
    assert (history.IntervalLengthGet(), held.PacketCountGet()) == (1, 2)
    # Nothing was asked while the reply was taken.
    assert [r.name for r in traffic.requests() if r.name.endswith("GetIntervalDuration")] == []
    if updated == "unavailable":
        with pytest.raises(zephrodyne.DomainError) as raised:
            held.IntervalDurationGet()
        assert str(raised.value) == "The counter IntervalDuration is unavailable"
    else:
        assert held.IntervalDurationGet() == updated
        assert [r.name for r in traffic.requests() if r.name.endswith("GetIntervalDuration")] == \
            [area + ".GetIntervalDuration"]


# Histories whose samples ask the sampling interval while a reply is taken in. The first reply
# holds sample 100 with its interval duration; the second the same sample without it, then the
# new samples 200 and 300 without it. The port asks once for each sample built and once more for
# the held sample that a built one updates (its RxAll merge runs again); the trigger asks only
# for a new sample, and keeps the answer.
def port_record(t, *samples):
    return history(t, ["[%s, %s]" % (counters(Timestamp=s, PacketCount=n, **extra), counters())
                       for s, n, extra in samples])


def trigger_record(t, *samples):
    return "[%dL, [%s], []]" % (t, ", ".join(counter_map([(120, s), (100, n)] + [(170, d) for d in extra.values()])
                                             for s, n, extra in samples))


ASKING = {
    # kind: (area, make, record, the replies to the interval requests of the second reply, the
    # packet count of sample 100 afterwards, the requests of a good second reply)
    "port": ("Port", lambda p: p.ResultHistoryGet(), port_record, ["1000L", BUSY], 2, 4),
    "trigger": ("Trigger", lambda p: p.RxTriggerBasicAdd().ResultHistoryGet(), trigger_record, [BUSY], 2, 1),
}


@pytest.mark.parametrize("kind", sorted(ASKING))
def test_a_history_keeps_what_it_merged_before_an_interval_request_failed(port, traffic, kind):
    area, make, record, answers, updated, asked = ASKING[kind]
    first = record(1, (100, 1, {"IntervalDuration": 9}))
    second = record(2, (100, 2, {}), (200, 3, {}), (300, 4, {}))
    traffic.on(area + ".GetHistoryCounters", first)
    h = make(port)
    held = h.IntervalGetByIndex(0)
    traffic.on(area + ".GetHistoryCounters", second)
    traffic.on(area + ".GetIntervalDuration", *answers, then="default")
    with pytest.raises(zephrodyne.TechnicalError):
        h.Refresh()
    assert (h.RefreshTimestampGet(), h.IntervalLengthGet(), h.IntervalGetByIndex(0).this) == (2, 1, held.this)
    if kind == "port":
        # The unicast counters were taken; RxAll kept its own.
        assert (held.RxUnicastGet().PacketCountGet(), held.RxAllGet().PacketCountGet()) == (updated, 1)
    else:
        assert held.PacketCountGet() == updated
    traffic.on(area + ".GetIntervalDuration", "%dL" % INTERVAL)
    traffic.clear_log()
    h.Refresh()
    assert [s.TimestampGet() for s in h.IntervalGet()] == [100, 200, 300]
    assert len(traffic.requests(area + ".GetIntervalDuration")) == asked
