"""The DHCPv4 and DHCPv6 clients of a port's IP layers: how they are made, their settings as sent
and read (nothing cached), the broadcast flag of servers that lack it, the retransmission policy,
and their descriptions."""

import pytest

import zephrodyne
from fakeserver import error, reply
from access_support import (DHCPV4_ID, DHCPV6_ID, dhcpv4, dhcpv6, eth_port, port, port_id, root,  # noqa: F401
                            sent, traffic)

KINDS = ("Solicit", "Request", "Confirm", "Renew", "Inform")
TIMERS = (("InitialTimeout", "L"), ("MaxTimeout", "L"), ("MaxRetries", ""), ("MaxDuration", "L"))


@pytest.mark.parametrize("make, area, cls", [("Layer3IPv4Set", "DHCPv4", zephrodyne.DHCPv4Protocol),
                                             ("Layer3IPv6Set", "DHCPv6", zephrodyne.DHCPv6Protocol)])
def test_the_client_is_created_once_with_the_port_id(eth_port, traffic, make, area, cls):
    pid = port_id(traffic, eth_port)
    layer = getattr(eth_port, make)()
    traffic.on(area + ".Create", error(["DomainError", "ConfigError"], "no DHCP here"), reply("9L"))
    with pytest.raises(zephrodyne.ConfigError):
        layer.ProtocolDhcpGet()
    assert "%s: {" % area not in layer.DescriptionGet()    # the failed attempt left no child
    client = layer.ProtocolDhcpGet()                       # and the next call tries again
    assert isinstance(client, cls)
    assert int(layer.ProtocolDhcpGet().this) == int(client.this)
    assert [r.args for r in traffic.requests(area + ".Create")] == ["[%s]" % pid, "[%s]" % pid]
    assert "  %s: {" % area in layer.DescriptionGet()


# (client fixture, remote id, setter, getter, wire stem, "L" for INT64 values or "" for INT32)
SETTINGS = [("dhcpv4", DHCPV4_ID, "DiscoverInitialTimeoutSet", "DiscoverInitialTimeoutGet", "InitialDiscoverTimeout", "L"),
            ("dhcpv4", DHCPV4_ID, "DiscoverMaxRetriesSet", "DiscoverMaxRetriesGet", "MaximumDiscoverRetries", ""),
            ("dhcpv4", DHCPV4_ID, "RequestInitialTimeoutSet", "RequestInitialTimeoutGet", "InitialRequestTimeout", "L"),
            ("dhcpv4", DHCPV4_ID, "RequestMaxRetriesSet", "RequestMaxRetriesGet", "MaximumRequestRetries", "")] + [
    ("dhcpv6", DHCPV6_ID, kind + timer + "Set", kind + timer + "Get", kind + timer, suffix)
    for kind in KINDS for timer, suffix in TIMERS]


@pytest.mark.parametrize("fixture, rid, setter, getter, stem, suffix", SETTINGS,
                         ids=["%s-%s" % (row[0], row[4]) for row in SETTINGS])
def test_settings_go_to_the_server_and_are_read_back_from_it(request, traffic, fixture, rid, setter, getter,
                                                             stem, suffix):
    client = request.getfixturevalue(fixture)
    area = fixture.replace("dhcp", "DHCP")
    getattr(client, setter)(-5)                            # unchecked: negatives go out unchanged
    assert getattr(client, getter)() == -5
    traffic.store(rid, stem, "7%s" % suffix)               # the server changes its mind
    assert getattr(client, getter)() == 7                  # nothing was cached
    assert sent(traffic, area + ".") == [("%s.Set%s" % (area, stem), "[%dL, -5%s]" % (rid, suffix)),
                                         ("%s.Get%s" % (area, stem), "[%dL]" % rid),
                                         ("%s.Get%s" % (area, stem), "[%dL]" % rid)]


@pytest.mark.parametrize("fixture, rid", [("dhcpv4", DHCPV4_ID), ("dhcpv6", DHCPV6_ID)])
def test_release_switch_and_release(request, traffic, fixture, rid):
    client = request.getfixturevalue(fixture)
    area = fixture.replace("dhcp", "DHCP")
    client.ReleaseEnable(False)
    traffic.store(rid, "ReleaseEnabled", "5")              # any non-zero answer is true
    assert client.ReleaseIsEnabled() is True
    client.Release()
    assert sent(traffic, area + ".") == [(area + ".SetReleaseEnabled", "[%dL, 0]" % rid),
                                         (area + ".GetReleaseEnabled", "[%dL]" % rid),
                                         (area + ".Release", "[%dL]" % rid)]


def test_broadcast_flag(dhcpv4, traffic):
    dhcpv4.BroadcastFlagEnable(False)
    assert dhcpv4.BroadcastFlagIsEnabled() is False
    assert sent(traffic, "DHCPv4.") == [("DHCPv4.SetBroadcastFlag", "[%dL, 0]" % DHCPV4_ID),
                                        ("DHCPv4.GetBroadcastFlag", "[%dL]" % DHCPV4_ID)]


@pytest.mark.unlisted("DHCPv4.GetBroadcastFlag", "DHCPv4.SetBroadcastFlag")
def test_broadcast_flag_of_a_server_without_it(dhcpv4, traffic):
    # The flag reads as set, and cannot be changed.
    assert dhcpv4.BroadcastFlagIsEnabled() is True
    with pytest.raises(zephrodyne.UnsupportedFeature) as raised:
        dhcpv4.BroadcastFlagEnable(False)
    assert str(raised.value) == ("Feature not supported by Zephrodyne server: "
                                 "Unable to configure the Broadcast flag in DHCP.  Please update your server.")
    assert sent(traffic, "DHCPv4.") == []


@pytest.mark.parametrize("fixture, rid", [("dhcpv4", DHCPV4_ID), ("dhcpv6", DHCPV6_ID)])
def test_retransmission_policy(request, traffic, fixture, rid):
    client = request.getfixturevalue(fixture)
    area = fixture.replace("dhcp", "DHCP")
    for value, info in ((0, "Unknown policy cannot be set"), (7, "Unknown policy!"), (-1, "Unknown policy!")):
        with pytest.raises(zephrodyne.ConfigError) as raised:
            client.RetransmissionPolicySet(value)
        assert str(raised.value) == "Invalid argument: " + info
    assert sent(traffic, area + ".") == []                 # refused values send nothing
    client.RetransmissionPolicySet(zephrodyne.RetransmissionPolicy_RfcSuggested)
    client.RetransmissionPolicySet(zephrodyne.RetransmissionPolicy_FixedTiming)
    assert sent(traffic, area + ".") == [(area + ".SetRetransmissionPolicy", "[%dL, 110]" % rid),
                                         (area + ".SetRetransmissionPolicy", "[%dL, 120]" % rid)]
    # Reading folds every wire value outside the table into Unknown.
    traffic.on(area + ".GetRetransmissionPolicy", "100", "110", "120", "130", "0")
    assert [client.RetransmissionPolicyGet() for _ in range(5)] == [
        zephrodyne.RetransmissionPolicy_Unknown, zephrodyne.RetransmissionPolicy_RfcSuggested,
        zephrodyne.RetransmissionPolicy_FixedTiming, 0, 0]
    assert "  RetransmissionPolicy: Unknown\n" in client.DescriptionGet()


def test_dhcpv4_description_asks_every_setting(dhcpv4, traffic):
    for stem, value in (("InitialDiscoverTimeout", "1500000000L"), ("MaximumDiscoverRetries", "3"),
                        ("InitialRequestTimeout", "250L"), ("MaximumRequestRetries", "-1"),
                        ("ReleaseEnabled", "1"), ("BroadcastFlag", "0"), ("RetransmissionPolicy", "120")):
        traffic.store(DHCPV4_ID, stem, value)
    assert dhcpv4.DescriptionGet() == ("DHCPv4: {\n"
                                       "  BroadcastFlag.Enabled: 0\n"
                                       "  InitialDiscoverTimeout: 1.50s\n"
                                       "  InitialRequestTimeout: 250.00ns\n"
                                       "  MaximumDiscoverRetries: 3\n"
                                       "  MaximumRequestRetries: -1\n"
                                       "  Release.Enabled: 1\n"
                                       "  RetransmissionPolicy: FixedTiming\n"
                                       "}\n")


@pytest.mark.unlisted("DHCPv4.GetBroadcastFlag")
def test_dhcpv4_description_without_the_broadcast_flag(dhcpv4, traffic):
    # The server is asked six times and the flag shows as set.
    assert "  BroadcastFlag.Enabled: 1\n" in dhcpv4.DescriptionGet()
    assert len(sent(traffic, "DHCPv4.")) == 6


def test_dhcpv6_description_asks_the_21_settings_in_name_order(dhcpv6, traffic):
    traffic.store(DHCPV6_ID, "SolicitMaxTimeout", "2000000L")
    traffic.store(DHCPV6_ID, "RenewMaxRetries", "4")
    text = dhcpv6.DescriptionGet()
    names = sorted(["RetransmissionPolicy"] + [kind + timer for kind in KINDS for timer, _ in TIMERS])
    assert [line.split(":")[0].strip() for line in text.splitlines()[1:-1]] == names
    assert "  SolicitMaxTimeout: 2.00ms\n" in text and "  RenewMaxRetries: 4\n" in text
    assert [r[0] for r in sent(traffic, "DHCPv6.")] == ["DHCPv6.Get" + name for name in names]


def test_a_failing_query_shows_in_the_description(dhcpv6, traffic):
    traffic.on("DHCPv6.GetConfirmMaxRetries", error(["DomainError", "ConfigError"], "busy"))
    text = dhcpv6.DescriptionGet()
    assert "  ConfirmMaxRetries: (Error: " in text and "  InformMaxRetries: " in text
