"""Handles of destroyed streams, frames and history samples after new ones took their place. The
new object usually lands at the old address; the old handle must raise ReferenceError and send
nothing, as self, as an argument and as a list element, and so must a list made while the old
object lived."""

import pytest

import zephrodyne
from stream_support import history, port, root, sample, stream, traffic  # noqa: F401

ROUNDS = 100


def refused(call):
    try:
        call()
    except ReferenceError:
        return True
    return False


def test_a_removed_streams_handle_never_reaches_the_stream_in_its_place(root, port, traffic):  # noqa: F811
    group = root.ScheduleGroupCreate()
    reused = 0
    for _ in range(ROUNDS):
        old = port.TxStreamAdd()
        held = port.TxStreamGet()  # a list that the script owns, made while the old stream lived
        port.TxStreamRemove(old)
        new = port.TxStreamAdd()
        reused += int(old.this) == int(new.this)
        traffic.clear_log()
        assert refused(lambda: old.NumberOfFramesSet(5))                # self
        assert refused(lambda: port.TxStreamRemove(old))                # an argument
        assert refused(lambda: group.MembersAdd(old))                   # an overloaded argument
        assert refused(lambda: zephrodyne.StreamList([new, old]))       # list elements
        assert refused(lambda: held[0].NumberOfFramesSet(5))            # held in a list
        new.NumberOfFramesSet(7)  # answered: whatever was sent before it has arrived
        assert [r.name for r in traffic.requests()] == ["Stream.SetNumberOfFrames"]
        port.TxStreamRemove(new)
    assert group.MembersLengthGet() == 0
    assert reused > 0, "no new stream took an old one's address: the test shows nothing"


def test_a_destroyed_frames_handle_never_reaches_the_frame_in_its_place(stream, traffic):  # noqa: F811
    reused = 0
    for _ in range(ROUNDS):
        old = stream.FrameAdd()
        held = stream.FrameGet()
        stream.FrameDestroy(old)
        new = stream.FrameAdd()
        reused += int(old.this) == int(new.this)
        traffic.clear_log()
        assert refused(lambda: old.BytesSet("00"))
        assert refused(lambda: old.FrameTagTimeGet())
        assert refused(lambda: stream.FrameDestroy(old))
        assert refused(lambda: zephrodyne.FrameList([old]))
        assert refused(lambda: held[0].BytesSet("00"))
        new.BytesSet("0011")
        assert [r.name for r in traffic.requests()] == ["Frame.SetBytes"]
        stream.FrameDestroy(new)
    assert reused > 0, "no new frame took an old one's address: the test shows nothing"


@pytest.mark.parametrize("area", ["Stream", "Frame"])
def test_history_samples_dropped_by_a_clear_are_refused(stream, traffic, area):  # noqa: F811
    owner = stream if area == "Stream" else stream.FrameAdd()
    traffic.on(area + ".GetHistoryCounters", history(9, cumulative=[sample(100, 3)]))
    samples = owner.ResultHistoryGet()
    reused = 0
    # Every dropped sample's handle is kept: a new sample may take the address of one dropped
    # some rounds before, not only the last one.
    stale_handles = {}
    for _ in range(ROUNDS):
        old = samples.CumulativeLatestGet()
        listed = samples.CumulativeGet()
        samples.Clear()
        samples.Refresh()
        stale_handles.setdefault(int(old.this), []).extend((old, listed[0]))
        new = samples.CumulativeLatestGet()
        reused += int(new.this) in stale_handles
        assert new.PacketCountGet() == 3
        for stale in stale_handles.get(int(new.this), []) + [old, listed[0]]:
            with pytest.raises(ReferenceError):
                stale.PacketCountGet()
    assert reused > 0, "no new sample took an old one's address: the test shows nothing"
