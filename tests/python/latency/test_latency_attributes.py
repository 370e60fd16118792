"""The attributes that the descriptions of the latency classes show, per class, and what printing a
history asks the server."""

import pytest

import zephrodyne
from latency_support import (basic, basic_analyser, distribution, history, port, root, tracker,  # noqa: F401
                             traffic)

FRAME_LEVEL = {"PacketCount", "ByteCount", "Timestamp", "Timestamp.First", "Timestamp.Last", "Framesize.Minimum",
               "Framesize.Maximum"}
LATENCY = {"PacketCount.Invalid", "PacketCount.Valid", "Latency.Average", "Jitter", "Latency.Minimum",
           "Latency.Maximum"}
HISTORY = {"Refresh.Timestamp", "Sampling.IntervalDuration", "Sampling.BufferLength"}
DISTRIBUTION = {"PacketCount.AboveMaximum", "PacketCount.BelowMinimum"}


def attributes(text):
    """The attribute names of a description's first object."""
    names = set()
    for line in text.splitlines()[1:]:
        if not line.startswith("  ") or line.startswith("   ") or line.rstrip().endswith(("{", "}")):
            break
        names.add(line.strip().split(":")[0])
    return names


@pytest.mark.parametrize("kind", ["basic", "distribution"])
def test_attributes_per_class(kind, basic_analyser, distribution, traffic):
    area = "Latency.Basic" if kind == "basic" else "Latency.Tracker"
    maps = [basic(Timestamp=1)] if kind == "basic" else [tracker(Timestamp=1)]
    buckets = {} if kind == "basic" else {"interval_buckets": [[1]]}
    traffic.on(area + ".GetHistoryCounters", history(9, maps, **buckets))
    analyser = basic_analyser if kind == "basic" else distribution
    snapshot, samples = analyser.ResultGet(), analyser.ResultHistoryGet()
    sample = samples.IntervalGetByIndex(0)
    assert attributes(analyser.DescriptionGet()) == {"Filter"}
    assert attributes(samples.DescriptionGet()) == HISTORY
    if kind == "basic":
        assert attributes(snapshot.DescriptionGet()) == FRAME_LEVEL | LATENCY | {"Interval.Duration",
                                                                                "Refresh.Timestamp"}
        assert attributes(sample.DescriptionGet()) == FRAME_LEVEL | LATENCY | {"Interval.Duration", "Snapshot.Type"}
    else:
        assert attributes(snapshot.DescriptionGet()) == FRAME_LEVEL | LATENCY | DISTRIBUTION | {
            "Range.Minimum", "Range.Maximum", "Refresh.Timestamp"}
        assert attributes(sample.DescriptionGet()) == FRAME_LEVEL | LATENCY | DISTRIBUTION | {
            "Interval.Duration", "Snapshot.Type"}


@pytest.mark.parametrize("kind", ["basic", "distribution"])
def test_a_history_asks_its_sampling_settings_once_and_a_new_buffer_length_keeps_its_samples(kind, basic_analyser,
                                                                                            distribution, traffic):
    area = "Latency.Basic" if kind == "basic" else "Latency.Tracker"
    maps = [basic(Timestamp=1)] if kind == "basic" else [tracker(Timestamp=1)]
    buckets = {} if kind == "basic" else {"interval_buckets": [[1]], "cumulative_buckets": [[1]]}
    traffic.on(area + ".GetHistoryCounters", history(9, maps, maps, **buckets))
    traffic.on(area + ".GetIntervalDuration", "1000L")
    traffic.on(area + ".GetIntervalBufferLength", "6L")
    samples = (basic_analyser if kind == "basic" else distribution).ResultHistoryGet()
    traffic.clear_log()
    text = samples.DescriptionGet()                        # refreshes first, then asks each setting once
    assert "  Sampling.BufferLength: 6\n" in text and "  Sampling.IntervalDuration: " in text
    requests = [r.name for r in traffic.requests()]
    assert requests[0] == area + ".GetHistoryCounters"
    assert sorted(requests[1:]) == [area + ".GetIntervalBufferLength", area + ".GetIntervalDuration"]
    traffic.clear_log()
    assert samples.DescriptionGet() == text
    assert [r.name for r in traffic.requests()] == [area + ".GetHistoryCounters"]
    samples.SamplingBufferLengthSet(8)
    assert (samples.IntervalLengthGet(), samples.CumulativeLengthGet()) == (1, 1)
    with pytest.raises(zephrodyne.ConfigError):
        samples.CumulativeGetByIndex(samples.CumulativeLengthGet())
