"""The sequence tag that an out-of-sequence analyser looks for, from scripts: the analyser's tag
view, made on first request and gone after the analyser's Destroy; what each of its setters sends
and which of its kept format and metrics objects it drops; copying a frame's transmit tag onto
the analyser and going back to the server's defaults."""

import pytest

import _zephrodyne
import zephrodyne
from child_support import WAIT, ChildScript
from fakeserver import error, reply
from stream_support import frame, stream  # noqa: F401
from trigger_support import message, port, root, sent, traffic  # noqa: F401

REFUSED = error(["DomainError", "ConfigError"], "refused")
OTHER_KIND = "Invalid argument: FrameTagFormat is for different Frame Tag Type"
WRONG_TAG = "Invalid argument: FrameTag is of incorrect Type"


def unparsable(text):
    return "Failed to parse enum string: SequenceNumberFormat: " + text


@pytest.fixture
def analyser(port, traffic):
    traffic.on("OutOfSequence.Create", "51L", "52L", then="default")
    made = port.RxOutOfSequenceBasicAdd()
    traffic.clear_log()
    return made


def alive(obj):
    try:
        obj.DescriptionGet()
        return True
    except ReferenceError:
        return False


def test_the_view_is_made_once_without_a_request_and_released_after_the_analysers_destroy(port, analyser, traffic):
    view = analyser.FrameTagGet()
    assert isinstance(view, zephrodyne.FrameTagRx) and isinstance(view, zephrodyne.FrameTag)
    assert analyser.FrameTagGet().this == view.this
    assert (view.TypeGet(), traffic.requests()) == (zephrodyne.FrameTagType_SequenceNumber, [])
    assert "FrameTagRx" in analyser.DescriptionGet()
    traffic.on("OutOfSequence.GetTagPosition", "-2")
    assert view.DescriptionGet() == "FrameTagRx: {\n  Position: 4294967294\n  Type: SequenceNumber\n}\n"
    # Each description asks the analyser for the position: the analyser's, which shows the view, and the view's.
    assert sent(traffic) == [("OutOfSequence.GetTagPosition", "[51L]")] * 2

    format_, metrics = view.FormatGet(), view.MetricsGet()
    traffic.clear_log()
    port.RxOutOfSequenceBasicRemove(analyser)
    traffic.wait_for("OutOfSequence.Destroy")
    # The view and its kept objects go without a request of their own.
    assert sent(traffic) == [("OutOfSequence.Destroy", "[51L]")]
    assert [alive(o) for o in (view, format_, metrics)] == [False, False, False]


def test_operations_go_to_the_analyser_and_positions_keep_their_bits(analyser, traffic):
    view = analyser.FrameTagGet()
    traffic.on("OutOfSequence.GetTagPosition", "-1", "12")
    traffic.on("OutOfSequence.GetTagFormat", "[1, 1]")
    traffic.on("OutOfSequence.GetTagMetrics", "[4, 2]")
    view.PositionSet(4294967295)
    _zephrodyne.FrameTag_PositionSet(view, 8)
    assert (view.PositionGet(), _zephrodyne.FrameTag_PositionGet(view)) == (4294967295, 12)
    assert view.FormatStringGet() == "SequenceNumber-0_CRC"
    assert (view.MetricsGet().LengthGet(), view.MetricsGet().AlignmentGet()) == (4, 2)
    assert sent(traffic) == [("OutOfSequence.SetTagPosition", "[51L, -1]"),
                             ("OutOfSequence.SetTagPosition", "[51L, 8]"),
                             ("OutOfSequence.GetTagPosition", "[51L]"), ("OutOfSequence.GetTagPosition", "[51L]"),
                             ("OutOfSequence.GetTagFormat", "[51L]"), ("OutOfSequence.GetTagMetrics", "[51L]")]


# The setters of the view: what each sends (after the kept objects exist, or with none kept), and
# which kept objects stay. `argument` names what the call gets: a frame tag's format of the given
# reply, the view's own format object, or a text.
OWN = "own"
SETTERS = [
    # call, argument, kept before, sent, error, format kept, metrics kept
    ("FormatSet", OWN, True, [], None, True, True),
    ("FormatSet", ("SequenceGet", "[1, 0]"), True, [], None, True, True),
    ("FormatSet", ("SequenceGet", "[1, 0]"), False, [("OutOfSequence.GetTagFormat", "[51L]")], None, True, False),
    ("FormatSet", ("SequenceGet", "[1, 1]"), True, [("OutOfSequence.SetTagFormat", "[51L, [1, 1]]")], None,
     False, False),
    ("FormatSet", ("TimeGet", "[0, 0]"), True, [], OTHER_KIND, True, True),
    ("FormatSetFromString", "SequenceNumber-0", True, [("OutOfSequence.SetTagFormat", "[51L, [1, 0]]")], None,
     False, False),
    ("FormatSetFromString", "sequencenumber-0_crc", True, [("OutOfSequence.SetTagFormat", "[51L, [1, 1]]")], None,
     False, False),
    ("FormatSetFromString", "TimeStamp-Microseconds", True, [], unparsable("TimeStamp-Microseconds"), True, True),
    ("FormatSetFromString", " SequenceNumber-0", True, [], unparsable(" SequenceNumber-0"), True, True),
    ("FormatSetFromString", "", False, [("OutOfSequence.GetTagFormat", "[51L]")], unparsable(""), True, False),
    ("FormatDefaultSet", None, True, [("OutOfSequence.SetDefaultTagFormat", "[51L]")], None, False, False),
    ("MetricsSet", None, True, [("OutOfSequence.SetTagMetrics", "[51L, [4, 2]]")], None, True, False),
    ("MetricsDefaultSet", None, True, [("OutOfSequence.SetDefaultTagMetrics", "[51L]")], None, True, False),
    ("PositionDefaultSet", None, True, [("OutOfSequence.SetDefaultTagPosition", "[51L]")], None, True, True),
]


@pytest.mark.parametrize("call, argument, kept, requests, failure, format_kept, metrics_kept", SETTERS)
def test_setters_skip_and_drop(analyser, frame, traffic, call, argument, kept, requests, failure, format_kept,
                               metrics_kept):
    view = analyser.FrameTagGet()
    if isinstance(argument, tuple):
        traffic.on("Frame.GetTagFormat", argument[1])
        argument = getattr(frame, "FrameTag" + argument[0])().FormatGet()
    elif call == "MetricsSet":
        traffic.on("Frame.GetTagMetrics", "[4, 2]")
        argument = frame.FrameTagSequenceGet().MetricsGet()
    format_ = view.FormatGet() if kept else None
    metrics = view.MetricsGet() if kept else None
    if argument == OWN:
        argument = format_
    traffic.clear_log()

    args = () if argument is None else (argument,)
    if failure:
        with pytest.raises(zephrodyne.ConfigError) as raised:
            getattr(view, call)(*args)
        assert str(raised.value) == failure
    else:
        getattr(view, call)(*args)
    assert sent(traffic) == requests
    if kept:
        assert (alive(format_), alive(metrics)) == (format_kept, metrics_kept)
        # A kept object is still the one handed out.
        if format_kept:
            assert view.FormatGet().this == format_.this
        if metrics_kept:
            assert view.MetricsGet().this == metrics.this


@pytest.mark.parametrize("call, args, refused", [
    ("FormatSetFromString", ("SequenceNumber-0_CRC",), "OutOfSequence.SetTagFormat"),
    ("FormatDefaultSet", (), "OutOfSequence.SetDefaultTagFormat"),
    ("MetricsDefaultSet", (), "OutOfSequence.SetDefaultTagMetrics"),
])
def test_a_refused_change_keeps_the_kept_objects(analyser, traffic, call, args, refused):
    view = analyser.FrameTagGet()
    format_, metrics = view.FormatGet(), view.MetricsGet()
    traffic.on(refused, REFUSED)
    with pytest.raises(zephrodyne.ConfigError):
        getattr(view, call)(*args)
    assert (view.FormatGet().this, view.MetricsGet().this) == (format_.this, metrics.this)


TRANSMIT_READS = [("Frame.GetTagFormat", "[31L, 1]"), ("Frame.GetTagMetrics", "[31L, 1]"),
                  ("Frame.GetTagPosition", "[31L, 1]")]


@pytest.mark.parametrize("transmit_format, set_format", [("[1, 0]", []),
                                                         ("[1, 1]", [("OutOfSequence.SetTagFormat", "[51L, [1, 1]]")])])
def test_copying_a_sequence_tag_sends_the_format_only_when_it_differs(analyser, frame, traffic, transmit_format,
                                                                      set_format):
    tag = frame.FrameTagSequenceGet()
    traffic.on("Frame.GetTagFormat", transmit_format)
    traffic.on("Frame.GetTagMetrics", "[4, 2]")
    tag.PositionSet(64)
    traffic.clear_log()
    analyser.FrameTagSet(tag)
    assert sent(traffic) == TRANSMIT_READS + [("OutOfSequence.GetTagFormat", "[51L]")] + set_format + \
        [("OutOfSequence.SetTagMetrics", "[51L, [4, 2]]"), ("OutOfSequence.SetTagPosition", "[51L, 64]")]


def test_copying_a_time_tag_is_refused_before_anything_is_read_or_made(analyser, frame, traffic):
    tag = frame.FrameTagTimeGet()
    traffic.clear_log()
    with pytest.raises(zephrodyne.ConfigError) as raised:
        analyser.FrameTagSet(tag)
    assert str(raised.value) == WRONG_TAG
    assert traffic.requests() == []
    assert "FrameTagRx" not in analyser.DescriptionGet()


def test_a_failing_copy_step_leaves_the_earlier_steps_done(analyser, frame, traffic):
    tag = frame.FrameTagSequenceGet()
    traffic.on("Frame.GetTagFormat", "[1, 1]")
    traffic.on("OutOfSequence.SetTagMetrics", REFUSED)
    traffic.clear_log()
    with pytest.raises(zephrodyne.ConfigError):
        analyser.FrameTagSet(tag)
    # The copy afterwards goes through whole (the analyser's Destroy at the script's exit may follow).
    assert [name for name, _ in sent(traffic, "OutOfSequence.")][:4] == [
        "OutOfSequence.GetTagFormat", "OutOfSequence.SetTagFormat", "OutOfSequence.SetTagMetrics"]


def test_defaults_are_set_in_order_through_a_new_view(analyser, traffic):
    analyser.FrameTagDefaultSet()
    assert sent(traffic) == [("OutOfSequence.SetDefaultTagFormat", "[51L]"),
                             ("OutOfSequence.SetDefaultTagMetrics", "[51L]"),
                             ("OutOfSequence.SetDefaultTagPosition", "[51L]")]
    assert "FrameTagRx" in analyser.DescriptionGet()
    traffic.on("OutOfSequence.SetDefaultTagMetrics", REFUSED)
    traffic.clear_log()
    with pytest.raises(zephrodyne.ConfigError):
        analyser.FrameTagDefaultSet()
    assert [name for name, _ in sent(traffic)] == ["OutOfSequence.SetDefaultTagFormat",
                                                   "OutOfSequence.SetDefaultTagMetrics"]


@pytest.mark.parametrize("function, args, exception, text", [
    ("FrameTagRx_PositionSet", (-1,), OverflowError, message("FrameTagRx_PositionSet", 2,
                                                             "API::FrameTag::frame_position_type")),
    ("FrameTagRx_PositionSet", (2 ** 32,), OverflowError, message("FrameTagRx_PositionSet", 2,
                                                                  "API::FrameTag::frame_position_type")),
    ("FrameTagRx_PositionSet", ("1",), TypeError, message("FrameTagRx_PositionSet", 2,
                                                          "API::FrameTag::frame_position_type")),
    ("FrameTagRx_FormatSet", (None,), ValueError, "invalid null reference " + message("FrameTagRx_FormatSet", 2,
                                                                                      "API::FrameTagFormat const &")),
    ("FrameTagRx_MetricsSet", (None,), ValueError,
     "invalid null reference " + message("FrameTagRx_MetricsSet", 2, "API::FrameTagMetrics const &")),
    ("FrameTagRx_FormatSetFromString", (1,), TypeError, message("FrameTagRx_FormatSetFromString", 2,
                                                                "std::string const &")),
    ("FrameTagRx_FormatDefaultSet", (), TypeError, message("FrameTagRx_FormatDefaultSet", 1, "API::FrameTagRx *")),
    ("TaggedRx_FrameTagSet", (None,), ValueError, "invalid null reference " + message("TaggedRx_FrameTagSet", 2,
                                                                                      "API::FrameTagTx &")),
    ("TaggedRx_FrameTagGet", (), TypeError, message("TaggedRx_FrameTagGet", 1, "API::TaggedRx *")),
])
def test_argument_errors_send_nothing(analyser, traffic, function, args, exception, text):
    self_ = analyser.FrameTagGet() if function.startswith("FrameTagRx") else analyser
    if exception is TypeError and text.endswith("*'"):
        self_ = 5
    with pytest.raises(exception) as raised:
        getattr(_zephrodyne, function)(self_, *args)
    assert str(raised.value) == text
    assert traffic.requests() == []


# A script whose signal handler drops the transmit tag's kept format or metrics while the
# analyser copies the tag (the tag's position is asked, a wait): run in a process of its own,
# where a fault is a crash.
DROPPING_SCRIPT = """
import select, signal, sys, zephrodyne
root = zephrodyne.QX()
port = root.ServerAdd("127.0.0.1", PORT).PortCreate("nontrunk-1")
tag = port.TxStreamAdd().FrameAdd().FrameTagSequenceGet()
analyser = port.RxOutOfSequenceBasicAdd()
print("ready", flush=True)
if not select.select([sys.stdin], [], [], WAIT)[0]:
    sys.exit("no go within the wait")
sys.stdin.readline()
def handler(*_):
    tag.DROP()
    print("handler", flush=True)
signal.signal(signal.SIGALRM, handler)
signal.setitimer(signal.ITIMER_REAL, 0.1)
try:
    analyser.FrameTagSet(tag)
    print("returned", flush=True)
except Exception as e:
    print("raised %s: %s" % (type(e).__name__, e), flush=True)
signal.setitimer(signal.ITIMER_REAL, 0)
print("sent", flush=True)
if not select.select([sys.stdin], [], [], WAIT)[0]:
    sys.exit("no go within the wait")
sys.stdin.readline()
analyser.FrameTagSet(tag)
print("after", flush=True)
"""


@pytest.mark.parametrize("drop", ["FormatDestroy", "MetricsDestroy"])
def test_a_tag_object_dropped_by_a_handler_while_the_tag_is_copied_ends_the_copy(traffic, drop):
    traffic.on("Stream.Create", "21L", then="default")
    traffic.on("Frame.Create", "31L", then="default")
    traffic.on("OutOfSequence.Create", "51L", then="default")
    traffic.on("Frame.GetTagFormat", "[1, 1]")
    traffic.on("Frame.GetTagMetrics", "[4, 2]")
    script = DROPPING_SCRIPT.replace("PORT", str(traffic.port)).replace("DROP", drop).replace("WAIT", str(WAIT))
    with ChildScript(script, stdin=True) as child:
        assert child.line() == "ready\n", child.errors()
        traffic.on("Frame.GetTagPosition", reply("64", delay=0.5), "64")
        traffic.clear_log()
        child.write("\n")
        assert child.line() == "handler\n", child.errors()
        assert child.line() == "raised ReferenceError: the object was destroyed while the call waited\n", \
            child.errors()
        assert child.line() == "sent\n", child.errors()
        # Nothing of the dropped object reached the analyser.
        assert sent(traffic, "OutOfSequence.") == []
        child.write("\n")
        assert child.line() == "after\n", child.errors()
        assert child.wait() == 0, child.errors()
    # The copy afterwards goes through whole (the analyser's Destroy at the script's exit may follow).
    assert [name for name, _ in sent(traffic, "OutOfSequence.")][:4] == [
        "OutOfSequence.GetTagFormat", "OutOfSequence.SetTagFormat", "OutOfSequence.SetTagMetrics",
        "OutOfSequence.SetTagPosition"]
