"""Frame size distribution triggers of a port from scripts: their life on the port, a filter that
clears nothing, the server-first clear, and the counts per frame size."""

import pytest

import _zephrodyne
import zephrodyne
from fakeserver import error
from trigger_support import message, port, root, sent, traffic  # noqa: F401

REFUSED = error(["DomainError", "ConfigError"], "refused")


def reading(timestamp, ids, values, sizes=(), counts=()):
    return "[%dL, [i32(%s), i64(%s)], [i32(%s), i64(%s)]]" % (
        timestamp, ", ".join(map(str, ids)), ", ".join(map(str, values)),
        ", ".join(map(str, sizes)), ", ".join(map(str, counts)))


@pytest.fixture
def trigger(port, traffic):
    traffic.on("SizeDistribution.Create", "61L", "62L", then="default")
    made = port.RxTriggerSizeDistributionAdd()
    traffic.clear_log()
    return made


def test_adding_sets_only_the_empty_filter_and_filters_clear_nothing(port, traffic):
    traffic.on("SizeDistribution.Create", "61L")
    trigger = port.RxTriggerSizeDistributionAdd()
    assert sent(traffic, "SizeDistribution.") == [("SizeDistribution.Create", "[1L]"),
                                                  ("SizeDistribution.SetFilter", '[61L, ""]')]
    assert "Filter" not in trigger.DescriptionGet()          # no attribute of its own
    traffic.on("SizeDistribution.GetCounters", reading(5, [100], [3], [64], [3]))
    snapshot = trigger.ResultGet()
    traffic.clear_log()
    trigger.FilterSet("udp")
    assert [r.name for r in traffic.requests()] == ["SizeDistribution.SetFilter"]
    assert (trigger.FilterGet(), snapshot.PacketCountGet(), snapshot.RefreshTimestampGet()) == ("udp", 3, 5)
    traffic.clear_log()
    port.RxTriggerSizeDistributionRemove(trigger)
    traffic.wait_for("SizeDistribution.Destroy")
    assert sent(traffic) == [("SizeDistribution.Destroy", "[61L]")]


def test_counts_per_size_and_the_server_first_clear(trigger, traffic):
    traffic.on("SizeDistribution.GetCounters",
               reading(5, [100, 170, 180, 160], [9, 1, 2, 2 ** 32 + 1518], [64, 1518, 64], [1, 6, 2]))
    snapshot = trigger.ResultGet()
    assert [snapshot.PacketCountGet(size) for size in (64, 1518, 65, -1)] == [2, 6, 0, 0]  # 64 sent twice: last
    assert (snapshot.PacketCountGet(), snapshot.PacketCountBelowMinimumGet(), snapshot.PacketCountAboveMaximumGet(),
            snapshot.FramesizeMaximumGet()) == (9, 1, 2, 1518)
    assert "Interval.Duration" not in snapshot.DescriptionGet()
    with pytest.raises(NotImplementedError) as raised:
        snapshot.PacketCountGet(2 ** 31)
    assert "PacketCountGet() const" in str(raised.value) and "PacketCountGet(int32_t) const" in str(raised.value)

    traffic.on("SizeDistribution.ClearCounters", REFUSED)
    with pytest.raises(zephrodyne.ConfigError):
        trigger.ResultClear()
    assert snapshot.PacketCountGet(1518) == 6
    traffic.reset("SizeDistribution.ClearCounters")
    trigger.ResultClear()
    assert (snapshot.PacketCountGet(1518), snapshot.RefreshTimestampGet()) == (0, 0)
    with pytest.raises(zephrodyne.DomainError) as raised:
        snapshot.PacketCountBelowMinimumGet()
    assert "The counter PacketCountBelowMinimum is unavailable" in str(raised.value)


def test_results_refresh_batches_the_snapshots(root, port, traffic):
    traffic.on("SizeDistribution.Create", "61L", "62L")
    snapshots = [port.RxTriggerSizeDistributionAdd().ResultGet() for _ in range(2)]
    traffic.clear_log()
    root.ResultsRefresh(zephrodyne.AbstractRefreshableResultList(snapshots))
    assert sent(traffic) == [("SizeDistribution.GetCounters/Batch", "[i64(61, 62)]")]
