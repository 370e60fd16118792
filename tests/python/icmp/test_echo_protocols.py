"""The echo protocols of a port's layer-3 configurations: the sessions they create (the exact
requests, the identifiers they hand out), list and destroy."""

import pytest

import zephrodyne
from fakeserver import error, reply
from addressing_support import port_id
from icmp_support import (REFUSED, V4, V6, family, port_with_protocol, protocol, protocol_of, root,  # noqa: F401
                          sent, server, session_id, start_echo_server, traffic)

INT64_MAX = 2 ** 63 - 1


def test_the_configuration_makes_its_protocol_once_and_sends_nothing(server, traffic, family):
    port = server.PortCreate("nontrunk-1")
    port.Layer2EthIISet()
    layer = getattr(port, family.layer)()
    traffic.clear_log()
    first = layer.ProtocolIcmpGet()
    assert isinstance(first, getattr(zephrodyne, family.protocol))
    assert layer.ProtocolIcmpGet().this == first.this
    assert list(first.SessionGet()) == []
    assert traffic.requests() == []


def test_creation_sends_create_and_the_defaults_only(server, traffic, family):
    port, protocol = port_with_protocol(server, family)
    pid = port_id(traffic, port)
    traffic.on(family.area + ".CreateSession", "301L")
    traffic.clear_log()

    session = protocol.SessionAdd(7)
    assert sent(traffic, family) == [
        (family.area + ".CreateSession", "[%s, 7]" % pid),
        (family.area + ".SetDataSize", "[301L, 56]"),
        (family.area + ".SetEchoLoopCount", "[301L, %dL]" % INT64_MAX),
        (family.area + ".SetEchoLoopInterval", "[301L, 1000000000L]"),
        (family.area + "." + family.hop[2], "[301L, %d]" % family.hop[3]),
    ]
    assert traffic.names() == [name for name, _ in sent(traffic, family)]

    # The defaults, and the rest of the settings, are read from the cache.
    traffic.clear_log()
    hop_get, class_get = family.hop[1], family.service[1]
    assert (session.DataSizeGet(), session.EchoLoopCountGet(), session.EchoLoopIntervalGet(),
            getattr(session, hop_get)(), getattr(session, class_get)(), session.RemoteAddressGet(),
            session.IdentifierGet()) == (56, INT64_MAX, 1000000000, family.hop[3], 0, "", 7)
    assert traffic.requests() == []
    assert [s.this for s in protocol.SessionGet()] == [session.this]


@pytest.mark.parametrize("refused", ["CreateSession", "SetEchoLoopInterval"])
def test_a_refused_creation_leaves_the_list_unchanged(protocol, traffic, family, refused):
    kept = protocol.SessionAdd()
    traffic.on(family.area + "." + refused, error(*REFUSED), then="default")
    traffic.clear_log()

    with pytest.raises(zephrodyne.ConfigError):
        protocol.SessionAdd()
    assert [s.this for s in protocol.SessionGet()] == [kept.this]
    destroyed = traffic.requests(family.area + ".DestroySession")
    if refused == "CreateSession":
        assert destroyed == []          # nothing was made on the server
    else:
        # The session whose default was refused is destroyed again.
        assert [r.args for r in destroyed] == ["[%s]" % session_id(traffic, family)]
    assert protocol.SessionAdd() is not None


def test_a_failed_set_up_destroys_its_session_as_its_family_does(protocol, traffic, family):
    # The Destroy's reply is held on a gate that opens by itself after 3 s: the ICMPv6 session's
    # Destroy is awaited, so the refusal comes back only after the gate opened; the ICMPv4 one
    # goes one way, so its reply is still held when the refusal is back.
    traffic.on(family.area + ".SetDataSize", error(*REFUSED), then="default")
    traffic.on(family.area + ".DestroySession", reply(default=True, gate="destroy", gate_timeout=3), then="default")
    with pytest.raises(zephrodyne.ConfigError):
        protocol.SessionAdd()
    traffic.wait_for(family.area + ".DestroySession", timeout=10)
    assert traffic.release("destroy") == (0 if family.area == "ICMPv6" else 1)
    assert list(protocol.SessionGet()) == []


# ---- identifiers --------------------------------------------------------------------------------

def created_identifier(traffic, family):
    return traffic.requests(family.area + ".CreateSession")[-1].args[1].values[0]


def test_identifiers_run_on_across_ports_and_servers(root, fake_servers, family):  # noqa: F811
    servers = [start_echo_server(fake_servers) for _ in range(2)]
    protocols = [protocol_of(root.ServerAdd(s.host, s.port), family) for s in servers]
    first = protocols[0].SessionAdd().IdentifierGet()
    drawn = [p.SessionAdd().IdentifierGet() for p in (protocols[1], protocols[0], protocols[1])]
    assert drawn == [(first + n) % 65536 for n in (1, 2, 3)]
    assert created_identifier(servers[1], family) == drawn[-1]


def test_the_two_families_count_apart(server):
    v4, v6 = protocol_of(server, V4), protocol_of(server, V6, "trunk-1-1")
    drawn = [p.SessionAdd().IdentifierGet() for p in (v4, v6, v4, v6, v6, v4)]
    a, b = drawn[0], drawn[1]
    assert drawn == [a, b, (a + 1) % 65536, (b + 1) % 65536, (b + 2) % 65536, (a + 2) % 65536]


def test_an_own_identifier_is_sent_unchecked_and_a_failed_creation_uses_one_up(protocol, traffic, family):
    first = protocol.SessionAdd().IdentifierGet()
    own = protocol.SessionAdd(70000)
    assert own.IdentifierGet() == 70000 and created_identifier(traffic, family) == 70000
    assert protocol.SessionAdd(-1).IdentifierGet() == -1
    assert protocol.SessionAdd().IdentifierGet() == (first + 1) % 65536

    traffic.on(family.area + ".CreateSession", error(*REFUSED), then="default")
    with pytest.raises(zephrodyne.ConfigError):
        protocol.SessionAdd()
    assert created_identifier(traffic, family) == (first + 2) % 65536
    assert protocol.SessionAdd().IdentifierGet() == (first + 3) % 65536


# ---- destruction --------------------------------------------------------------------------------

def make_three(protocol, traffic, family):
    sessions, ids = [], []
    for _ in range(3):
        sessions.append(protocol.SessionAdd())
        ids.append(session_id(traffic, family))
    traffic.clear_log()
    return sessions, ids


def test_destroying_the_middle_session_keeps_the_others_in_order(server, protocol, traffic, family):
    (a, b, c), ids = make_three(protocol, traffic, family)
    protocol.SessionDestroy(b)
    assert [s.this for s in protocol.SessionGet()] == [a.this, c.this]
    assert sent(traffic, family) == [(family.area + ".DestroySession", "[%s]" % ids[1])]
    with pytest.raises(ReferenceError):
        b.IdentifierGet()

    # A session of another protocol is not this protocol's to destroy.
    other = protocol_of(server, family, "trunk-1-1")
    stranger = other.SessionAdd()
    traffic.clear_log()
    protocol.SessionDestroy(stranger)
    assert traffic.requests() == []
    assert [s.this for s in protocol.SessionGet()] == [a.this, c.this]
    assert [s.this for s in other.SessionGet()] == [stranger.this]


def test_tear_down_destroys_the_last_made_first(server, traffic, family):
    port, protocol = port_with_protocol(server, family)
    sessions, ids = make_three(protocol, traffic, family)
    info = sessions[0].SessionInfoGet()
    traffic.clear_log()
    server.PortDestroy(port)
    traffic.wait_for(family.area + ".DestroySession", count=len(ids), timeout=10)  # one-way for ICMPv4
    assert [args for name, args in sent(traffic, family)] == ["[%s]" % i for i in reversed(ids)]
    for gone in sessions + [info, protocol]:
        with pytest.raises(ReferenceError):
            gone.DescriptionGet()


def test_a_refused_icmpv6_destroy_still_removes_the_session(server, traffic):
    protocol = protocol_of(server, V6)
    session = protocol.SessionAdd()
    traffic.on("ICMPv6.DestroySession", error(*REFUSED))
    assert protocol.SessionDestroy(session) is None
    assert list(protocol.SessionGet()) == []
    assert len(traffic.requests("ICMPv6.DestroySession")) == 1
