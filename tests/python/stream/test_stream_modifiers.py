"""A stream's timing modifiers and runtime status from scripts: what adding, setting and switching a
timing modifier sends and keeps, and how the server's status values read."""

import pytest

import _zephrodyne
import zephrodyne
from fakeserver import error
from stream_support import port, root, sent, stream, traffic  # noqa: F401

REFUSED = error(["DomainError", "ConfigError"], "refused")


def test_multiple_burst_modifier_sends_both_values_with_every_change(stream, traffic):
    burst = stream.MultipleBurstModifierAdd()
    assert isinstance(stream.ModifierTimingGet(), zephrodyne.AbstractModifier)
    burst.InterBurstGapSet(5000000)
    burst.BurstSizeSet(10)
    burst.BurstSizeSet(-5)                       # nothing is checked on the client
    assert sent(traffic) == [("Stream.SetMultipleBurstModifier", "[21L, %s]" % args)
                             for args in ("1000000000L, 100L", "5000000L, 100L", "5000000L, 10L", "5000000L, -5L")]
    traffic.on("Stream.SetMultipleBurstModifier", REFUSED)
    with pytest.raises(zephrodyne.ConfigError):
        burst.InterBurstGapSet(1)
    assert (burst.InterBurstGapGet(), burst.BurstSizeGet()) == (5000000, -5)
    assert "  BurstSize: -5\n" in burst.DescriptionGet()


def test_normal_distribution_modifier_and_a_refused_set(stream, traffic):
    normal = stream.NormalDistributionTimingModifierAdd()
    assert normal.VarianceGet() == 10000000
    normal.VarianceSet(0)
    traffic.on("Stream.SetNormalDistributionModifier", REFUSED)
    with pytest.raises(zephrodyne.ConfigError):
        normal.VarianceSet(5)
    assert normal.VarianceGet() == 0
    assert sent(traffic) == [("Stream.SetNormalDistributionModifier", "[21L, 10000000L]"),
                             ("Stream.SetNormalDistributionModifier", "[21L, 0L]"),
                             ("Stream.SetNormalDistributionModifier", "[21L, 5L]")]


def test_switching_the_timing_kind_replaces_the_modifier_and_sends_nothing_for_the_old_one(stream, traffic):
    burst = stream.MultipleBurstModifierAdd()
    traffic.clear_log()
    normal = stream.NormalDistributionTimingModifierAdd()
    assert [r.name for r in traffic.requests()] == ["Stream.SetNormalDistributionModifier"]
    assert stream.ModifierTimingGet().this == normal.this
    with pytest.raises(ReferenceError):
        burst.BurstSizeGet()

    # A refused new modifier leaves the held one in place.
    traffic.on("Stream.SetMultipleBurstModifier", REFUSED)
    with pytest.raises(zephrodyne.ConfigError):
        stream.MultipleBurstModifierAdd()
    assert stream.ModifierTimingGet().this == normal.this

    traffic.clear_log()
    stream.ModifierTimingDestroy()
    stream.ModifierTimingDestroy()
    assert traffic.requests() == []
    with pytest.raises(RuntimeError) as raised:
        stream.ModifierTimingGet()
    assert str(raised.value) == "std::runtime_error: API::ChildObject<API::AbstractModifier>*: value not set."


def test_modifier_type_constants():
    assert (zephrodyne.ModifierType_GrowingSize, zephrodyne.ModifierType_RandomSize,
            zephrodyne.ModifierType_MultiBurst, zephrodyne.ModifierType_NormalDistributionTiming) == (0, 1, 2, 3)


# ----- runtime status

S = zephrodyne.StreamRuntimeStatus


@pytest.mark.parametrize("ids, values, expected, texts", [
    ("", "", (S.transmit_status_INACTIVE, S.transmit_error_status_NONE, S.transmit_error_source_NONE),
     ("Inactive", "None", "None")),                                      # every id missing: the defaults
    ("1, 100, 101", "2, 1, 3", (S.transmit_status_ACTIVE, S.transmit_error_status_OUT_OF_RESOURCES,
                                S.transmit_error_source_TXUSER), ("Active", "OutOfResources", "TxUser")),
    ("1, 100, 101", "0, 2, 4", (S.transmit_status_UNKNOWN, S.transmit_error_status_UNKNOWN,
                                S.transmit_error_source_UNKNOWN),
     ("UnknownTransmitStatus", "UnknownErrorStatus", "UnknownErrorSource")),
    ("1, 101, 7", "3, -1, 9", (S.transmit_status_UNKNOWN, S.transmit_error_status_NONE,
                               S.transmit_error_source_UNKNOWN),
     ("UnknownTransmitStatus", "None", "UnknownErrorSource")),           # negative, and an id without meaning
    ("1, 101, 1, 101", "2, 2, 1, 1", (S.transmit_status_INACTIVE, S.transmit_error_status_NONE,
                                      S.transmit_error_source_INTERFACE_HARDWARE),
     ("Inactive", "None", "Interface")),                                 # a repeated id keeps its later value
])
def test_runtime_status_reads_the_wire_values(stream, traffic, ids, values, expected, texts):
    traffic.on("Stream.GetRuntimeStatus", "[9L, [i32(%s), i32(%s)]]" % (ids, values),
               "[10L, [i32(), i32()]]")
    status = stream.StatusGet()
    assert stream.StatusGet().this == status.this
    assert sent(traffic) == [("Stream.GetRuntimeStatus", "[21L]")]
    assert (status.StatusGet(), status.ErrorStatusGet(), status.ErrorSourceGet()) == expected
    assert status.RefreshTimestampGet() == 9
    description = status.DescriptionGet()          # refreshes first: every id back to its default
    assert "  Refresh timestamp: 10\n" in description and "  Status: Inactive\n" in description
    assert (status.StatusGet(), status.ErrorStatusGet(), status.ErrorSourceGet()) == (0, 0, 0)
    assert (zephrodyne.ConvertRuntimeTransmitStatus(expected[0]), zephrodyne.ConvertRuntimeTransmitErrorStatus(
        expected[1]), zephrodyne.ConvertRuntimeTransmitErrorSource(expected[2])) == texts


def test_runtime_status_keeps_its_values_when_a_refresh_fails(stream, traffic):
    traffic.on("Stream.GetRuntimeStatus", "[9L, [i32(1), i32(2)]]", "[10L, [i32(1, 100), i32(1)]]")
    status = stream.StatusGet()
    with pytest.raises(RuntimeError) as raised:
        status.Refresh()
    assert str(raised.value) == "std::runtime_error: Deserialization failed for std::map: number of keys != number of values."
    assert (status.StatusGet(), status.RefreshTimestampGet()) == (S.transmit_status_ACTIVE, 9)


def test_a_failed_first_read_keeps_no_status(stream, traffic):
    traffic.on("Stream.GetRuntimeStatus", REFUSED, "[9L, [i32(1), i32(2)]]")
    with pytest.raises(zephrodyne.ConfigError):
        stream.StatusGet()
    assert stream.StatusGet().StatusGet() == S.transmit_status_ACTIVE


@pytest.mark.parametrize("function, value", [
    ("ConvertRuntimeTransmitStatus", 2),
    ("ConvertRuntimeTransmitErrorStatus", -2),
    ("ConvertRuntimeTransmitErrorSource", 4),
])
def test_converters_refuse_values_outside_their_table(function, value):
    with pytest.raises(RuntimeError) as raised:
        getattr(zephrodyne, function)(value)
    assert str(raised.value).endswith(": %d" % value)


def test_runtime_status_refreshes_batched(root, port, stream, traffic):
    second = port.TxStreamAdd()
    traffic.store(22, "RuntimeStatus", "[3L, [i32(1), i32(2)]]")
    statuses = [stream.StatusGet(), second.StatusGet()]
    traffic.clear_log()
    root.ResultsRefresh(zephrodyne.AbstractRefreshableResultList(statuses))
    assert sent(traffic) == [("Stream.GetRuntimeStatus/Batch", "[i64(21, 22)]")]
    assert [s.StatusGet() for s in statuses] == [S.transmit_status_INACTIVE, S.transmit_status_ACTIVE]
