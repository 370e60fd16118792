"""The results of frames refreshed together: a batched reply whose readings lack their interval
duration is taken result by result, each asking its interval as it takes its reading."""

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
def test_a_batch_whose_interval_cannot_be_had_keeps_what_each_result_took(root, stream, traffic, kind):
    make, command, answer = RESULTS[kind]
    for frame_id, packets in ((31, 1), (32, 2), (33, 3)):
        traffic.store(frame_id, command.split(".Get")[1], answer(5, packets, ("IntervalDuration", 7)))
    results = [make(stream.FrameAdd()) for _ in range(3)]
    assert [(r.PacketCountGet(), r.IntervalDurationGet()) for r in results] == [(1, 7), (2, 7), (3, 7)]
    listed = zephrodyne.AbstractRefreshableResultList(results)

    # The results take their readings in order, each asking its frame's interval as it does:
    # the first frame's comes, the second frame's does not. The first result keeps its reading
    # with the interval, the second its reading without it, the third takes nothing.
    traffic.on(command + "/Batch", "[%s, %s, %s]" % (answer(6, 10), answer(6, 20), answer(6, 30)))
    traffic.on("Frame.GetIntervalDuration", "1000L", error(["TechnicalError"], "busy"), then="default")
    with pytest.raises(zephrodyne.TechnicalError):
        root.ResultsRefresh(listed)
    assert [(r.RefreshTimestampGet(), r.PacketCountGet()) for r in results[:2]] == [(6, 10), (6, 20)]
    assert results[0].IntervalDurationGet() == 1000
    with pytest.raises(zephrodyne.DomainError):
        results[1].IntervalDurationGet()
    assert (results[2].RefreshTimestampGet(), results[2].PacketCountGet(), results[2].IntervalDurationGet()) == (5, 3, 7)

    # Once the interval can be had, each takes its reading with it.
    root.ResultsRefresh(listed)
    assert [(r.RefreshTimestampGet(), r.PacketCountGet(), r.IntervalDurationGet()) for r in results] == \
        [(6, 10, 1000), (6, 20, 1000000000), (6, 30, 1000000000)]
