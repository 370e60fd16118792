"""A traffic port's receive counters from scripts: the snapshot with its three receive classes,
the history of samples and its sampling settings, and the receive-class names."""

import signal

import pytest

import _zephrodyne
import zephrodyne
from fakeserver import error, reply
from handler_support import during_the_wait
from port_support import (counters, history, message, port, reading, root, sample,  # noqa: F401
                          start_traffic_server, traffic)

UNICAST = counters(Timestamp=50, PacketCount=6, ByteCount=600, TimestampFirst=10, TimestampLast=40,
                   FramesizeMinimum=64, FramesizeMaximum=1518, IntervalDuration=1000000000)
BROADCAST = counters(Timestamp=50, PacketCount=4, ByteCount=400, TimestampFirst=5, TimestampLast=45,
                     FramesizeMinimum=60, FramesizeMaximum=128, IntervalDuration=1000000000)


def rx(view):
    return (view.PacketCountGet(), view.ByteCountGet(), view.ByteCountWithCRCGet(), view.TimestampGet(),
            view.TimestampFirstGet(), view.TimestampLastGet(), view.FramesizeMinimumGet(),
            view.FramesizeMaximumGet(), view.IntervalDurationGet())


@pytest.mark.parametrize("value, text", [(0, "RxBroadcast"), (1, "RxUnicast"), (2, "RxAll"),
                                         (3, "UNKNOWN"), (-1, "UNKNOWN"), (-2147483648, "UNKNOWN")])
def test_receive_class_names(value, text):
    assert zephrodyne.ConvertCounterType(value) == text


def test_receive_class_constants():
    assert (_zephrodyne.ZephrodynePortResultRxData_CounterType_RxBroadcast,
            _zephrodyne.ZephrodynePortResultRxData_CounterType_RxUnicast,
            _zephrodyne.ZephrodynePortResultRxData_CounterType_RxAll,
            zephrodyne.ZephrodynePortResultRxData.CounterType_RxAll) == (0, 1, 2, 2)


@pytest.mark.parametrize("value, exception", [(2147483648, OverflowError), ("RxAll", TypeError)])
def test_receive_class_name_argument_errors(value, exception):
    with pytest.raises(exception) as raised:
        zephrodyne.ConvertCounterType(value)
    assert str(raised.value) == message("ConvertCounterType", 1, "API::ZephrodynePortResultRxData::CounterType")


# ---- Snapshot ---------------------------------------------------------------------------------

def test_snapshot_counters_refresh_and_clear(port, traffic):
    traffic.on("Port.GetCounters", reading(111, UNICAST, BROADCAST))
    snapshot = port.ResultGet()
    assert isinstance(snapshot, zephrodyne.ZephrodynePortResultSnapshot)
    assert port.ResultGet().this == snapshot.this          # made once, then the same object
    assert len(traffic.requests("Port.GetCounters")) == 1

    unicast, broadcast, every = snapshot.RxUnicastGet(), snapshot.RxBroadcastGet(), snapshot.RxAllGet()
    assert rx(unicast) == (6, 600, 624, 50, 10, 40, 64, 1518, 1000000000)
    assert rx(broadcast) == (4, 400, 416, 50, 5, 45, 60, 128, 1000000000)
    # All frames: sums, the earlier first and later last frame, the extreme sizes; 10 frames of
    # 1000 bytes in all count 1040 with the frame check sequences.
    assert rx(every) == (10, 1000, 1040, 50, 5, 45, 60, 1518, 1000000000)
    assert (snapshot.TimestampGet(), snapshot.IntervalDurationGet(), snapshot.RefreshTimestampGet()) == \
        (50, 1000000000, 111)

    # A refresh updates the objects already handed out.
    traffic.on("Port.GetCounters", reading(222, counters(Timestamp=60, PacketCount=9, ByteCount=900,
                                                        IntervalDuration=1000000000)))
    snapshot.Refresh()
    assert (unicast.PacketCountGet(), every.PacketCountGet(), snapshot.RefreshTimestampGet()) == (9, 9, 222)

    # A failed refresh leaves the counters as they were.
    traffic.on("Port.GetCounters", error(["TechnicalError"], "busy"))
    with pytest.raises(zephrodyne.TechnicalError):
        snapshot.Refresh()
    assert (snapshot.RxUnicastGet().PacketCountGet(), snapshot.RefreshTimestampGet()) == (9, 222)

    snapshot.Clear()
    assert snapshot.RefreshTimestampGet() == 0
    for view in (snapshot.RxUnicastGet(), snapshot.RxBroadcastGet(), snapshot.RxAllGet()):
        with pytest.raises(zephrodyne.DomainError) as raised:
            view.PacketCountGet()
        assert "The counter PacketCount is unavailable" in str(raised.value)


def test_a_server_without_history_and_interval_keeps_the_new_time_stamp_and_own_views(port, traffic):
    traffic.on("Port.GetCounters", reading(111, UNICAST, BROADCAST))
    snapshot = port.ResultGet()
    every = snapshot.RxAllGet()
    # Neither map carries counter 170, and the history that would supply it cannot be had.
    traffic.remove_commands("Port.GetHistoryCounters")
    traffic.on("Port.GetCounters", reading(222, counters(Timestamp=60, PacketCount=9),
                                           counters(Timestamp=60, PacketCount=1)))
    with pytest.raises(zephrodyne.UnsupportedFeature):
        snapshot.Refresh()
    assert snapshot.RefreshTimestampGet() == 222
    assert (snapshot.RxUnicastGet().PacketCountGet(), snapshot.RxBroadcastGet().PacketCountGet()) == (9, 1)
    assert snapshot.RxAllGet().this == every.this and every.PacketCountGet() == 10


def test_counter_missing_from_the_reply_is_unavailable(port, traffic):
    traffic.on("Port.GetCounters", reading(5, counters(Timestamp=1, PacketCount=3, IntervalDuration=10)))
    unicast = port.ResultGet().RxUnicastGet()
    assert unicast.PacketCountGet() == 3
    with pytest.raises(zephrodyne.DomainError) as raised:
        unicast.FramesizeMaximumGet()
    assert "The counter FramesizeMaximum is unavailable" in str(raised.value)


def test_result_clear_drops_both_results_and_resets_the_server(port, traffic):
    traffic.on("Port.GetCounters", reading(111, UNICAST, BROADCAST))
    traffic.on("Port.GetHistoryCounters", history(7, cumulative=[sample(100, 1)]))
    snapshot, samples = port.ResultGet(), port.ResultHistoryGet()
    assert samples.CumulativeLengthGet() == 1
    port.ResultClear()
    assert traffic.wait_for("Port.ResetCounters")
    assert (snapshot.RefreshTimestampGet(), samples.CumulativeLengthGet()) == (0, 0)


# ---- History ----------------------------------------------------------------------------------

def test_history_lists_and_lookups(port, traffic):
    traffic.on("Port.GetHistoryCounters", history(7))
    samples = port.ResultHistoryGet()
    assert isinstance(samples, zephrodyne.ZephrodynePortResultHistory)
    assert (samples.CumulativeGet(), samples.IntervalGet(), samples.CumulativeLengthGet()) == ((), (), 0)
    with pytest.raises(zephrodyne.ConfigError):
        samples.CumulativeLatestGet()

    traffic.on("Port.GetHistoryCounters", history(9, interval=[sample(100, 1), sample(200, 2), sample(300, 3)],
                                                  cumulative=[sample(100, 1), sample(200, 3), sample(300, 6)]))
    samples.Refresh()
    cumulative = samples.CumulativeGet()
    assert type(cumulative) is tuple
    assert [(s.TimestampGet(), s.RxUnicastGet().PacketCountGet()) for s in cumulative] == [(100, 1), (200, 3), (300, 6)]
    assert [s.TimestampGet() for s in samples.IntervalGet()] == [100, 200, 300]
    assert (samples.CumulativeLengthGet(), samples.IntervalLengthGet(), samples.RefreshTimestampGet()) == (3, 3, 9)
    assert isinstance(cumulative[0], zephrodyne.ZephrodynePortResultData)

    # The latest interval is the last closed one: the server's last interval is still running.
    assert samples.CumulativeLatestGet().TimestampGet() == 300
    assert samples.IntervalLatestGet().TimestampGet() == 200
    assert samples.CumulativeGetByIndex(1).this == cumulative[1].this
    assert samples.IntervalGetByTime(300).IntervalDurationGet() == 1000
    assert samples.CumulativeGetByTime(200).RxAllGet().PacketCountGet() == 3
    for missing in (lambda: samples.CumulativeGetByIndex(3), lambda: samples.IntervalGetByIndex(2 ** 64 - 1),
                    lambda: samples.IntervalGetByTime(201), lambda: samples.CumulativeGetByTime(99)):
        with pytest.raises(zephrodyne.ConfigError):
            missing()


def test_results_asked_again_by_a_signal_handler_while_they_are_made_are_one_object(port, traffic):
    # The history's first refresh waits; a handler that asks for the history meanwhile gets the
    # object that the waiting call returns, and it stays usable.
    traffic.on("Port.GetHistoryCounters", reply(history(7), delay=0.5), history(7))
    made, seen = during_the_wait(port.ResultHistoryGet, port.ResultHistoryGet)
    assert len(seen) == 1 and seen[0].this == made.this, seen
    assert seen[0].CumulativeLengthGet() == 0
    assert port.ResultHistoryGet().this == made.this


def test_history_single_interval_is_the_latest(port, traffic):
    traffic.on("Port.GetHistoryCounters", history(9, interval=[sample(100, 1)]))
    assert port.ResultHistoryGet().IntervalLatestGet().TimestampGet() == 100


def test_history_refresh_merges_by_time_stamp(port, traffic):
    traffic.on("Port.GetHistoryCounters", history(9, cumulative=[sample(100, 1), sample(200, 2)]))
    samples = port.ResultHistoryGet()
    first = samples.CumulativeGetByIndex(1)

    # The server's buffer repeats a sample with newer counters and adds one: the repeated one is
    # updated in place, not added again; an older one than held is dropped.
    traffic.on("Port.GetHistoryCounters", history(10, cumulative=[sample(50, 9), sample(200, 5), sample(300, 7)]))
    samples.Refresh()
    assert [(s.TimestampGet(), s.RxUnicastGet().PacketCountGet()) for s in samples.CumulativeGet()] == \
        [(100, 1), (200, 5), (300, 7)]
    assert first.RxUnicastGet().PacketCountGet() == 5

    # A sample without a time stamp fails the refresh and changes nothing.
    no_time = "[%s, %s]" % (counters(PacketCount=1, IntervalDuration=1000), counters())
    traffic.on("Port.GetHistoryCounters", history(11, cumulative=[sample(400, 8), no_time]))
    with pytest.raises(zephrodyne.DomainError) as raised:
        samples.Refresh()
    assert "The counter Timestamp is unavailable" in str(raised.value)
    assert [s.TimestampGet() for s in samples.CumulativeGet()] == [100, 200, 300]
    assert samples.RefreshTimestampGet() == 10


def test_history_sampling_settings(port, traffic):
    traffic.on("Port.GetHistoryCounters", history(9, cumulative=[sample(100, 1)], interval=[sample(100, 1)]))
    samples = port.ResultHistoryGet()
    samples.SamplingBufferLengthSet(600)
    assert samples.SamplingBufferLengthGet() == 600
    assert samples.CumulativeLengthGet() == 1            # the buffer length keeps the samples

    traffic.on("Port.GetIntervalDuration", "250000000L")
    assert samples.SamplingIntervalDurationGet() == 250000000
    traffic.clear_log()
    samples.SamplingIntervalDurationSet(2 ** 63 - 1)
    assert traffic.requests("Port.SetIntervalDuration")[0].args[1] == "9223372036854775807L"
    assert (samples.CumulativeLengthGet(), samples.IntervalLengthGet()) == (0, 0)

    traffic.on("Port.GetHistoryCounters", history(9, cumulative=[sample(100, 1)]))
    samples.Refresh()
    traffic.on("Port.SetIntervalDuration", error(["DomainError", "ConfigError"], "too short"))
    with pytest.raises(zephrodyne.ConfigError):
        samples.SamplingIntervalDurationSet(1)
    assert samples.CumulativeLengthGet() == 1            # refused by the server: the samples stay


@pytest.mark.parametrize("function, value, exception, declared", [
    ("ZephrodynePortResultHistory_SamplingIntervalDurationSet", 1.5, TypeError, "int64_t"),
    ("ZephrodynePortResultHistory_SamplingIntervalDurationSet", 2 ** 63, OverflowError, "int64_t"),
    ("ZephrodynePortResultHistory_SamplingBufferLengthSet", "5", TypeError, "int64_t"),
    ("ZephrodynePortResultHistory_CumulativeGetByIndex", -1, OverflowError, "size_t"),
    ("ZephrodynePortResultHistory_IntervalGetByIndex", 2 ** 64, OverflowError, "size_t"),
    ("ZephrodynePortResultHistory_IntervalGetByTime", 1.0, TypeError, "std::int64_t"),
    ("ZephrodynePortResultHistory_CumulativeGetByTime", -2 ** 63 - 1, OverflowError, "std::int64_t"),
])
def test_history_argument_errors_send_nothing(port, traffic, function, value, exception, declared):
    traffic.on("Port.GetHistoryCounters", history(9))
    samples = port.ResultHistoryGet()
    traffic.clear_log()
    with pytest.raises(exception) as raised:
        getattr(_zephrodyne, function)(samples, value)
    assert str(raised.value) == message(function, 2, declared)
    assert traffic.requests() == []


def test_result_objects_take_the_object_core_functions(port, traffic):
    traffic.on("Port.GetCounters", reading(111, UNICAST, BROADCAST))
    traffic.on("Port.GetHistoryCounters", history(9, cumulative=[sample(100, 1)]))
    snapshot, samples = port.ResultGet(), port.ResultHistoryGet()
    for obj in (snapshot, samples, snapshot.RxAllGet(), samples.CumulativeGetByIndex(0)):
        assert isinstance(_zephrodyne.AbstractObject_DescriptionGet(obj), str)
    results = zephrodyne.AbstractRefreshableResultList()
    results.append(snapshot)
    results.append(samples)
    assert len(results) == 2


# ---- Refreshing many results at once ------------------------------------------------------------

BATCHES = ["Port.GetCounters/Batch", "Port.GetHistoryCounters/Batch"]


def ports_on_two_servers(root, fake_servers, *ops):
    """Two traffic servers with two ports each; returns the servers and the results of every port
    (snapshot and history, in a list for the root and as they are), after a first reading at time 10."""
    servers, results, snapshots, histories = [], zephrodyne.AbstractRefreshableResultList(), [], []
    for _ in range(2):
        traffic = start_traffic_server(fake_servers, *ops)
        traffic.on("Port.GetCounters", reading(10, counters(Timestamp=1, PacketCount=1, IntervalDuration=10)))
        traffic.on("Port.GetHistoryCounters", history(10, interval=[sample(100, 1)]))
        server = root.ServerAdd(traffic.host, traffic.port)
        for _ in range(2):
            port = server.PortCreate("nontrunk-1")
            snapshots.append(port.ResultGet())
            histories.append(port.ResultHistoryGet())
            results.append(snapshots[-1])
            results.append(histories[-1])
        servers.append(traffic)
    return servers, results, snapshots, histories


def second_reading(traffic):
    now = reading(20, counters(Timestamp=2, PacketCount=2, IntervalDuration=10))
    samples = history(20, interval=[sample(100, 1), sample(200, 2)])
    traffic.on("Port.GetCounters", now)
    traffic.on("Port.GetCounters/Batch", "[%s, %s]" % (now, now))
    traffic.on("Port.GetHistoryCounters", samples)
    traffic.on("Port.GetHistoryCounters/Batch", "[%s, %s]" % (samples, samples))


@pytest.mark.parametrize("batched", [True, False])
def test_results_refresh_sends_one_batch_per_server_and_class_when_listed(root, fake_servers, batched):
    ops = [] if batched else [{"op": "remove_commands", "names": BATCHES}]
    servers, results, snapshots, histories = ports_on_two_servers(root, fake_servers, *ops)
    port_ids = []
    for traffic in servers:
        port_ids.append([r.args[0] for r in traffic.requests("Port.GetCounters")])
        second_reading(traffic)
        traffic.clear_log()

    root.ResultsRefresh(results)
    for traffic, ids in zip(servers, port_ids):
        if batched:
            assert traffic.names() == BATCHES
            for name in BATCHES:
                assert list(traffic.requests(name)[0].args[0]) == [i[0] for i in ids]
        else:
            assert traffic.names() == ["Port.GetCounters"] * 2 + ["Port.GetHistoryCounters"] * 2
            assert [r.args[0] for r in traffic.requests("Port.GetCounters")] == ids
    assert [s.RefreshTimestampGet() for s in snapshots] == [20] * 4
    assert [s.RxAllGet().PacketCountGet() for s in snapshots] == [2] * 4
    assert [h.IntervalLengthGet() for h in histories] == [2] * 4


def test_results_refresh_sends_to_every_server_before_taking_any_reply(root, fake_servers):
    servers, results, _, _ = ports_on_two_servers(root, fake_servers)
    for traffic in servers:
        second_reading(traffic)
        traffic.clear_log()
    servers[0].on("Port.GetCounters/Batch", error(["TechnicalError"], "busy"))
    servers[1].on("Port.GetCounters/Batch", error(["TechnicalError"], "busy"))

    with pytest.raises(zephrodyne.TechnicalError):
        root.ResultsRefresh(results)
    # Whichever reply was taken first failed: both servers had their requests by then. The test
    # servers log in their own processes, so the log is read once each request has arrived there.
    for traffic in servers:
        for name in BATCHES:
            traffic.wait_for(name)
    assert [traffic.names() for traffic in servers] == [BATCHES, BATCHES]


def test_results_refresh_refuses_a_listed_result_destroyed_since_the_list_last_passed(root, traffic):
    server = root.ServerAdd(traffic.host, traffic.port)
    ports = [server.PortCreate("nontrunk-1") for _ in range(3)]
    results = zephrodyne.AbstractRefreshableResultList([p.ResultGet() for p in ports])
    stale = zephrodyne.AbstractRefreshableResultList([ports[1].ResultGet()])
    for _ in range(2):
        root.ResultsRefresh(results)
    server.PortDestroy(ports[1])
    # New objects may take the destroyed ones' memory; the list still names the destroyed result.
    fresh = [server.PortCreate("nontrunk-1").ResultGet() for _ in range(4)]
    refused = message("Zephrodyne_ResultsRefresh", 2, "std::vector< API::AbstractRefreshableResult *,std::allocator"
                      "< API::AbstractRefreshableResult * > > const &") + \
        ": element 1, of type 'API::AbstractRefreshableResult *', was destroyed"
    for _ in range(2):
        with pytest.raises(ReferenceError) as raised:
            root.ResultsRefresh(results)
        assert str(raised.value) == refused
    del results[1]
    results.append(fresh[0])
    for _ in range(2):
        root.ResultsRefresh(results)
    # A list operation brings a destroyed result into a list that passed.
    results[1:1] = stale
    with pytest.raises(ReferenceError) as raised:
        root.ResultsRefresh(results)
    assert str(raised.value) == refused


def test_a_batch_whose_interval_cannot_be_had_keeps_what_each_port_snapshot_took(root, traffic):
    server = root.ServerAdd(traffic.host, traffic.port)
    traffic.on("Port.GetCounters", reading(5, counters(Timestamp=1, PacketCount=1, IntervalDuration=7)))
    snapshots = [server.PortCreate("nontrunk-1").ResultGet() for _ in range(3)]
    listed = zephrodyne.AbstractRefreshableResultList(snapshots)

    # Neither reading carries its interval duration. The snapshots take theirs in order: the
    # first port's interval comes, the second port's does not, so the second keeps its new
    # unicast and broadcast counters beside its RxAll of before, and the third takes nothing.
    now = reading(6, counters(Timestamp=2, PacketCount=9))
    traffic.on("Port.GetCounters/Batch", "[%s, %s, %s]" % (now, now, now))
    traffic.on("Port.GetIntervalDuration", "1000L", error(["TechnicalError"], "busy"), then="default")
    with pytest.raises(zephrodyne.TechnicalError):
        root.ResultsRefresh(listed)
    assert [(s.RefreshTimestampGet(), s.RxUnicastGet().PacketCountGet(), s.RxAllGet().PacketCountGet(),
             s.RxAllGet().IntervalDurationGet()) for s in snapshots] == [(6, 9, 9, 1000), (6, 9, 1, 7), (5, 1, 1, 7)]

    # Once the interval can be had, each takes its reading with it.
    root.ResultsRefresh(listed)
    assert [(s.RefreshTimestampGet(), s.RxAllGet().PacketCountGet(), s.RxAllGet().IntervalDurationGet())
            for s in snapshots] == [(6, 9, 1000000000)] * 3


@pytest.mark.parametrize("awaited", ["batch", "single refresh ahead"])
def test_results_refresh_skips_a_result_destroyed_while_a_reply_is_awaited(root, traffic, awaited):
    # A signal handler runs during the wait and destroys the second port: its snapshot takes
    # nothing (and, when its batch was not sent yet, has no entry in it); the others take theirs.
    traffic.on("Port.GetCounters", reading(10, counters(Timestamp=1, PacketCount=1, IntervalDuration=10)))
    traffic.on("Port.GetHistoryCounters", history(10))
    if awaited != "batch":
        traffic.remove_commands("Port.GetHistoryCounters/Batch")
    server = root.ServerAdd(traffic.host, traffic.port)
    ports = [server.PortCreate("nontrunk-1") for _ in range(3)]
    snapshots = [p.ResultGet() for p in ports]
    results = list(snapshots)
    now = reading(20, counters(Timestamp=2, PacketCount=2, IntervalDuration=10))
    if awaited == "batch":
        traffic.on("Port.GetCounters/Batch", reply("[%s, %s, %s]" % (now, now, now), delay=0.5))
    else:
        traffic.on("Port.GetHistoryCounters", reply(history(20), delay=0.5))
        traffic.on("Port.GetCounters/Batch", "[%s, %s]" % (now, now))
        results.insert(0, ports[0].ResultHistoryGet())
    before = signal.signal(signal.SIGALRM, lambda *_: server.PortDestroy(ports[1]))
    signal.setitimer(signal.ITIMER_REAL, 0.1)
    try:
        root.ResultsRefresh(zephrodyne.AbstractRefreshableResultList(results))
    finally:
        signal.setitimer(signal.ITIMER_REAL, 0)
        signal.signal(signal.SIGALRM, before)
    assert [snapshots[i].RefreshTimestampGet() for i in (0, 2)] == [20, 20]
    if awaited != "batch":
        sent = traffic.requests("Port.GetCounters/Batch")
        assert len(sent) == 1 and len(sent[0].args[0]) == 2


# ---- Argument 1 of every result function --------------------------------------------------------

RESULT_FUNCTIONS = [
    # (class, operation, read-only, arguments after the object)
    ("ZephrodynePortResultRxData", op, True, ()) for op in (
        "TimestampFirstGet", "TimestampLastGet", "TimestampGet", "PacketCountGet", "ByteCountGet",
        "ByteCountWithCRCGet", "FramesizeMinimumGet", "FramesizeMaximumGet", "IntervalDurationGet")
] + [
    ("ZephrodynePortResultData", "RxUnicastGet", False, ()),
    ("ZephrodynePortResultData", "RxBroadcastGet", False, ()),
    ("ZephrodynePortResultData", "RxAllGet", False, ()),
    ("ZephrodynePortResultData", "TimestampGet", True, ()),
    ("ZephrodynePortResultData", "IntervalDurationGet", True, ()),
    ("ZephrodynePortResultSnapshot", "Clear", False, ()),
    ("ZephrodynePortResultSnapshot", "RxUnicastGet", False, ()),
    ("ZephrodynePortResultSnapshot", "RxBroadcastGet", False, ()),
    ("ZephrodynePortResultSnapshot", "RxAllGet", False, ()),
    ("ZephrodynePortResultSnapshot", "TimestampGet", True, ()),
    ("ZephrodynePortResultSnapshot", "IntervalDurationGet", True, ()),
    ("ZephrodynePortResultSnapshot", "RefreshTimestampGet", True, ()),
    ("ZephrodynePortResultHistory", "Clear", False, ()),
    ("ZephrodynePortResultHistory", "SamplingIntervalDurationGet", True, ()),
    ("ZephrodynePortResultHistory", "SamplingIntervalDurationSet", False, (1,)),
    ("ZephrodynePortResultHistory", "SamplingBufferLengthGet", True, ()),
    ("ZephrodynePortResultHistory", "SamplingBufferLengthSet", False, (1,)),
    ("ZephrodynePortResultHistory", "CumulativeGet", True, ()),
    ("ZephrodynePortResultHistory", "IntervalGet", True, ()),
    ("ZephrodynePortResultHistory", "CumulativeGetByIndex", True, (0,)),
    ("ZephrodynePortResultHistory", "IntervalGetByIndex", True, (0,)),
    ("ZephrodynePortResultHistory", "CumulativeGetByTime", True, (0,)),
    ("ZephrodynePortResultHistory", "IntervalGetByTime", True, (0,)),
    ("ZephrodynePortResultHistory", "CumulativeLatestGet", True, ()),
    ("ZephrodynePortResultHistory", "IntervalLatestGet", True, ()),
    ("ZephrodynePortResultHistory", "CumulativeLengthGet", True, ()),
    ("ZephrodynePortResultHistory", "IntervalLengthGet", True, ()),
    ("ZephrodynePortResultHistory", "RefreshTimestampGet", True, ()),
]


def test_result_function_table_is_the_whole_surface():
    names = {n for n in dir(_zephrodyne)
             if n.startswith("ZephrodynePortResult") and not n.endswith("_swigregister") and "_" in n
             and not n.startswith("ZephrodynePortResultRxData_CounterType_")}
    names = {n for n in names if not n.startswith("ZephrodynePortResultDataList")}
    assert names == {"%s_%s" % (cls, op) for cls, op, _, _ in RESULT_FUNCTIONS}


@pytest.mark.parametrize("cls, operation, read_only, arguments", RESULT_FUNCTIONS)
def test_a_wrong_result_object_names_the_declared_type(cls, operation, read_only, arguments):
    function = "%s_%s" % (cls, operation)
    declared = "API::%s const *" % cls if read_only else "API::%s *" % cls
    with pytest.raises(TypeError) as raised:
        getattr(_zephrodyne, function)(1, *arguments)
    assert str(raised.value) == message(function, 1, declared)
