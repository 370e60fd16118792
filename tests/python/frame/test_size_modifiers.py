"""Size modifiers from scripts, of a frame and of a stream: the size check against 60 bytes and the
port's largest frame, what a commit sends and keeps, replacing and dropping, the stream modifier's
writing into each frame, and the frames counted per size."""

import pytest

import _zephrodyne
import zephrodyne
from fakeserver import error, reply
from port_support import counters
from stream_support import frame, port, root, sent, stream, traffic  # noqa: F401

REFUSED = error(["DomainError", "ConfigError"], "refused")
LARGEST = 9600          # the port's largest frame on the test server


def frame_growing(frame, stream):
    return frame.ModifierSizeGrowingSet()


def frame_random(frame, stream):
    return frame.ModifierSizeRandomSet()


def stream_growing(frame, stream):
    return stream.GrowingSizeModifierAdd()


def stream_random(frame, stream):
    return stream.RandomSizeModifierAdd()


MAKERS = [frame_growing, frame_random, stream_growing, stream_random]


@pytest.mark.parametrize("make", MAKERS)
@pytest.mark.parametrize("setter", ["MinimumSet", "MaximumSet"])
@pytest.mark.parametrize("size, failure", [
    (60, None),
    (LARGEST, None),
    (59, "Frame too small: 59"),
    (-5, "Frame too small: -5"),            # a frame's check is signed, a stream's unsigned
    (LARGEST + 1, "Frame size exceeds MDL of %d" % (LARGEST + 1)),
])
def test_sizes_are_checked_against_60_and_the_ports_largest_frame(frame, stream, traffic, make, setter, size,
                                                                 failure):
    if size < 0 and make in (stream_growing, stream_random):
        failure = "Frame size exceeds MDL of %d" % (size + 2 ** 64)
    modifier = make(frame, stream)
    traffic.clear_log()
    before = (modifier.MinimumGet(), modifier.MaximumGet())
    if failure is None:
        getattr(modifier, setter)(size)
        assert getattr(modifier, setter.replace("Set", "Get"))() == size
        assert "Port.GetMaximumMDL" in [r.name for r in traffic.requests()]      # asked at each commit
        return
    with pytest.raises(zephrodyne.ConfigError) as raised:
        getattr(modifier, setter)(size)
    assert str(raised.value).endswith(failure)
    assert [r.name for r in traffic.requests() if not r.name.endswith("GetMaximumMDL")] == []
    assert (modifier.MinimumGet(), modifier.MaximumGet()) == before


@pytest.mark.parametrize("make", MAKERS)
def test_no_modifier_is_made_on_a_port_whose_largest_frame_is_below_1514(frame, stream, traffic, make):
    traffic.on("Port.GetMaximumMDL", "1500")
    with pytest.raises(zephrodyne.ConfigError) as raised:
        make(frame, stream)
    assert str(raised.value).endswith("Frame size exceeds MDL of 1514")
    assert frame.ModifierSizeGet() is None and stream.ModifierFrameGet() is None


def test_frame_modifier_sends_its_whole_setting_and_keeps_it_only_when_accepted(frame, traffic):
    modifier = frame.ModifierSizeGrowingSet()
    assert sent(traffic, "Frame.") == [("Frame.SetGrowingSizeModifier", "[31L, 60L, 1514L, 1L, 1L]")]
    modifier.StepSet(0)                 # step and iteration are the server's to judge
    modifier.IterationSet(-1)
    modifier.MinimumSet(100)
    assert [args for _, args in sent(traffic, "Frame.")][1:] == [
        "[31L, 60L, 1514L, 0L, 1L]", "[31L, 60L, 1514L, 0L, -1L]", "[31L, 100L, 1514L, 0L, -1L]"]

    traffic.on("Frame.SetGrowingSizeModifier", REFUSED)
    for setter in ("MinimumSet", "MaximumSet", "StepSet", "IterationSet"):
        with pytest.raises(zephrodyne.ConfigError):
            getattr(modifier, setter)(200)
    assert (modifier.MinimumGet(), modifier.MaximumGet(), modifier.StepGet(), modifier.IterationGet()) == \
        (100, 1514, 0, -1)
    assert "Maximum: 1514" in modifier.DescriptionGet()


def test_replacing_or_dropping_a_size_modifier_sends_nothing_for_the_old_one(frame, stream, traffic):
    growing = frame.ModifierSizeGrowingSet()
    traffic.clear_log()
    random = frame.ModifierSizeRandomSet()
    assert sent(traffic, "Frame.") == [("Frame.SetRandomSizeModifier", "[31L, 60L, 1514L]")]
    assert frame.ModifierSizeGrowingGet() is None
    assert frame.ModifierSizeGet().this == frame.ModifierSizeRandomGet().this == random.this
    assert random.StreamGet().this == stream.this
    with pytest.raises(ReferenceError):
        growing.MinimumGet()

    stream.GrowingSizeModifierAdd()
    traffic.clear_log()
    stream.ModifierFrameDestroy()
    stream.ModifierFrameDestroy()
    assert frame.ModifierSizeGet() is not None          # the frames keep theirs
    assert traffic.requests() == [] and stream.ModifierFrameGet() is None


@pytest.mark.parametrize("held, destroy, given", [
    ("Random", "Random", "own"),
    ("Random", "Random", "other frame's"),
    ("Growing", "Random", "other frame's"),
    ("Random", "Growing", "other frame's"),
    ("Growing", "Growing", "own"),
])
def test_a_size_modifier_destroy_empties_the_slot_whatever_it_is_given(frame, stream, traffic, held, destroy, given):
    own = getattr(frame, "ModifierSize%sSet" % held)()
    other_frame = stream.FrameAdd()
    other = getattr(other_frame, "ModifierSize%sSet" % destroy)()
    argument = own if given == "own" and held == destroy else other
    traffic.clear_log()
    getattr(frame, "ModifierSize%sDestroy" % destroy)(argument)
    assert frame.ModifierSizeGet() is None and traffic.requests() == []
    with pytest.raises(ReferenceError):
        own.MinimumGet()
    assert other_frame.ModifierSizeGet().this == other.this       # the other frame keeps its own


def frame_settings(frame):
    growing = frame.ModifierSizeGrowingGet()
    if growing is not None:
        return "growing", growing.MinimumGet(), growing.MaximumGet(), growing.StepGet(), growing.IterationGet()
    random = frame.ModifierSizeRandomGet()
    return ("random", random.MinimumGet(), random.MaximumGet()) if random is not None else None


def test_stream_modifier_writes_every_frame_through_the_frames_own_modifiers(stream, traffic):
    first, second = stream.FrameAdd(), stream.FrameAdd()
    traffic.clear_log()
    growing = stream.GrowingSizeModifierAdd()
    assert isinstance(stream.ModifierFrameGet(), zephrodyne.AbstractModifier)
    # Per frame: its modifier is made with its defaults, then the four setters send the whole setting.
    assert sent(traffic, "Frame.") == [("Frame.SetGrowingSizeModifier", "[%dL, 60L, 1514L, 1L, 1L]" % i)
                                       for i in (31, 32) for _ in range(5)]
    growing.StepSet(4)
    assert [frame_settings(f) for f in (first, second)] == [("growing", 60, 1514, 4, 1)] * 2

    # A growing modifier is replaced by a random one in every frame.
    traffic.clear_log()
    stream.RandomSizeModifierAdd().MaximumSet(900)
    assert [frame_settings(f) for f in (first, second)] == [("random", 60, 900)] * 2
    assert [args for name, args in sent(traffic, "Frame.")][-4:] == [
        "[31L, 60L, 1514L]", "[31L, 60L, 900L]", "[32L, 60L, 1514L]", "[32L, 60L, 900L]"]   # minimum, then maximum


def test_a_later_frame_gets_the_values_only_from_recommit(stream, traffic):
    growing = stream.GrowingSizeModifierAdd()
    growing.MaximumSet(1000)
    later = stream.FrameAdd()
    assert later.ModifierSizeGet() is None
    growing.ReCommitValues(later)
    assert frame_settings(later) == ("growing", 60, 1000, 1, 1)
    with pytest.raises(ValueError):
        _zephrodyne.StreamGrowingSizeModifier_ReCommitValues(growing, None)


# (setter, value, the port's largest frame, what the frame is sent, the failure)
@pytest.mark.parametrize("setter, value, largest, sent_value, failure", [
    ("StepSet", 2 ** 32 + 3, LARGEST, 3, None),                 # the low 32 bits reach the frame
    ("IterationSet", 2 ** 32 - 1, LARGEST, -1, None),
    ("StepSet", 2 ** 63 - 1, LARGEST, -1, None),
    ("MinimumSet", -1, LARGEST, None, "Frame size exceeds MDL of 18446744073709551615"),
    ("MaximumSet", 2 ** 32, LARGEST, None, "Frame size exceeds MDL of 4294967296"),
    # Within the stream's unsigned bound, but -1 to the frame's own (signed) check.
    ("MaximumSet", 2 ** 32 - 1, 2 ** 32 - 1, None, "Frame too small: -1"),
])
def test_stream_values_are_narrowed_to_32_bits_and_sizes_checked_unsigned(stream, frame, traffic, setter, value,
                                                                           largest, sent_value, failure):
    growing = stream.GrowingSizeModifierAdd()
    traffic.on("Port.GetMaximumMDL", str(largest if largest < 2 ** 31 else largest - 2 ** 32))
    traffic.clear_log()
    getter = setter.replace("Set", "Get")
    before = getattr(growing, getter)()
    if failure is None:
        getattr(growing, setter)(value)
        assert getattr(growing, getter)() == value
        values = [60, 1514, 1, 1]
        values[["MinimumSet", "MaximumSet", "StepSet", "IterationSet"].index(setter)] = sent_value
        assert sent(traffic, "Frame.")[-1] == ("Frame.SetGrowingSizeModifier",
                                               "[31L, %s]" % ", ".join("%dL" % v for v in values))
        return
    with pytest.raises(zephrodyne.ConfigError) as raised:
        getattr(growing, setter)(value)
    assert str(raised.value).endswith(failure)
    if failure.startswith("Frame size"):                        # the stream's own check: nothing kept or sent
        assert getattr(growing, getter)() == before
        assert [r.name for r in traffic.requests() if r.name.startswith("Frame.")] == []
    else:                                                       # a frame's check: the value is kept
        assert getattr(growing, getter)() == value


def test_a_failure_on_the_second_frame_leaves_the_first_written(stream, traffic):
    first, second = stream.FrameAdd(), stream.FrameAdd()
    growing = stream.GrowingSizeModifierAdd()
    traffic.on("Frame.SetGrowingSizeModifier", *([reply()] * 4), REFUSED, then="default")
    with pytest.raises(zephrodyne.ConfigError):
        growing.MinimumSet(100)
    assert growing.MinimumGet() == 100
    assert (frame_settings(first)[1], frame_settings(second)[1]) == (100, 60)


# ----- counters per size


SIZES = "[7L, %s, [i32(64, 128, 64), i64(3, 7, 5)]]" % counters(PacketCount=12, ByteCount=1216)


def test_size_result_counts_per_size_and_takes_the_interval_from_the_frames_history(frame, traffic):
    traffic.store(31, "FrameSizeModifierResult", SIZES)
    result = frame.ModifierSizeRandomSet().ResultGet()
    assert frame.ModifierSizeGet().ResultGet().this == result.this
    assert (result.PacketCountGet(), result.PacketCountGet(64), result.PacketCountGet(128),
            result.PacketCountGet(1514)) == (12, 5, 7, 0)        # a size named twice keeps the later count
    assert (result.PacketCountBelowMinimumGet(), result.PacketCountAboveMaximumGet()) == (0, 0)
    assert result.IntervalDurationGet() == 1000000000                    # the history's sampling interval
    assert "Frame.GetIntervalDuration" in [r.name for r in traffic.requests()]

    # Unequal size and count vectors fail the refresh and keep the state.
    traffic.on("Frame.GetFrameSizeModifierResult", "[8L, %s, [i32(64, 128), i64(1)]]" % counters(PacketCount=1))
    with pytest.raises(RuntimeError) as raised:
        result.Refresh()
    assert str(raised.value) == "std::runtime_error: Deserialization failed for std::map: number of keys != number of values."
    assert (result.RefreshTimestampGet(), result.PacketCountGet(), result.PacketCountGet(64)) == (7, 12, 5)

    # The frame's ResultClear resets the server's counters, then clears the result locally.
    traffic.clear_log()
    frame.ResultClear()
    assert [r.name for r in traffic.requests()] == ["Frame.ClearCounters"]
    assert (result.RefreshTimestampGet(), result.PacketCountGet(64)) == (0, 0)
    with pytest.raises(zephrodyne.DomainError):
        result.PacketCountGet()


def test_size_result_packet_count_overloads(frame):
    result = frame.ModifierSizeGrowingSet().ResultGet()
    with pytest.raises(NotImplementedError) as raised:
        _zephrodyne.FrameSizeModifierResultSnapshot_PacketCountGet(result, 2 ** 31)
    text = str(raised.value)
    assert "FrameSizeModifierResultSnapshot_PacketCountGet" in text
    assert text.index("API::FrameSizeModifierResultSnapshot::PacketCountGet() const") < \
        text.index("API::FrameSizeModifierResultSnapshot::PacketCountGet(int32_t) const")


def test_size_results_refresh_batched(root, stream, traffic):
    frames = [stream.FrameAdd(), stream.FrameAdd()]
    results = [f.ModifierSizeGrowingSet().ResultGet() for f in frames]
    traffic.store(32, "FrameSizeModifierResult", SIZES)
    traffic.clear_log()
    root.ResultsRefresh(zephrodyne.AbstractRefreshableResultList(results))
    assert sent(traffic) == [("Frame.GetFrameSizeModifierResult/Batch", "[i64(31, 32)]")]
    assert [r.PacketCountGet(128) for r in results] == [0, 7]


@pytest.mark.parametrize("make, function, value, exception, declared", [
    (frame_growing, "FrameSizeModifierGrowing_MinimumSet", 2 ** 31, OverflowError, "int32_t"),
    (frame_random, "FrameSizeModifierRandom_MaximumSet", 1.5, TypeError, "int32_t"),
    (stream_growing, "StreamGrowingSizeModifier_StepSet", 2 ** 63, OverflowError, "int64_t"),
])
def test_size_argument_errors_send_nothing(frame, stream, traffic, make, function, value, exception, declared):
    modifier = make(frame, stream)
    traffic.clear_log()
    with pytest.raises(exception) as raised:
        getattr(_zephrodyne, function)(modifier, value)
    assert str(raised.value) == "in method '%s', argument 2 of type '%s'" % (function, declared)
    assert traffic.requests() == []
