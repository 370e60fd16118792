"""The result of a capture: how a refresh fetches the frames (alone and batched), the status
counters, the frames themselves and their lifetime, and frames that scripts make."""

import gc
import signal

import pytest

import _zephrodyne
import zephrodyne
from child_support import WAIT, ChildScript
from fakeserver import error, reply
from capture_support import capture, capture_id, message, names, sent  # noqa: F401
from port_support import port, root, start_traffic_server, traffic  # noqa: F401


def frames_asked(traffic):
    return [args for name, args in sent(traffic, "Capture.GetFrames")]


@pytest.mark.parametrize("held, source, asked, kept", [
    # held before the refresh, the server's frames and announced count -> GetFrames (offset, count)
    (0, dict(count=2500), ["0L, 1000L", "1000L, 1000L", "2000L, 500L"], 2500),
    (2500, dict(count=2600), ["2500L, 100L"], 2600),
    # frames announced but never delivered: the fetching ends, the closing status is read
    (0, dict(count=2, announced=5), ["0L, 5L", "2L, 3L"], 2),
    (0, dict(count=1, announced=1001), ["0L, 1000L", "1L, 1000L"], 1),
])
def test_a_refresh_asks_for_the_frames_it_lacks_between_two_status_readings(capture, traffic, held, source, asked, kept):
    cid = capture_id(capture)
    traffic.capture_source(cid, generate={"count": held, "size": 60})
    result = capture.ResultGet()
    traffic.capture_source(cid, generate={"count": source["count"], "size": 60}, announced=source.get("announced"))
    traffic.clear_log()
    result.Refresh()
    assert names(traffic, "Capture.") == ["Capture.GetStatus"] + ["Capture.GetFrames"] * len(asked) + ["Capture.GetStatus"]
    assert frames_asked(traffic) == ["[%dL, %s]" % (cid, a) for a in asked]
    assert len(result.FramesGet()) == kept
    assert list(result.FramesGetByIndex(kept - 1).BufferGet())[:4] == list((kept - 1).to_bytes(4, "big"))


def test_a_failed_frames_request_keeps_what_the_replies_before_it_brought(capture, traffic):
    cid = capture_id(capture)
    traffic.capture_source(cid)
    result = capture.ResultGet()
    traffic.capture_source(cid, generate={"count": 2500, "size": 60}, timestamp=88)
    traffic.on("Capture.GetFrames", reply(default=True), error(["TechnicalError"], "busy"), then="default")
    traffic.clear_log()
    with pytest.raises(zephrodyne.TechnicalError):
        result.Refresh()
    assert names(traffic, "Capture.") == ["Capture.GetStatus", "Capture.GetFrames", "Capture.GetFrames"]
    # The frames and time stamp of the first reply stay; the counters are those of before.
    assert (len(result.FramesGet()), result.RefreshTimestampGet(), result.PacketCountGet()) == (1000, 88, 0)
    result.Refresh()
    assert frames_asked(traffic)[2:] == ["[%dL, 1000L, 1000L]" % cid, "[%dL, 2000L, 500L]" % cid]
    assert (len(result.FramesGet()), result.PacketCountGet()) == (2500, 2500)


def frames_reply(first, count):
    return "[0L, [%s]]" % ", ".join('[%dL, "f"]' % k for k in range(first, first + count))


@pytest.mark.parametrize("batched, asked, delivered", [(False, 2, 3), (True, 1000, 1001)])
def test_a_frames_reply_with_more_frames_than_asked_for_is_taken_whole(capture, traffic, root, batched, asked, delivered):
    cid = capture_id(capture)
    traffic.capture_source(cid, frames=[(k, b"f") for k in range(2)])
    result = capture.ResultGet()
    traffic.capture_source(cid, frames=[(k, b"f") for k in range(2 + delivered)], announced=2 + asked)
    traffic.clear_log()
    if batched:
        traffic.on("Capture.GetFrames/Batch", "[%s]" % frames_reply(2, delivered))
        root.ResultsRefresh(zephrodyne.AbstractRefreshableResultList([result]))
    else:
        traffic.on("Capture.GetFrames", frames_reply(2, delivered))
        result.Refresh()
    # One request: the frames beyond the count asked for end the fetching, and stay.
    assert len(traffic.requests("Capture.GetFrames" + ("/Batch" if batched else ""))) == 1
    assert [f.TimestampGet() for f in result.FramesGet()] == list(range(2 + delivered))


def test_a_status_without_the_packet_count_fetches_nothing_and_its_counters_are_unavailable(capture, traffic):
    traffic.on("Capture.GetStatus", "[i32(140), i64(2)]")
    result = capture.ResultGet()
    assert names(traffic, "Capture.") == ["Capture.GetStatus", "Capture.GetStatus"]
    assert result.StateNameGet() == "inactive"
    for getter, counter in [("PacketCountGet", "PacketCount"), ("ByteCountGet", "ByteCount"),
                            ("ErrorCountGet", "ErrorCount"), ("CaptureDurationGet", "Duration")]:
        with pytest.raises(zephrodyne.DomainError) as raised:
            getattr(result, getter)()
        assert str(raised.value) == "The counter %s is unavailable" % counter
    assert "PacketCount: (unavailable)" in result.DescriptionGet()


@pytest.mark.parametrize("state, name", [(0, "unknown"), (1, "unavailable"), (2, "inactive"), (3, "active"),
                                         (7, "invalid"), (-1, "invalid")])
def test_state_names(capture, traffic, state, name):
    traffic.capture_source(capture_id(capture), status={"State": state})
    assert capture.ResultGet().StateNameGet() == name


def test_status_counters_and_attributes(capture, traffic):
    traffic.capture_source(capture_id(capture), frames=[(1, b"\x0a\xff\x00")], timestamp=3000000000,
                           status={"ErrorCount": 4, "Duration": 1500000000, "State": 3})
    result = capture.ResultGet()
    assert (result.PacketCountGet(), result.ByteCountGet(), result.ErrorCountGet(), result.CaptureDurationGet()) == \
        (1, 3, 4, 1500000000)
    frame = result.FramesGetByIndex(0)
    assert (frame.TimestampGet(), frame.LengthGet(), frame.BytesGet()) == (1, 3, "0aff00")
    text = result.DescriptionGet()
    for line in ["Active for: 1.50s", "ByteCount: 3 B", "ErrorCount: 4", "PacketCount: 1", "Refresh.Timestamp: 3.00s",
                 "State: active", "Bytes: 0aff00", "Length: 3 B", "Timestamp: 1"]:
        assert line in text
    # The capture does not list its result.
    assert "CaptureResult" not in capture.DescriptionGet()


@pytest.mark.parametrize("batched", [True, False])
def test_a_group_refresh_asks_once_per_capture_for_the_next_thousand_frames(root, fake_servers, batched):
    traffic = start_traffic_server(fake_servers)
    if not batched:
        traffic.remove_commands("Capture.GetFrames/Batch")
    port = root.ServerAdd(traffic.host, traffic.port).PortCreate("nontrunk-1")
    captures = [port.RxCaptureBasicAdd() for _ in range(3)]
    results = []
    for c, held in zip(captures, (0, 1000, 5)):
        traffic.capture_source(capture_id(c), generate={"count": held})
        results.append(c.ResultGet())
    for c in captures:
        traffic.capture_source(capture_id(c), generate={"count": 3000})
    traffic.clear_log()
    root.ResultsRefresh(zephrodyne.AbstractRefreshableResultList(results))
    if batched:
        ids = ", ".join(str(capture_id(c)) for c in captures)
        assert sent(traffic, "Capture.") == [
            ("Capture.GetFrames/Batch", "[i64(%s), i64(0, 1000, 5), i64(1000, 1000, 1000)]" % ids)]
        assert [len(r.FramesGet()) for r in results] == [1000, 2000, 1005]
        # The status stays as the plain refresh left it.
        assert [r.PacketCountGet() for r in results] == [0, 1000, 5]
    else:
        # One plain refresh each, in list order.
        assert names(traffic, "Capture.") == (["Capture.GetStatus"] + ["Capture.GetFrames"] * 3 + ["Capture.GetStatus"]
                                              + ["Capture.GetStatus"] + ["Capture.GetFrames"] * 2 + ["Capture.GetStatus"]
                                              + ["Capture.GetStatus"] + ["Capture.GetFrames"] * 3 + ["Capture.GetStatus"])
        assert [len(r.FramesGet()) for r in results] == [3000] * 3
        assert [r.PacketCountGet() for r in results] == [3000] * 3


@pytest.mark.parametrize("batched", [True, False])
def test_a_result_listed_twice_in_a_group_refresh_takes_each_frame_once(root, fake_servers, batched):
    traffic = start_traffic_server(fake_servers)
    if not batched:
        traffic.remove_commands("Capture.GetFrames/Batch")
    capture = root.ServerAdd(traffic.host, traffic.port).PortCreate("nontrunk-1").RxCaptureBasicAdd()
    traffic.capture_source(capture_id(capture), generate={"count": 5})
    result = capture.ResultGet()
    traffic.capture_source(capture_id(capture), generate={"count": 1500})
    root.ResultsRefresh(zephrodyne.AbstractRefreshableResultList([result, result]))
    root.ResultsRefresh(zephrodyne.AbstractRefreshableResultList([result, result]))
    numbers = [int.from_bytes(bytes(f.BufferGet())[:4], "big") for f in result.FramesGet()]
    assert numbers == list(range(1500))


def test_frames_are_gone_after_a_clear_and_their_copies_stay(capture, traffic):
    traffic.capture_source(capture_id(capture), frames=[(1, b"ab"), (2, b"cd")])
    result = capture.ResultGet()
    listed = result.FramesGet()
    last = result.FramesGetByIndex(1)
    copy = last.BufferGet()
    copy[0] = 0
    assert list(last.BufferGet()) == [ord("c"), ord("d")]
    with pytest.raises(zephrodyne.ConfigError):
        result.FramesGetByIndex(2)
    result.Clear()
    assert names(traffic, "Capture.")[-1] == "Capture.Clear"
    for frame in (last, listed[0]):
        with pytest.raises(ReferenceError):
            frame.TimestampGet()
    assert list(copy) == [0, ord("d")]
    assert list(result.FramesGet()) == []


def test_a_frame_of_the_script_outlives_its_parent_and_a_held_frame_is_not_the_scripts(port, capture, traffic):
    traffic.capture_source(capture_id(capture), frames=[(1, b"ab")])
    result = capture.ResultGet()
    with pytest.raises(RuntimeError):
        _zephrodyne.delete_CapturedFrame(result.FramesGetByIndex(0))
    made = zephrodyne.CapturedFrame(result, 42, zephrodyne.Buffer([1, 2, 3]))
    assert (made.TimestampGet(), made.BytesGet(), made.thisown) == (42, "010203", True)
    assert len(result.FramesGet()) == 1
    assert result.DescriptionGet().count("CapturedFrame") == 2
    port.RxCaptureBasicRemove(capture)
    assert made.LengthGet() == 3
    del made
    gc.collect()
    other = zephrodyne.CapturedFrame(port, -5, zephrodyne.Buffer())
    _zephrodyne.delete_CapturedFrame(other)
    with pytest.raises(ReferenceError):
        other.LengthGet()


HELD_BLOCK = "  CapturedFrame: {\n    Bytes: 0aff00\n    Length: 3 B\n    Timestamp: 1\n  }\n"
MADE_BLOCK = "  CapturedFrame: {\n  }\n"


@pytest.mark.parametrize("held, made, blocks", [
    # frames the result holds, frames a script makes under it -> the frame blocks of its description
    ([], [(42, [1, 2, 3])], [MADE_BLOCK]),
    ([(1, b"\x0a\xff\x00")], [], [HELD_BLOCK]),
    ([(1, b"\x0a\xff\x00")], [(42, [1, 2, 3]), (7, [])], [HELD_BLOCK, MADE_BLOCK, MADE_BLOCK]),
])
def test_a_frame_that_a_script_makes_prints_no_attributes_and_a_held_frame_prints_its_own(capture, traffic,
                                                                                         held, made, blocks):
    traffic.capture_source(capture_id(capture), frames=held)
    result = capture.ResultGet()
    frames = [zephrodyne.CapturedFrame(result, t, zephrodyne.Buffer(b)) for t, b in made]  # noqa: F841 (kept)
    text = result.DescriptionGet()
    assert text.endswith("".join(blocks) + "}\n"), text
    assert text.count("CapturedFrame") == len(blocks)


@pytest.mark.parametrize("call, error, text", [
    (lambda r: r.FramesGetByIndex(-1), OverflowError,
     message("CaptureResultSnapshot_FramesGetByIndex", 2, "size_t")),
    (lambda r: r.FramesGetByIndex("0"), TypeError, message("CaptureResultSnapshot_FramesGetByIndex", 2, "size_t")),
    (lambda r: zephrodyne.CapturedFrame(r, 2 ** 63, zephrodyne.Buffer()), OverflowError,
     message("new_CapturedFrame", 2, "int64_t")),
    (lambda r: zephrodyne.CapturedFrame(r, "1", zephrodyne.Buffer()), TypeError,
     message("new_CapturedFrame", 2, "int64_t")),
    (lambda r: _zephrodyne.CaptureResultSnapshot_PcapSave(None, "x"), ValueError,
     "invalid null reference " + message("CaptureResultSnapshot_PcapSave", 1, "API::CaptureResultSnapshot *")),
])
def test_argument_errors(capture, traffic, call, error, text):
    result = capture.ResultGet()
    traffic.clear_log()
    with pytest.raises(error) as raised:
        call(result)
    assert str(raised.value) == text
    assert traffic.names() == []


# A signal handler clears the result while a refresh waits for frames: the frames of the run that
# the clear ended are not taken, and later refreshes fetch the new run from its first frame.
CLEARED_WHILE_FETCHING = """
import select, signal, sys, zephrodyne
def step():
    if not select.select([sys.stdin], [], [], WAIT)[0]:
        sys.exit("no go within the wait")
    sys.stdin.readline()
root = zephrodyne.QX()
capture = root.ServerAdd("127.0.0.1", PORT).PortCreate("nontrunk-1").RxCaptureBasicAdd()
print(capture.FileNameRemoteGet(), flush=True)
step()
result = capture.ResultGet()
print([f.TimestampGet() for f in result.FramesGet()], flush=True)
step()
signal.signal(signal.SIGUSR1, lambda *_: (CLEAR, print("cleared", flush=True)))
REFRESH
print([f.TimestampGet() for f in result.FramesGet()], flush=True)
step()
result.Refresh()
print([f.TimestampGet() for f in result.FramesGet()], flush=True)
"""


@pytest.mark.parametrize("refresh, clear, fetch", [
    ("result.Refresh()", "result.Clear()", "Capture.GetFrames"),
    ("root.ResultsRefresh(zephrodyne.AbstractRefreshableResultList([result]))", "capture.Start()",
     "Capture.GetFrames/Batch"),
])
def test_frames_asked_for_before_a_clear_are_not_taken(fake_servers, refresh, clear, fetch):
    traffic = start_traffic_server(fake_servers)
    script = CLEARED_WHILE_FETCHING.replace("WAIT", str(WAIT)).replace("PORT", str(traffic.port)).replace(
        "CLEAR", clear).replace("REFRESH", refresh)
    with ChildScript(script, stdin=True) as child:
        name = child.line().strip()
        cid = int(name[len("Capture_"):-len(".out")])
        traffic.capture_source(cid, frames=[(k, b"old") for k in range(3)])
        child.write("\n")
        assert child.line() == "[0, 1, 2]\n", child.errors()
        traffic.capture_source(cid, frames=[(k, b"old") for k in range(6)])
        # The frames' reply waits until the handler has cleared the result.
        traffic.on(fetch, reply(default=True, gate="cleared", gate_timeout=WAIT), then="default")
        asked = len(traffic.requests(fetch))
        child.write("\n")
        traffic.wait_for(fetch, count=asked + 1, timeout=WAIT)
        child.process.send_signal(signal.SIGUSR1)
        assert child.line() == "cleared\n", child.errors()
        assert traffic.release("cleared") == 1
        assert child.line() == "[]\n", child.errors()
        traffic.capture_source(cid, frames=[(100 + k, b"new") for k in range(5)])
        child.write("\n")
        assert child.line() == "[100, 101, 102, 103, 104]\n", child.errors()
        assert child.wait(timeout=WAIT) == 0, child.errors()
