"""The time tag of the latency analysers: the tag view of each kind reaches that kind's own
commands; a distribution analyser's own copy of a frame's transmit tag applies any tag's format,
metrics and position past the tag view, which keeps what it read, while the tagged analysers'
function checks the tag's kind."""

import pytest

import _zephrodyne
import zephrodyne
from latency_support import REFUSED, basic_analyser, distribution, port, root, sent, traffic  # noqa: F401
from stream_support import frame, stream  # noqa: F401


def alive(obj):
    try:
        obj.DescriptionGet()
        return True
    except ReferenceError:
        return False


def test_frame_tag_set_applies_a_sequence_tag_without_a_type_check_and_makes_no_view(distribution, frame, traffic):
    tag = frame.FrameTagSequenceGet()
    tag.PositionSet(12)
    traffic.clear_log()
    distribution.FrameTagSet(tag)
    assert sent(traffic, "Latency.") == [("Latency.Tracker.SetTagFormat", "[71L, [1, 0]]"),
                                         ("Latency.Tracker.SetTagMetrics", "[71L, [8, 1]]"),
                                         ("Latency.Tracker.SetTagPosition", "[71L, 12]")]
    assert "FrameTagRx" not in distribution.DescriptionGet()
    # Through the tagged base the kind is checked: nothing is read, sent or made.
    traffic.clear_log()
    with pytest.raises(zephrodyne.ConfigError) as raised:
        _zephrodyne.TaggedRx_FrameTagSet(distribution, tag)
    assert str(raised.value) == "Invalid argument: FrameTag is of incorrect Type"
    assert traffic.requests() == []
    assert "FrameTagRx" not in distribution.DescriptionGet()


@pytest.mark.parametrize("refused", [None, "Latency.Tracker.SetTagPosition"])
def test_a_tag_view_made_before_keeps_the_format_and_metrics_it_read(distribution, frame, traffic, refused):
    view = distribution.FrameTagGet()
    traffic.on("Latency.Tracker.GetTagFormat", "[0, 0]", "[0, 2]")
    format_, metrics = view.FormatGet(), view.MetricsGet()
    tag = frame.FrameTagTimeGet()
    traffic.on("Frame.GetTagFormat", "[0, 2]")
    if refused:
        traffic.on(refused, REFUSED)
        with pytest.raises(zephrodyne.ConfigError):
            _zephrodyne.LatencyDistribution_FrameTagSet(distribution, tag)
    else:
        distribution.FrameTagSet(tag)
    traffic.clear_log()
    assert (view.FormatGet().this, view.MetricsGet().this) == (format_.this, metrics.this)
    assert format_.TimeStampFormatGet() == 0                     # what it read before the copy
    assert sent(traffic) == []


@pytest.mark.parametrize("kind, area, remote", [("basic", "Latency.Basic", 61),
                                                ("distribution", "Latency.Tracker", 71)])
def test_the_tag_view_and_the_tagged_copy_reach_the_analysers_own_commands(port, basic_analyser, distribution,
                                                                           frame, traffic, kind, area, remote):
    analyser = basic_analyser if kind == "basic" else distribution
    view = analyser.FrameTagGet()
    traffic.on(area + ".GetTagPosition", "12")
    traffic.clear_log()
    view.PositionSet(8)
    assert [view.PositionGet() for _ in range(2)] == [12, 12]          # asked on every call
    analyser.FrameTagDefaultSet()
    own = "[%dL]" % remote
    assert sent(traffic) == [(area + ".SetTagPosition", "[%dL, 8]" % remote), (area + ".GetTagPosition", own),
                             (area + ".GetTagPosition", own), (area + ".SetDefaultTagFormat", own),
                             (area + ".SetDefaultTagMetrics", own), (area + ".SetDefaultTagPosition", own)]
    tag = frame.FrameTagTimeGet()
    tag.PositionSet(20)
    traffic.on("Frame.GetTagFormat", "[0, 2]")
    traffic.on("Frame.GetTagMetrics", "[8, 1]")
    traffic.on(area + ".GetTagFormat", "[0, 0]")
    traffic.clear_log()
    _zephrodyne.TaggedRx_FrameTagSet(analyser, tag)
    assert sent(traffic, area) == [(area + ".GetTagFormat", own), (area + ".SetTagFormat", "[%dL, [0, 2]]" % remote),
                                   (area + ".SetTagMetrics", "[%dL, [8, 1]]" % remote),
                                   (area + ".SetTagPosition", "[%dL, 20]" % remote)]
    traffic.clear_log()
    getattr(port, "RxLatency%sRemove" % kind.capitalize())(analyser)
    traffic.wait_for(area + ".Destroy")
    assert sent(traffic) == [(area + ".Destroy", own)] and not alive(view)
