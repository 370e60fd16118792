"""Streams of endpoint agents and their frames: the values kept without asking, the addressing
asked until known, the port checks, the snapshot that a refresh replaces, the results over the
coordination server, the frames' payload text, and the error texts of their script functions."""

import pytest

import _zephrodyne
import zephrodyne
from fakeserver import error
from port_support import counters
from coordination_support import PHONE, convallo, coordination, message, phone, root  # noqa: F401
from port_support import counters, history
from stream_support import reading


@pytest.fixture
def stream(phone, coordination):
    made = phone.TxStreamAdd()   # remote id 1
    coordination.clear_log()
    return made


def names(server):
    return [r.name for r in server.requests()]


def test_a_new_stream_answers_its_defaults_without_requests(stream, coordination):
    assert (stream.NumberOfFramesGet(), stream.InterFrameGapGet(), stream.InitialTimeToWaitGet(),
            stream.TypeOfServiceGet()) == (100, 10000000, 0, 0)
    assert coordination.requests() == []
    stream.NumberOfFramesSet(5)
    stream.TypeOfServiceSet(184)
    assert (stream.NumberOfFramesGet(), stream.TypeOfServiceGet()) == (5, 184)
    assert [(r.name, r.args) for r in coordination.requests()] == [
        ("Stream.SetNumberOfFrames", "[1L, 5L]"), ("Stream.SetTypeOfService", "[1L, 184]")]


@pytest.mark.parametrize("getter, command, answer, value", [
    ("SourcePortGet", "Stream.GetLocalPort", "4000", 4000),
    ("DestinationPortGet", "Stream.GetRemotePort", "5000", 5000),
    ("DestinationAddressGet", "Stream.GetRemoteAddress", '"192.0.2.9"', "192.0.2.9"),
])
def test_addressing_is_asked_until_known(stream, coordination, getter, command, answer, value):
    # The server's "not set" (0, "") is asked again; a real answer is kept.
    unknown = "0" if "Port" in getter else '""'
    coordination.on(command, unknown, answer)
    assert getattr(stream, getter)() in (0, "")
    assert getattr(stream, getter)() == value
    assert getattr(stream, getter)() == value
    assert len(coordination.requests(command)) == 2


@pytest.mark.parametrize("setter, getter, command", [
    ("SourcePortSet", "SourcePortGet", "Stream.SetLocalPort"),
    ("DestinationPortSet", "DestinationPortGet", "Stream.SetRemotePort"),
])
def test_ports_below_one_are_refused_before_sending(stream, coordination, setter, getter, command):
    getattr(stream, setter)(4096)
    for port in (0, -5):
        with pytest.raises(RuntimeError) as raised:
            getattr(stream, setter)(port)
        assert str(raised.value) == "Quorvane::Communication::InvalidConfig: InvalidConfig"
    getattr(stream, setter)(70000)          # no upper bound at 65535
    assert [r.args for r in coordination.requests(command)] == ["[1L, 4096]", "[1L, 70000]"]
    assert getattr(stream, getter)() == 70000
    coordination.on(command, error(["DomainError", "ConfigError"], "no"))
    with pytest.raises(Exception):
        getattr(stream, setter)(20)
    assert getattr(stream, getter)() == 70000


def test_an_empty_destination_address_is_sent_and_asked_again(stream, coordination):
    stream.DestinationAddressSet("")
    coordination.on("Stream.GetRemoteAddress", '"198.51.100.7"')
    assert stream.DestinationAddressGet() == "198.51.100.7"
    assert names(coordination) == ["Stream.SetRemoteAddress", "Stream.GetRemoteAddress"]


def test_a_refresh_replaces_the_snapshot(stream, coordination):
    first = stream.ResultGet()
    assert stream.ResultGet().this == first.this
    coordination.clear_log()
    _zephrodyne.AbstractObject_Refresh(stream)
    # The new snapshot reads on construction and again with the refresh of the children.
    assert len(coordination.requests("Stream.GetCounters")) == 2
    second = stream.ResultGet()
    with pytest.raises(ReferenceError):
        first.RefreshTimestampGet()
    assert second.PacketCountGet() == 1000   # the scenario's counters
    assert "StreamMobile: {" in stream.DescriptionGet()
    with pytest.raises(ReferenceError):
        second.RefreshTimestampGet()


def test_results_take_the_reply_as_it_is_and_refresh_batched_over_the_coordination_server(root, phone, stream,
                                                                                           coordination):
    # A reply without the interval duration leaves it absent: nothing is filled in, no history made.
    coordination.on("Stream.GetCounters", reading(5, counters(PacketCount=3)))
    snapshot = stream.ResultGet()
    with pytest.raises(zephrodyne.DomainError) as raised:
        snapshot.IntervalDurationGet()
    assert "The counter IntervalDuration is unavailable" in str(raised.value)
    assert "  Interval.Duration: (unavailable)\n" in snapshot.DescriptionGet()
    assert names(coordination) == ["Stream.GetCounters"] * 2

    # A sample without one still answers its history's sampling interval.
    coordination.on("Stream.GetHistoryCounters", history(9, cumulative=[counters(Timestamp=100, PacketCount=3)]))
    coordination.on("Stream.GetIntervalDuration", "250000000L")
    samples = stream.ResultHistoryGet()
    assert samples.CumulativeLatestGet().IntervalDurationGet() == 250000000

    # The clear reaches the server first; a refused one keeps both results.
    coordination.on("Stream.ClearCounters", error(["DomainError", "ConfigError"], "no"))
    with pytest.raises(zephrodyne.ConfigError):
        stream.ResultClear()
    assert (snapshot.PacketCountGet(), samples.CumulativeLengthGet()) == (3, 1)
    coordination.reset("Stream.ClearCounters")
    stream.ResultClear()
    assert (snapshot.RefreshTimestampGet(), samples.CumulativeLengthGet()) == (0, 0)

    # The root's refresh batches them per class on the coordination server's connection.
    results = [snapshot, phone.TxStreamAdd().ResultGet(), samples]
    coordination.store(1, "Counters", reading(6, counters(PacketCount=4)))
    coordination.clear_log()
    root.ResultsRefresh(zephrodyne.AbstractRefreshableResultList(results))
    assert [(r.name, r.args) for r in coordination.requests()] == [
        ("Stream.GetCounters/Batch", "[i64(1, 2)]"), ("Stream.GetHistoryCounters/Batch", "[i64(1)]")]
    assert (snapshot.PacketCountGet(), snapshot.RefreshTimestampGet()) == (4, 6)


def test_result_clear_sends_only_its_command_without_results(stream, coordination):
    stream.ResultClear()
    assert names(coordination) == ["Stream.ClearCounters"]


def test_frames_are_removed_before_their_stream(phone, stream, coordination):
    frames = [stream.FrameAdd(), stream.FrameAdd()]       # 2, 3
    assert [r.args for r in coordination.requests("Frame.Create")] == ["[1L]", "[1L]"]
    assert [int(f.this) for f in stream.FrameGet()] == [int(f.this) for f in frames]
    assert frames[0].StreamGet().this == stream.this

    other = phone.TxStreamAdd()                           # 4
    other.FrameDestroy(frames[0])                         # not its frame: ignored
    assert coordination.requests("Frame.Destroy") == []
    coordination.clear_log()
    phone.TxStreamRemove(stream)
    coordination.wait_for("Stream.Destroy")
    assert [(r.name, r.args) for r in coordination.requests()] == [
        ("Frame.Destroy", "[3L]"), ("Frame.Destroy", "[2L]"), ("Stream.Destroy", "[1L]")]


# ---- Frames -------------------------------------------------------------------------------------------

@pytest.fixture
def frame(stream, coordination):
    made = stream.FrameAdd()   # remote id 2
    coordination.clear_log()
    return made


def test_a_new_frame_shows_sixty_zero_bytes_without_asking(frame, coordination):
    assert frame.PayloadGet() == "00" * 60
    assert "Payload: " + "00" * 60 in frame.DescriptionGet()
    assert coordination.requests() == []


@pytest.mark.parametrize("text, stored, sent", [
    ("0x01 0x02\t0x03", "010203", '"\\x01\\x02\\x03"'),
    ("AbCd", "abcd", '"\\xab\\xcd"'),
    ("", "", '""'),
])
def test_payload_text(frame, coordination, text, stored, sent):
    frame.PayloadSet(text)
    assert frame.PayloadGet() == stored
    assert coordination.requests("Frame.SetPayload")[0].args == "[2L, %s]" % sent


@pytest.mark.parametrize("text, kind, prefix", [
    ("0x123", "std::invalid_argument", "Byte string length is not an even number: "),
    ("udp", "std::invalid_argument", "Byte string length is not an even number: "),
    ("12 3x4", "std::invalid_argument", "Byte string length is not an even number: "),  # odd wins
    ("12zz", "std::out_of_range", "Byte string contains non-hexadecimal characters: "),
])
def test_payload_text_that_does_not_convert_keeps_the_payload(frame, coordination, text, kind, prefix):
    frame.PayloadSet("0102")
    with pytest.raises(RuntimeError) as raised:
        frame.PayloadSet(text)
    assert str(raised.value) == "%s: %s%s" % (kind, prefix, text)
    assert frame.PayloadGet() == "0102"
    assert len(coordination.requests("Frame.SetPayload")) == 1


def test_a_refused_payload_is_kept_as_given(frame, coordination):
    frame.PayloadSet("aa")
    coordination.on("Frame.SetPayload", error(["DomainError", "ConfigError"], "too long"))
    with pytest.raises(zephrodyne.ConfigError):
        frame.PayloadSet("bbcc")
    assert frame.PayloadGet() == "bbcc"


def test_frame_children_are_made_once_and_result_clear_makes_none(frame, coordination):
    frame.ResultClear()
    assert [r.name for r in coordination.requests()] == ["Frame.ClearCounters"]
    for getter in ("FrameTagTimeGet", "ResultGet", "ResultHistoryGet"):
        assert getattr(frame, getter)().this == getattr(frame, getter)().this
    # The time tag speaks for its frame on the coordination server.
    tag = frame.FrameTagTimeGet()
    tag.Enable(True)
    tag.PositionSet(16)
    assert [(r.name, r.args) for r in coordination.requests() if "Tag" in r.name] == [
        ("Frame.EnableTag", "[2L, 0, 0]"), ("Frame.EnableTag", "[2L, 0, 1]"), ("Frame.SetTagPosition", "[2L, 0, 16]")]
    assert tag.IsEnabled() is True


def test_counters_without_an_interval_duration(frame, coordination):
    """The snapshot of an agent's frame leaves a missing interval duration unavailable and asks
    no history; a history sample without one takes the history's sampling interval."""
    coordination.on("Frame.GetCumulativeSnapshot", "[7L, %s]" % counters(PacketCount=5, ByteCount=300))
    snapshot = frame.ResultGet()
    assert (snapshot.PacketCountGet(), snapshot.ByteCountGet(), snapshot.RefreshTimestampGet()) == (5, 300, 7)
    with pytest.raises(zephrodyne.DomainError) as raised:
        snapshot.IntervalDurationGet()
    assert "The counter IntervalDuration is unavailable" in str(raised.value)
    assert "Interval.Duration: (unavailable)" in snapshot.DescriptionGet()
    assert set(names(coordination)) == {"Frame.GetCumulativeSnapshot"}

    coordination.on("Frame.GetHistoryCounters", "[8L, [%s], []]" % counters(Timestamp=100, PacketCount=1))
    coordination.on("Frame.GetIntervalDuration", "2000L")
    entry = frame.ResultHistoryGet().IntervalLatestGet()
    assert (entry.IntervalDurationGet(), entry.IntervalDurationGet()) == (2000, 2000)
    assert len(coordination.requests("Frame.GetIntervalDuration")) == 1


# ---- Script error texts --------------------------------------------------------------------------------

@pytest.mark.parametrize("function, argument, exception, declared", [
    ("StreamMobile_NumberOfFramesSet", 2 ** 63, OverflowError, "int64"),
    ("StreamMobile_InterFrameGapSet", 1.5, TypeError, "int64"),
    ("StreamMobile_SourcePortSet", 2 ** 31, OverflowError, "int32_t"),
    ("StreamMobile_DestinationPortSet", "80", TypeError, "int32_t"),
    ("StreamMobile_TypeOfServiceSet", 2 ** 31, OverflowError, "int32_t"),
    ("StreamMobile_DestinationAddressSet", 5, TypeError, "std::string const &"),
    ("StreamMobile_FrameDestroy", None, ValueError, "API::FrameMobile &"),
])
def test_stream_argument_errors(stream, coordination, function, argument, exception, declared):
    with pytest.raises(exception) as raised:
        getattr(_zephrodyne, function)(stream, argument)
    prefix = "invalid null reference " if exception is ValueError else ""
    assert str(raised.value) == prefix + message(function, 2, declared)
    assert coordination.requests() == []


def test_frame_argument_errors(frame, coordination):
    with pytest.raises(TypeError) as raised:
        _zephrodyne.FrameMobile_PayloadSet(frame, 12)
    assert str(raised.value) == message("FrameMobile_PayloadSet", 2, "std::string const &")
    with pytest.raises(TypeError) as raised:
        _zephrodyne.FrameMobile_PayloadGet(frame.StreamGet())
    assert str(raised.value) == message("FrameMobile_PayloadGet", 1, "API::FrameMobile const *")
    assert coordination.requests() == []
