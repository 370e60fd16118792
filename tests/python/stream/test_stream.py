"""Transmit streams from scripts: the client's defaults, the settings and their caches, start and
stop, the stream's frame list, the port's stream list, the functions' argument errors, and
streams in schedule groups."""

import pytest

import _zephrodyne
import zephrodyne
from fakeserver import error
from addressing_support import port_id
from port_support import start_traffic_server
from stream_support import message, port, root, sent, stream, traffic  # noqa: F401

REFUSED = error(["DomainError", "ConfigError"], "refused")

DESCRIPTION = ("Stream: {\n"
               "  InitialTimeToWait: 0.00ns\n"
               "  InterPacketGap: 10.00ms\n"
               "  NumberOfFrames: 100\n"
               "}\n")


def test_new_stream_holds_the_client_defaults_without_asking(port, traffic):
    pid = port_id(traffic, port)
    traffic.clear_log()
    stream = port.TxStreamAdd()
    assert isinstance(stream, zephrodyne.Stream)
    assert sent(traffic) == [("Stream.Create", "[%s]" % pid)]
    assert (stream.NumberOfFramesGet(), stream.InterFrameGapGet(), stream.InitialTimeToWaitGet()) == \
        (100, 10000000, 0)
    assert stream.DescriptionGet() == DESCRIPTION
    assert len(traffic.requests()) == 1


SETTINGS = [("NumberOfFramesSet", "NumberOfFramesGet", "Stream.SetNumberOfFrames"),
            ("InterFrameGapSet", "InterFrameGapGet", "Stream.SetInterFrameGap"),
            ("InitialTimeToWaitSet", "InitialTimeToWaitGet", "Stream.SetInitialTimeToWait")]


@pytest.mark.parametrize("setter, getter, command", SETTINGS)
def test_settings_send_any_value_and_keep_only_what_the_server_took(stream, traffic, setter, getter, command):
    for value in (-1, 0, 2 ** 63 - 1, -2 ** 63):
        getattr(stream, setter)(value)
        assert getattr(stream, getter)() == value
    assert [args for _, args in sent(traffic)] == ["[21L, %dL]" % v for v in (-1, 0, 2 ** 63 - 1, -2 ** 63)]

    traffic.on(command, REFUSED)
    with pytest.raises(zephrodyne.ConfigError):
        getattr(stream, setter)(7)
    assert getattr(stream, getter)() == -2 ** 63


@pytest.mark.parametrize("setter", [s for s, _, _ in SETTINGS])
@pytest.mark.parametrize("value, exception", [(1.5, TypeError), ("5", TypeError), (2 ** 63, OverflowError)])
def test_setting_argument_errors_send_nothing(stream, traffic, setter, value, exception):
    function = "Stream_" + setter
    with pytest.raises(exception) as raised:
        getattr(_zephrodyne, function)(stream, value)
    assert str(raised.value) == message(function, 2, "int64")
    assert traffic.requests() == []


def test_start_stop_and_a_clear_without_result_objects(stream, traffic):
    stream.Start()
    stream.Stop()
    stream.Start()
    stream.ResultClear()
    # The clear makes no result object: no counters are asked, now or when the stream is described.
    stream.DescriptionGet()
    assert sent(traffic) == [("Stream.Start", "[21L]"), ("Stream.Stop", "[21L]"), ("Stream.Start", "[21L]"),
                             ("Stream.ClearCounters", "[21L]")]


def test_frames_keep_their_order(stream, traffic, port):
    first, second, third = stream.FrameAdd(), stream.FrameAdd(), stream.FrameAdd()
    assert [name for name, _ in sent(traffic, "Frame.Create")] == ["Frame.Create"] * 3
    assert all(args == "[21L]" for _, args in sent(traffic, "Frame.Create"))
    frames = stream.FrameGet()
    assert type(frames) is zephrodyne.FrameList
    assert [f.this for f in frames] == [first.this, second.this, third.this]

    traffic.clear_log()
    stream.FrameDestroy(second)
    assert traffic.wait_for("Frame.Destroy").args == "[32L]"
    assert [f.this for f in stream.FrameGet()] == [first.this, third.this]
    # The destroyed frame's handle is refused, not followed.
    with pytest.raises(ReferenceError):
        second.BytesGet()

    # A frame of another stream is no frame of this one.
    other = port.TxStreamAdd().FrameAdd()
    traffic.clear_log()
    stream.FrameDestroy(other)
    assert traffic.requests() == []
    assert len(stream.FrameGet()) == 2


def test_port_stream_list(port, stream, traffic, root):
    second = port.TxStreamAdd()
    streams = port.TxStreamGet()
    assert type(streams) is zephrodyne.StreamList
    assert [s.this for s in streams] == [stream.this, second.this]
    assert (streams.size(), streams.empty()) == (2, False)

    # A stream of another port is ignored.
    server = port.ServerGet()
    other = server.PortCreate("nontrunk-1").TxStreamAdd()
    traffic.clear_log()
    port.TxStreamRemove(other)
    assert traffic.requests() == []

    port.TxStreamRemove(stream)
    assert traffic.wait_for("Stream.Destroy").args == "[21L]"
    assert [s.this for s in port.TxStreamGet()] == [second.this]
    with pytest.raises(ReferenceError):
        stream.NumberOfFramesGet()
    with pytest.raises(ReferenceError):
        port.TxStreamRemove(stream)


@pytest.mark.parametrize("function, argument, exception, text", [
    ("ZephrodynePort_TxStreamRemove", "frame", TypeError, "in method 'ZephrodynePort_TxStreamRemove', argument 2 of type 'API::Stream &'"),
    ("ZephrodynePort_TxStreamRemove", None, ValueError, "invalid null reference in method 'ZephrodynePort_TxStreamRemove', argument 2 of type 'API::Stream &'"),
    ("Stream_FrameDestroy", "port", TypeError, "in method 'Stream_FrameDestroy', argument 2 of type 'API::Frame &'"),
    ("Stream_FrameDestroy", None, ValueError, "invalid null reference in method 'Stream_FrameDestroy', argument 2 of type 'API::Frame &'"),
])
def test_removal_of_a_wrong_object(port, stream, traffic, function, argument, exception, text):
    objects = {"frame": stream.FrameAdd(), "port": port, None: None}
    owner = port if function.startswith("ZephrodynePort") else stream
    traffic.clear_log()
    with pytest.raises(exception) as raised:
        getattr(_zephrodyne, function)(owner, objects[argument])
    assert str(raised.value) == text
    assert traffic.requests() == []


def test_schedule_groups_hold_streams(root, fake_servers):
    traffic = start_traffic_server(fake_servers, {"op": "add_commands", "names": ["ScheduleGroup.Prepare"]})
    traffic.on("Stream.Create", "21L", then="default")
    port = root.ServerAdd(traffic.host, traffic.port).PortCreate("nontrunk-1")
    stream = port.TxStreamAdd()
    group = root.ScheduleGroupCreate()
    group.MembersAdd(stream)
    # Members come back typed as the common base.
    assert [m.DescriptionGet() for m in group.MembersGet()] == [stream.DescriptionGet()]
    group.Prepare()
    assert traffic.wait_for("ScheduleGroup.Prepare").args == "[i64(21)]"

    # Only the member types are taken; the prototypes are listed in the order they are tried.
    with pytest.raises(NotImplementedError) as raised:
        group.MembersAdd(port)
    text = str(raised.value)
    assert "Wrong number or type of arguments for overloaded function 'ScheduleGroup_MembersAdd'" in text
    schedule = text.index("API::ScheduleGroup::MembersAdd(API::Schedule &)")
    assert text.index("API::ScheduleGroup::MembersAdd(API::Stream &)") > schedule

    # A removed stream leaves the group; a stream can be taken out by hand.
    second = port.TxStreamAdd()
    second.NumberOfFramesSet(5)
    group.MembersAdd(second)
    port.TxStreamRemove(stream)
    assert [m.DescriptionGet() for m in group.MembersGet()] == [second.DescriptionGet()]
    group.MembersRemove(second)
    assert group.MembersLengthGet() == 0


API_MADE = ["Stream", "StreamResultSnapshot", "StreamResultData", "StreamResultHistory", "Frame", "FrameTag",
            "FrameTagTx", "FrameTagFormat", "FrameTagMetrics", "FrameResultSnapshot", "FrameResultData",
            "FrameResultHistory"]


@pytest.mark.parametrize("cls", API_MADE)
def test_streams_frames_and_their_children_are_made_by_the_api_only(cls):
    names = set(dir(_zephrodyne))
    assert cls + "_swigregister" in names
    assert {"new_" + cls, "delete_" + cls} & names == set()
    with pytest.raises(AttributeError):
        getattr(zephrodyne, cls)()
    assert issubclass(getattr(zephrodyne, cls), zephrodyne.AbstractObject)
