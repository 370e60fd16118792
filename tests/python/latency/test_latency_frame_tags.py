"""The time tag of a latency distribution analyser set from a frame's transmit tag: its own
function applies any tag's format, metrics and position and leaves no stale tag view, while the
tagged analysers' function checks the tag's kind."""

import pytest

import _zephrodyne
import zephrodyne
from latency_support import REFUSED, distribution, port, root, sent, traffic  # noqa: F401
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
def test_a_tag_view_made_before_drops_its_format_and_metrics_once_all_three_were_taken(distribution, frame, traffic,
                                                                                      refused):
    view = distribution.FrameTagGet()
    traffic.on("Latency.Tracker.GetTagFormat", "[0, 0]", "[0, 2]")
    format_, metrics = view.FormatGet(), view.MetricsGet()
    tag = frame.FrameTagTimeGet()
    if refused:
        traffic.on(refused, REFUSED)
        with pytest.raises(zephrodyne.ConfigError):
            _zephrodyne.LatencyDistribution_FrameTagSet(distribution, tag)
        assert [alive(o) for o in (format_, metrics)] == [True, True]
        return
    distribution.FrameTagSet(tag)
    assert [alive(o) for o in (format_, metrics)] == [False, False]
    traffic.clear_log()
    assert view.FormatGet().TimeStampFormatGet() == 2            # read again from the analyser
    assert [name for name, _ in sent(traffic)] == ["Latency.Tracker.GetTagFormat"]
