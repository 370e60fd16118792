"""The time tag of a latency distribution analyser set from a frame's transmit tag: its own
function applies any tag's format, metrics and position."""

import _zephrodyne
from latency_support import distribution, port, root, sent, traffic  # noqa: F401
from stream_support import frame, stream  # noqa: F401


def test_frame_tag_set_applies_a_sequence_tag_without_a_type_check(distribution, frame, traffic):
    tag = frame.FrameTagSequenceGet()
    tag.PositionSet(12)
    traffic.clear_log()
    distribution.FrameTagSet(tag)
    assert sent(traffic, "Latency.") == [("Latency.Tracker.SetTagFormat", "[71L, [1, 0]]"),
                                         ("Latency.Tracker.SetTagMetrics", "[71L, [8, 1]]"),
                                         ("Latency.Tracker.SetTagPosition", "[71L, 12]")]
    _zephrodyne.LatencyDistribution_FrameTagSet(distribution, frame.FrameTagTimeGet())
    assert sent(traffic, "Latency.")[-3][1] == "[71L, [0, 0]]"
