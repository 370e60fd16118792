"""The results of frames refreshed together: a batched reply whose readings lack their interval
duration is taken by every result or by none."""

import pytest

import zephrodyne
from fakeserver import error
from port_support import counters
from stream_support import port, root, stream, traffic  # noqa: F401


def sizes(packets):
    return "[i32(64), i64(%d)]" % packets


# What makes a frame's result, its command, and a reply of one reading (with its own interval
# duration or without one).
RESULTS = {
    "snapshot": (lambda frame: frame.ResultGet(), "Frame.GetCumulativeSnapshot",
                 lambda time, packets, *interval: "[%dL, %s]" % (time, counters(PacketCount=packets, **dict(interval)))),
    "size modifier": (lambda frame: frame.ModifierSizeRandomSet().ResultGet(), "Frame.GetFrameSizeModifierResult",
                      lambda time, packets, *interval: "[%dL, %s, %s]" % (
                          time, counters(PacketCount=packets, **dict(interval)), sizes(packets))),
}


@pytest.mark.parametrize("kind", RESULTS)
def test_a_batch_whose_interval_cannot_be_had_changes_no_result(root, stream, traffic, kind):
    make, command, answer = RESULTS[kind]
    for frame_id, packets in ((31, 1), (32, 2)):
        traffic.store(frame_id, command.split(".Get")[1], answer(5, packets, ("IntervalDuration", 7)))
    results = [make(stream.FrameAdd()) for _ in range(2)]
    assert [(r.PacketCountGet(), r.IntervalDurationGet()) for r in results] == [(1, 7), (2, 7)]
    listed = zephrodyne.AbstractRefreshableResultList(results)

    # The first frame's interval comes, the second frame's does not: neither result takes its reading.
    traffic.on(command + "/Batch", "[%s, %s]" % (answer(6, 10), answer(6, 20)))
    traffic.on("Frame.GetIntervalDuration", "1000L", error(["TechnicalError"], "busy"), then="default")
    with pytest.raises(zephrodyne.TechnicalError):
        root.ResultsRefresh(listed)
    assert [(r.RefreshTimestampGet(), r.PacketCountGet(), r.IntervalDurationGet()) for r in results] == \
        [(5, 1, 7), (5, 2, 7)]

    # Once the interval can be had, both take their reading with it.
    root.ResultsRefresh(listed)
    assert [(r.RefreshTimestampGet(), r.PacketCountGet(), r.IntervalDurationGet()) for r in results] == \
        [(6, 10, 1000), (6, 20, 1000000000)]
