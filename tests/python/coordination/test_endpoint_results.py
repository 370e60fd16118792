"""Every result class with a form for an endpoint agent's child refreshes over the coordination
server's connection: alone, and in one batched ResultsRefresh."""

import zephrodyne
from coordination_support import convallo, coordination, phone, root  # noqa: F401


def results_of_every_child(phone):
    """(result, its refresh command, its owner's remote id) for every endpoint result class."""
    stream = phone.TxStreamAdd()                  # 1
    frame = stream.FrameAdd()                     # 2
    trigger = phone.RxTriggerBasicAdd()           # 3
    basic = phone.RxLatencyBasicAdd()             # 4
    distribution = phone.RxLatencyDistributionAdd()   # 5
    return [
        (stream.ResultGet(), "Stream.GetCounters", 1),
        (stream.ResultHistoryGet(), "Stream.GetHistoryCounters", 1),
        (frame.ResultGet(), "Frame.GetCumulativeSnapshot", 2),
        (frame.ResultHistoryGet(), "Frame.GetHistoryCounters", 2),
        (trigger.ResultGet(), "Trigger.GetCounters", 3),
        (trigger.ResultHistoryGet(), "Trigger.GetHistoryCounters", 3),
        (basic.ResultGet(), "Latency.Basic.GetCounters", 4),
        (basic.ResultHistoryGet(), "Latency.Basic.GetHistoryCounters", 4),
        (distribution.ResultGet(), "Latency.Tracker.GetCounters", 5),
        (distribution.ResultHistoryGet(), "Latency.Tracker.GetHistoryCounters", 5),
    ]


def test_endpoint_results_refresh_over_the_coordination_connection(root, phone, coordination):
    results = results_of_every_child(phone)
    coordination.on("Trigger.GetCounters", "[9L, [i32(100, 170), i64(42, 1000000000)]]")
    for result, command, owner in results:
        coordination.clear_log()
        result.Refresh()
        assert [(r.name, r.args) for r in coordination.requests()] == [(command, "[%dL]" % owner)]
    assert results[4][0].PacketCountGet() == 42

    coordination.on("Trigger.GetCounters/Batch", "[[10L, [i32(100, 170), i64(43, 1000000000)]]]")
    coordination.clear_log()
    root.ResultsRefresh(zephrodyne.AbstractRefreshableResultList([r for r, _, _ in results]))
    assert sorted((r.name, r.args) for r in coordination.requests()) == \
        sorted((command + "/Batch", "[i64(%d)]" % owner) for _, command, owner in results)
    assert results[4][0].PacketCountGet() == 43
