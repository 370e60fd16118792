"""Frames from scripts: the content as hexadecimal text and its errors, the four switches read
when the frame is made and set later, the stream a frame belongs to, and the argument errors."""

import pytest

import _zephrodyne
import zephrodyne
from fakeserver import error
from port_support import start_traffic_server
from stream_support import frame, message, port, root, sent, stream, traffic  # noqa: F401

REFUSED = error(["DomainError", "ConfigError"], "refused")
ODD = "Invalid argument: Byte string length is not an even number: "
NOT_HEX = "Value outside of allowed range: Byte string contains non-hexadecimal characters: "


@pytest.mark.parametrize("text, wire, read_back", [
    ("0x01 0x02", r'"\x01\x02"', "0102"),
    ("0102", r'"\x01\x02"', "0102"),
    ("01 02", r'"\x01\x02"', "0102"),
    ("0\t1 0 2", r'"\x01\x02"', "0102"),              # blanks and tabs anywhere, also inside a pair
    ("AbCdEF", r'"\xab\xcd\xef"', "abcdef"),          # either case, read back in lower case
    ("", '""', ""),
])
def test_content_is_sent_as_raw_bytes(frame, traffic, text, wire, read_back):
    frame.BytesSet(text)
    assert sent(traffic) == [("Frame.SetBytes", "[31L, %s]" % wire)]
    assert frame.BytesGet() == read_back


@pytest.mark.parametrize("text, expected", [
    ("0\n02", NOT_HEX),           # a line break is no blank
    ("0X01", NOT_HEX),            # only a lower-case x makes the prefix
    ("0x1 zz", ODD),              # an odd count is refused before anything else
    ("123", ODD),
])
def test_content_errors_send_and_change_nothing(frame, traffic, text, expected):
    with pytest.raises(zephrodyne.ConfigError) as raised:
        frame.BytesSet(text)
    assert str(raised.value).endswith(expected + text)
    assert traffic.requests() == []
    assert frame.BytesGet() == "00" * 60


def test_content_is_kept_as_given_even_when_the_server_refuses_it(frame, traffic):
    frame.BytesSet("aa" * 64)
    traffic.on("Frame.SetBytes", REFUSED)
    with pytest.raises(zephrodyne.ConfigError):
        frame.BytesSet("bb")
    assert frame.BytesGet() == "bb"
    assert "Contents: bb" in frame.DescriptionGet()
    # Text that does not convert is refused before anything is kept or sent.
    traffic.clear_log()
    with pytest.raises(zephrodyne.ConfigError):
        frame.BytesSet("abc")
    assert frame.BytesGet() == "bb" and traffic.requests() == []


SWITCHES = ["L3AutoChecksum", "L3AutoLength", "L4AutoChecksum", "L4AutoLength"]


@pytest.mark.parametrize("listed", [(), ("L3AutoLength", "L4AutoLength"), tuple(SWITCHES)])
def test_a_new_frame_reads_exactly_the_switches_the_server_lists(root, fake_servers, listed):
    unlisted = ["Frame.Get%sEnabled" % s for s in SWITCHES if s not in listed]
    traffic = start_traffic_server(fake_servers, {"op": "remove_commands", "names": unlisted})
    for s in SWITCHES:
        traffic.on("Frame.Get%sEnabled" % s, "1")
    stream = root.ServerAdd(traffic.host, traffic.port).PortCreate("nontrunk-1").TxStreamAdd()
    traffic.clear_log()
    frame = stream.FrameAdd()
    assert [name for name, _ in sent(traffic, "Frame.Get")] == ["Frame.Get%sEnabled" % s for s in listed]
    assert [getattr(frame, s + "Get")() for s in SWITCHES] == [s in listed for s in SWITCHES]
    assert frame.BytesGet() == "0" * 120
    # Read once: the getters and a description send nothing.
    traffic.clear_log()
    frame.DescriptionGet()
    assert [getattr(frame, "Is%sEnabled" % s)() for s in SWITCHES] == [s in listed for s in SWITCHES]
    assert traffic.requests() == []


@pytest.mark.parametrize("switch", SWITCHES)
def test_switches_are_kept_only_when_the_server_took_them(frame, traffic, switch):
    command = "Frame.Set%sEnabled" % switch
    getattr(frame, switch + "Enable")(True)
    getattr(frame, "Set" + switch)(False)          # the other name of the same setter
    getattr(frame, switch + "Enable")(True)
    assert sent(traffic) == [(command, "[31L, 1]"), (command, "[31L, 0]"), (command, "[31L, 1]")]
    traffic.on(command, REFUSED)
    with pytest.raises(zephrodyne.ConfigError):
        getattr(frame, switch + "Enable")(False)
    assert getattr(frame, switch + "Get")() is True
    assert "  Enable%s: 1\n" % switch in frame.DescriptionGet()


@pytest.mark.parametrize("function, arguments, exception, text", [
    ("Frame_L3AutoChecksumEnable", ("frame", 1), TypeError, message("Frame_L3AutoChecksumEnable", 2, "bool")),
    ("Frame_SetL4AutoLength", ("frame", None), TypeError, message("Frame_SetL4AutoLength", 2, "bool")),
    ("Frame_BytesSet", ("frame", b"01"), TypeError, message("Frame_BytesSet", 2, "std::string const &")),
    ("Frame_BytesGet", ("stream",), TypeError, message("Frame_BytesGet", 1, "API::Frame const *")),
    ("Frame_L4AutoChecksumGet", ("stream",), TypeError, message("Frame_L4AutoChecksumGet", 1, "API::Frame const *")),
    ("Frame_BytesSet", ("stream", "01"), TypeError, message("Frame_BytesSet", 1, "API::Frame *")),
])
def test_argument_errors_send_nothing(frame, stream, traffic, function, arguments, exception, text):
    objects = {"frame": frame, "stream": stream}
    with pytest.raises(exception) as raised:
        getattr(_zephrodyne, function)(*[objects.get(a, a) if isinstance(a, str) else a for a in arguments])
    assert str(raised.value) == text
    assert traffic.requests() == []


def test_a_frame_knows_its_stream(frame, stream):
    assert frame.StreamGet().this == stream.this


def test_result_clear_without_result_objects_makes_none(frame, traffic):
    frame.ModifierSizeGrowingSet()
    traffic.clear_log()
    frame.ResultClear()
    # No counters are asked, now or when the frame and its size modifier are described.
    described = frame.DescriptionGet()
    assert "FrameSizeModifierGrowing: {" in described and "Result" not in described
    assert sent(traffic) == [("Frame.ClearCounters", "[31L]")]
