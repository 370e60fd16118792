"""Out-of-sequence analysers of a port from scripts: their life on the port, the filter, the
clear that goes to the server first, their counters with the valid count, their samples that ask
the history for a missing interval, and the history's insert rule and sampling settings."""

import pytest

import _zephrodyne
import zephrodyne
from fakeserver import error, with_batch
from port_support import IDS, start_traffic_server
from trigger_support import history, message, port, reading, root, sent, traffic  # noqa: F401

REFUSED = error(["DomainError", "ConfigError"], "refused")
OOS_IDS = dict(IDS, IntervalDuration=190, OutOfSequenceCount=170, InvalidSequenceCount=180,
               MissingPacketCount=200, BiggestSequenceGap=210)


def counters(**values):
    return "[i32(%s), i64(%s)]" % (", ".join(str(OOS_IDS[n]) for n in values),
                                   ", ".join(str(v) for v in values.values()))


def names(traffic):
    return [r.name for r in traffic.requests()]


@pytest.fixture
def analyser(port, traffic):
    traffic.on("OutOfSequence.Create", "51L", "52L", then="default")
    made = port.RxOutOfSequenceBasicAdd()
    traffic.clear_log()
    return made


def test_adding_sets_the_empty_filter_and_clears_then_removal_destroys(port, traffic):
    traffic.on("OutOfSequence.Create", "51L")
    analyser = port.RxOutOfSequenceBasicAdd()
    assert isinstance(analyser, zephrodyne.TaggedRx) and isinstance(analyser, zephrodyne.Rx)
    assert sent(traffic, "OutOfSequence.") == [("OutOfSequence.Create", "[1L]"),
                                               ("OutOfSequence.SetFilter", '[51L, ""]'),
                                               ("OutOfSequence.ClearCounters", "[51L]")]
    assert analyser.DescriptionGet() == "OutOfSequence: {\n  Filter: (empty)\n}\n"
    traffic.clear_log()
    port.RxOutOfSequenceBasicRemove(analyser)
    traffic.wait_for("OutOfSequence.Destroy")
    assert sent(traffic) == [("OutOfSequence.Destroy", "[51L]")]
    assert len(port.RxOutOfSequenceBasicGet()) == 0
    with pytest.raises(ReferenceError):
        analyser.FilterGet()


@pytest.mark.parametrize("refused", ["OutOfSequence.SetFilter", "OutOfSequence.ClearCounters"])
def test_a_refused_first_filter_or_clear_removes_the_new_analyser_again(port, traffic, refused):
    traffic.on("OutOfSequence.Create", "51L")
    traffic.on(refused, REFUSED)
    with pytest.raises(zephrodyne.ConfigError):
        port.RxOutOfSequenceBasicAdd()
    traffic.wait_for("OutOfSequence.Destroy")
    assert len(port.RxOutOfSequenceBasicGet()) == 0


@pytest.mark.parametrize("refused, requests, filter_after, cleared", [
    (None, 2, "udp", True),
    ("OutOfSequence.SetFilter", 1, "icmp", False),
    ("OutOfSequence.ClearCounters", 2, "udp", False),   # the server kept its counters: so do we
])
def test_filter_set_and_clear_go_to_the_server_first(analyser, traffic, refused, requests, filter_after, cleared):
    analyser.FilterSet("icmp")
    traffic.on("OutOfSequence.GetCounters", reading(5, counters(PacketCount=3, IntervalDuration=7)))
    traffic.on("OutOfSequence.GetHistoryCounters", history(9, cumulative=[counters(Timestamp=100, PacketCount=3)]))
    snapshot, samples = analyser.ResultGet(), analyser.ResultHistoryGet()
    if refused:
        traffic.on(refused, REFUSED)
    traffic.clear_log()
    if refused:
        with pytest.raises(zephrodyne.ConfigError):
            analyser.FilterSet("udp")
    else:
        analyser.FilterSet("udp")
    assert names(traffic) == ["OutOfSequence.SetFilter", "OutOfSequence.ClearCounters"][:requests]
    assert analyser.FilterGet() == filter_after
    assert (snapshot.RefreshTimestampGet(), samples.CumulativeLengthGet()) == ((0, 0) if cleared else (5, 1))
    if cleared:  # a cleared snapshot keeps no interval either
        with pytest.raises(zephrodyne.DomainError):
            snapshot.IntervalDurationGet()


def test_counters_and_the_valid_count(analyser, traffic):
    traffic.on("OutOfSequence.GetCounters",
               reading(7, counters(PacketCount=10, InvalidSequenceCount=3, OutOfSequenceCount=2, MissingPacketCount=4,
                                   BiggestSequenceGap=2, FramesizeMaximum=2 ** 32 + 1, IntervalDuration=9)),
               reading(8, counters(PacketCount=10, InvalidSequenceCount=12, IntervalDuration=9)),
               reading(9, counters(PacketCount=10, IntervalDuration=9)))
    snapshot = analyser.ResultGet()
    assert (snapshot.PacketCountValidGet(), snapshot.PacketCountInvalidGet(), snapshot.PacketCountOutOfSequenceGet(),
            snapshot.PacketCountMissingGet(), snapshot.BiggestSequenceNumberGapGet(), snapshot.FramesizeMaximumGet(),
            snapshot.IntervalDurationGet()) == (7, 3, 2, 4, 2, 1, 9)
    assert names(traffic) == ["OutOfSequence.GetCounters"]
    snapshot.Refresh()
    assert snapshot.PacketCountValidGet() == -2          # not clamped
    text = snapshot.DescriptionGet()                      # refreshes first: no counter 180 now
    assert "  PacketCount.Valid: (unavailable)\n" in text and "  PacketCount.Missing: (unavailable)\n" in text
    with pytest.raises(zephrodyne.DomainError) as raised:
        snapshot.PacketCountValidGet()
    assert "The counter InvalidSequenceCount is unavailable" in str(raised.value)


@pytest.mark.parametrize("held, missing", [
    ({}, "PacketCount"),                                 # the total is read first
    (dict(InvalidSequenceCount=3), "PacketCount"),
    (dict(PacketCount=10), "InvalidSequenceCount"),
])
def test_valid_count_names_the_first_missing_counter(analyser, traffic, held, missing):
    traffic.on("OutOfSequence.GetCounters", reading(1, counters(IntervalDuration=9, **held)))
    traffic.on("OutOfSequence.GetHistoryCounters",
               history(9, cumulative=[counters(Timestamp=100, IntervalDuration=5, **held)]))
    for result in (analyser.ResultGet(), analyser.ResultHistoryGet().CumulativeLatestGet()):
        with pytest.raises(zephrodyne.DomainError) as raised:
            result.PacketCountValidGet()
        assert str(raised.value) == "The counter %s is unavailable" % missing, result


def test_snapshot_fills_the_interval_from_the_history_samples_ask_it_each_time(analyser, traffic):
    traffic.on("OutOfSequence.GetCounters", reading(1, counters(PacketCount=1)))
    traffic.on("OutOfSequence.GetHistoryCounters",
               history(9, interval=[counters(Timestamp=100), counters(Timestamp=200, IntervalDuration=5)]))
    traffic.on("OutOfSequence.GetIntervalDuration", REFUSED, "-1L")
    with pytest.raises(zephrodyne.ConfigError):
        analyser.ResultGet()
    assert names(traffic) == ["OutOfSequence.GetCounters", "OutOfSequence.GetHistoryCounters",
                              "OutOfSequence.GetIntervalDuration"]
    snapshot = analyser.ResultGet()
    assert snapshot.IntervalDurationGet() == -1           # -1 is a value, kept once given
    samples = analyser.ResultHistoryGet()
    assert [s.IntervalDurationGet() for s in samples.IntervalGet()] == [-1, 5]
    assert names(traffic).count("OutOfSequence.GetIntervalDuration") == 2
    text = samples.DescriptionGet()
    assert text.startswith("OutOfSequenceBasicResultHistory: {\n") and "  Sampling.Duration: " in text
    assert "  Snapshot.Type: Interval\n" in samples.IntervalGetByIndex(0).DescriptionGet()


def test_history_merges_by_the_insert_rule_and_its_settings_go_to_the_analyser(analyser, traffic):
    command = "OutOfSequence.GetHistoryCounters"

    def held(timestamp, packets, invalid=0):
        return counters(Timestamp=timestamp, PacketCount=packets, InvalidSequenceCount=invalid, IntervalDuration=5)

    traffic.on(command, history(9, interval=[held(100, 1), held(200, 2), held(300, 3)], cumulative=[held(100, 10, 3)]))
    samples = analyser.ResultHistoryGet()
    assert samples.IntervalLatestGet().TimestampGet() == 200            # the last interval is still running
    first = samples.CumulativeLatestGet()
    assert first.PacketCountValidGet() == 7
    assert "  Snapshot.Type: Cumulative\n" in first.DescriptionGet()

    # A held time stamp updates that sample in place, an older one is dropped, a newer one appended.
    traffic.on(command, history(10, cumulative=[held(50, 1), held(100, 20, 3), held(200, 30)]))
    samples.Refresh()
    assert [(s.TimestampGet(), s.PacketCountGet()) for s in samples.CumulativeGet()] == [(100, 20), (200, 30)]
    assert (first.PacketCountValidGet(), samples.CumulativeGetByTime(200).PacketCountGet()) == (17, 30)
    with pytest.raises(zephrodyne.ConfigError):
        samples.CumulativeGetByTime(150)

    # The sampling settings: a new interval drops the samples, a new buffer length keeps them, a
    # refused one changes nothing.
    traffic.clear_log()
    samples.SamplingBufferLengthSet(30)
    assert samples.CumulativeLengthGet() == 2
    samples.SamplingIntervalDurationSet(7)
    assert (samples.SamplingIntervalDurationGet(), samples.SamplingBufferLengthGet(), samples.CumulativeLengthGet(),
            samples.IntervalLengthGet()) == (7, 30, 0, 0)
    assert sent(traffic) == [("OutOfSequence.SetIntervalBufferLength", "[51L, 30L]"),
                             ("OutOfSequence.SetIntervalDuration", "[51L, 7L]")]
    with pytest.raises(ReferenceError):
        first.PacketCountGet()
    traffic.on("OutOfSequence.SetIntervalBufferLength", REFUSED)
    with pytest.raises(zephrodyne.ConfigError):
        samples.SamplingBufferLengthSet(1)
    assert samples.SamplingBufferLengthGet() == 30


def test_results_refresh_batches_one_request_per_class(root, port, traffic):
    traffic.on("OutOfSequence.Create", "51L", "52L")
    analysers = [port.RxOutOfSequenceBasicAdd(), port.RxOutOfSequenceBasicAdd()]
    results = [r for a in analysers for r in (a.ResultGet(), a.ResultHistoryGet())]
    traffic.clear_log()
    root.ResultsRefresh(zephrodyne.AbstractRefreshableResultList(results))
    assert sent(traffic) == [("OutOfSequence.GetCounters/Batch", "[i64(51, 52)]"),
                             ("OutOfSequence.GetHistoryCounters/Batch", "[i64(51, 52)]")]


def test_results_refresh_without_batches_sends_single_requests(root, fake_servers):
    batched = with_batch("OutOfSequence.GetCounters", "OutOfSequence.GetHistoryCounters")
    traffic = start_traffic_server(fake_servers, {"op": "remove_commands",
                                                  "names": [n for n in batched if n.endswith("/Batch")]})
    port = root.ServerAdd(traffic.host, traffic.port).PortCreate("nontrunk-1")
    analysers = [port.RxOutOfSequenceBasicAdd(), port.RxOutOfSequenceBasicAdd()]
    results = [r for a in analysers for r in (a.ResultGet(), a.ResultHistoryGet())]
    traffic.clear_log()
    root.ResultsRefresh(zephrodyne.AbstractRefreshableResultList(results))
    assert names(traffic) == ["OutOfSequence.GetCounters"] * 2 + ["OutOfSequence.GetHistoryCounters"] * 2


@pytest.mark.parametrize("function, value, exception, declared, prefix", [
    ("OutOfSequenceResultHistory_SamplingIntervalDurationSet", 1.5, TypeError, "int64_t", ""),
    ("OutOfSequenceResultHistory_CumulativeGetByIndex", -1, OverflowError, "std::size_t", ""),
    ("OutOfSequenceResultHistory_IntervalGetByIndex", -1, OverflowError, "std::size_t", ""),
    ("OutOfSequence_FilterSet", 5, TypeError, "std::string const &", ""),
    ("OutOfSequence_FilterSet", None, ValueError, "std::string const &", "invalid null reference "),
])
def test_argument_errors_send_nothing(analyser, traffic, function, value, exception, declared, prefix):
    target = analyser.ResultHistoryGet() if "History" in function else analyser
    traffic.clear_log()
    with pytest.raises(exception) as raised:
        getattr(_zephrodyne, function)(target, value)
    assert str(raised.value) == prefix + message(function, 2, declared)
    assert traffic.requests() == []
