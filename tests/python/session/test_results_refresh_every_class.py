"""One ResultsRefresh over one result of every class that a traffic server can read in batches, on
two servers: each class goes out as a single batched request per server, and every result takes
the record of its reply. A record shorter than its kind is taken with its missing members at
their defaults; a reply that cannot be read, single or batched, raises the reader's own error and
changes no result; so does a batch whose histories ask for their sampling interval when one such
request fails."""

import re

import pytest

import zephrodyne
from fakeserver import INT32, LIST, I32, List, Str, encode, error, parse, reply
from capture_support import INTERFACE, capture_id
from icmp_support import start_echo_server
from port_support import counters, root  # noqa: F401

T = 77                                          # the refresh time stamp of every batched record
FRAME_LEVEL = "[%%(t)dL, %s]" % counters(PacketCount=5, IntervalDuration=10)
PORT = "[%%(t)dL, [%s, [i32(), i64()]]]" % counters(PacketCount=5, IntervalDuration=10)
EMPTY_HISTORY = "[%(t)dL, [], []]"
LATENCY = "[%(t)dL, [i32(100, 220), i64(5, 10)]]"
TRACKER = "[%(t)dL, [i32(100, 290), i64(5, 10)], i64(1, 2)]"
TRACKER_HISTORY = "[%(t)dL, [], [], [], []]"
HTTP = "[%(t)dL, [i32(130), i64(%(t)d)]]"
MULTI = "[i32(200), i64(%(t)d)]"      # no time stamp: the client stamps it
ECHO = "[%(t)dL, [1L, 2L, 3L, 4L]]"
MEMBERSHIP = "[%(t)dL, [i32(100), i64(5)]]"


class Objects:
    """The owners of the results, all on one traffic server: one port with streams, frames and
    receive analysers, an HTTP client with its TCP session, the HTTP multi-session owners, and two
    more ports with an IPv4 and an IPv6 configuration for the echo and membership protocols."""

    def __init__(self, root, traffic):
        self.traffic = traffic
        self.owners = {}
        traffic.on("Latency.Tracker.GetRange", "[0L, 1000L]")
        traffic.on("HTTP.SessionInfo.GetRequestType", "1")
        traffic.on("HTTP.SessionInfo.GetRequestValue", "1000L")
        traffic.on("HTTP.SessionInfo.GetMethod", '"GET"')
        self.server = root.ServerAdd(traffic.host, traffic.port)
        self.port = self.server.PortCreate("nontrunk-1")
        self.stream = self.port.TxStreamAdd()
        self.frame = self.stream.FrameAdd()
        self.http = self.port.ProtocolHttpClientAdd()
        self.ipv4 = self._layer3("Layer3IPv4Set")
        self.ipv6 = self._layer3("Layer3IPv6Set")

    def once(self, make):
        """The owner that `make` builds, built on the first call only."""
        if make not in self.owners:
            self.owners[make] = make(self)
        return self.owners[make]

    def _layer3(self, setter):
        port = self.server.PortCreate("nontrunk-1")
        port.Layer2EthIISet()
        return getattr(port, setter)()

    def capture(self):
        capture = self.port.RxCaptureBasicAdd()
        result = capture.ResultGet()
        self.capture_id = capture_id(capture)
        self.traffic.capture_source(self.capture_id, generate={"count": 3})
        return result


def monitor(o):
    return o.server.InterfaceMonitorCreate(INTERFACE)


def trigger(o):
    return o.port.RxTriggerBasicAdd()


def out_of_sequence(o):
    return o.port.RxOutOfSequenceBasicAdd()


def latency(o):
    return o.port.RxLatencyBasicAdd()


def distribution(o):
    return o.port.RxLatencyDistributionAdd()


def tcp(o):
    return o.http.HttpSessionInfoGet().TcpSessionInfoGet()


def multi_client(o):
    return o.port.ProtocolHttpMultiClientAdd()


def multi_server(o):
    return o.port.ProtocolHttpMultiServerAdd()


def igmp(o):
    return o.ipv4.ProtocolIgmpGet()


def mld(o):
    return o.ipv6.ProtocolMldGet()


# (batched command, the record of its reply for refresh time T, the result of one owner)
CLASSES = [
    ("Port.GetCounters", PORT, lambda o: o.port.ResultGet()),
    ("Port.GetHistoryCounters", EMPTY_HISTORY, lambda o: o.port.ResultHistoryGet()),
    ("Stream.GetCounters", FRAME_LEVEL, lambda o: o.stream.ResultGet()),
    ("Stream.GetHistoryCounters", EMPTY_HISTORY, lambda o: o.stream.ResultHistoryGet()),
    ("Stream.GetRuntimeStatus", "[%(t)dL, [i32(1), i32(2)]]", lambda o: o.stream.StatusGet()),
    ("Frame.GetCumulativeSnapshot", FRAME_LEVEL, lambda o: o.frame.ResultGet()),
    ("Frame.GetHistoryCounters", EMPTY_HISTORY, lambda o: o.frame.ResultHistoryGet()),
    ("Frame.GetFrameSizeModifierResult", "[%%(t)dL, %s, [i32(64), i64(3)]]" % counters(PacketCount=3),
     lambda o: o.frame.ModifierSizeGrowingSet().ResultGet()),
    ("Capture.GetFrames", None, Objects.capture),
    ("InterfaceMonitor.GetCounters", "[%(t)dL, [i32(), i64()]]",
     lambda o: o.once(monitor).ResultGet()),
    ("InterfaceMonitor.GetHistoryCounters", EMPTY_HISTORY,
     lambda o: o.once(monitor).ResultHistoryGet()),
    ("Trigger.GetCounters", FRAME_LEVEL, lambda o: o.once(trigger).ResultGet()),
    ("Trigger.GetHistoryCounters", EMPTY_HISTORY, lambda o: o.once(trigger).ResultHistoryGet()),
    ("SizeDistribution.GetCounters", "[%(t)dL, [i32(100), i64(5)], [i32(64), i64(5)]]",
     lambda o: o.port.RxTriggerSizeDistributionAdd().ResultGet()),
    ("OutOfSequence.GetCounters", FRAME_LEVEL, lambda o: o.once(out_of_sequence).ResultGet()),
    ("OutOfSequence.GetHistoryCounters", EMPTY_HISTORY,
     lambda o: o.once(out_of_sequence).ResultHistoryGet()),
    ("Latency.Basic.GetCounters", LATENCY, lambda o: o.once(latency).ResultGet()),
    ("Latency.Basic.GetHistoryCounters", EMPTY_HISTORY, lambda o: o.once(latency).ResultHistoryGet()),
    ("Latency.Tracker.GetCounters", TRACKER, lambda o: o.once(distribution).ResultGet()),
    ("Latency.Tracker.GetHistoryCounters", TRACKER_HISTORY,
     lambda o: o.once(distribution).ResultHistoryGet()),
    ("HTTP.SessionInfo.GetCumulativeSnapshot", HTTP, lambda o: o.http.ResultGet()),
    ("HTTP.SessionInfo.GetCombinedSnapshotHistory", EMPTY_HISTORY, lambda o: o.http.ResultHistoryGet()),
    ("TCP.SessionInfo.GetCumulativeSnapshot", HTTP,
     lambda o: o.once(tcp).ResultGet()),
    ("TCP.SessionInfo.GetCombinedSnapshotHistory", EMPTY_HISTORY,
     lambda o: o.once(tcp).ResultHistoryGet()),
    ("HTTP.MultiClient.GetCumulativeSnapshot", MULTI, lambda o: o.once(multi_client).ResultGet()),
    ("HTTP.MultiClient.GetHistory", EMPTY_HISTORY, lambda o: o.once(multi_client).ResultHistoryGet()),
    ("HTTP.MultiServer.GetCumulativeSnapshot", MULTI, lambda o: o.once(multi_server).ResultGet()),
    ("HTTP.MultiServer.GetHistory", EMPTY_HISTORY, lambda o: o.once(multi_server).ResultHistoryGet()),
    ("ICMPv4.SessionInfo.GetCumulativeSnapshot", ECHO, lambda o: o.ipv4.ProtocolIcmpGet().SessionAdd().SessionInfoGet()),
    ("ICMPv6.SessionInfo.GetCumulativeSnapshot", ECHO, lambda o: o.ipv6.ProtocolIcmpGet().SessionAdd().SessionInfoGet()),
    ("IGMP.ProtocolInfo.GetCumulativeSnapshot", MEMBERSHIP, lambda o: o.once(igmp).ProtocolInfoGet()),
    ("IGMP.SessionInfo.GetCumulativeSnapshot", MEMBERSHIP,
     lambda o: o.once(igmp).SessionV2Add("239.0.0.1").SessionInfoGet()),
    ("MLD.ProtocolInfo.GetCumulativeSnapshot", MEMBERSHIP, lambda o: o.once(mld).ProtocolInfoGet()),
    ("MLD.SessionInfo.GetCumulativeSnapshot", MEMBERSHIP,
     lambda o: o.once(mld).SessionV1Add("ff02::1").SessionInfoGet()),
]


def test_one_batched_request_per_class_and_server_and_each_result_takes_its_record(root, fake_servers):
    servers = [start_echo_server(fake_servers) for _ in range(2)]
    made = []                                   # per server: the result of each class, in table order
    for traffic in servers:
        objects = Objects(root, traffic)
        for command, record, _ in CLASSES:
            if record is not None:
                traffic.on(command, record % {"t": 1})              # the reading taken when made
        made.append([make(objects) for _, _, make in CLASSES])
    # Every class of the binding that is read in batches is here, once (the endpoint agents'
    # monitor history is read from another kind of server).
    refreshable = {name for name in dir(zephrodyne) if isinstance(getattr(zephrodyne, name), type) and
                   issubclass(getattr(zephrodyne, name), zephrodyne.AbstractRefreshableResult)}
    assert refreshable - {type(r).__name__ for r in made[0]} == {
        "AbstractRefreshableResult", "NetworkInfoMonitorResultHistory"}
    stamps = (T, T + 1)
    for traffic, stamp in zip(servers, stamps):
        for command, record, _ in CLASSES:
            if record is not None:
                traffic.on(command + "/Batch", "[%s]" % (record % {"t": stamp}))
        traffic.clear_log()

    # The results of both servers, interleaved.
    root.ResultsRefresh(zephrodyne.AbstractRefreshableResultList([r for pair in zip(*made) for r in pair]))
    for traffic, results, stamp in zip(servers, made, stamps):
        sent = traffic.requests()
        # The two multi-session owners share their result classes but not their commands.
        assert sorted(r.name for r in sent if r.name.endswith("/Batch")) == sorted(c + "/Batch" for c, _, _ in CLASSES)
        assert all(len(r.args[0]) == 1 for r in sent if r.name.endswith("/Batch"))
        assert [r.name for r in sent if r.name in {c for c, _, _ in CLASSES}] == []
        for (command, record, _), result in zip(CLASSES, results):
            if record is None:
                taken = len(result.FramesGet())
            elif record is MULTI:
                taken = result.RxByteCountGet()
            else:
                taken = result.RefreshTimestampGet()
            assert (command, taken) == (command, 3 if record is None else stamp)


# ---- Refused replies -------------------------------------------------------------------------------

CAPTURE = '[%(t)dL, [[%(t)dL, "ab"]]]'     # the shape of a Capture.GetFrames reply

def unequal_lists(record):
    """The record with one more key in its first map (a LIST of a key list and a value list of
    equal length), or None for a record without a map."""
    if record.kind != LIST:
        return None
    keys, values = (list(record) + [None, None])[:2]
    if len(record) == 2 and keys.kind == INT32 and values.kind != LIST and len(keys) == len(values):
        return List(I32(*keys, max(keys, default=0) + 1), values)
    for i, child in enumerate(record):
        changed = unequal_lists(child)
        if changed is not None:
            return List(*record[:i], changed, *record[i + 1:])
    return None


WRONG_KIND = "std::bad_cast: std::bad_cast"
UNEQUAL = "std::runtime_error: Deserialization failed for std::map: number of keys != number of values."
NO_VALUE = "std::out_of_range: vector"

# Replies that cannot be read, made from a good record (None: no such reply for this record), and
# the error that scripts get.
MALFORMED = [
    ("wrong kind", lambda record: Str("x"), WRONG_KIND),
    ("unequal lists", unequal_lists, UNEQUAL),
]


def taken(record, result):
    """What the result holds of its last reading."""
    if record is None:
        return len(result.FramesGet())
    if record is MULTI:
        return result.RxByteCountGet()
    return result.RefreshTimestampGet()


def made_and_read(root, fake_servers):
    """A server and one result of every class, each having taken a first reading (time stamp 1; the
    capture three frames, with two more waiting)."""
    traffic = start_echo_server(fake_servers)
    objects = Objects(root, traffic)
    for command, record, _ in CLASSES:
        if record is not None:
            traffic.on(command, record % {"t": 1})
    results = [make(objects) for _, _, make in CLASSES]
    for (command, record, _), result in zip(CLASSES, results):
        if record is None:                     # the capture takes its three frames, then has two more
            result.Refresh()
            traffic.capture_source(objects.capture_id, generate={"count": 5})
    assert [taken(record, result) for (_, record, _), result in zip(CLASSES, results)] == \
        [3 if record is None else 1 for _, record, _ in CLASSES]
    return traffic, results


def refresh(root, result, batched):
    if batched:
        root.ResultsRefresh(zephrodyne.AbstractRefreshableResultList([result]))
    else:
        result.Refresh()


@pytest.mark.parametrize("batched", [False, True], ids=["single", "batched"])
def test_a_refused_reply_raises_and_leaves_every_result_as_it_was(root, fake_servers, batched):
    traffic, results = made_and_read(root, fake_servers)
    for (command, record, _), result in zip(CLASSES, results):
        before = taken(record, result)
        good = parse((record or CAPTURE) % {"t": 2})
        replies = [(name, shape(good), RuntimeError, fault) for name, shape, fault in MALFORMED
                   if shape(good) is not None]
        if batched:
            # Per entry, and the whole reply: of the wrong kind, without the entry's record, or with
            # a record more than the objects.
            replies = [(name + " per id", List(reply), error, fault) for name, reply, error, fault in replies]
            replies += [("wrong kind", Str("x"), RuntimeError, WRONG_KIND),
                        ("no record", List(), zephrodyne.TechnicalError, command + "/Batch: 0 results for 1 objects"),
                        ("a record too many", List(good, good), RuntimeError, NO_VALUE)]
        for name, reply, error, fault in replies:
            traffic.on(command + "/Batch" if batched else command, reply)
            with pytest.raises(error) as raised:
                refresh(root, result, batched)
            assert (command, name, str(raised.value)) == (command, name,
                                                          fault if error is RuntimeError else "Technical error: " + fault)
            assert (command, name, taken(record, result)) == (command, name, before)


# Replies read as a tuple or a map, which need every member; the others are records.
STRICT = {"TCP.SessionInfo.GetCumulativeSnapshot", "TCP.SessionInfo.GetCombinedSnapshotHistory",
          "HTTP.MultiClient.GetCumulativeSnapshot", "HTTP.MultiServer.GetCumulativeSnapshot"}


@pytest.mark.parametrize("batched", [False, True], ids=["single", "batched"])
def test_a_short_record_is_taken_with_its_missing_members_at_their_defaults(root, fake_servers, batched):
    traffic, results = made_and_read(root, fake_servers)
    for (command, record, _), result in zip(CLASSES, results):
        good = parse((record or CAPTURE) % {"t": 2})
        # The record without its last member (the time stamp stays), then without any.
        for name, short, expected in (("short record", List(*list(good)[:-1]), 2), ("empty list", List(), 0)):
            traffic.on(command + "/Batch" if batched else command, List(short) if batched else short)
            if command in STRICT:
                before = taken(record, result)
                with pytest.raises(RuntimeError) as raised:
                    refresh(root, result, batched)
                assert (command, name, str(raised.value), taken(record, result)) == (command, name, NO_VALUE, before)
                continue
            refresh(root, result, batched)
            try:
                got = taken(record, result)
            except zephrodyne.DomainError:      # read from a counter that the record lacks
                got = "unavailable"
            if record is None:                  # no frames: the three it had stay
                expected = 3
            elif record is HTTP:                # the time stamp is the counter TimeSnapshotRequested
                expected = "unavailable"
            elif command == "Stream.GetRuntimeStatus" and name == "empty list":
                # A runtime status made for reading holds the local clock's time.
                expected = got if isinstance(got, int) and got > 10 ** 15 else "the local clock's time"
            assert (command, name, got) == (command, name, expected)


# Every history whose rule refuses a sample without a time stamp (in a list that holds samples),
# with its record of one held sample, the sample that it refuses, what the refusal raises, and a
# maker of one more result of its class on the same server.
HELD = "[i32(120, 100), i64(500, 1)]"
TCP_HELD = "[i32(100), i64(500)]"


def untimed(size):
    """A counter map of `size` counters, none of them a time stamp."""
    return "[i32(%s), i64(%s)]" % (", ".join(str(1000 + i) for i in range(size)), ", ".join(["1"] * size))


def record(t, sample, buckets=False):
    return "[%dL, [%s], []%s]" % (t, sample, ", [i64(1)], []" if buckets else "")


CAPACITY = "std::runtime_error: StaticVector Capacity exceeded."
HISTORIES = [
    ("Port.GetHistoryCounters", "[%s, [i32(), i64()]]" % HELD, "[%s, [i32(), i64()]]" % untimed(1),
     "The counter Timestamp is unavailable", lambda o: o.server.PortCreate("nontrunk-1").ResultHistoryGet()),
    ("Stream.GetHistoryCounters", HELD, untimed(16), CAPACITY, lambda o: o.port.TxStreamAdd().ResultHistoryGet()),
    ("Frame.GetHistoryCounters", HELD, untimed(16), CAPACITY, lambda o: o.stream.FrameAdd().ResultHistoryGet()),
    ("Trigger.GetHistoryCounters", HELD, untimed(16), CAPACITY, lambda o: o.port.RxTriggerBasicAdd().ResultHistoryGet()),
    ("OutOfSequence.GetHistoryCounters", HELD, untimed(20), CAPACITY,
     lambda o: o.port.RxOutOfSequenceBasicAdd().ResultHistoryGet()),
    ("Latency.Basic.GetHistoryCounters", HELD, untimed(21), CAPACITY,
     lambda o: o.port.RxLatencyBasicAdd().ResultHistoryGet()),
    ("Latency.Tracker.GetHistoryCounters", HELD, untimed(1), "The counter Timestamp is unavailable",
     lambda o: o.port.RxLatencyDistributionAdd().ResultHistoryGet()),
    ("TCP.SessionInfo.GetCombinedSnapshotHistory", TCP_HELD, untimed(1), "std::out_of_range: map::at:  key not found",
     lambda o: o.port.ProtocolHttpClientAdd().HttpSessionInfoGet().TcpSessionInfoGet().ResultHistoryGet()),
]


@pytest.mark.parametrize("command, held, refused, fault, make", HISTORIES, ids=[h[0] for h in HISTORIES])
def test_a_batch_whose_later_record_is_refused_changes_no_result_of_the_batch(root, fake_servers, command, held,
                                                                               refused, fault, make):
    traffic = start_echo_server(fake_servers)
    objects = Objects(root, traffic)
    buckets = command.startswith("Latency.Tracker.")
    traffic.on(command, record(1, held, buckets))
    results = [make(objects) for _ in range(2)]
    assert [(r.RefreshTimestampGet(), r.IntervalLengthGet()) for r in results] == [(1, 1)] * 2

    # The first record is good, the second has a sample that its history's rule refuses.
    traffic.on(command + "/Batch", "[%s, %s]" % (EMPTY_HISTORY % {"t": 2}, record(3, refused, buckets)))
    with pytest.raises((zephrodyne.DomainError, RuntimeError)) as raised:
        root.ResultsRefresh(zephrodyne.AbstractRefreshableResultList(results))
    assert str(raised.value) == fault
    assert [(r.RefreshTimestampGet(), r.IntervalLengthGet()) for r in results] == [(1, 1)] * 2


# Every history whose samples take the sampling interval when they come without their interval
# duration: its interval command, its sample made of a counter map, and a maker of one more
# history of its class on the same server.
ASKING = [
    ("Port.GetHistoryCounters", "Port.GetIntervalDuration", lambda c: "[%s, [i32(), i64()]]" % c,
     lambda o: o.server.PortCreate("nontrunk-1").ResultHistoryGet()),
    ("Trigger.GetHistoryCounters", "Trigger.GetIntervalDuration", lambda c: c,
     lambda o: o.port.RxTriggerBasicAdd().ResultHistoryGet()),
]
STAMPED = counters(Timestamp=500, PacketCount=5)            # no interval duration


def varint(n):
    out = bytearray()
    while True:
        out.append((n & 0x7F) | (0x80 if n >> 7 else 0))
        n >>= 7
        if not n:
            return bytes(out)


def in_place(literal):
    return literal


def through_tree(literal):
    """A reply of `literal` that the client cannot read in place: its code, 100, comes after an
    empty packed field, so it is read through its value tree."""
    code = b"\x08" + bytes((INT32,)) + b"\x1a\x00\x1a\x01\x64"
    payload = encode(parse(literal))
    return reply(body=b"\x08" + bytes((LIST,)) + b"\x12" + varint(len(code)) + code +
                 b"\x12" + varint(len(payload)) + payload)


# (how the second request fails, its reply, what the refresh raises, the form of the batched reply)
FAILED_ASKS = [
    ("error", error(["DomainError", "ConfigError"], "no interval"), zephrodyne.ConfigError, in_place),
    ("dropped", reply(close="instead"), zephrodyne.ZephrodyneServerUnreachable, in_place),
    ("error, reply read through its tree", error(["DomainError", "ConfigError"], "no interval"),
     zephrodyne.ConfigError, through_tree),
]


def interval_duration(sample):
    """The interval duration of a sample (a port's is that of its all-frames counters)."""
    return (sample.RxAllGet() if hasattr(sample, "RxAllGet") else sample).IntervalDurationGet()


@pytest.mark.parametrize("failure, refused, raised, form", FAILED_ASKS, ids=[f[0] for f in FAILED_ASKS])
@pytest.mark.parametrize("command, ask, sample, make", ASKING, ids=[c for c, _, _, _ in ASKING])
def test_a_batch_whose_later_interval_request_fails_keeps_what_the_histories_before_took(
        root, fake_servers, command, ask, sample, make, failure, refused, raised, form):
    traffic = start_echo_server(fake_servers)
    objects = Objects(root, traffic)
    traffic.on(command, EMPTY_HISTORY % {"t": 1})
    results = [make(objects) for _ in range(3)]
    traffic.clear_log()

    # Every record lacks its interval durations: the histories take their records in order, each
    # asking for its sampling interval as it builds its sample, and the second request fails.
    # The first history keeps its record, the second the new time stamp without the sample, the
    # third takes nothing.
    record = "[2L, [%s], []]" % sample(STAMPED)
    traffic.on(command + "/Batch", form("[%s]" % ", ".join([record] * 3)))
    traffic.on(ask, "1000L", refused, "1000L")
    with pytest.raises(raised):
        root.ResultsRefresh(zephrodyne.AbstractRefreshableResultList(results))
    assert len(traffic.requests(ask)) == 2
    assert [(r.RefreshTimestampGet(), r.IntervalLengthGet()) for r in results] == [(2, 1), (2, 0), (1, 0)]


@pytest.mark.parametrize("command, ask, sample, make", ASKING, ids=[c for c, _, _, _ in ASKING])
def test_a_batch_asks_each_interval_as_its_histories_take_their_records(root, fake_servers, command, ask, sample,
                                                                          make):
    traffic = start_echo_server(fake_servers)
    objects = Objects(root, traffic)
    traffic.on(command, EMPTY_HISTORY % {"t": 1})
    results = [make(objects) for _ in range(3)]
    # The second history's record carries its interval durations; the others lack them in both
    # of their samples.
    records = ["[2L, [%s], [%s]]" % (sample(c), sample(c))
               for c in (STAMPED, counters(Timestamp=500, PacketCount=5, IntervalDuration=7), STAMPED)]
    traffic.on(command + "/Batch", "[%s]" % ", ".join(records))
    traffic.on(ask, "1000L", "3000L")
    asked, taken = [], []
    for _ in range(2):
        traffic.clear_log()
        root.ResultsRefresh(zephrodyne.AbstractRefreshableResultList(results))
        asked.append([r.args[0] for r in traffic.requests(ask)])
        taken.append([(interval_or_none(r.IntervalGetByIndex(0)), interval_or_none(r.CumulativeGetByIndex(0)))
                      for r in results])
    first, third = asked[0][0], asked[0][-1]
    assert first != third
    if ask.startswith("Port."):
        # The port asks for every sample that it builds, and again for a held sample that a
        # built one updates (its all-frames merge runs again).
        assert asked[0] == [first, first, third, third]
        assert taken[0] == [(1000, 3000), (7, 7), (3000, 3000)]
        assert asked[1] == [first] * 4 + [third] * 4 and taken[1] == [(3000, 3000), (7, 7), (3000, 3000)]
    else:
        # The trigger asks as its first new sample is built and keeps the answer; its samples
        # updated in place take the new counters as they came, without it.
        assert asked[0] == [first, third] and taken[0] == [(1000, 1000), (7, 7), (3000, 3000)]
        assert asked[1] == [] and taken[1] == [(None, None), (7, 7), (None, None)]


def interval_or_none(sample):
    try:
        return interval_duration(sample)
    except zephrodyne.DomainError:
        return None


@pytest.mark.parametrize("command, make", [
    ("Stream.GetHistoryCounters", lambda o: o.port.TxStreamAdd().ResultHistoryGet()),
    ("Frame.GetHistoryCounters", lambda o: o.stream.FrameAdd().ResultHistoryGet()),
    ("OutOfSequence.GetHistoryCounters", lambda o: o.port.RxOutOfSequenceBasicAdd().ResultHistoryGet()),
    ("Latency.Basic.GetHistoryCounters", lambda o: o.port.RxLatencyBasicAdd().ResultHistoryGet()),
])
def test_a_batch_asks_no_interval_for_samples_that_keep_none(root, fake_servers, command, make):
    traffic = start_echo_server(fake_servers)
    objects = Objects(root, traffic)
    traffic.on(command, EMPTY_HISTORY % {"t": 1})
    results = [make(objects) for _ in range(2)]
    traffic.on(command + "/Batch", "[%s]" % ", ".join(["[2L, [%s], [%s]]" % (STAMPED, STAMPED)] * 2))
    traffic.clear_log()
    root.ResultsRefresh(zephrodyne.AbstractRefreshableResultList(results))
    assert [r.name for r in traffic.requests()] == [command + "/Batch"]
    assert [r.IntervalLengthGet() for r in results] == [1, 1]
