"""Latency distribution analysers of a port from scripts: their life on the port with the range
read once, the filter and the clear that keep the results, a new snapshot per request, the
range, the bucket figures, the counters that read 0 on the snapshot but not on a sample, the
history with its buckets and completed lists, and batched refresh."""

import pytest

import _zephrodyne
import zephrodyne
from fakeserver import with_batch
from latency_support import (REFUSED, distribution, history, message, names, port, reading, root,  # noqa: F401
                             sent, tracker, traffic)
from port_support import start_traffic_server


def test_adding_reads_the_range_and_sets_the_empty_filter_then_removal_destroys(port, traffic):
    traffic.on("Latency.Tracker.Create", "71L")
    traffic.on("Latency.Tracker.GetRange", "[-5L, 2000L]")
    analyser = port.RxLatencyDistributionAdd()
    assert all(isinstance(analyser, c) for c in (zephrodyne.Latency, zephrodyne.TaggedRx, zephrodyne.Rx))
    assert sent(traffic, "Latency.") == [("Latency.Tracker.Create", "[1L]"),
                                         ("Latency.Tracker.GetRange", "[71L]"),
                                         ("Latency.Tracker.SetFilter", '[71L, ""]')]
    traffic.clear_log()
    assert (analyser.RangeMinimumGet(), analyser.RangeMaximumGet(), analyser.FilterGet()) == (-5, 2000, "")
    assert analyser.DescriptionGet() == "LatencyDistribution: {\n  Filter: (empty)\n}\n"
    assert traffic.requests() == []
    port.RxLatencyDistributionRemove(analyser)
    traffic.wait_for("Latency.Tracker.Destroy")
    assert sent(traffic) == [("Latency.Tracker.Destroy", "[71L]")]
    assert len(port.RxLatencyDistributionGet()) == 0
    with pytest.raises(ReferenceError):
        analyser.FilterGet()


@pytest.mark.parametrize("refused", ["Latency.Tracker.GetRange", "Latency.Tracker.SetFilter"])
def test_a_failure_after_creation_destroys_the_new_analyser(port, traffic, refused):
    traffic.on("Latency.Tracker.Create", "71L")
    traffic.on(refused, REFUSED)
    with pytest.raises(zephrodyne.ConfigError):
        port.RxLatencyDistributionAdd()
    traffic.wait_for("Latency.Tracker.Destroy")
    assert ("Latency.Tracker.Destroy", "[71L]") in sent(traffic)
    assert len(port.RxLatencyDistributionGet()) == 0


def test_filter_and_clear_leave_the_results_alone(distribution, traffic):
    traffic.on("Latency.Tracker.GetCounters", reading(5, tracker(PacketCount=3), [1, 2]))
    traffic.on("Latency.Tracker.GetHistoryCounters", history(9, [tracker(Timestamp=1)], [], [[4]], []))
    snapshot, samples = distribution.ResultGet(), distribution.ResultHistoryGet()
    traffic.clear_log()
    distribution.FilterSet("udp")
    distribution.ResultClear()
    assert sent(traffic) == [("Latency.Tracker.SetFilter", '[71L, "udp"]'), ("Latency.Tracker.Reset", "[71L]")]
    assert (distribution.FilterGet(), snapshot.PacketCountGet(), list(snapshot.PacketCountBucketsGet()),
            samples.IntervalLengthGet()) == ("udp", 3, [1, 2], 1)
    traffic.on("Latency.Tracker.SetFilter", REFUSED)
    with pytest.raises(zephrodyne.ConfigError):
        distribution.FilterSet("icmp")
    assert distribution.FilterGet() == "udp"


def test_every_result_get_reads_a_new_snapshot_and_releases_the_old(distribution, traffic):
    traffic.on("Latency.Tracker.GetCounters", reading(1, tracker(PacketCount=1), []),
               reading(2, tracker(PacketCount=2), []), REFUSED)
    first = distribution.ResultGet()
    second = distribution.ResultGet()
    assert first.this != second.this and second.PacketCountGet() == 2
    with pytest.raises(ReferenceError):
        first.PacketCountGet()
    with pytest.raises(zephrodyne.ConfigError):       # a snapshot that cannot be read replaces nothing
        distribution.ResultGet()
    assert second.PacketCountGet() == 2
    assert names(traffic) == ["Latency.Tracker.GetCounters"] * 3
    assert distribution.ResultHistoryGet().this == distribution.ResultHistoryGet().this
    traffic.reset("Latency.Tracker.GetCounters")
    assert "LatencyDistributionResult: {" in distribution.DescriptionGet()


@pytest.mark.parametrize("minimum, maximum", [(5, 5), (10, 0)])
def test_a_range_is_sent_unchanged_and_kept_once_taken(distribution, traffic, minimum, maximum):
    distribution.RangeSet(minimum, maximum)
    assert (distribution.RangeMinimumGet(), distribution.RangeMaximumGet()) == (minimum, maximum)
    traffic.on("Latency.Tracker.SetRange", REFUSED)
    with pytest.raises(zephrodyne.ConfigError):
        distribution.RangeSet(1, 2)
    pair = distribution.RangeGet()
    assert (pair.first, pair.second) == (minimum, maximum)
    pair.first = 99                                     # a copy: the analyser keeps its range
    assert distribution.RangeMinimumGet() == minimum
    assert sent(traffic) == [("Latency.Tracker.SetRange", "[71L, %dL, %dL]" % (minimum, maximum)),
                             ("Latency.Tracker.SetRange", "[71L, 1L, 2L]")]


def test_bucket_width_and_count_are_asked_every_time(distribution, traffic):
    traffic.on("Latency.Tracker.GetBucketWidth", "10L", "20L")
    traffic.on("Latency.Tracker.GetBucketCount", "100", "50")
    assert [(distribution.BucketWidthGet(), distribution.BucketCountGet()) for _ in range(2)] == [(10, 100), (20, 50)]
    assert len(traffic.requests()) == 4


SNAPSHOT_ONLY_ZERO = ["PacketCountInvalidGet", "PacketCountBelowMinimumGet", "PacketCountAboveMaximumGet"]
GETTERS = [  # getter, counter it reads (its name in the error)
    ("TimestampGet", "Timestamp"), ("TimestampFirstGet", "TimestampFirst"), ("TimestampLastGet", "TimestampLast"),
    ("PacketCountGet", "PacketCount"), ("ByteCountGet", "ByteCount"), ("FramesizeMinimumGet", "FramesizeMinimum"),
    ("FramesizeMaximumGet", "FramesizeMaximum"), ("LatencyMinimumGet", "MinimumLatency"),
    ("LatencyAverageGet", "AverageLatency"), ("LatencyMaximumGet", "MaximumLatency"), ("JitterGet", "Jitter"),
    ("RangeMinimumGet", "RangeMinimum"), ("RangeMaximumGet", "RangeMaximum"), ("BucketWidthGet", "BucketWidth"),
    ("BucketCountGet", "BucketCount"), ("PacketCountValidGet", "PacketCount"),
    ("PacketCountInvalidGet", "PacketCountInvalid"), ("PacketCountBelowMinimumGet", "PacketCountBelowMinimum"),
    ("PacketCountAboveMaximumGet", "PacketCountAboveMaximum"),
]


def test_missing_counters_the_snapshot_reads_some_as_0_a_sample_none(distribution, traffic):
    traffic.on("Latency.Tracker.GetCounters", "[0L, [i32(), i64()], i64()]")     # not the scenario's reading
    traffic.on("Latency.Tracker.GetHistoryCounters", history(9, [tracker(Timestamp=1)], [], [[]], []))
    snapshot, sample = distribution.ResultGet(), distribution.ResultHistoryGet().IntervalGetByIndex(0)
    for getter, name in GETTERS + [("IntervalDurationGet", "IntervalDuration")]:
        for result in (snapshot, sample):
            if getter == "TimestampGet" and result is sample:   # a sample has a time stamp, or is refused
                continue
            if getter == "IntervalDurationGet" and result is snapshot:
                assert not hasattr(snapshot, getter)
                continue
            if getter in SNAPSHOT_ONLY_ZERO and result is snapshot:
                assert getattr(result, getter)() == 0
                continue
            with pytest.raises(zephrodyne.DomainError) as raised:
                getattr(result, getter)()
            assert "The counter %s is unavailable" % name in str(raised.value), (getter, result)
    assert (list(snapshot.PacketCountBucketsGet()), list(sample.PacketCountBucketsGet())) == ([], [])
    text = snapshot.DescriptionGet()
    assert "  PacketCount.BelowMinimum: 0\n" in text and "  Range.Minimum: (unavailable)\n" in text


@pytest.mark.parametrize("values, valid_snapshot, valid_sample", [
    (dict(PacketCount=50, PacketCountInvalid=7), 43, 43),
    (dict(PacketCount=50), 50, "PacketCountInvalid"),
])
def test_valid_count(distribution, traffic, values, valid_snapshot, valid_sample):
    traffic.on("Latency.Tracker.GetCounters", reading(1, tracker(**values), []))
    traffic.on("Latency.Tracker.GetHistoryCounters",
               history(9, [], [tracker(Timestamp=1, **values)], [], [[1]]))
    assert distribution.ResultGet().PacketCountValidGet() == valid_snapshot
    sample = distribution.ResultHistoryGet().CumulativeLatestGet()
    if isinstance(valid_sample, int):
        assert sample.PacketCountValidGet() == valid_sample
    else:
        with pytest.raises(zephrodyne.DomainError, match="The counter %s is unavailable" % valid_sample):
            sample.PacketCountValidGet()


def test_counters_of_the_snapshot_and_buckets_as_a_new_list(distribution, traffic):
    full = tracker(PacketCount=9, Resolution=1, RangeMinimum=100, RangeMaximum=900, BucketWidth=200,
                   BucketCount=2 ** 32 + 4, PacketCountBelowMinimum=1, PacketCountAboveMaximum=2, Jitter=3,
                   AverageLatency=400, FramesizeMaximum=2 ** 32 + 64)
    traffic.on("Latency.Tracker.GetCounters", reading(55, full, [1, 2, 3, 0]))
    snapshot = distribution.ResultGet()
    assert (snapshot.RangeMinimumGet(), snapshot.RangeMaximumGet(), snapshot.BucketWidthGet(),
            snapshot.BucketCountGet(), snapshot.PacketCountBelowMinimumGet(), snapshot.PacketCountAboveMaximumGet(),
            snapshot.JitterGet(), snapshot.LatencyAverageGet(), snapshot.FramesizeMaximumGet(),
            snapshot.RefreshTimestampGet()) == (100, 900, 200, 4, 1, 2, 3, 400, 64, 55)
    buckets = snapshot.PacketCountBucketsGet()
    assert isinstance(buckets, zephrodyne.Int64List) and list(buckets) == [1, 2, 3, 0]
    buckets[0] = 77
    assert list(snapshot.PacketCountBucketsGet()) == [1, 2, 3, 0]
    text = snapshot.DescriptionGet()
    assert text.startswith("LatencyDistributionResult: {\n")
    assert "  Range.Maximum: " in text and "Interval.Duration" not in text and "Resolution" not in text


@pytest.mark.parametrize("count, completed", [(0, 0), (1, 0), (3, 2)])
def test_completed_lists_leave_out_the_running_sample(distribution, traffic, count, completed):
    maps = [tracker(Timestamp=t) for t in range(10, 10 + 10 * count, 10)]
    traffic.on("Latency.Tracker.GetHistoryCounters", history(9, maps, maps, [[t] for t in range(count)],
                                                             [[t] for t in range(count)]))
    samples = distribution.ResultHistoryGet()
    for whole, done in ((samples.IntervalGet(), samples.IntervalCompletedGet()),
                        (samples.CumulativeGet(), samples.CumulativeCompletedGet())):
        assert len(whole) == count and [s.this for s in done] == [s.this for s in whole[:completed]]
    if count == 3:
        assert (samples.IntervalLatestGet().TimestampGet(), samples.CumulativeLatestGet().TimestampGet()) == (20, 30)
    if count == 0:
        with pytest.raises(zephrodyne.ConfigError):
            samples.IntervalLatestGet()


def test_history_pairs_buckets_updates_in_place_and_refuses_short_replies(distribution, traffic):
    traffic.on("Latency.Tracker.GetHistoryCounters",
               history(9, [tracker(Timestamp=10), tracker(Timestamp=20, PacketCount=1)], [], [[1], [2, 2]], []),
               history(10, [tracker(Timestamp=20, PacketCount=5, IntervalDuration=3)], [], [[5, 5]], []),
               history(11, [tracker(Timestamp=30), tracker(Timestamp=40)], [], [[3]], []))
    samples = distribution.ResultHistoryGet()
    held = samples.IntervalGetByTime(20)
    assert [list(s.PacketCountBucketsGet()) for s in samples.IntervalGet()] == [[1], [2, 2]]
    samples.Refresh()
    assert samples.IntervalGetByIndex(1).this == held.this
    assert (held.PacketCountGet(), list(held.PacketCountBucketsGet()), held.IntervalDurationGet()) == (5, [5, 5], 3)
    with pytest.raises(RuntimeError) as raised:     # two samples, one bucket list
        samples.Refresh()
    assert str(raised.value) == "std::out_of_range: vector"
    assert (samples.IntervalLengthGet(), samples.RefreshTimestampGet()) == (2, 10)
    text = held.DescriptionGet()
    assert text.startswith("LatencyDistributionResult: {\n") and "  Snapshot.Type: Interval\n" in text


# A reply wrong in both lists raises the error of the cumulative list, which is merged first,
# each map's bucket list checked before its time stamp; nothing changes.
@pytest.mark.parametrize("cumulative, interval, error", [
    ("untimed", "short", "The counter Timestamp is unavailable"),
    ("short", "untimed", "std::out_of_range: vector"),
])
def test_a_reply_wrong_in_both_lists_raises_the_error_of_the_cumulative_list(distribution, traffic, cumulative,
                                                                             interval, error):
    wrong = {"untimed": ([tracker(PacketCount=1)], [[1]]), "short": ([tracker(Timestamp=20)], [])}
    (cumulative_maps, cumulative_buckets), (interval_maps, interval_buckets) = wrong[cumulative], wrong[interval]
    traffic.on("Latency.Tracker.GetHistoryCounters",
               history(9, [tracker(Timestamp=10)], [tracker(Timestamp=10)], [[1]], [[1]]),
               history(10, interval_maps, cumulative_maps, interval_buckets, cumulative_buckets))
    samples = distribution.ResultHistoryGet()
    with pytest.raises((zephrodyne.DomainError, RuntimeError)) as raised:
        samples.Refresh()
    assert str(raised.value) == error
    assert (samples.RefreshTimestampGet(), samples.IntervalLengthGet(), samples.CumulativeLengthGet()) == (9, 1, 1)


def test_results_refresh_batches_one_request_per_class(root, port, traffic):
    traffic.on("Latency.Tracker.Create", "71L", "72L")
    analysers = [port.RxLatencyDistributionAdd(), port.RxLatencyDistributionAdd()]
    results = [r for a in analysers for r in (a.ResultGet(), a.ResultHistoryGet())]
    traffic.clear_log()
    root.ResultsRefresh(zephrodyne.AbstractRefreshableResultList(results))
    assert sent(traffic) == [("Latency.Tracker.GetCounters/Batch", "[i64(71, 72)]"),
                             ("Latency.Tracker.GetHistoryCounters/Batch", "[i64(71, 72)]")]


def test_results_refresh_without_batches_sends_single_requests(root, fake_servers):
    batched = with_batch("Latency.Tracker.GetCounters", "Latency.Tracker.GetHistoryCounters")
    traffic = start_traffic_server(fake_servers, {"op": "remove_commands",
                                                  "names": [n for n in batched if n.endswith("/Batch")]})
    port = root.ServerAdd(traffic.host, traffic.port).PortCreate("nontrunk-1")
    analysers = [port.RxLatencyDistributionAdd(), port.RxLatencyDistributionAdd()]
    results = [r for a in analysers for r in (a.ResultGet(), a.ResultHistoryGet())]
    traffic.clear_log()
    root.ResultsRefresh(zephrodyne.AbstractRefreshableResultList(results))
    assert names(traffic) == ["Latency.Tracker.GetCounters"] * 2 + ["Latency.Tracker.GetHistoryCounters"] * 2


@pytest.mark.parametrize("function, values, exception, argument, declared, prefix", [
    ("LatencyDistribution_RangeSet", (1.5, 2), TypeError, 2, "int64_t", ""),
    ("LatencyDistribution_RangeSet", (1, 2 ** 63), OverflowError, 3, "int64_t", ""),
    ("LatencyDistribution_FilterSet", (None,), ValueError, 2, "std::string const &", "invalid null reference "),
    ("LatencyDistribution_FrameTagSet", (5,), TypeError, 2, "API::FrameTagTx &", ""),
    ("LatencyDistribution_FrameTagSet", (None,), ValueError, 2, "API::FrameTagTx &", "invalid null reference "),
    ("LatencyDistributionResultHistory_IntervalGetByIndex", (-1,), OverflowError, 2, "std::size_t", ""),
    ("LatencyDistributionResultHistory_IntervalGetByTime", (2 ** 63,), OverflowError, 2, "std::int64_t", ""),
    ("LatencyDistributionResultHistory_SamplingBufferLengthSet", ("6",), TypeError, 2, "int64_t", ""),
])
def test_argument_errors_send_nothing(distribution, traffic, function, values, exception, argument, declared,
                                      prefix):
    target = distribution.ResultHistoryGet() if "History" in function else distribution
    traffic.clear_log()
    with pytest.raises(exception) as raised:
        getattr(_zephrodyne, function)(target, *values)
    assert str(raised.value) == prefix + message(function, argument, declared)
    assert traffic.requests() == []
    with pytest.raises(TypeError):                      # the pair is two arguments
        _zephrodyne.LatencyDistribution_RangeSet(distribution, (1, 2))
