"""Counter results of basic triggers from scripts: the snapshot and its interval duration taken
from the history, the history with its kept sampling settings, clearing, batched refresh and
argument errors."""

import pytest

import _zephrodyne
import zephrodyne
from fakeserver import error, with_batch
from port_support import start_traffic_server
from trigger_support import (counters, history, message, port, reading, root, sample, sent,  # noqa: F401
                             traffic, trigger)

REFUSED = error(["DomainError", "ConfigError"], "refused")


def names(traffic):
    return [r.name for r in traffic.requests()]


def test_counters_present_absent_and_frame_sizes_from_the_low_32_bits(trigger, traffic):
    traffic.on("Trigger.GetCounters", reading(111, counters(PacketCount=5, ByteCount=300,
                                                            FramesizeMaximum=2 ** 32 + 1518,
                                                            FramesizeMinimum=2 ** 32 - 1, IntervalDuration=7)))
    snapshot = trigger.ResultGet()
    assert trigger.ResultGet().this == snapshot.this
    assert names(traffic) == ["Trigger.GetCounters"]          # no history: the interval came with the reply
    assert (snapshot.PacketCountGet(), snapshot.ByteCountGet(), snapshot.FramesizeMaximumGet(),
            snapshot.FramesizeMinimumGet(), snapshot.IntervalDurationGet(), snapshot.RefreshTimestampGet()) == \
        (5, 300, 1518, -1, 7, 111)
    for getter, name in (("TimestampGet", "Timestamp"), ("TimestampFirstGet", "TimestampFirst"),
                         ("TimestampLastGet", "TimestampLast")):
        with pytest.raises(zephrodyne.DomainError) as raised:
            getattr(snapshot, getter)()
        assert "The counter %s is unavailable" % name in str(raised.value)
    text = snapshot.DescriptionGet()
    assert text.startswith("TriggerBasicResult: {\n") and "  Timestamp.First: (unavailable)\n" in text
    assert "TriggerBasicResult: {" in trigger.DescriptionGet()


def test_a_reading_without_interval_duration_makes_the_history_which_is_asked_once(trigger, traffic):
    traffic.on("Trigger.GetCounters", reading(1, counters(PacketCount=1)))
    traffic.on("Trigger.GetIntervalDuration", "250000000L", REFUSED)
    snapshot = trigger.ResultGet()
    assert snapshot.IntervalDurationGet() == 250000000
    assert names(traffic) == ["Trigger.GetCounters", "Trigger.GetHistoryCounters", "Trigger.GetIntervalDuration"]
    # The history exists now and keeps the interval: the next reading asks nothing more.
    traffic.clear_log()
    snapshot.Refresh()
    assert names(traffic) == ["Trigger.GetCounters"]
    assert trigger.ResultHistoryGet().SamplingIntervalDurationGet() == 250000000

    # Two history samples without it ask once too (here: not at all, it is kept).
    traffic.on("Trigger.GetHistoryCounters", history(9, interval=[sample(100, 1)], cumulative=[sample(100, 1)]))
    trigger.ResultHistoryGet().Refresh()
    assert [s.IntervalDurationGet() for s in trigger.ResultHistoryGet().IntervalGet()] == [250000000]


def test_a_new_history_asks_the_interval_once_for_all_samples_of_a_reply(trigger, traffic):
    traffic.on("Trigger.GetHistoryCounters", history(9, interval=[sample(100, 1), sample(200, 2)],
                                                     cumulative=[sample(100, 1)]))
    traffic.on("Trigger.GetIntervalDuration", "5000L")
    samples = trigger.ResultHistoryGet()
    assert names(traffic) == ["Trigger.GetHistoryCounters", "Trigger.GetIntervalDuration"]
    assert [s.IntervalDurationGet() for s in samples.IntervalGet() + samples.CumulativeGet()] == [5000] * 3
    assert [s.TypeGet() for s in samples.CumulativeGet() + samples.IntervalGet()] == \
        [zephrodyne.ResultDataType_Cumulative] + [zephrodyne.ResultDataType_Interval] * 2
    assert samples.CumulativeLatestGet().DescriptionGet().startswith("TriggerBasicResult: {\n  ByteCount: ")
    assert "  Snapshot.Type: Cumulative\n" in samples.CumulativeLatestGet().DescriptionGet()


def test_an_updated_sample_takes_the_new_counters_as_they_came(trigger, traffic):
    # The running interval arrives twice without its duration: the new sample takes the sampling
    # interval, and the second reading replaces its counters as they came, without it.
    traffic.on("Trigger.GetHistoryCounters", history(9, interval=[sample(100, 1)]),
               history(10, interval=[sample(100, 4)]))
    traffic.on("Trigger.GetIntervalDuration", "5000L")
    samples = trigger.ResultHistoryGet()
    held = samples.IntervalLatestGet()
    assert held.IntervalDurationGet() == 5000
    samples.Refresh()
    assert (samples.IntervalLengthGet(), held.PacketCountGet()) == (1, 4)
    with pytest.raises(zephrodyne.DomainError) as raised:
        held.IntervalDurationGet()
    assert "The counter IntervalDuration is unavailable" in str(raised.value)


def test_a_history_made_by_the_clear_keeps_the_samples_of_before_the_clear(trigger, traffic):
    # The snapshot's reading carries its interval: no history until the clear makes one (after
    # the history's turn to be cleared), whose first reading holds the samples of before the clear.
    traffic.on("Trigger.GetCounters", reading(5, counters(PacketCount=3, IntervalDuration=7)))
    traffic.on("Trigger.GetHistoryCounters", history(9, interval=[sample(100, 3)], cumulative=[sample(100, 3)]))
    snapshot = trigger.ResultGet()
    traffic.clear_log()
    trigger.ResultClear()
    assert names(traffic) == ["Trigger.GetHistoryCounters", "Trigger.GetIntervalDuration", "Trigger.ClearCounters"]
    samples = trigger.ResultHistoryGet()
    assert (samples.CumulativeLengthGet(), samples.IntervalLengthGet(), samples.RefreshTimestampGet()) == (1, 1, 9)
    assert (snapshot.RefreshTimestampGet(), snapshot.IntervalDurationGet()) == (0, 1000000000)


def test_clear_failures(trigger, traffic):
    traffic.on("Trigger.GetCounters", reading(5, counters(PacketCount=3)))
    traffic.on("Trigger.GetHistoryCounters", history(9, cumulative=[sample(100, 3)]))
    snapshot, samples = trigger.ResultGet(), trigger.ResultHistoryGet()

    # The server refuses the reset: the results here are cleared already.
    traffic.on("Trigger.ClearCounters", REFUSED)
    with pytest.raises(zephrodyne.ConfigError):
        trigger.ResultClear()
    assert (snapshot.RefreshTimestampGet(), samples.CumulativeLengthGet()) == (0, 0)
    traffic.reset("Trigger.ClearCounters")
    traffic.clear_log()
    trigger.ResultClear()
    assert names(traffic) == ["Trigger.ClearCounters"]


def test_a_clear_whose_interval_cannot_be_read_sends_no_reset_and_keeps_the_counters_at_time_0(port, traffic):
    traffic.on("Trigger.GetCounters", reading(5, counters(PacketCount=3, IntervalDuration=7)))
    traffic.on("Trigger.GetIntervalDuration", REFUSED)
    trigger = port.RxTriggerBasicAdd()
    snapshot = trigger.ResultGet()
    traffic.clear_log()
    with pytest.raises(zephrodyne.ConfigError):
        trigger.ResultClear()
    assert names(traffic) == ["Trigger.GetHistoryCounters", "Trigger.GetIntervalDuration"]
    # The time stamp was set to 0 before the cleared reading asked for the interval.
    assert (snapshot.RefreshTimestampGet(), snapshot.PacketCountGet(), snapshot.IntervalDurationGet()) == (0, 3, 7)


def test_sampling_settings_are_kept_once_given_whatever_their_value(trigger, traffic):
    samples = trigger.ResultHistoryGet()
    traffic.on("Trigger.GetIntervalDuration", REFUSED, "-1L", "500L")
    traffic.on("Trigger.GetIntervalBufferLength", "-1L")
    traffic.clear_log()
    with pytest.raises(zephrodyne.ConfigError):
        samples.SamplingIntervalDurationGet()
    assert [samples.SamplingIntervalDurationGet() for _ in range(2)] == [-1, -1]
    assert [samples.SamplingBufferLengthGet() for _ in range(2)] == [-1, -1]
    assert names(traffic) == ["Trigger.GetIntervalDuration"] * 2 + ["Trigger.GetIntervalBufferLength"]
    assert "  Sampling.BufferLength: -1\n" in samples.DescriptionGet()

    traffic.on("Trigger.SetIntervalDuration", REFUSED)
    with pytest.raises(zephrodyne.ConfigError):
        samples.SamplingIntervalDurationSet(3)
    assert samples.SamplingIntervalDurationGet() == -1
    samples.SamplingBufferLengthSet(600)
    assert samples.SamplingBufferLengthGet() == 600
    assert sent(traffic, "Trigger.Set")[-1] == ("Trigger.SetIntervalBufferLength", "[41L, 600L]")


def test_results_refresh_batches_one_request_per_class(root, port, traffic):
    traffic.on("Trigger.CreateBasic", "41L", "42L")
    for i in (41, 42):
        traffic.store(i, "Counters", reading(i, counters(PacketCount=i, IntervalDuration=1)))
    triggers = [port.RxTriggerBasicAdd(), port.RxTriggerBasicAdd()]
    results = [r for t in triggers for r in (t.ResultGet(), t.ResultHistoryGet())]
    traffic.clear_log()
    root.ResultsRefresh(zephrodyne.AbstractRefreshableResultList(results))
    assert sent(traffic) == [("Trigger.GetCounters/Batch", "[i64(41, 42)]"),
                             ("Trigger.GetHistoryCounters/Batch", "[i64(41, 42)]")]
    assert [results[0].PacketCountGet(), results[2].PacketCountGet()] == [41, 42]


def test_results_refresh_without_batches_sends_single_requests(root, fake_servers):
    batched = with_batch("Trigger.GetCounters", "Trigger.GetHistoryCounters")
    traffic = start_traffic_server(fake_servers, {"op": "remove_commands",
                                                  "names": [n for n in batched if n.endswith("/Batch")]})
    port = root.ServerAdd(traffic.host, traffic.port).PortCreate("nontrunk-1")
    triggers = [port.RxTriggerBasicAdd(), port.RxTriggerBasicAdd()]
    results = [r for t in triggers for r in (t.ResultGet(), t.ResultHistoryGet())]
    traffic.clear_log()
    root.ResultsRefresh(zephrodyne.AbstractRefreshableResultList(results))
    assert names(traffic) == ["Trigger.GetCounters"] * 2 + ["Trigger.GetHistoryCounters"] * 2


@pytest.mark.parametrize("function, value, exception, declared", [
    ("TriggerBasicResultHistory_SamplingIntervalDurationSet", 1.5, TypeError, "int64_t"),
    ("TriggerBasicResultHistory_SamplingBufferLengthSet", 2 ** 63, OverflowError, "int64_t"),
    ("TriggerBasicResultHistory_CumulativeGetByIndex", -1, OverflowError, "size_t"),
    ("TriggerBasicResultHistory_IntervalGetByTime", 1.0, TypeError, "std::int64_t"),
    ("TriggerBasic_FilterSet", 5, TypeError, "std::string const &"),
])
def test_argument_errors_send_nothing(trigger, traffic, function, value, exception, declared):
    target = trigger.ResultHistoryGet() if function.startswith("TriggerBasicResultHistory") else trigger
    traffic.clear_log()
    with pytest.raises(exception) as raised:
        getattr(_zephrodyne, function)(target, value)
    assert str(raised.value) == message(function, 2, declared)
    assert traffic.requests() == []
