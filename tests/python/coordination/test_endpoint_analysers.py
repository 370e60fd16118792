"""The receive analysers of endpoint agents (basic trigger, basic latency, latency distribution)
as one table: their filter of source address, UDP ports and listening duration, asked while
unknown and checked to be at least 1 on both sides; what each sends when made; their results;
and the error texts of their script functions."""

import pytest

import _zephrodyne
from fakeserver import error
from coordination_support import convallo, coordination, message, phone, root  # noqa: F401

INVALID = "Quorvane::Communication::InvalidConfig: InvalidConfig"

# add, command area, the commands that make one
ANALYSERS = [
    ("RxTriggerBasicAdd", "Trigger", ("Trigger.CreateBasic",)),
    ("RxLatencyBasicAdd", "Latency.Basic", ("Latency.Basic.Create",)),
    ("RxLatencyDistributionAdd", "Latency.Tracker", ("Latency.Tracker.Create", "Latency.Tracker.GetRange")),
]
IDS = [a[1] for a in ANALYSERS]

FILTER_GETS = ("GetFilterSourceAddress", "GetFilterSourceUdpPort", "GetFilterDestinationUdpPort")


def names(server):
    return [r.name for r in server.requests()]


@pytest.fixture(params=ANALYSERS, ids=IDS)
def made(request, phone, coordination):
    """A new analyser (remote id 1), its area, and the commands that made it."""
    add, area, creates = request.param
    coordination.clear_log()
    analyser = getattr(phone, add)()
    sent = names(coordination)
    coordination.clear_log()
    return analyser, area, creates, sent


def test_a_new_analyser_sends_only_its_create_commands_and_composes_its_filter(made, coordination):
    analyser, area, creates, sent = made
    assert sent == list(creates)
    for noun, value in (("FilterSourceAddress", '"10.0.0.1"'), ("FilterSourceUdpPort", "4000"),
                        ("FilterDestinationUdpPort", "5000")):
        coordination.store(1, noun, value)
    text = " ip src 10.0.0.1 && udp src 4000 && udp dst 5000"
    assert analyser.FilterGet() == text
    assert names(coordination) == [area + "." + get for get in FILTER_GETS]
    coordination.clear_log()
    # Known now: neither the filter nor the base's filter functions ask or send again.
    assert analyser.FilterGet() == text
    _zephrodyne.Rx_FilterSet(analyser, "udp")
    assert _zephrodyne.Rx_FilterGet(analyser) == text
    assert coordination.requests() == []


def test_the_description_asks_each_unknown_setting_once(made, coordination):
    analyser, area, _, _ = made
    coordination.store(1, "Duration", "30000000000L")
    description = analyser.DescriptionGet()
    assert sorted(names(coordination)) == sorted(area + "." + get for get in FILTER_GETS + ("GetDuration",))
    for attribute in ("Duration", "Filter.SourceAddress", "Filter.Udp.SourcePort", "Filter.Udp.DestinationPort"):
        assert attribute in description
    assert "30000000000" in description


@pytest.mark.parametrize("setter, getter, command, wide", [
    ("FilterUdpSourcePortSet", "FilterUdpSourcePortGet", "SetFilterSourceUdpPort", "70000"),
    ("FilterUdpDestinationPortSet", "FilterUdpDestinationPortGet", "SetFilterDestinationUdpPort", "70000"),
    ("DurationSet", "DurationGet", "SetDuration", "70000L"),
])
def test_values_below_one_are_refused_before_sending(made, coordination, setter, getter, command, wide):
    analyser, area, _, _ = made
    for value in (0, -5):
        with pytest.raises(RuntimeError) as raised:
            getattr(analyser, setter)(value)
        assert str(raised.value) == INVALID
    assert coordination.requests() == []
    getattr(analyser, setter)(70000)        # no upper bound at 65535
    assert getattr(analyser, getter)() == 70000
    assert [(r.name, r.args) for r in coordination.requests()] == [(area + "." + command, "[1L, %s]" % wide)]
    # A refused value keeps the one before.
    coordination.on(area + "." + command, error(["DomainError", "ConfigError", "InvalidConfig"], "no"))
    with pytest.raises(Exception):
        getattr(analyser, setter)(20)
    assert getattr(analyser, getter)() == 70000


@pytest.mark.parametrize("getter, command, good, value", [
    ("FilterUdpSourcePortGet", "GetFilterSourceUdpPort", "4000", 4000),
    ("FilterUdpDestinationPortGet", "GetFilterDestinationUdpPort", "5000", 5000),
    ("DurationGet", "GetDuration", "9000000000L", 9000000000),
])
def test_an_answer_below_one_raises_and_is_asked_again(made, coordination, getter, command, good, value):
    analyser, area, _, _ = made
    coordination.on(area + "." + command, "0" if "Port" in getter else "0L", good)
    with pytest.raises(RuntimeError) as raised:
        getattr(analyser, getter)()
    assert str(raised.value) == INVALID
    assert getattr(analyser, getter)() == value
    assert getattr(analyser, getter)() == value
    assert len(coordination.requests(area + "." + command)) == 2


def test_an_empty_address_is_asked_again(made, coordination):
    analyser, area, _, _ = made
    coordination.on(area + ".GetFilterSourceAddress", '""', '"192.0.2.5"')
    assert analyser.FilterSourceAddressGet() == ""
    assert analyser.FilterSourceAddressGet() == "192.0.2.5"
    assert analyser.FilterSourceAddressGet() == "192.0.2.5"
    # An empty address that the server took is unknown again.
    analyser.FilterSourceAddressSet("")
    coordination.on(area + ".GetFilterSourceAddress", '"192.0.2.6"')
    assert analyser.FilterSourceAddressGet() == "192.0.2.6"
    assert names(coordination) == [area + ".GetFilterSourceAddress"] * 2 + \
        [area + ".SetFilterSourceAddress", area + ".GetFilterSourceAddress"]


def test_the_trigger_clears_its_results_as_a_port_trigger_does(phone, coordination):
    trigger = phone.RxTriggerBasicAdd()
    coordination.clear_log()
    trigger.ResultClear()
    assert names(coordination) == ["Trigger.ClearCounters"]
    coordination.on("Trigger.GetCounters", "[9L, [i32(100), i64(7)]]")
    snapshot, history = trigger.ResultGet(), trigger.ResultHistoryGet()
    assert trigger.ResultGet().this == snapshot.this
    assert (snapshot.RefreshTimestampGet(), snapshot.PacketCountGet()) == (9, 7)
    coordination.on("Trigger.GetHistoryCounters", "[5L, [], [[i32(100, 120), i64(7, 5)]]]")  # interval, cumulative
    history.Refresh()
    assert history.CumulativeLengthGet() == 1
    coordination.clear_log()
    trigger.ResultClear()
    assert history.CumulativeLengthGet() == 0
    # The cleared reading is empty, at time 0, with the history's sampling interval.
    assert (snapshot.RefreshTimestampGet(), snapshot.IntervalDurationGet()) == (0, 1000000000)
    assert names(coordination) == ["Trigger.ClearCounters"]


def test_the_basic_analysers_settings_leave_its_results_alone(phone, coordination):
    analyser = phone.RxLatencyBasicAdd()
    coordination.clear_log()
    analyser.ResultClear()
    assert names(coordination) == ["Latency.Basic.ClearCounters"]
    coordination.on("Latency.Basic.GetCounters", "[5L, [i32(100), i64(12)]]")
    snapshot = analyser.ResultGet()
    analyser.FilterUdpSourcePortSet(4000)
    analyser.DurationSet(1)
    assert snapshot.PacketCountGet() == 12
    assert analyser.ResultGet().this == snapshot.this


def test_the_distribution_reads_a_new_snapshot_each_time_and_keeps_its_range(phone, coordination):
    analyser = phone.RxLatencyDistributionAdd()
    assert (analyser.RangeMinimumGet(), analyser.RangeMaximumGet()) == (0, 1000000)
    analyser.RangeSet(10, 20)
    pair = analyser.RangeGet()
    assert (pair.first, pair.second) == (10, 20)
    assert (analyser.BucketWidthGet(), analyser.BucketCountGet()) == (10000, 100)
    first = analyser.ResultGet()
    second = analyser.ResultGet()
    with pytest.raises(ReferenceError):
        first.TimestampGet()
    assert second.RefreshTimestampGet() == 0
    coordination.clear_log()
    analyser.ResultClear()
    assert names(coordination) == ["Latency.Tracker.Reset"]


ERRORS = [
    ("TriggerBasicMobile_FilterUdpSourcePortSet", 2 ** 31, OverflowError, "int32_t"),
    ("TriggerBasicMobile_FilterUdpDestinationPortSet", "80", TypeError, "int32_t"),
    ("TriggerBasicMobile_DurationSet", 1.5, TypeError, "std::int64_t"),
    ("TriggerBasicMobile_FilterSourceAddressSet", None, ValueError, "std::string const &"),
    ("LatencyBasicMobile_FilterUdpSourcePortSet", 2 ** 31, OverflowError, "int32_t"),
    ("LatencyBasicMobile_FilterUdpDestinationPortSet", -2 ** 31 - 1, OverflowError, "int32_t"),
    ("LatencyBasicMobile_DurationSet", 2 ** 63, OverflowError, "std::int64_t"),
    ("LatencyBasicMobile_FilterSourceAddressSet", 5, TypeError, "std::string const &"),
    ("LatencyBasicMobile_FilterSet", None, ValueError, "std::string const &"),
    ("LatencyDistributionMobile_FilterUdpSourcePortSet", 2 ** 31, OverflowError, "int32_t"),
    ("LatencyDistributionMobile_FilterUdpDestinationPortSet", 1.0, TypeError, "int32_t"),
    ("LatencyDistributionMobile_DurationSet", "1", TypeError, "std::int64_t"),
    ("LatencyDistributionMobile_FilterSourceAddressSet", None, ValueError, "std::string const &"),
    ("LatencyDistributionMobile_FilterSet", 5, TypeError, "std::string const &"),
]


@pytest.mark.parametrize("function, argument, exception, declared", ERRORS, ids=[e[0] for e in ERRORS])
def test_argument_errors(phone, coordination, function, argument, exception, declared):
    owner = {"TriggerBasicMobile": phone.RxTriggerBasicAdd, "LatencyBasicMobile": phone.RxLatencyBasicAdd,
             "LatencyDistributionMobile": phone.RxLatencyDistributionAdd}[function.split("_")[0]]()
    coordination.clear_log()
    with pytest.raises(exception) as raised:
        getattr(_zephrodyne, function)(owner, argument)
    prefix = "invalid null reference " if exception is ValueError else ""
    assert str(raised.value) == prefix + message(function, 2, declared)
    assert coordination.requests() == []


def test_range_and_self_argument_errors(phone, coordination):
    analyser = phone.RxLatencyDistributionAdd()
    trigger = phone.RxTriggerBasicAdd()
    coordination.clear_log()
    with pytest.raises(OverflowError) as raised:
        _zephrodyne.LatencyDistributionMobile_RangeSet(analyser, 0, 2 ** 63)
    assert str(raised.value) == message("LatencyDistributionMobile_RangeSet", 3, "int64_t")
    with pytest.raises(TypeError) as raised:
        _zephrodyne.LatencyBasicMobile_FilterGet(trigger)
    assert str(raised.value) == message("LatencyBasicMobile_FilterGet", 1, "API::LatencyBasicMobile const *")
    with pytest.raises(TypeError) as raised:
        _zephrodyne.TriggerBasicMobile_ResultClear(analyser)
    assert str(raised.value) == message("TriggerBasicMobile_ResultClear", 1, "API::TriggerBasicMobile *")
    assert coordination.requests() == []
