"""Starting in the background and collecting the outcome, alike for the DHCPv4 and DHCPv6 clients
and the PPPoE client: which requests go out, whose outcome the blocking call reports, failures
that surface only there, and tear-down while a reply is held."""

import pytest

import zephrodyne
from fakeserver import error, reply
from access_support import (DHCP_FAILED, DHCPV4_ID, DHCPV6_ID, PPPOE_ID, dhcpv4, dhcpv6, eth_port, port,  # noqa: F401
                            ppp, pppoe, root, sent, traffic)


class Starts:
    """One client kind: its fixture, start command, the two calls, and two distinct outcomes."""

    def __init__(self, fixture, command, rid, start, collect, first, second):
        self.fixture, self.command, self.rid = fixture, command, rid
        self.start, self.collect = start, collect
        self.first, self.second = first, second         # (programmed reply, check of the outcome)

    def __repr__(self):
        return self.fixture


def failed_dhcp(collect):
    with pytest.raises(zephrodyne.DHCPFailed) as raised:
        collect()
    assert str(raised.value) == "DHCP failed: no offer"


def succeeded(collect):
    assert collect() is None


def session(number):
    def check(collect):
        assert collect() == number
    return check


DHCPV4 = Starts("dhcpv4", "DHCPv4.Perform", DHCPV4_ID, "PerformAsync", "Perform",
                (error(DHCP_FAILED, "no offer"), failed_dhcp), (reply(), succeeded))
DHCPV6 = Starts("dhcpv6", "DHCPv6.Perform", DHCPV6_ID, "PerformAsync", "Perform",
                (error(DHCP_FAILED, "no offer"), failed_dhcp), (reply(), succeeded))
PPPOE = Starts("pppoe", "PPPoE.Client.Start", PPPOE_ID, "StartAsync", "Start",
               (reply("11"), session(11)), (reply("22"), session(22)))


def gated(plan, gate="start"):
    return dict(plan, gate=gate, gate_timeout=10)


@pytest.mark.parametrize("kind, sends, reports", [(DHCPV4, 1, "first"), (DHCPV6, 2, "second"), (PPPOE, 1, "first")])
def test_async_async_blocking(request, traffic, kind, sends, reports):
    client = request.getfixturevalue(kind.fixture)
    traffic.on(kind.command, gated(kind.first[0]), gated(kind.second[0]))
    assert getattr(client, kind.start)() is None            # returns with the reply still held
    assert getattr(client, kind.start)() is None
    traffic.wait_for(kind.command, count=sends)
    assert traffic.release("start") == sends
    getattr(kind, reports)[1](getattr(client, kind.collect))
    assert [r.args for r in traffic.requests(kind.command)] == ["[%dL]" % kind.rid] * sends


@pytest.mark.parametrize("kind", [DHCPV4, DHCPV6, PPPOE])
def test_a_failed_held_reply_is_raised_by_the_blocking_call_and_the_next_sends_anew(request, traffic, kind):
    client = request.getfixturevalue(kind.fixture)
    failure = error(["DomainError", "InitializationError", "PPPoEDiscoveryTimeout"], "") \
        if kind is PPPOE else kind.first[0]
    traffic.on(kind.command, failure, kind.second[0])
    getattr(client, kind.start)()
    with pytest.raises(zephrodyne.InitializationError):
        getattr(client, kind.collect)()
    assert len(traffic.requests(kind.command)) == 1         # collected, not sent again
    kind.second[1](getattr(client, kind.collect))
    assert len(traffic.requests(kind.command)) == 2


@pytest.mark.parametrize("kind", [pytest.param(kind, marks=pytest.mark.unlisted(kind.command), id=kind.fixture)
                                  for kind in (DHCPV4, DHCPV6, PPPOE)])
def test_an_unlisted_command_surfaces_only_in_the_blocking_call(request, traffic, kind):
    client = request.getfixturevalue(kind.fixture)
    assert getattr(client, kind.start)() is None
    with pytest.raises(zephrodyne.UnsupportedFeature) as raised:
        getattr(client, kind.collect)()
    assert str(raised.value) == "Feature not supported by Zephrodyne server: %s. Please update your server." \
        % kind.command
    assert traffic.requests(kind.command) == []


@pytest.mark.parametrize("kind", [DHCPV4, DHCPV6, PPPOE])
def test_tear_down_with_a_reply_held_sends_nothing_and_does_not_wait(request, root, eth_port, traffic, kind):
    client = request.getfixturevalue(kind.fixture)
    traffic.on(kind.command, gated(kind.first[0]))
    getattr(client, kind.start)()
    traffic.wait_for(kind.command)
    if kind is PPPOE:
        eth_port.Layer25PPPoERemove(client)
        assert len(eth_port.Layer25PPPoEGet()) == 0
    else:
        eth_port.ServerGet().PortDestroy(eth_port)
        traffic.wait_for("Port.Destroy")
    # Still held: the tear-down did not wait for it.
    assert traffic.release("start") == 1
    assert [r.name for r in traffic.requests() if not r.name.startswith("Port.")] == [kind.command]
