"""The HTTP results of a session from scripts: the counters of the snapshot and of the samples,
rates and the average speed by method and side, the time stamps, the history's merge, refreshes of
many at once, and the argument errors of the result functions."""

import pytest

import _zephrodyne
import zephrodyne
from fakeserver import error
from http_support import (history, http_client, http_counters, http_server, message, port, program_session,  # noqa
                          reading, root, start_traffic_server, tcp_counters, tcp_session, traffic)

GETTERS = {"TimestampGet": ["TimeSnapshotCreated"], "IntervalDurationGet": ["IntervalDuration"],
           "RxTimestampFirstGet": ["TimeFirstReceived"], "RxTimestampLastGet": ["TimeLastReceived"],
           "TxTimestampFirstGet": ["TimeFirstSent"], "TxTimestampLastGet": ["TimeLastSent"],
           "RxByteCountHeaderGet": ["RxHeaderBytes"], "RxByteCountPayloadGet": ["RxPayloadBytes"],
           "RxByteCountTotalGet": ["RxHeaderBytes", "RxPayloadBytes"], "TxByteCountHeaderGet": ["TxHeaderBytes"],
           "TxByteCountPayloadGet": ["TxPayloadBytes"], "TxByteCountTotalGet": ["TxHeaderBytes", "TxPayloadBytes"]}
LATENCY = {"LatencyAverageGet": "AverageLatency", "LatencyMinimumGet": "MinimumLatency",
           "LatencyMaximumGet": "MaximumLatency", "JitterGet": "Jitter"}
VALUES = dict(TimeFirstSnapshotCreated=1000, IntervalDuration=2000000000, TimeSnapshotCreated=5000,
              TimeSnapshotRequested=6000, TimeFirstReceived=1000000000, TimeFirstSent=1000000000,
              TimeLastReceived=3000000000, TimeLastSent=5000000000, RxHeaderBytes=100, RxPayloadBytes=900,
              TxHeaderBytes=50, TxPayloadBytes=350, AverageLatency=7, MinimumLatency=0, MaximumLatency=9, Jitter=2)


def readings(port, traffic, method="GET", values=VALUES, server=False):
    """The snapshot, a cumulative and an interval sample of one session, all with `values`."""
    program_session(traffic, method=method, snapshot=reading(42, http_counters(**values)))
    traffic.on("HTTP.SessionInfo.GetCombinedSnapshotHistory",
               history(43, interval=[http_counters(**values)], cumulative=[http_counters(**values)]))
    owner = port.ProtocolHttpServerAdd() if server else port.ProtocolHttpClientAdd()
    info = owner.HttpSessionInfoGet("c1") if server else owner.HttpSessionInfoGet()
    samples = info.ResultHistoryGet()
    return info.ResultGet(), samples.CumulativeGetByIndex(0), samples.IntervalGetByIndex(0)


def test_getters_read_their_counters(port, traffic):
    for result in readings(port, traffic):
        for getter, ids in GETTERS.items():
            assert getattr(result, getter)() == sum(VALUES[i] for i in ids), getter
        for getter, counter in LATENCY.items():
            assert getattr(result, getter)(-1) == VALUES[counter]


def test_sums_wrap_at_the_limits(port, traffic):
    values = dict(VALUES, RxHeaderBytes=2 ** 63 - 1, RxPayloadBytes=1, TxHeaderBytes=-2 ** 63, TxPayloadBytes=-1)
    for result in readings(port, traffic, values=values):
        assert (result.RxByteCountTotalGet(), result.TxByteCountTotalGet()) == (-2 ** 63, 2 ** 63 - 1)


def test_absent_counters(port, traffic):
    for absent in ("TxHeaderBytes", "TxPayloadBytes", "Jitter"):
        values = {k: v for k, v in VALUES.items() if k != absent}
        traffic.on("HTTP.SessionInfo.GetCumulativeSnapshot", reading(1, http_counters(**values)))
        snapshot = readings(port, traffic, values=values)[0]
        for getter, ids in GETTERS.items():
            if absent in ids:
                with pytest.raises(zephrodyne.DomainError) as raised:
                    getattr(snapshot, getter)()
                assert str(raised.value) == "The counter %s is unavailable" % absent
        assert snapshot.JitterGet(-1) == (-1 if absent == "Jitter" else 2)


def seconds(rate):
    return rate.ByteRateGet()


def test_rates_and_their_durations(port, traffic):
    snapshot, cumulative, interval = readings(port, traffic)
    # Cumulative: received bytes over first to last received packet (2 s), sent over 4 s; interval: 2 s.
    assert [seconds(r.RxByteCountRateGet()) for r in (snapshot, cumulative, interval)] == [500.0, 500.0, 500.0]
    assert [seconds(r.TxByteCountRateGet()) for r in (snapshot, cumulative, interval)] == [100.0, 100.0, 200.0]
    rate = snapshot.RxByteCountRateGet()
    assert isinstance(rate, zephrodyne.DataRate) and rate is not snapshot.RxByteCountRateGet()

    # Without the time of the first packet the cumulative rate names it; the interval needs none.
    values = {k: v for k, v in VALUES.items() if k != "TimeFirstReceived"}
    snapshot, cumulative, interval = readings(port, traffic, values=values)
    for result in (snapshot, cumulative):
        with pytest.raises(zephrodyne.DomainError) as raised:
            result.RxByteCountRateGet()
        assert "TimeFirstReceived" in str(raised.value)
    assert seconds(interval.RxByteCountRateGet()) == 500.0

    # No bytes: a rate of nothing over no time, whatever the times are.
    empty = dict(RxHeaderBytes=0, RxPayloadBytes=0, TimeFirstSnapshotCreated=1, TimeSnapshotCreated=1)
    snapshot = readings(port, traffic, values=empty)[0]
    assert snapshot.RxByteCountRateGet().toString() == "(unknown)"
    assert "Rx.ByteCount.Rate: (unknown)" in snapshot.DescriptionGet()


@pytest.mark.parametrize("method, server, received", [("GET", False, True), ("GET", True, False),
                                                      ("PUT", False, False), ("PUT", True, True)])
def test_average_speed_by_method_and_side(port, traffic, method, server, received):
    for result in readings(port, traffic, method=method, server=server)[:2]:
        expected = result.RxByteCountRateGet() if received else result.TxByteCountRateGet()
        assert seconds(result.AverageDataSpeedGet()) == seconds(expected)


def test_average_speed_of_other_methods(port, traffic):
    snapshot, cumulative, _ = readings(port, traffic, method="HEAD")
    for result in (snapshot, cumulative):
        with pytest.raises(RuntimeError) as raised:
            result.AverageDataSpeedGet()
        assert str(raised.value).startswith("API::InvalidEnumException<API::HTTPRequestMethod>: ")
    assert "Average dataspeed: (Caught exception" in cumulative.DescriptionGet()


def test_time_stamps_and_attributes(port, traffic):
    snapshot, cumulative, _ = readings(port, traffic)
    # The snapshot's refresh time stamp is the counter of the request time; the history's is its reply's.
    assert snapshot.RefreshTimestampGet() == 6000
    assert cumulative.TimestampGet() == 5000
    text = snapshot.DescriptionGet()
    for line in ("Cumulative/Interval: Cumulative", "RefreshTimestamp: 6000", "Rx.ByteCount.Total: ",
                 "Latency.Minimum: 0.00ns"):
        assert line in text
    assert "Average dataspeed" not in text and "Rx.ByteCount: " not in text
    text = cumulative.DescriptionGet()
    assert "Rx.ByteCount: " in text and "Average dataspeed: " in text and "RefreshTimestamp" not in text

    values = dict(VALUES, TimeFirstSent=0)
    del values["TimeSnapshotRequested"]
    snapshot = readings(port, traffic, values=values)[0]
    with pytest.raises(zephrodyne.DomainError) as raised:
        snapshot.RefreshTimestampGet()
    assert str(raised.value) == "The counter TimeSnapshotRequested is unavailable"
    assert "Tx.Time.First: (not available)" in snapshot.DescriptionGet()


def sample(timestamp, bytes_=0):
    return http_counters(TimeSnapshotCreated=timestamp, RxHeaderBytes=bytes_)


def test_history_merges_by_time_stamp(http_client, traffic):
    program_session(traffic)
    traffic.on("HTTP.SessionInfo.GetCombinedSnapshotHistory", history(1, cumulative=[sample(10, 1), sample(20, 2)]))
    samples = http_client.ResultHistoryGet()
    held = samples.CumulativeGetByTime(20)
    traffic.on("HTTP.SessionInfo.GetCombinedSnapshotHistory",
               history(2, cumulative=[sample(20, 22), sample(30, 3), sample(15, 9), sample(10, 11)]))
    samples.Refresh()
    # Held time stamps update their samples, a newer one is appended, an older one not held dropped.
    assert [(s.TimestampGet(), s.RxByteCountHeaderGet()) for s in samples.CumulativeGet()] == \
        [(10, 11), (20, 22), (30, 3)]
    assert (held.RxByteCountHeaderGet(), samples.RefreshTimestampGet()) == (22, 2)

    # A sample without its time stamp goes into an empty list as it came.
    traffic.on("HTTP.SessionInfo.GetCombinedSnapshotHistory",
               history(3, cumulative=[sample(40)], interval=[http_counters(RxHeaderBytes=1)]))
    samples.Refresh()
    assert (samples.CumulativeLengthGet(), samples.IntervalLengthGet(), samples.RefreshTimestampGet()) == (4, 1, 3)
    # A reply with its time alone has no samples to add: the time is taken, the samples stay.
    traffic.on("HTTP.SessionInfo.GetCombinedSnapshotHistory", "[4L]")
    samples.Refresh()
    assert (samples.CumulativeLengthGet(), samples.IntervalLengthGet(), samples.RefreshTimestampGet()) == (4, 1, 4)


@pytest.mark.parametrize("batched", [True, False])
def test_snapshots_refresh_in_one_batch(root, fake_servers, batched):
    traffic = start_traffic_server(fake_servers)
    if not batched:
        traffic.remove_commands("HTTP.SessionInfo.GetCumulativeSnapshot/Batch",
                                "HTTP.SessionInfo.GetCombinedSnapshotHistory/Batch")
    port = root.ServerAdd(traffic.host, traffic.port).PortCreate("nontrunk-1")
    program_session(traffic)
    traffic.on("HTTP.SessionInfo.GetCombinedSnapshotHistory", *[history(1)] * 3)
    clients = [port.ProtocolHttpClientAdd() for _ in range(3)]
    snapshots = [c.ResultGet() for c in clients]
    histories = [c.ResultHistoryGet() for c in clients]
    results = zephrodyne.AbstractRefreshableResultList()
    for result in snapshots + histories:
        results.append(result)
    replies = [reading(n, http_counters(TimeSnapshotRequested=n)) for n in (7, 8, 9)]
    records = [history(n, cumulative=[sample(n)]) for n in (7, 8, 9)]
    if batched:
        traffic.on("HTTP.SessionInfo.GetCumulativeSnapshot/Batch", "[%s]" % ", ".join(replies))
        traffic.on("HTTP.SessionInfo.GetCombinedSnapshotHistory/Batch", "[%s]" % ", ".join(records))
    else:
        traffic.on("HTTP.SessionInfo.GetCumulativeSnapshot", *replies)
        traffic.on("HTTP.SessionInfo.GetCombinedSnapshotHistory", *records)
    traffic.clear_log()
    root.ResultsRefresh(results)
    if batched:
        assert [(r.name, len(r.args[0])) for r in traffic.requests()] == [
            ("HTTP.SessionInfo.GetCumulativeSnapshot/Batch", 3), ("HTTP.SessionInfo.GetCombinedSnapshotHistory/Batch", 3)]
    else:   # one plain request per result, in list order
        assert traffic.names() == (["HTTP.SessionInfo.GetCumulativeSnapshot"] * 3
                                   + ["HTTP.SessionInfo.GetCombinedSnapshotHistory"] * 3)
    assert [s.RefreshTimestampGet() for s in snapshots] == [7, 8, 9]
    assert [[d.TimestampGet() for d in h.CumulativeGet()] for h in histories] == [[7], [8], [9]]


DATA = "API::HTTPResultData const *"


@pytest.mark.parametrize("function, arguments, exception, text", [
    ("HTTPResultData_JitterGet", (1.5,), TypeError, message("HTTPResultData_JitterGet", 2, "int64_t")),
    ("HTTPResultData_LatencyMinimumGet", (2 ** 63,), OverflowError,
     message("HTTPResultData_LatencyMinimumGet", 2, "int64_t")),
    ("HTTPResultData_LatencyMinimumGet", (), TypeError, "HTTPResultData_LatencyMinimumGet"),
    ("HTTPResultHistory_CumulativeGetByIndex", (-1,), OverflowError,
     message("HTTPResultHistory_CumulativeGetByIndex", 2, "std::size_t")),
    ("HTTPResultHistory_CumulativeGetByTime", ("5",), TypeError,
     message("HTTPResultHistory_CumulativeGetByTime", 2, "std::int64_t")),
])
def test_argument_errors(port, traffic, function, arguments, exception, text):
    snapshot, cumulative, _ = readings(port, traffic)
    target = cumulative
    if function.startswith("HTTPResultHistory"):
        program_session(traffic)
        traffic.on("HTTP.SessionInfo.GetCombinedSnapshotHistory", history(1))
        target = port.ProtocolHttpClientAdd().ResultHistoryGet()
    with pytest.raises(exception) as raised:
        getattr(_zephrodyne, function)(target, *arguments)
    assert str(raised.value).startswith(text)
    with pytest.raises(TypeError) as raised:
        _zephrodyne.HTTPResultData_TimestampGet(snapshot)
    assert str(raised.value) == message("HTTPResultData_TimestampGet", 1, DATA)


def test_history_sampling_settings(http_client, traffic):
    program_session(traffic)
    traffic.on("HTTP.SessionInfo.GetCombinedSnapshotHistory", history(1, [sample(10)], [sample(10)]))
    samples = http_client.ResultHistoryGet()
    traffic.on("HTTP.SessionInfo.GetIntervalDuration", "1000L")
    traffic.on("HTTP.SessionInfo.GetBufferLength", "60L")
    traffic.clear_log()
    # Asked once each, then kept.
    assert [samples.SamplingIntervalDurationGet() for _ in range(2)] == [1000, 1000]
    assert [samples.SamplingBufferLengthGet() for _ in range(2)] == [60, 60]
    assert traffic.names() == ["HTTP.SessionInfo.GetIntervalDuration", "HTTP.SessionInfo.GetBufferLength"]

    # A new buffer length keeps the samples, a new interval drops them; both are kept once taken.
    samples.SamplingBufferLengthSet(6)
    assert (samples.IntervalLengthGet(), samples.CumulativeLengthGet()) == (1, 1)
    samples.SamplingIntervalDurationSet(5000)
    assert (samples.IntervalLengthGet(), samples.CumulativeLengthGet(), samples.RefreshTimestampGet()) == (0, 0, 1)
    traffic.on("HTTP.SessionInfo.SetIntervalDuration", error(["DomainError", "ConfigError"], "refused"))
    samples.Refresh()
    with pytest.raises(zephrodyne.ConfigError):
        samples.SamplingIntervalDurationSet(7000)
    assert (samples.SamplingIntervalDurationGet(), samples.SamplingBufferLengthGet()) == (5000, 6)
    assert samples.CumulativeLengthGet() == 1                    # a refused interval drops nothing
    assert [(r.name, r.args[1]) for r in traffic.requests() if ".Set" in r.name] == [
        ("HTTP.SessionInfo.SetIntervalBufferLength", "6L"), ("HTTP.SessionInfo.SetIntervalDuration", "5000L"),
        ("HTTP.SessionInfo.SetIntervalDuration", "7000L")]
    traffic.clear_log()
    samples.Clear()
    assert (samples.CumulativeLengthGet(), samples.RefreshTimestampGet(), traffic.requests()) == (0, 1, [])


@pytest.mark.parametrize("kind", ["HTTP", "TCP"])
def test_samples_listed_by_a_history_are_refused_once_dropped(port, traffic, kind):
    # The samples of the lists (tuples) are checked as those got one by one: once the history
    # dropped them, using one raises instead of reading freed memory.
    if kind == "HTTP":
        program_session(traffic)
        samples = port.ProtocolHttpClientAdd().HttpSessionInfoGet().ResultHistoryGet
        counted = http_counters
    else:
        samples = tcp_session(port, traffic).ResultHistoryGet
        counted = tcp_counters
    traffic.on(kind + ".SessionInfo.GetCombinedSnapshotHistory",
               history(1, interval=[counted(TimeSnapshotCreated=10)], cumulative=[counted(TimeSnapshotCreated=10)]))
    held = samples()
    listed = held.CumulativeGet() + held.IntervalGet()
    assert [s.TimestampGet() for s in listed] == [10, 10]
    held.Clear()
    for sample in listed:
        with pytest.raises(ReferenceError):
            sample.TimestampGet()
