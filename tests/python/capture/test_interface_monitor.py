"""Interface monitors: settings sent without waiting and kept, the sampling settings read once
by the monitor and once by its history, each keeping its own, the order of Start and ResultClear, the snapshot's counters and
the history's samples."""

import pytest

import _zephrodyne
import zephrodyne
from capture_support import INTERFACE, MONITOR_ID, history, message, monitor, names, reading, sent, server  # noqa: F401
from fakeserver import error
from port_support import port, root, start_traffic_server, traffic  # noqa: F401

TIMESTAMP, INTERVAL, RX_PACKETS, RX_BYTES, RX_FIRST, RX_LAST, RX_MIN, RX_MAX = 100, 110, 200, 210, 220, 230, 240, 250
TX_PACKETS, TX_BYTES, TX_FIRST, TX_LAST, TX_MIN, TX_MAX = 300, 310, 320, 330, 340, 350
GETTERS = [("TimestampGet", TIMESTAMP), ("IntervalDurationGet", INTERVAL), ("RxPacketCountGet", RX_PACKETS),
           ("RxByteCountGet", RX_BYTES), ("RxTimestampFirstGet", RX_FIRST), ("RxTimestampLastGet", RX_LAST),
           ("RxFramesizeMinimumGet", RX_MIN), ("RxFramesizeMaximumGet", RX_MAX), ("TxPacketCountGet", TX_PACKETS),
           ("TxByteCountGet", TX_BYTES), ("TxTimestampFirstGet", TX_FIRST), ("TxTimestampLastGet", TX_LAST),
           ("TxFramesizeMinimumGet", TX_MIN), ("TxFramesizeMaximumGet", TX_MAX)]
ID = "%dL" % MONITOR_ID


def monitor_requests(traffic):
    return sent(traffic, "InterfaceMonitor.")


def test_settings_go_out_without_waiting_and_are_kept_even_when_refused(monitor, traffic):
    assert (monitor.RxEnabledGet(), monitor.TxEnabledGet(), monitor.RxFilterGet(), monitor.TxFilterGet()) == \
        (True, True, "", "")
    assert monitor_requests(traffic) == []
    traffic.on("InterfaceMonitor.SetFilter", error(["DomainError", "ConfigError", "BadFilter"], "syntax"))
    monitor.FilterSet("tcp or")
    monitor.TxFilterSet("udp")
    monitor.RxEnabledSet(False)
    monitor.Stop()
    monitor.Start()
    traffic.wait_for("InterfaceMonitor.Start")
    assert monitor_requests(traffic) == [
        ("InterfaceMonitor.SetFilter", '[%s, "tcp or"]' % ID), ("InterfaceMonitor.SetTxFilter", '[%s, "udp"]' % ID),
        ("InterfaceMonitor.SetRxEnabled", "[%s, 0]" % ID), ("InterfaceMonitor.Stop", "[%s]" % ID),
        ("InterfaceMonitor.Start", "[%s]" % ID)]
    assert (monitor.RxFilterGet(), monitor.TxFilterGet(), monitor.RxEnabledGet()) == ("tcp or", "udp", False)
    text = monitor.DescriptionGet()
    for line in ["Rx.Enabled: 0", "Tx.Enabled: 1", "Rx.Filter: tcp or", "Tx.Filter: udp"]:
        assert line in text
    traffic.clear_log()
    monitor.RxFilterSet("arp")                                   # the receive side only
    monitor.TxEnabledSet(False)
    traffic.wait_for("InterfaceMonitor.SetTxEnabled")
    assert monitor_requests(traffic) == [("InterfaceMonitor.SetRxFilter", '[%s, "arp"]' % ID),
                                         ("InterfaceMonitor.SetTxEnabled", "[%s, 0]" % ID)]
    assert (monitor.RxFilterGet(), monitor.TxFilterGet(), monitor.TxEnabledGet()) == ("arp", "udp", False)


@pytest.mark.parametrize("setter, getter, command", [
    ("SamplingIntervalDurationSet", "SamplingIntervalDurationGet", "IntervalDuration"),
    ("SamplingBufferLengthSet", "SamplingBufferLengthGet", "IntervalBufferLength"),
])
def test_the_monitor_and_its_history_each_read_a_sampling_setting_once_and_keep_their_own(monitor, traffic, setter,
                                                                                         getter, command):
    get, put = "InterfaceMonitor.Get" + command, "InterfaceMonitor.Set" + command
    traffic.on(get, error(["TechnicalError"], "later"), "5000L", "6000L")
    with pytest.raises(zephrodyne.TechnicalError):
        getattr(monitor, getter)()
    assert [getattr(monitor, getter)() for _ in range(2)] == [5000, 5000]
    samples = monitor.ResultHistoryGet()
    assert [getattr(samples, getter)() for _ in range(2)] == [6000, 6000]     # asked once more, for the history
    assert sent(traffic, get) == [(get, "[%s]" % ID)] * 3                      # always with the monitor's id
    # A value set through one is not seen by the other, which keeps its own.
    getattr(samples, setter)(7000)
    traffic.wait_for(put, args="[%s, 7000L]" % ID)
    assert (getattr(monitor, getter)(), getattr(samples, getter)()) == (5000, 7000)
    getattr(monitor, setter)(9000)
    traffic.wait_for(put, args="[%s, 9000L]" % ID)
    assert (getattr(monitor, getter)(), getattr(samples, getter)()) == (9000, 7000)
    assert len(sent(traffic, get)) == 3


def test_a_history_setting_set_first_is_kept_even_when_refused(monitor, traffic):
    traffic.on("InterfaceMonitor.GetHistoryCounters", history(70, [[(TIMESTAMP, 1)]]))
    traffic.on("InterfaceMonitor.SetIntervalBufferLength", error(["DomainError", "ConfigError"], "too long"))
    samples = monitor.ResultHistoryGet()
    samples.SamplingBufferLengthSet(-1)
    traffic.wait_for("InterfaceMonitor.SetIntervalBufferLength")
    assert (samples.SamplingBufferLengthGet(), samples.IntervalLengthGet()) == (-1, 1)
    assert sent(traffic, "InterfaceMonitor.Get") == [("InterfaceMonitor.GetHistoryCounters", "[%s]" % ID)]


def test_start_and_result_clear_empty_the_results_here_first(monitor, traffic):
    monitor.ResultClear()
    traffic.wait_for("InterfaceMonitor.ClearCounters")
    assert names(traffic, "InterfaceMonitor.") == ["InterfaceMonitor.ClearCounters"]
    traffic.on("InterfaceMonitor.GetCounters", reading(5000, [(RX_PACKETS, 4)]))
    traffic.on("InterfaceMonitor.GetHistoryCounters", history(6000, interval=[[(TIMESTAMP, 1)]]))
    snapshot, samples = monitor.ResultGet(), monitor.ResultHistoryGet()
    assert monitor.ResultGet().RefreshTimestampGet() == 5000
    for action, command in [("Start", "InterfaceMonitor.Start"), ("ResultClear", "InterfaceMonitor.ClearCounters")]:
        traffic.clear_log()
        getattr(monitor, action)()
        assert (snapshot.RxPacketCountGet(), snapshot.RefreshTimestampGet()) == (0, 0)
        assert (samples.IntervalLengthGet(), samples.RefreshTimestampGet()) == (0, 6000)
        traffic.wait_for(command)
        assert names(traffic, "InterfaceMonitor.") == [command]
        snapshot.Refresh()
        samples.Refresh()
        assert (snapshot.RxPacketCountGet(), samples.IntervalLengthGet()) == (4, 1)


def test_destroying_a_monitor_sends_nothing(server, monitor, traffic):
    snapshot, samples = monitor.ResultGet(), monitor.ResultHistoryGet()
    traffic.clear_log()
    server.InterfaceMonitorDestroy(monitor)
    monitor_port = server.InterfaceGetByName("nontrunk-1").PortCreate()  # a round trip after the destroy
    server.PortDestroy(monitor_port)
    assert names(traffic, "InterfaceMonitor.") == []
    for gone in (monitor, snapshot, samples):
        with pytest.raises(ReferenceError):
            gone.DescriptionGet()


@pytest.mark.parametrize("pairs, expected", [
    # a counter the reply lacks reads 0; an id that occurs twice counts at its first place; the
    # frame sizes are the low 32 bits of the value
    ([], {}),
    ([(RX_PACKETS, 7), (RX_PACKETS, 9), (TX_BYTES, 2048)], {RX_PACKETS: 7, TX_BYTES: 2048}),
    ([(RX_MIN, 2 ** 32 + 64), (RX_MAX, 2 ** 31), (TX_MIN, -1), (TX_MAX, 1518), (999, 5)],
     {RX_MIN: 64, RX_MAX: -2 ** 31, TX_MIN: -1, TX_MAX: 1518}),
    ([(TIMESTAMP, 10 ** 18), (INTERVAL, 10 ** 9), (RX_FIRST, -5), (TX_LAST, 2 ** 40)],
     {TIMESTAMP: 10 ** 18, INTERVAL: 10 ** 9, RX_FIRST: -5, TX_LAST: 2 ** 40}),
])
def test_snapshot_counters(monitor, traffic, pairs, expected):
    traffic.on("InterfaceMonitor.GetCounters", reading(5000, pairs))
    snapshot = monitor.ResultGet()
    assert {getter: getattr(snapshot, getter)() for getter, _ in GETTERS} == \
        {getter: expected.get(counter, 0) for getter, counter in GETTERS}
    assert snapshot.RefreshTimestampGet() == 5000


def test_a_failed_refresh_keeps_the_counters_and_a_bad_reply_is_refused(monitor, traffic):
    traffic.on("InterfaceMonitor.GetCounters", reading(5000, [(TX_BYTES, 3)]),
               error(["TechnicalError"], "later"), "[6000L, [i32(310, 320), i64(1)]]")
    snapshot = monitor.ResultGet()
    for error_type, failure in ((zephrodyne.TechnicalError, "later"), (RuntimeError, "number of keys != number")):
        with pytest.raises(error_type, match=failure):
            snapshot.Refresh()
        assert (snapshot.TxByteCountGet(), snapshot.RefreshTimestampGet()) == (3, 5000)


def test_the_same_samples_twice_are_held_once(monitor, traffic):
    interval = [[(TIMESTAMP, t), (RX_PACKETS, t * 10)] for t in (1, 2, 3)]
    traffic.on("InterfaceMonitor.GetHistoryCounters", history(50, interval, [[(RX_PACKETS, 1)]]),
               history(60, interval[1:] + [[(TIMESTAMP, 4)]], [[(RX_PACKETS, 2)]]))
    samples = monitor.ResultHistoryGet()
    held = samples.IntervalGet()
    samples.Refresh()
    samples.Refresh()
    assert [s.TimestampGet() for s in samples.IntervalGet()] == [1, 2, 3, 4]
    assert samples.IntervalGetByTime(2).this == held[1].this  # updated in place
    assert samples.IntervalLatestGet().TimestampGet() == 4
    # A cumulative sample without a time stamp is time 0: the later one updates it.
    assert samples.CumulativeLengthGet() == 1
    assert samples.CumulativeGetByTime(0).RxPacketCountGet() == 2
    assert samples.CumulativeLatestGet().this == samples.CumulativeGetByIndex(0).this
    assert samples.RefreshTimestampGet() == 60
    samples.Clear()
    assert (samples.IntervalLengthGet(), samples.CumulativeLengthGet(), samples.RefreshTimestampGet()) == (0, 0, 60)
    for gone in held:
        with pytest.raises(ReferenceError):
            gone.TimestampGet()


@pytest.mark.parametrize("batched", [True, False])
def test_a_group_refresh_of_snapshots_and_histories(root, fake_servers, batched):
    traffic = start_traffic_server(fake_servers)
    if not batched:
        traffic.remove_commands("InterfaceMonitor.GetCounters/Batch", "InterfaceMonitor.GetHistoryCounters/Batch")
    server = root.ServerAdd(traffic.host, traffic.port)
    traffic.on("InterfaceMonitor.Create", "800L", "801L", then="default")
    monitors = [server.InterfaceMonitorCreate(INTERFACE) for _ in range(2)]
    traffic.on("InterfaceMonitor.GetCounters", *[reading(10, [(RX_PACKETS, 1)])] * 2)
    traffic.on("InterfaceMonitor.GetHistoryCounters", *[history(10, [[(TIMESTAMP, 1)]])] * 2)
    snapshots = [m.ResultGet() for m in monitors]
    histories = [m.ResultHistoryGet() for m in monitors]
    group = zephrodyne.AbstractRefreshableResultList(snapshots + histories)
    readings = [reading(20 + n, [(RX_PACKETS, 5 + n)]) for n in range(2)]
    samples = [history(30 + n, [[(TIMESTAMP, 2 + n)]]) for n in range(2)]
    if batched:
        traffic.on("InterfaceMonitor.GetCounters/Batch", "[%s]" % ", ".join(readings))
        traffic.on("InterfaceMonitor.GetHistoryCounters/Batch", "[%s]" % ", ".join(samples))
    else:
        traffic.on("InterfaceMonitor.GetCounters", *readings)
        traffic.on("InterfaceMonitor.GetHistoryCounters", *samples)
    traffic.clear_log()
    root.ResultsRefresh(group)
    if batched:
        assert sent(traffic, "InterfaceMonitor.") == [("InterfaceMonitor.GetCounters/Batch", "[i64(800, 801)]"),
                                                      ("InterfaceMonitor.GetHistoryCounters/Batch", "[i64(800, 801)]")]
    else:   # one plain refresh each, in group order
        assert sent(traffic, "InterfaceMonitor.") == [("InterfaceMonitor.GetCounters", "[800L]"),
                                                      ("InterfaceMonitor.GetCounters", "[801L]"),
                                                      ("InterfaceMonitor.GetHistoryCounters", "[800L]"),
                                                      ("InterfaceMonitor.GetHistoryCounters", "[801L]")]
    assert [(s.RxPacketCountGet(), s.RefreshTimestampGet()) for s in snapshots] == [(5, 20), (6, 21)]
    assert [[d.TimestampGet() for d in h.IntervalGet()] for h in histories] == [[1, 2], [1, 3]]

    if batched:   # a reply one record short changes no result of the group
        traffic.on("InterfaceMonitor.GetCounters/Batch", "[%s]" % reading(40, [(RX_PACKETS, 9)]))
        traffic.on("InterfaceMonitor.GetHistoryCounters/Batch", "[%s]" % history(40, [[(TIMESTAMP, 9)]]))
        with pytest.raises(zephrodyne.TechnicalError):
            root.ResultsRefresh(group)
        assert [s.RxPacketCountGet() for s in snapshots] == [5, 6]
        assert [h.IntervalLengthGet() for h in histories] == [2, 2]


@pytest.mark.parametrize("call", [
    lambda h: h.IntervalLatestGet(), lambda h: h.IntervalGetByIndex(0),
    lambda h: h.CumulativeGetByIndex(1), lambda h: h.IntervalGetByTime(7), lambda h: h.CumulativeGetByTime(0),
])
def test_lookups_that_find_nothing(monitor, traffic, call):
    traffic.on("InterfaceMonitor.GetHistoryCounters", history(50, [], [[(TIMESTAMP, 5)]]))
    with pytest.raises(zephrodyne.ConfigError) as raised:
        call(monitor.ResultHistoryGet())
    assert str(raised.value) == "Value outside of allowed range"


def test_descriptions(monitor, traffic):
    traffic.on("InterfaceMonitor.GetCounters", reading(5000, [(RX_BYTES, 2048), (TIMESTAMP, 1500)]))
    traffic.on("InterfaceMonitor.GetHistoryCounters", history(70, [[(TIMESTAMP, 1)]]))
    monitor.ResultGet()
    monitor.ResultHistoryGet()
    traffic.clear_log()
    text = monitor.DescriptionGet()
    # Printing refreshes the results: the history holds the same sample once.
    assert names(traffic, "InterfaceMonitor.").count("InterfaceMonitor.GetCounters") == 1
    assert monitor.ResultHistoryGet().IntervalLengthGet() == 1
    for line in ["RxByteCount: 2.00 KiB", "Timestamp: 1.50us", "TxByteCount: 0 B", "TxFramesizeMinimum: 0",
                 "Refresh.Timestamp: 5.00us", "Refresh.Timestamp: 70", "Sampling.Interval: 1000000000"]:
        assert line in text
    assert "InterfaceMonitorResultData" not in text


@pytest.mark.parametrize("call, error_, text", [
    (lambda m, h: m.RxEnabledSet(1), TypeError, message("InterfaceMonitor_RxEnabledSet", 2, "bool")),
    (lambda m, h: m.TxEnabledSet(0), TypeError, message("InterfaceMonitor_TxEnabledSet", 2, "bool")),
    (lambda m, h: m.SamplingIntervalDurationSet("1"), TypeError,
     message("InterfaceMonitor_SamplingIntervalDurationSet", 2, "int64_t")),
    (lambda m, h: m.SamplingBufferLengthSet(2 ** 63), OverflowError,
     message("InterfaceMonitor_SamplingBufferLengthSet", 2, "int64_t")),
    (lambda m, h: h.SamplingIntervalDurationSet(2 ** 63), OverflowError,
     message("InterfaceMonitorResultHistory_SamplingIntervalDurationSet", 2, "int64_t")),
    (lambda m, h: h.CumulativeGetByIndex(-1), OverflowError,
     message("InterfaceMonitorResultHistory_CumulativeGetByIndex", 2, "size_t")),
    (lambda m, h: h.IntervalGetByTime("1"), TypeError,
     message("InterfaceMonitorResultHistory_IntervalGetByTime", 2, "std::int64_t")),
    (lambda m, h: _zephrodyne.InterfaceMonitorResultSnapshot_TimestampGet(h), TypeError,
     message("InterfaceMonitorResultSnapshot_TimestampGet", 1, "API::InterfaceMonitorResultSnapshot const *")),
    (lambda m, h: _zephrodyne.InterfaceMonitorResultData_TxByteCountGet(m), TypeError,
     message("InterfaceMonitorResultData_TxByteCountGet", 1, "API::InterfaceMonitorResultData const *")),
    (lambda m, h: _zephrodyne.InterfaceMonitorResultHistory_Clear(m), TypeError,
     message("InterfaceMonitorResultHistory_Clear", 1, "API::InterfaceMonitorResultHistory *")),
])
def test_argument_errors_send_and_change_nothing(monitor, traffic, call, error_, text):
    samples = monitor.ResultHistoryGet()
    traffic.clear_log()
    with pytest.raises(error_) as raised:
        call(monitor, samples)
    assert str(raised.value) == text
    assert traffic.names() == []
    assert monitor.RxEnabledGet() and monitor.TxEnabledGet()
