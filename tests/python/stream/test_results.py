"""Counter results of streams and of their frames from scripts (both kinds of owner answer alike):
the snapshot with its absent counters and its filled-in interval, the history with its insert
rule and sampling settings, clearing through the owner, batched refresh, and argument errors."""

import pytest

import _zephrodyne
import zephrodyne
from fakeserver import error, with_batch
from port_support import start_traffic_server
from stream_support import (counters, history, message, port, reading, root, sample, sent,  # noqa: F401
                            stream, traffic)

REFUSED = error(["DomainError", "ConfigError"], "refused")


class Owner:
    """What differs between a stream and a frame as owners of results."""

    def __init__(self, area, counters_command, snapshot, data, history_class, type_texts):
        self.area = area
        self.counters = counters_command
        self.snapshot = snapshot
        self.data = data
        self.history = history_class
        self.type_texts = type_texts      # how a sample prints "Snapshot.Type": cumulative, interval


OWNERS = {
    "stream": Owner("Stream", "Stream.GetCounters", zephrodyne.StreamResultSnapshot, zephrodyne.StreamResultData,
                    zephrodyne.StreamResultHistory, ("Cumulative", "Interval")),
    "frame": Owner("Frame", "Frame.GetCumulativeSnapshot", zephrodyne.FrameResultSnapshot,
                   zephrodyne.FrameResultData, zephrodyne.FrameResultHistory, ("0", "1")),
}


@pytest.fixture(params=sorted(OWNERS))
def owner(request, stream, traffic):
    """(the stream 21 or its frame 31, what the kind answers)."""
    kind = OWNERS[request.param]
    made = stream if request.param == "stream" else stream.FrameAdd()
    traffic.clear_log()
    return made, kind


def names(traffic):
    return [r.name for r in traffic.requests()]


def test_counters_present_absent_and_sizes_from_the_low_32_bits(owner, traffic):
    obj, kind = owner
    traffic.on(kind.counters, reading(111, counters(PacketCount=5, ByteCount=300, FramesizeMaximum=2 ** 32 + 5,
                                                    FramesizeMinimum=2 ** 32 - 1, IntervalDuration=7)))
    snapshot = obj.ResultGet()
    assert isinstance(snapshot, kind.snapshot)
    assert obj.ResultGet().this == snapshot.this
    assert names(traffic) == [kind.counters]          # made once; the interval came with the reply
    assert (snapshot.PacketCountGet(), snapshot.ByteCountGet(), snapshot.FramesizeMaximumGet(),
            snapshot.FramesizeMinimumGet(), snapshot.IntervalDurationGet(), snapshot.RefreshTimestampGet()) == \
        (5, 300, 5, -1, 7, 111)
    for getter, name in (("TimestampGet", "Timestamp"), ("TimestampFirstGet", "TimestampFirst"),
                         ("TimestampLastGet", "TimestampLast")):
        with pytest.raises(zephrodyne.DomainError) as raised:
            getattr(snapshot, getter)()
        assert "The counter %s is unavailable" % name in str(raised.value)
    text = snapshot.DescriptionGet()
    assert "  Timestamp.First: (unavailable)\n" in text and "  Framesize.Maximum: 5 B\n" in text

    # A refresh replaces the counters whole; a failed one keeps them.
    traffic.on(kind.counters, reading(222, counters(Timestamp=60, IntervalDuration=7)))
    snapshot.Refresh()
    assert (snapshot.TimestampGet(), snapshot.RefreshTimestampGet()) == (60, 222)
    with pytest.raises(zephrodyne.DomainError):
        snapshot.PacketCountGet()
    traffic.on(kind.counters, REFUSED)
    with pytest.raises(zephrodyne.ConfigError):
        snapshot.Refresh()
    assert snapshot.RefreshTimestampGet() == 222


def test_a_missing_interval_duration_comes_from_the_owners_history(owner, traffic):
    obj, kind = owner
    traffic.on(kind.counters, reading(1, counters(PacketCount=1)))
    traffic.on(kind.area + ".GetIntervalDuration", "250000000L")
    snapshot = obj.ResultGet()
    assert snapshot.IntervalDurationGet() == 250000000
    # The history was made for it, and asked once; later refreshes take the kept interval.
    assert names(traffic) == [kind.counters, kind.area + ".GetHistoryCounters", kind.area + ".GetIntervalDuration"]
    snapshot.Refresh()
    assert isinstance(obj.ResultHistoryGet(), kind.history)
    assert names(traffic)[3:] == [kind.counters]

    # A reply whose map has no room left is taken as it came, and then the fill raises the map's
    # error (the kept interval asks nothing).
    full = "[i32(100, 110, 120, 130, 140, 150, 160, 200, 210, 220, 230, 240, 250, 260, 270, 280), i64(%s)]" % \
        ", ".join(["1"] * 16)
    traffic.on(kind.counters, reading(2, full))
    traffic.clear_log()
    with pytest.raises(RuntimeError) as raised:
        snapshot.Refresh()
    assert str(raised.value) == "std::runtime_error: StaticVector Capacity exceeded."
    assert names(traffic) == [kind.counters]
    assert (snapshot.RefreshTimestampGet(), snapshot.TimestampGet()) == (2, 1)
    with pytest.raises(zephrodyne.DomainError):
        snapshot.IntervalDurationGet()


def test_the_owners_clear_resets_the_server_first(owner, traffic):
    obj, kind = owner
    traffic.on(kind.counters, reading(5, sample(100, 3)))
    traffic.on(kind.area + ".GetHistoryCounters", history(9, interval=[sample(100, 3)], cumulative=[sample(100, 3)]))
    snapshot, samples = obj.ResultGet(), obj.ResultHistoryGet()
    interval = samples.SamplingIntervalDurationGet()

    traffic.on(kind.area + ".ClearCounters", REFUSED)
    with pytest.raises(zephrodyne.ConfigError):
        obj.ResultClear()
    assert (snapshot.PacketCountGet(), samples.CumulativeLengthGet()) == (3, 1)

    traffic.reset(kind.area + ".ClearCounters")
    traffic.clear_log()
    obj.ResultClear()
    assert names(traffic) == [kind.area + ".ClearCounters"]
    assert (snapshot.RefreshTimestampGet(), samples.CumulativeLengthGet(), samples.IntervalLengthGet()) == (0, 0, 0)
    with pytest.raises(zephrodyne.DomainError):
        snapshot.IntervalDurationGet()
    # The history keeps its refresh time stamp and its settings.
    assert (samples.RefreshTimestampGet(), samples.SamplingIntervalDurationGet()) == (9, interval)
    assert names(traffic) == [kind.area + ".ClearCounters"]


def test_history_lists_follow_the_insert_rule(owner, traffic):
    obj, kind = owner
    command = kind.area + ".GetHistoryCounters"
    traffic.on(command, history(9, interval=[sample(100, 1), sample(200, 2), sample(300, 3)],
                                cumulative=[sample(100, 1), sample(200, 3)]))
    samples = obj.ResultHistoryGet()
    assert isinstance(samples, kind.history)
    cumulative = samples.CumulativeGet()
    assert type(cumulative) is tuple and isinstance(cumulative[0], kind.data)
    assert samples.IntervalLatestGet().TimestampGet() == 200         # the last interval is still running
    assert samples.CumulativeLatestGet().PacketCountGet() == 3
    held = samples.CumulativeGetByTime(200)
    assert "  Snapshot.Type: %s\n" % kind.type_texts[0] in held.DescriptionGet()
    assert "  Snapshot.Type: %s\n" % kind.type_texts[1] in samples.IntervalGetByIndex(0).DescriptionGet()

    # The server's buffer repeats samples: a held time stamp updates that sample in place, an
    # older one is dropped, a newer one appended; no sample is ever held twice.
    traffic.on(command, history(10, cumulative=[sample(50, 9), sample(100, 1), sample(200, 5), sample(300, 7)]))
    samples.Refresh()
    assert [(s.TimestampGet(), s.PacketCountGet()) for s in samples.CumulativeGet()] == [(100, 1), (200, 5), (300, 7)]
    assert held.PacketCountGet() == 5
    assert samples.RefreshTimestampGet() == 10

    # A sample without a time stamp takes 0 in a list that holds samples: older than them, it is
    # dropped.
    traffic.on(command, history(11, cumulative=[sample(400, 8), counters(PacketCount=1)]))
    samples.Refresh()
    assert ([s.TimestampGet() for s in samples.CumulativeGet()], samples.RefreshTimestampGet()) == \
        ([100, 200, 300, 400], 11)

    for missing in (lambda: samples.CumulativeGetByIndex(4), lambda: samples.IntervalGetByTime(250)):
        with pytest.raises(zephrodyne.ConfigError):
            missing()
    samples.Clear()
    with pytest.raises(ReferenceError):
        held.PacketCountGet()
    with pytest.raises(zephrodyne.ConfigError):
        samples.IntervalLatestGet()


def test_history_sampling_settings_are_asked_once_and_kept(owner, traffic):
    obj, kind = owner
    area = kind.area
    traffic.on(area + ".GetHistoryCounters", history(9, cumulative=[sample(100, 1)]))
    samples = obj.ResultHistoryGet()
    # The server's -1 is no value: it is asked again.
    traffic.on(area + ".GetIntervalDuration", "-1L", "500L")
    traffic.on(area + ".GetIntervalBufferLength", "60L")
    traffic.clear_log()
    assert [samples.SamplingIntervalDurationGet() for _ in range(3)] == [-1, 500, 500]
    assert [samples.SamplingBufferLengthGet() for _ in range(2)] == [60, 60]
    assert names(traffic) == [area + ".GetIntervalDuration"] * 2 + [area + ".GetIntervalBufferLength"]

    traffic.clear_log()
    samples.SamplingBufferLengthSet(600)
    assert (samples.SamplingBufferLengthGet(), samples.CumulativeLengthGet()) == (600, 1)
    samples.SamplingIntervalDurationSet(2 ** 63 - 1)
    assert (samples.SamplingIntervalDurationGet(), samples.CumulativeLengthGet()) == (2 ** 63 - 1, 0)
    assert sent(traffic) == [(area + ".SetIntervalBufferLength", "[%s, 600L]" % traffic.requests()[0].args[0]),
                             (area + ".SetIntervalDuration", "[%s, 9223372036854775807L]" % traffic.requests()[0].args[0])]

    samples.Refresh()
    for command, setter in ((".SetIntervalDuration", samples.SamplingIntervalDurationSet),
                            (".SetIntervalBufferLength", samples.SamplingBufferLengthSet)):
        traffic.on(area + command, REFUSED)
        with pytest.raises(zephrodyne.ConfigError):
            setter(1)
    assert (samples.SamplingIntervalDurationGet(), samples.SamplingBufferLengthGet(), samples.CumulativeLengthGet()) == \
        (2 ** 63 - 1, 600, 1)


def refreshed_results(port):
    """Two streams with one frame each, and every result of them, in an interleaved order."""
    streams = [port.TxStreamAdd(), port.TxStreamAdd()]
    frames = [s.FrameAdd() for s in streams]
    results = []
    for s, f in zip(streams, frames):
        results += [s.ResultGet(), f.ResultGet(), s.ResultHistoryGet()]
    return results


def test_results_refresh_batches_one_request_per_class_and_server(root, traffic, port):
    for i in (21, 22):
        traffic.store(i, "Counters", reading(i, counters(PacketCount=i, IntervalDuration=1)))
    traffic.on("Stream.Create", "21L", "22L", then="default")
    traffic.on("Frame.Create", "31L", "32L", then="default")
    results = refreshed_results(port)
    traffic.clear_log()
    root.ResultsRefresh(zephrodyne.AbstractRefreshableResultList(results))
    # Ordered by the class of the first of each group, each with the ids in order.
    assert sent(traffic) == [("Stream.GetCounters/Batch", "[i64(21, 22)]"),
                             ("Frame.GetCumulativeSnapshot/Batch", "[i64(31, 32)]"),
                             ("Stream.GetHistoryCounters/Batch", "[i64(21, 22)]")]
    assert [results[0].PacketCountGet(), results[3].PacketCountGet()] == [21, 22]


def test_results_refresh_without_batches_sends_single_requests(root, fake_servers):
    batched = with_batch("Stream.GetCounters", "Stream.GetHistoryCounters", "Frame.GetCumulativeSnapshot")
    traffic = start_traffic_server(fake_servers, {"op": "remove_commands",
                                                  "names": [n for n in batched if n.endswith("/Batch")]})
    port = root.ServerAdd(traffic.host, traffic.port).PortCreate("nontrunk-1")
    results = refreshed_results(port)
    traffic.clear_log()
    root.ResultsRefresh(zephrodyne.AbstractRefreshableResultList(results))
    assert names(traffic) == ["Stream.GetCounters"] * 2 + ["Frame.GetCumulativeSnapshot"] * 2 + \
        ["Stream.GetHistoryCounters"] * 2


@pytest.mark.parametrize("function, value, exception, declared", [
    ("SamplingIntervalDurationSet", 1.5, TypeError, "int64_t"),
    ("SamplingBufferLengthSet", 2 ** 63, OverflowError, "int64_t"),
    ("CumulativeGetByIndex", -1, OverflowError, "size_t"),
    ("IntervalGetByIndex", "0", TypeError, "size_t"),
    ("IntervalGetByTime", 1.0, TypeError, "std::int64_t"),
    ("CumulativeGetByTime", -2 ** 63 - 1, OverflowError, "std::int64_t"),
])
def test_history_argument_errors_send_nothing(owner, traffic, function, value, exception, declared):
    obj, kind = owner
    samples = obj.ResultHistoryGet()
    traffic.clear_log()
    name = "%s_%s" % (kind.history.__name__, function)
    with pytest.raises(exception) as raised:
        getattr(_zephrodyne, name)(samples, value)
    assert str(raised.value) == message(name, 2, declared)
    assert traffic.requests() == []
