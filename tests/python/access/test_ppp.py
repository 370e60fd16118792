"""PPP on a PPPoE client: the protocol objects in creation order, PAP credentials sent as a pair,
the CHAP secret, credentials never shown in descriptions, and the network control protocols,
whose commands all carry the PPP object's id."""

import pytest

import zephrodyne
from fakeserver import error
from access_support import PPP_ID, eth_port, port, ppp, pppoe, root, sent, traffic  # noqa: F401

REFUSED = error(["DomainError", "ConfigError"], "refused")


def pair(peer, password):
    return ("PPP.PAP.SetConfig", '[%dL, "%s", "%s"]' % (PPP_ID, peer, password))


# Steps of setters, and the pairs sent along the way.
PAP_STEPS = [
    ([("PeerIDSet", "alice")], []),
    ([("PasswordSet", "pw")], []),
    ([("PasswordSet", "pw"), ("PasswordSet", "pw2")], []),
    ([("PeerIDSet", "alice"), ("PasswordSet", "")], [pair("alice", "")]),
    ([("PasswordSet", "pw"), ("PeerIDSet", "bob"), ("PeerIDSet", "bob")], [pair("bob", "pw"), pair("bob", "pw")]),
    ([("PeerIDSet", "a"), ("PasswordSet", "x"), ("PasswordSet", "y"), ("PeerIDSet", "b")],
     [pair("a", "x"), pair("a", "y"), pair("b", "y")]),
]


@pytest.mark.parametrize("steps, pairs", PAP_STEPS)
def test_pap_sends_the_pair_once_both_are_set(ppp, traffic, steps, pairs):
    pap = ppp.AuthProtocolPapAdd()
    values = {"PeerIDSet": "", "PasswordSet": ""}
    for setter, value in steps:
        getattr(pap, setter)(value)
        values[setter] = value
    assert (pap.PeerIDGet(), pap.PasswordGet()) == (values["PeerIDSet"], values["PasswordSet"])
    assert sent(traffic, "PPP.") == pairs


def test_a_refused_pair_keeps_the_new_value_and_a_refused_secret_the_old_one(ppp, traffic):
    pap = ppp.AuthProtocolPapAdd()
    chap = ppp.AuthProtocolChapAdd()
    traffic.on("PPP.PAP.SetConfig", "[]", REFUSED, "[]")
    traffic.on("PPP.CHAP.SetSecret", "[]", REFUSED)
    pap.PeerIDSet("alice")
    pap.PasswordSet("first")
    with pytest.raises(zephrodyne.ConfigError):
        pap.PasswordSet("second")
    assert pap.PasswordGet() == "second"
    pap.PeerIDSet("alice")                                 # sends the kept value again
    chap.SecretSet("s3cret")
    with pytest.raises(zephrodyne.ConfigError):
        chap.SecretSet("other")
    assert chap.SecretGet() == "s3cret"
    assert sent(traffic, "PPP.") == [pair("alice", "first"), pair("alice", "second"), pair("alice", "second"),
                                     ("PPP.CHAP.SetSecret", '[%dL, "s3cret"]' % PPP_ID),
                                     ("PPP.CHAP.SetSecret", '[%dL, "other"]' % PPP_ID)]


def test_descriptions_never_show_credentials(pppoe, ppp, traffic):
    traffic.on("PPPoE.Client.GetStatus", "0")
    pap = ppp.AuthProtocolPapAdd()
    chap = ppp.AuthProtocolChapAdd()
    assert pap.DescriptionGet() == "PAP: {\n  Password: (empty)\n  PeerID: (empty)\n}\n"
    assert chap.DescriptionGet() == "CHAP: {\n  Secret: (empty)\n}\n"
    pap.PeerIDSet("alice")
    pap.PasswordSet("hunter2")
    chap.SecretSet("open sesame")
    assert pap.DescriptionGet() == "PAP: {\n  Password: ********\n  PeerID: alice\n}\n"
    assert chap.DescriptionGet() == "CHAP: {\n  Secret: ********\n}\n"
    whole = pppoe.DescriptionGet()
    assert "hunter2" not in whole and "open sesame" not in whole and "PeerID: alice" in whole
    assert (pap.PasswordGet(), chap.SecretGet()) == ("hunter2", "open sesame")


def test_protocols_are_listed_in_creation_order(ppp, traffic):
    assert ppp.DescriptionGet() == "PPP: {\n}\n"
    ipcp = ppp.NcpIpcpAdd()
    paps = [ppp.AuthProtocolPapAdd(), ppp.AuthProtocolPapAdd()]
    ppp.AuthProtocolChapAdd()
    ppp.NcpIpv6cpAdd()
    assert sent(traffic, "PPP.") == []                     # adding sends nothing
    children = [line.strip() for line in ppp.DescriptionGet().splitlines() if line.endswith("{")][1:]
    assert children == ["IPv4CP: {", "PAP: {", "PAP: {", "CHAP: {", "IPv6CP: {"]
    for get, cls, count in (("AuthProtocolPapGet", zephrodyne.PAPProtocolList, 2),
                            ("AuthProtocolChapGet", zephrodyne.CHAPProtocolList, 1),
                            ("NcpIpcpGet", zephrodyne.IPCPProtocolList, 1),
                            ("NcpIpv6cpGet", zephrodyne.IPv6CPProtocolList, 1)):
        listed = getattr(ppp, get)()
        assert isinstance(listed, cls) and len(listed) == count
    assert [int(p.this) for p in ppp.AuthProtocolPapGet()] == [int(p.this) for p in paps]
    # The PAP list has every list operation: taken apart from the back, then empty.
    listed = ppp.AuthProtocolPapGet()
    assert int(listed.pop().this) == int(paps[1].this) and int(listed.back().this) == int(paps[0].this)
    listed.pop_back()
    with pytest.raises(IndexError, match="^pop from empty container$"):
        listed.pop()
    assert len(ppp.AuthProtocolPapGet()) == 2                # the list was a copy
    assert int(paps[1].GetPPPProtocol().this) == int(ppp.this)
    assert isinstance(ipcp, zephrodyne.PPPNetworkControlProtocol) and isinstance(paps[0], zephrodyne.PPPAuthProtocol)


def test_pap_objects_each_send_their_own_pair_with_the_ppp_id(ppp, traffic):
    first, second = ppp.AuthProtocolPapAdd(), ppp.AuthProtocolPapAdd()
    for pap, peer in ((first, "a"), (second, "b")):
        pap.PeerIDSet(peer)
        pap.PasswordSet("pw")
    assert sent(traffic, "PPP.") == [pair("a", "pw"), pair("b", "pw")]


def test_network_control_protocols_send_with_the_ppp_id(ppp, traffic):
    ipcp, ipcp2, ipv6cp = ppp.NcpIpcpAdd(), ppp.NcpIpcpAdd(), ppp.NcpIpv6cpAdd()
    traffic.on("PPP.IPv4CP.GetRemoteIPAddress", '"192.0.2.1"')
    traffic.on("PPP.IPv6CP.GetLocalInterfaceId", '"::1"', '"::2"')
    traffic.on("PPP.IPv6CP.GetRemoteInterfaceId", '"::ff"')
    ipcp.Open()
    ipcp.IpAddressSet("not an address")                    # the server judges it
    assert ipcp2.IpAddressGet() == "not an address"        # one server object behind both
    ipcp.IpAddressPeerProvided()
    assert ipcp.IpAddressRemoteGet() == "192.0.2.1"
    ipcp.Close()
    ipv6cp.Open()
    assert [ipv6cp.InterfaceIdentifierGet() for _ in range(2)] == ["::1", "::2"]
    assert ipv6cp.InterfaceIdentifierRemoteGet() == "::ff"
    ipv6cp.Close()
    rid = "[%dL]" % PPP_ID
    assert sent(traffic, "PPP.") == [
        ("PPP.IPv4CP.Open", rid), ("PPP.IPv4CP.SetLocalIPAddress", '[%dL, "not an address"]' % PPP_ID),
        ("PPP.IPv4CP.GetLocalIPAddress", rid), ("PPP.IPv4CP.SetLocalIPAddressPeerProvided", rid),
        ("PPP.IPv4CP.GetRemoteIPAddress", rid), ("PPP.IPv4CP.Close", rid),
        ("PPP.IPv6CP.Open", rid), ("PPP.IPv6CP.GetLocalInterfaceId", rid), ("PPP.IPv6CP.GetLocalInterfaceId", rid),
        ("PPP.IPv6CP.GetRemoteInterfaceId", rid), ("PPP.IPv6CP.Close", rid)]


def test_describing_the_client_asks_each_network_control_protocol(pppoe, ppp, traffic):
    ppp.NcpIpcpAdd()
    ppp.NcpIpv6cpAdd()
    traffic.on("PPPoE.Client.GetStatus", "1")
    traffic.on("PPP.IPv4CP.GetLocalIPAddress", '""')
    traffic.on("PPP.IPv4CP.GetRemoteIPAddress", REFUSED)
    text = pppoe.DescriptionGet()
    assert "    IPv4CP: {\n      IPAddress: (empty)\n      RemoteIPAddress: (Error: " in text
    assert sorted(name for name, _ in sent(traffic, "PPP", "PPPoE")) == sorted([
        "PPPoE.Client.GetStatus", "PPP.IPv4CP.GetLocalIPAddress", "PPP.IPv4CP.GetRemoteIPAddress",
        "PPP.IPv6CP.GetLocalInterfaceId", "PPP.IPv6CP.GetRemoteInterfaceId"])
