"""The session information of the DHCP clients: a snapshot of counters by name taken at creation
and on Refresh, the live lease queries of DHCPv4, creation retried after a failure, and what the
descriptions ask and print."""

import pytest

import zephrodyne
from fakeserver import error, reply
from access_support import (SESSION_INFO_ID, dhcpv4, dhcpv6, eth_port, port, root, sent, stats,  # noqa: F401
                            traffic)

V4_STAMPS = ("Discover", "Offer", "Request", "Ack")
V6_STAMPS = ("Solicit", "Advertise", "Request", "Reply")


def counters(stamps, base):
    values = {"Rx": base, "Tx": base + 1}
    values.update(("%s_Timestamp_Last" % name, base * 1000 + i) for i, name in enumerate(stamps))
    return values


@pytest.mark.parametrize("fixture, area, getter, stamps", [
    ("dhcpv4", "DHCPv4", "DHCPv4SessionInfoGet", V4_STAMPS),
    ("dhcpv6", "DHCPv6", "DHCPv6SessionInfoGet", V6_STAMPS)])
def test_counters_are_a_snapshot_replaced_whole_by_refresh(request, traffic, fixture, area, getter, stamps):
    client = request.getfixturevalue(fixture)
    command = area + ".SessionInfo.GetCurrentStats"
    traffic.on(area + ".SessionInfo.CreateSessionInfo", "%dL" % SESSION_INFO_ID)
    traffic.on(command, stats(1000, **counters(stamps, 5)), stats(2000, **counters(stamps, 8)),
               stats(3000, Tx=1, Request_Timestamp_Last=9))
    info = getattr(client, getter)()
    assert int(getattr(client, getter)().this) == int(info.this)
    assert [name for name, _ in sent(traffic, area + ".")] == [area + ".SessionInfo.CreateSessionInfo", command]
    assert traffic.requests(command)[0].args == "[%dL]" % SESSION_INFO_ID   # its own id, not the client's

    def read():
        return [info.RefreshTimestampGet(), info.RxGet(), info.TxGet()] + \
            [getattr(info, name + "TimestampLastGet")() for name in stamps]

    assert read() == [1000, 5, 6, 5000, 5001, 5002, 5003]
    assert read() == [1000, 5, 6, 5000, 5001, 5002, 5003]   # held until a refresh
    info.Refresh()
    assert read() == [2000, 8, 9, 8000, 8001, 8002, 8003]
    client.Refresh()                                          # the client refreshes its child
    assert (info.RefreshTimestampGet(), info.TxGet(), info.RequestTimestampLastGet()) == (3000, 1, 9)
    with pytest.raises(zephrodyne.DomainError) as raised:     # gone with the last reading
        info.RxGet()
    assert str(raised.value) == "The counter Rx is unavailable"
    text = info.DescriptionGet()
    assert "  Rx: (unavailable)\n" in text and "  Refresh timestamp: 3000\n" in text


def test_a_bad_reading_keeps_the_snapshot(dhcpv4, traffic):
    traffic.on("DHCPv4.SessionInfo.GetCurrentStats", stats(1000, Rx=5),
               '[2000L, [str("Rx", "Tx"), i64(1)]]', error(["TechnicalError"], "busy"))
    info = dhcpv4.DHCPv4SessionInfoGet()
    with pytest.raises(RuntimeError) as raised:
        info.Refresh()
    assert str(raised.value) == "std::runtime_error: Deserialization failed for std::map: number of keys != number of values."
    with pytest.raises(zephrodyne.TechnicalError):
        info.Refresh()
    assert (info.RefreshTimestampGet(), info.RxGet()) == (1000, 5)


@pytest.mark.parametrize("failing", ["CreateSessionInfo", "GetCurrentStats"])
@pytest.mark.parametrize("fixture, area, getter", [("dhcpv4", "DHCPv4", "DHCPv4SessionInfoGet"),
                                                   ("dhcpv6", "DHCPv6", "DHCPv6SessionInfoGet")])
def test_a_failed_creation_keeps_nothing_and_the_next_call_starts_over(request, traffic, fixture, area, getter,
                                                                       failing):
    client = request.getfixturevalue(fixture)
    answers = {"CreateSessionInfo": reply(default=True), "GetCurrentStats": reply(stats(1, Rx=1))}
    traffic.on(area + ".SessionInfo.GetCurrentStats", stats(1, Rx=1))
    traffic.on(area + ".SessionInfo." + failing, error(["DomainError", "ConfigError"], "not yet"), answers[failing])
    with pytest.raises(zephrodyne.ConfigError):
        getattr(client, getter)()
    assert "SessionInfo: {" not in client.DescriptionGet()
    assert getattr(client, getter)().RxGet() == 1
    assert len(traffic.requests(area + ".SessionInfo.CreateSessionInfo")) == 2


@pytest.mark.parametrize("wire, widened", [("-1", -1), ("-2147483648", -2147483648), ("305419896", 305419896)])
def test_transaction_id_is_widened_with_its_sign(dhcpv4, traffic, wire, widened):
    traffic.on("DHCPv4.SessionInfo.GetCurrentStats", stats(1))
    traffic.on("DHCPv4.SessionInfo.GetTransactionID", wire)
    assert dhcpv4.DHCPv4SessionInfoGet().TransactionIDGet() == widened


def test_lease_queries_ask_every_time(dhcpv4, traffic):
    traffic.on("DHCPv4.SessionInfo.CreateSessionInfo", "%dL" % SESSION_INFO_ID)
    traffic.on("DHCPv4.SessionInfo.GetCurrentStats", stats(1))
    traffic.on("DHCPv4.SessionInfo.GetDHCPOptions", '[i64(51, 3), str("86400", "192.0.2.1")]', "[i64(), str()]")
    traffic.on("DHCPv4.SessionInfo.GetSiAddr", '"192.0.2.5"')
    traffic.on("DHCPv4.SessionInfo.GetGiAddr", '"0.0.0.0"')
    traffic.on("DHCPv4.SessionInfo.GetDHCPServerAddr", '"192.0.2.1"')
    traffic.on("DHCPv4.SessionInfo.GetLeaseTime", "86400000000000L")
    info = dhcpv4.DHCPv4SessionInfoGet()
    options = info.DHCPOptionGet()
    assert isinstance(options, zephrodyne.Int64StringMap)
    assert sorted(options.items()) == [(3, "192.0.2.1"), (51, "86400")]
    options[99] = "mine"                                      # the script's own copy
    empty = info.DHCPOptionGet()
    assert len(empty) == 0 and len(options) == 3
    assert (info.SiAddrGet(), info.GiAddrGet(), info.DHCPServerAddrGet(), info.LeaseTimeGet()) == \
        ("192.0.2.5", "0.0.0.0", "192.0.2.1", 86400000000000)
    assert len(traffic.requests("DHCPv4.SessionInfo.GetDHCPOptions")) == 2
    assert all(r.args == "[%dL]" % SESSION_INFO_ID for r in traffic.requests() if ".SessionInfo.Get" in r.name)


def test_dhcpv4_description_refreshes_then_asks_in_name_order(dhcpv4, traffic):
    traffic.on("DHCPv4.SessionInfo.GetCurrentStats", stats(1, Rx=1))
    traffic.on("DHCPv4.SessionInfo.GetLeaseTime", "3600000000000L")
    traffic.on("DHCPv4.SessionInfo.GetTransactionID", "-1")
    info = dhcpv4.DHCPv4SessionInfoGet()
    traffic.clear_log()
    text = info.DescriptionGet()
    assert [name for name, _ in sent(traffic, "DHCPv4.SessionInfo.")] == [
        "DHCPv4.SessionInfo." + name for name in
        ("GetCurrentStats", "GetDHCPServerAddr", "GetGiAddr", "GetLeaseTime", "GetSiAddr", "GetTransactionID")]
    assert "  LeaseTime: 3600.00s\n" in text and "  TransactionID: -1\n" in text
    assert "  Ack.Timestamp.Last: (unavailable)\n" in text


def test_dhcpv6_description_only_refreshes(dhcpv6, traffic):
    traffic.on("DHCPv6.SessionInfo.GetCurrentStats", stats(1, Tx=2))
    info = dhcpv6.DHCPv6SessionInfoGet()
    traffic.clear_log()
    assert info.DescriptionGet().startswith("DHCPv6SessionInfo: {\n")
    assert [name for name, _ in sent(traffic, "DHCPv6.")] == ["DHCPv6.SessionInfo.GetCurrentStats"]
    # The client's description holds the session information as its child, refreshed first.
    traffic.clear_log()
    text = dhcpv6.DescriptionGet()
    assert "\n  DHCPv6SessionInfo: {\n" in text and "\n    Refresh timestamp: 1\n" in text
    assert sent(traffic, "DHCPv6.")[0][0] == "DHCPv6.SessionInfo.GetCurrentStats"
