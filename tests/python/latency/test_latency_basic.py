"""Basic latency analysers of a port from scripts: their life on the port, the filter that clears
(the server first), the snapshot and the history with their counters, the valid count, the
interval duration that only a sample takes from its history, and batched refresh."""

import pytest

import _zephrodyne
import zephrodyne
from fakeserver import with_batch
from latency_support import (REFUSED, basic, basic_analyser, history, message, names, port, reading,  # noqa: F401
                             root, sent, traffic)
from port_support import start_traffic_server


def test_adding_sets_the_empty_filter_and_clears_then_removal_destroys(port, traffic):
    traffic.on("Latency.Basic.Create", "61L")
    analyser = port.RxLatencyBasicAdd()
    assert all(isinstance(analyser, c) for c in (zephrodyne.Latency, zephrodyne.TaggedRx, zephrodyne.Rx))
    assert sent(traffic, "Latency.") == [("Latency.Basic.Create", "[1L]"),
                                         ("Latency.Basic.SetFilter", '[61L, ""]'),
                                         ("Latency.Basic.ClearCounters", "[61L]")]
    assert analyser.DescriptionGet() == "LatencyBasic: {\n  Filter: (empty)\n}\n"
    assert [a.this for a in port.RxLatencyBasicGet()] == [analyser.this]
    traffic.clear_log()
    port.RxLatencyBasicRemove(analyser)
    traffic.wait_for("Latency.Basic.Destroy")
    assert sent(traffic) == [("Latency.Basic.Destroy", "[61L]")]
    assert len(port.RxLatencyBasicGet()) == 0
    with pytest.raises(ReferenceError):
        analyser.FilterGet()


@pytest.mark.parametrize("refused", ["Latency.Basic.SetFilter", "Latency.Basic.ClearCounters"])
def test_a_refused_first_filter_or_clear_removes_the_new_analyser_again(port, traffic, refused):
    traffic.on("Latency.Basic.Create", "61L")
    traffic.on(refused, REFUSED)
    with pytest.raises(zephrodyne.ConfigError):
        port.RxLatencyBasicAdd()
    traffic.wait_for("Latency.Basic.Destroy")
    assert ("Latency.Basic.Destroy", "[61L]") in sent(traffic)
    assert len(port.RxLatencyBasicGet()) == 0


@pytest.mark.parametrize("refused, requests, filter_after, cleared", [
    (None, 2, "udp", True),
    ("Latency.Basic.SetFilter", 1, "icmp", False),
    ("Latency.Basic.ClearCounters", 2, "udp", True),    # the results here are cleared before the server's
])
def test_filter_set_clears_the_results_here_then_the_servers(basic_analyser, traffic, refused, requests, filter_after, cleared):
    basic_analyser.FilterSet("icmp")
    traffic.on("Latency.Basic.GetCounters", reading(5, basic(PacketCount=3, IntervalDuration=7)))
    traffic.on("Latency.Basic.GetHistoryCounters", history(9, cumulative=[basic(Timestamp=100, PacketCount=3)]))
    snapshot, samples = basic_analyser.ResultGet(), basic_analyser.ResultHistoryGet()
    if refused:
        traffic.on(refused, REFUSED)
    traffic.clear_log()
    if refused:
        with pytest.raises(zephrodyne.ConfigError):
            basic_analyser.FilterSet("udp")
    else:
        basic_analyser.FilterSet("udp")
    assert names(traffic) == ["Latency.Basic.SetFilter", "Latency.Basic.ClearCounters"][:requests]
    assert basic_analyser.FilterGet() == filter_after
    assert (snapshot.RefreshTimestampGet(), samples.CumulativeLengthGet()) == ((0, 0) if cleared else (5, 1))
    # ResultClear alone: one command; the objects stay the analyser's.
    traffic.reset()
    traffic.clear_log()
    basic_analyser.ResultClear()
    assert names(traffic) == ["Latency.Basic.ClearCounters"]
    assert basic_analyser.ResultGet().this == snapshot.this and names(traffic) == ["Latency.Basic.ClearCounters"]


def test_result_clear_before_any_result_sends_only_the_clear(basic_analyser, traffic):
    basic_analyser.ResultClear()
    assert names(traffic) == ["Latency.Basic.ClearCounters"]


@pytest.mark.parametrize("command, getter", [("Latency.Basic.GetCounters", "ResultGet"),
                                             ("Latency.Basic.GetHistoryCounters", "ResultHistoryGet")])
def test_a_result_whose_first_read_fails_is_not_kept_and_the_next_request_reads_again(basic_analyser, traffic,
                                                                                      command, getter):
    traffic.on(command, REFUSED, then="default")
    with pytest.raises(zephrodyne.ConfigError):
        getattr(basic_analyser, getter)()
    assert basic_analyser.DescriptionGet() == "LatencyBasic: {\n  Filter: (empty)\n}\n"   # no child left behind
    made = getattr(basic_analyser, getter)()
    assert names(traffic) == [command] * 2
    traffic.clear_log()
    assert getattr(basic_analyser, getter)().this == made.this and traffic.requests() == []


GETTERS = [  # getter, counter it reads (its name in the error)
    ("TimestampGet", "Timestamp"), ("TimestampFirstGet", "TimestampFirst"), ("TimestampLastGet", "TimestampLast"),
    ("PacketCountGet", "PacketCount"), ("ByteCountGet", "ByteCount"), ("FramesizeMinimumGet", "FramesizeMinimum"),
    ("FramesizeMaximumGet", "FramesizeMaximum"), ("LatencyMinimumGet", "MinimumLatency"),
    ("LatencyAverageGet", "AverageLatency"), ("LatencyMaximumGet", "MaximumLatency"), ("JitterGet", "Jitter"),
    ("PacketCountInvalidGet", "PacketCountInvalid"), ("PacketCountValidGet", "PacketCount"),
    ("IntervalDurationGet", "IntervalDuration"),
]


def test_every_getter_names_its_missing_counter(basic_analyser, traffic):
    snapshot = basic_analyser.ResultGet()          # the default reply carries no counter
    for getter, name in GETTERS:
        with pytest.raises(zephrodyne.DomainError) as raised:
            getattr(snapshot, getter)()
        assert "The counter %s is unavailable" % name in str(raised.value), getter
    text = snapshot.DescriptionGet()
    assert text.startswith("LatencyBasicResultSnapshot: {\n")
    assert "  Latency.Minimum: (unavailable)\n" in text and "  Interval.Duration: (unavailable)\n" in text


def test_counters_of_the_snapshot_and_the_valid_count(basic_analyser, traffic):
    full = basic(PacketCount=1000, PacketCountInvalid=3, ByteCount=64000, MinimumLatency=10, AverageLatency=20,
                 MaximumLatency=30, Jitter=4, FramesizeMaximum=2 ** 32 + 1, FramesizeMinimum=2 ** 31,
                 Timestamp=5, IntervalDuration=9)
    traffic.on("Latency.Basic.GetCounters", reading(77, full), reading(78, basic(PacketCount=1000)))
    snapshot = basic_analyser.ResultGet()
    assert (snapshot.PacketCountValidGet(), snapshot.PacketCountInvalidGet(), snapshot.LatencyMinimumGet(),
            snapshot.LatencyAverageGet(), snapshot.LatencyMaximumGet(), snapshot.JitterGet(),
            snapshot.FramesizeMaximumGet(), snapshot.FramesizeMinimumGet(), snapshot.IntervalDurationGet(),
            snapshot.RefreshTimestampGet(), snapshot.TimestampGet()) == \
        (997, 3, 10, 20, 30, 4, 1, -2 ** 31, 9, 77, 5)
    text = snapshot.DescriptionGet()                       # refreshes first: the reply replaces every counter
    assert "  PacketCount.Valid: (unavailable)\n" in text and "  PacketCount: 1000\n" in text
    with pytest.raises(zephrodyne.DomainError) as raised:
        snapshot.PacketCountValidGet()
    assert "The counter PacketCountInvalid is unavailable" in str(raised.value)


def test_only_a_sample_takes_the_interval_from_its_history_asked_once(basic_analyser, traffic):
    traffic.on("Latency.Basic.GetCounters", reading(1, basic(PacketCount=1)))
    traffic.on("Latency.Basic.GetHistoryCounters",
               history(9, interval=[basic(Timestamp=100), basic(Timestamp=200, IntervalDuration=5)]))
    traffic.on("Latency.Basic.GetIntervalDuration", "250L")
    snapshot = basic_analyser.ResultGet()
    with pytest.raises(zephrodyne.DomainError):
        snapshot.IntervalDurationGet()
    assert names(traffic) == ["Latency.Basic.GetCounters"]   # no history was made for it
    samples = basic_analyser.ResultHistoryGet().IntervalGet()
    assert [s.IntervalDurationGet() for s in samples] == [250, 5]
    assert samples[0].IntervalDurationGet() == 250
    assert names(traffic).count("Latency.Basic.GetIntervalDuration") == 1
    text = samples[0].DescriptionGet()
    assert text.startswith("LatencyBasicResult: {\n") and "  Snapshot.Type: Interval\n" in text
    assert "  Interval.Duration: 250" in text


def test_history_merges_by_time_and_keeps_its_sampling_settings(basic_analyser, traffic):
    traffic.on("Latency.Basic.GetHistoryCounters",
               history(9, interval=[basic(Timestamp=t, PacketCount=t) for t in (10, 20, 30)],
                       cumulative=[basic(Timestamp=t) for t in (10, 20, 30)]),
               history(10, interval=[basic(Timestamp=30, PacketCount=31), basic(Timestamp=40)]))
    samples = basic_analyser.ResultHistoryGet()
    held = samples.IntervalGetByTime(30)
    assert (samples.IntervalLatestGet().TimestampGet(), samples.CumulativeLatestGet().TimestampGet()) == (20, 30)
    samples.Refresh()
    assert [s.TimestampGet() for s in samples.IntervalGet()] == [10, 20, 30, 40]
    assert (held.PacketCountGet(), samples.IntervalGetByIndex(2).this) == (31, held.this)
    traffic.on("Latency.Basic.GetIntervalBufferLength", "6L")
    traffic.clear_log()
    assert [samples.SamplingBufferLengthGet() for _ in range(2)] == [6, 6]
    samples.SamplingBufferLengthSet(8)
    samples.SamplingIntervalDurationSet(500)
    assert (samples.SamplingBufferLengthGet(), samples.SamplingIntervalDurationGet()) == (8, 500)
    assert names(traffic) == ["Latency.Basic.GetIntervalBufferLength", "Latency.Basic.SetIntervalBufferLength",
                              "Latency.Basic.SetIntervalDuration"]
    assert (samples.IntervalLengthGet(), samples.CumulativeLengthGet()) == (0, 0)
    with pytest.raises(ReferenceError):
        held.PacketCountGet()
    with pytest.raises(zephrodyne.ConfigError):
        samples.IntervalLatestGet()
    assert samples.CumulativeGet() == ()


def test_results_refresh_batches_one_request_per_class(root, port, traffic):
    traffic.on("Latency.Basic.Create", "61L", "62L")
    analysers = [port.RxLatencyBasicAdd(), port.RxLatencyBasicAdd()]
    results = [r for a in analysers for r in (a.ResultGet(), a.ResultHistoryGet())]
    traffic.clear_log()
    root.ResultsRefresh(zephrodyne.AbstractRefreshableResultList(results))
    assert sent(traffic) == [("Latency.Basic.GetCounters/Batch", "[i64(61, 62)]"),
                             ("Latency.Basic.GetHistoryCounters/Batch", "[i64(61, 62)]")]


def test_results_refresh_without_batches_sends_single_requests(root, fake_servers):
    batched = with_batch("Latency.Basic.GetCounters", "Latency.Basic.GetHistoryCounters")
    traffic = start_traffic_server(fake_servers, {"op": "remove_commands",
                                                  "names": [n for n in batched if n.endswith("/Batch")]})
    port = root.ServerAdd(traffic.host, traffic.port).PortCreate("nontrunk-1")
    analysers = [port.RxLatencyBasicAdd(), port.RxLatencyBasicAdd()]
    results = [r for a in analysers for r in (a.ResultGet(), a.ResultHistoryGet())]
    traffic.clear_log()
    root.ResultsRefresh(zephrodyne.AbstractRefreshableResultList(results))
    assert names(traffic) == ["Latency.Basic.GetCounters"] * 2 + ["Latency.Basic.GetHistoryCounters"] * 2


@pytest.mark.parametrize("function, value, exception, declared, prefix", [
    ("LatencyBasicResultHistory_SamplingIntervalDurationSet", 1.5, TypeError, "int64_t", ""),
    ("LatencyBasicResultHistory_SamplingBufferLengthSet", 2 ** 63, OverflowError, "int64_t", ""),
    ("LatencyBasicResultHistory_CumulativeGetByIndex", -1, OverflowError, "std::size_t", ""),
    ("LatencyBasicResultHistory_CumulativeGetByTime", "1", TypeError, "std::int64_t", ""),
    ("LatencyBasic_FilterSet", 5, TypeError, "std::string const &", ""),
    ("LatencyBasic_FilterSet", None, ValueError, "std::string const &", "invalid null reference "),
])
def test_argument_errors_send_nothing(basic_analyser, traffic, function, value, exception, declared, prefix):
    target = basic_analyser.ResultHistoryGet() if "History" in function else basic_analyser
    traffic.clear_log()
    with pytest.raises(exception) as raised:
        getattr(_zephrodyne, function)(target, value)
    assert str(raised.value) == prefix + message(function, 2, declared)
    assert traffic.requests() == []


def test_handles_are_checked_by_class(basic_analyser):
    snapshot = basic_analyser.ResultGet()
    with pytest.raises(TypeError) as raised:
        _zephrodyne.LatencyBasicResultData_TimestampGet(snapshot)
    assert str(raised.value) == message("LatencyBasicResultData_TimestampGet", 1, "API::LatencyBasicResultData const *")
    with pytest.raises(TypeError) as raised:
        _zephrodyne.LatencyBasicResultHistory_Clear(snapshot)
    assert str(raised.value) == message("LatencyBasicResultHistory_Clear", 1, "API::LatencyBasicResultHistory *")


@pytest.mark.parametrize("family, declared", [("RxLatencyBasic", "API::LatencyBasic &"),
                                              ("RxLatencyDistribution", "API::LatencyDistribution &")])
@pytest.mark.parametrize("argument, exception, prefix", [(5, TypeError, ""), (None, ValueError, "invalid null reference ")])
def test_removal_takes_only_an_analyser_of_its_kind(port, traffic, family, declared, argument, exception, prefix):
    other = port.RxLatencyDistributionAdd() if family == "RxLatencyBasic" else port.RxLatencyBasicAdd()
    function = "ZephrodynePort_%sRemove" % family
    for value in (argument, other):
        with pytest.raises(exception if value is argument else TypeError) as raised:
            getattr(_zephrodyne, function)(port, value)
        assert str(raised.value) == (prefix if value is argument else "") + message(function, 2, declared)
    assert isinstance(getattr(port, family + "Get")(), getattr(zephrodyne, family[2:] + "List"))
