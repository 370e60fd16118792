"""Frame tags from scripts: the time and sequence tags of a frame, switched off when made and on
when asked, their position, and the format and metrics objects they hand out and keep."""

import pytest

import _zephrodyne
import zephrodyne
from fakeserver import error
from stream_support import frame, message, port, root, sent, stream, traffic  # noqa: F401

REFUSED = error(["DomainError", "ConfigError"], "refused")
KINDS = [("FrameTagTimeGet", 0), ("FrameTagSequenceGet", 1)]


def test_constants():
    assert (zephrodyne.FrameTagType_TimeStamp, zephrodyne.FrameTagType_SequenceNumber) == (0, 1)
    assert (zephrodyne.TimeStampFormat_Microseconds, zephrodyne.TimeStampFormat_Microseconds_CRC,
            zephrodyne.TimeStampFormat_TenNanoseconds) == (0, 1, 2)
    assert (zephrodyne.SequenceNumberFormat_SequenceNumber_0,
            zephrodyne.SequenceNumberFormat_SequenceNumber_0_CRC) == (0, 1)


@pytest.mark.parametrize("getter, kind", KINDS)
def test_a_tag_is_switched_off_when_first_asked_for(frame, traffic, getter, kind):
    traffic.on("Frame.EnableTag", REFUSED, "[]")
    with pytest.raises(zephrodyne.ConfigError):
        getattr(frame, getter)()
    # Nothing was kept: the next request makes the tag and tells the server again.
    tag = getattr(frame, getter)()
    assert isinstance(tag, zephrodyne.FrameTagTx)
    assert getattr(frame, getter)().this == tag.this
    assert (tag.TypeGet(), tag.IsEnabled()) == (kind, False)
    assert sent(traffic) == [("Frame.EnableTag", "[31L, %d, 0]" % kind)] * 2

    traffic.on("Frame.EnableTag", REFUSED)
    with pytest.raises(zephrodyne.ConfigError):
        tag.Enable(True)
    assert tag.IsEnabled() is False
    traffic.reset("Frame.EnableTag")
    tag.Enable(True)
    assert tag.IsEnabled() is True
    assert sent(traffic)[-1] == ("Frame.EnableTag", "[31L, %d, 1]" % kind)


def test_the_two_tags_are_separate_objects(frame):
    time, sequence = frame.FrameTagTimeGet(), frame.FrameTagSequenceGet()
    assert time.this != sequence.this
    assert (time.TypeGet(), _zephrodyne.FrameTag_TypeGet(sequence)) == (0, 1)


@pytest.mark.parametrize("getter, kind", KINDS)
def test_position_travels_with_the_bits_of_a_signed_integer(frame, traffic, getter, kind):
    tag = getattr(frame, getter)()
    traffic.clear_log()
    tag.PositionSet(4294967295)
    _zephrodyne.FrameTag_PositionSet(tag, 8)
    tag.PositionAutomaticSet()
    traffic.on("Frame.GetTagPosition", "-1", "12")
    assert (tag.PositionGet(), _zephrodyne.FrameTag_PositionGet(tag)) == (4294967295, 12)
    assert sent(traffic) == [("Frame.SetTagPosition", "[31L, %d, -1]" % kind),
                             ("Frame.SetTagPosition", "[31L, %d, 8]" % kind),
                             ("Frame.SetAutomaticTagPosition", "[31L, %d]" % kind),
                             ("Frame.GetTagPosition", "[31L, %d]" % kind), ("Frame.GetTagPosition", "[31L, %d]" % kind)]
    # Every description asks for the position.
    traffic.clear_log()
    assert "  Position: 12\n" in tag.DescriptionGet() and "  Type: %s\n" % ("TimeStamp", "SequenceNumber")[kind] \
        in tag.DescriptionGet()
    assert [name for name, _ in sent(traffic)] == ["Frame.GetTagPosition"] * 2


@pytest.mark.parametrize("function", ["FrameTag_PositionSet", "FrameTagTx_PositionSet"])
@pytest.mark.parametrize("value, exception", [(-1, OverflowError), (2 ** 32, OverflowError), ("1", TypeError)])
def test_position_argument_errors_send_nothing(frame, traffic, function, value, exception):
    tag = frame.FrameTagTimeGet()
    traffic.clear_log()
    with pytest.raises(exception) as raised:
        getattr(_zephrodyne, function)(tag, value)
    assert str(raised.value) == message(function, 2, "API::FrameTag::frame_position_type")
    assert traffic.requests() == []


def test_format_and_metrics_are_kept_until_dropped(frame, traffic):
    tag = frame.FrameTagSequenceGet()
    traffic.on("Frame.GetTagFormat", "[1, 1]", "[1, 0]")
    traffic.on("Frame.GetTagMetrics", "[8, 1]")
    traffic.clear_log()
    first = tag.FormatGet()
    assert isinstance(first, zephrodyne.FrameTagFormat)
    assert (tag.FormatGet().this, tag.FormatStringGet()) == (first.this, "SequenceNumber-0_CRC")
    metrics = tag.MetricsGet()
    assert (metrics.LengthGet(), metrics.AlignmentGet(), metrics.FrameTagGet().this) == (8, 1, tag.this)
    assert tag.MetricsGet().this == metrics.this
    assert sent(traffic) == [("Frame.GetTagFormat", "[31L, 1]"), ("Frame.GetTagMetrics", "[31L, 1]")]

    # Switching and moving the tag change nothing kept; a drop does.
    tag.Enable(True)
    tag.FormatDestroy()
    with pytest.raises(ReferenceError):
        first.FormatStringGet()
    assert tag.FormatStringGet() == "SequenceNumber-0"
    assert tag.MetricsGet().this == metrics.this
    tag.MetricsDestroy()
    with pytest.raises(ReferenceError):
        metrics.LengthGet()
    assert [name for name, _ in sent(traffic, "Frame.GetTag")] == ["Frame.GetTagFormat", "Frame.GetTagMetrics",
                                                                    "Frame.GetTagFormat"]


def test_a_format_of_an_unknown_kind_is_refused_and_not_kept(frame, traffic):
    tag = frame.FrameTagTimeGet()
    traffic.on("Frame.GetTagFormat", "[2, 0]", "[0, 2]")
    with pytest.raises(zephrodyne.TechnicalError) as raised:
        tag.FormatGet()
    assert "Frame.GetTagFormat answered the unknown tag kind 2" in str(raised.value)
    assert tag.FormatStringGet() == "TimeStamp-10Nanoseconds"
    assert len(traffic.requests("Frame.GetTagFormat")) == 2


# A receive analyser of each tag kind: how a port makes it, its command area, the frame's tag it copies.
ANALYSERS = [("RxOutOfSequenceBasicAdd", "OutOfSequence", "FrameTagSequenceGet", "[1, 1]", "SequenceNumber-0_CRC"),
             ("RxLatencyBasicAdd", "Latency.Basic", "FrameTagTimeGet", "[0, 2]", "TimeStamp-10Nanoseconds")]


@pytest.mark.parametrize("add, area, copied, valid, text", ANALYSERS)
def test_an_analysers_format_of_an_unknown_kind_is_refused_and_not_kept(port, frame, traffic, add, area, copied,
                                                                       valid, text):
    traffic.on(area + ".Create", "61L")
    analyser = getattr(port, add)()
    tag = getattr(frame, copied)()
    traffic.on(area + ".GetTagFormat", "[7, 0]", valid)
    traffic.clear_log()
    # Copying a frame's tag reads the analyser's format first: nothing is sent to the analyser.
    with pytest.raises(zephrodyne.TechnicalError) as raised:
        analyser.FrameTagSet(tag)
    assert "%s.GetTagFormat answered the unknown tag kind 7" % area in str(raised.value)
    assert sent(traffic, area + ".SetTag") == []
    assert analyser.FrameTagGet().FormatStringGet() == text


BAD_CAST = "BadCastException: ZephrodynePacketTagFormat::"


@pytest.mark.parametrize("reply, kind, time_stamp, sequence, text", [
    ("[0, 0]", 0, 0, (zephrodyne.TechnicalError, BAD_CAST + "SequenceNumberFormat"), "TimeStamp-Microseconds"),
    ("[0, 2]", 0, 2, (zephrodyne.TechnicalError, BAD_CAST + "SequenceNumberFormat"), "TimeStamp-10Nanoseconds"),
    ("[1, 1]", 1, (zephrodyne.TechnicalError, BAD_CAST + "TimeStampFormat"), 1, "SequenceNumber-0_CRC"),
    ("[0, 5]", 0, (RuntimeError, "packet::TagFormat::TimeStampFormat: 5"),
     (zephrodyne.TechnicalError, BAD_CAST + "SequenceNumberFormat"),
     (RuntimeError, "packet::TagFormat::TimeStampFormat: 5")),
    ("[1, 3]", 1, (zephrodyne.TechnicalError, BAD_CAST + "TimeStampFormat"),
     (RuntimeError, "packet::TagFormat::SequenceNumberFormat: 3"),
     (RuntimeError, "packet::TagFormat::SequenceNumberFormat: 3")),
])
def test_format_getters_for_each_kind_and_format(frame, traffic, reply, kind, time_stamp, sequence, text):
    traffic.on("Frame.GetTagFormat", reply)
    tag = frame.FrameTagTimeGet()
    format_ = tag.FormatGet()
    assert format_.TypeGet() == kind
    for getter, expected in (("TimeStampFormatGet", time_stamp), ("SequenceNumberFormatGet", sequence),
                             ("FormatStringGet", text)):
        if isinstance(expected, tuple):
            with pytest.raises(expected[0]) as raised:
                getattr(format_, getter)()
            assert expected[1] in str(raised.value)
        else:
            assert getattr(format_, getter)() == expected
