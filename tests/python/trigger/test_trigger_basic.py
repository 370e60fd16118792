"""Basic triggers of a port from scripts: their life on the port, the filter that restarts
counting, and clearing their results."""

import pytest

import _zephrodyne
import zephrodyne
from fakeserver import error
from trigger_support import (counters, history, message, port, reading, root, sample, sent,  # noqa: F401
                             traffic, trigger)

REFUSED = error(["DomainError", "ConfigError"], "refused")
BAD_FILTER = error(["DomainError", "ConfigError", "BadFilter"], "tcp port x")


def names(traffic):
    return [r.name for r in traffic.requests()]


def test_adding_sets_the_empty_filter_and_clears_then_removal_destroys(port, traffic):
    traffic.on("Trigger.CreateBasic", "41L", "42L")
    trigger = port.RxTriggerBasicAdd()
    assert isinstance(trigger, zephrodyne.TriggerBasic) and isinstance(trigger, zephrodyne.Rx)
    assert sent(traffic, "Trigger.") == [("Trigger.CreateBasic", "[1L]"), ("Trigger.SetFilter", '[41L, ""]'),
                                         ("Trigger.ClearCounters", "[41L]")]
    assert trigger.FilterGet() == "" and _zephrodyne.Rx_FilterGet(trigger) == ""
    assert trigger.DescriptionGet() == "TriggerBasic: {\n  Filter: (empty)\n}\n"
    assert [t.this for t in port.RxTriggerBasicGet()] == [trigger.this]

    other = port.RxTriggerBasicAdd()
    traffic.clear_log()
    port.RxTriggerBasicRemove(trigger)
    traffic.wait_for("Trigger.Destroy")
    assert sent(traffic) == [("Trigger.Destroy", "[41L]")]
    assert [t.this for t in port.RxTriggerBasicGet()] == [other.this]
    with pytest.raises(ReferenceError):
        trigger.FilterGet()


@pytest.mark.parametrize("refused", ["Trigger.SetFilter", "Trigger.ClearCounters"])
def test_a_refused_first_filter_or_clear_removes_the_new_trigger_again(port, traffic, refused):
    traffic.on("Trigger.CreateBasic", "41L")
    traffic.on(refused, REFUSED)
    with pytest.raises(zephrodyne.ConfigError):
        port.RxTriggerBasicAdd()
    traffic.wait_for("Trigger.Destroy")
    assert sent(traffic, "Trigger.Destroy") == [("Trigger.Destroy", "[41L]")]
    assert len(port.RxTriggerBasicGet()) == 0


def test_filter_set_sends_the_text_then_clears_results_here_and_on_the_server(trigger, traffic):
    traffic.on("Trigger.GetCounters", reading(5, counters(PacketCount=3, IntervalDuration=7)))
    snapshot = trigger.ResultGet()
    traffic.clear_log()
    trigger.FilterSet("udp")
    # The cleared snapshot takes its interval duration from the history, which it makes.
    assert sent(traffic) == [("Trigger.SetFilter", '[41L, "udp"]'), ("Trigger.GetHistoryCounters", "[41L]"),
                             ("Trigger.GetIntervalDuration", "[41L]"), ("Trigger.ClearCounters", "[41L]")]
    assert (trigger.FilterGet(), snapshot.RefreshTimestampGet(), snapshot.IntervalDurationGet()) == \
        ("udp", 0, 1000000000)
    with pytest.raises(zephrodyne.DomainError) as raised:
        snapshot.PacketCountGet()
    assert "The counter PacketCount is unavailable" in str(raised.value)

    # The same text again is sent again and clears again.
    traffic.on("Trigger.GetHistoryCounters", history(9, cumulative=[sample(100, 1)]))
    trigger.ResultHistoryGet().Refresh()
    traffic.clear_log()
    trigger.FilterSet("udp")
    assert names(traffic) == ["Trigger.SetFilter", "Trigger.ClearCounters"]
    assert trigger.ResultHistoryGet().CumulativeLengthGet() == 0


@pytest.mark.parametrize("reply, exception, text", [
    (BAD_FILTER, zephrodyne.ConfigError, "Bad filter: "),
    (REFUSED, zephrodyne.ConfigError, "refused"),
])
def test_a_refused_filter_keeps_the_old_text_and_the_results(trigger, traffic, reply, exception, text):
    trigger.FilterSet("icmp")
    traffic.on("Trigger.GetCounters", reading(5, counters(PacketCount=3, IntervalDuration=7)))
    snapshot = trigger.ResultGet()
    traffic.on("Trigger.SetFilter", reply)
    traffic.clear_log()
    with pytest.raises(exception) as raised:
        trigger.FilterSet("tcp port x")
    assert text in str(raised.value)
    assert names(traffic) == ["Trigger.SetFilter"]
    assert (trigger.FilterGet(), snapshot.PacketCountGet()) == ("icmp", 3)
