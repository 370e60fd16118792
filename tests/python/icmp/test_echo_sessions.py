"""Echo sessions from scripts: settings sent and cached, the destination checked and sent in
canonical form, the commands that fire and loop, and the session's description."""

import pytest

import zephrodyne
from fakeserver import error
from icmp_support import (REFUSED, V4, V6, family, protocol, protocol_of, root, sent, server,  # noqa: F401
                          session_id, traffic)


@pytest.fixture
def session(protocol, traffic):
    made = protocol.SessionAdd()
    traffic.clear_log()
    return made


def setters(family):
    """(setter, getter, command, value, wire literal) of every cached number."""
    hop_set, hop_get, hop_command, _ = family.hop
    class_set, class_get, class_command = family.service
    return [
        ("DataSizeSet", "DataSizeGet", "SetDataSize", 1400, "%d"),
        ("EchoLoopIntervalSet", "EchoLoopIntervalGet", "SetEchoLoopInterval", 250000000, "%dL"),
        ("EchoLoopCountSet", "EchoLoopCountGet", "SetEchoLoopCount", 2 ** 40, "%dL"),
        (hop_set, hop_get, hop_command, 256, "%d"),           # no local range check
        (class_set, class_get, class_command, 0xb8, "%d"),
    ]


def test_setters_send_then_cache_and_a_refusal_keeps_the_value(session, traffic, family):
    for setter, getter, command, value, wire in setters(family):
        before = getattr(session, getter)()
        traffic.clear_log()
        assert getattr(session, setter)(value) is None
        sid = sent(traffic, family)[0][1][0]
        assert sent(traffic, family) == [(family.area + "." + command, ("[%s, " + wire + "]") % (sid, value))]
        assert getattr(session, getter)() == value != before

        traffic.on(family.area + "." + command, error(*REFUSED))
        with pytest.raises(zephrodyne.ConfigError):
            getattr(session, setter)(value + 1)
        assert getattr(session, getter)() == value
        traffic.reset(family.area + "." + command)


@pytest.mark.parametrize("area, typed, wire", [
    ("ICMPv4", "010.000.000.001", "10.0.0.1"),
    ("ICMPv4", "192.0.2.1", "192.0.2.1"),
    ("ICMPv6", "FE80::1", "fe80:0000:0000:0000:0000:0000:0000:0001"),
    ("ICMPv6", "::ffff:192.0.2.1", "0000:0000:0000:0000:0000:ffff:c000:0201"),
])
def test_the_destination_goes_out_canonical_and_reads_back_as_typed(server, traffic, area, typed, wire):
    family = V4 if area == "ICMPv4" else V6
    session = protocol_of(server, family).SessionAdd()
    sid = session_id(traffic, family)
    traffic.clear_log()
    session.RemoteAddressSet(typed)
    assert sent(traffic, family) == [(area + ".SetDestinationIP", '[%s, "%s"]' % (sid, wire))]
    assert session.RemoteAddressGet() == typed
    assert "  %s: %s" % (family.destination, typed) in session.DescriptionGet().splitlines()


@pytest.mark.parametrize("bad", ["10.0.0.300", "10.0.0", "", "fe80::1::2", "foreign"])
def test_a_bad_destination_raises_and_sends_nothing(session, traffic, family, bad):
    text = family.foreign if bad == "foreign" else bad
    session.RemoteAddressSet(family.address)
    traffic.clear_log()
    with pytest.raises(zephrodyne.ConfigError) as raised:
        session.RemoteAddressSet(text)
    # The message table drops ": " before an empty text.
    assert str(raised.value) == ("Bad IP address: %s" % text if text else "Bad IP address")
    assert traffic.requests() == []
    assert session.RemoteAddressGet() == family.address


def test_the_actions_are_forwarded_as_they_are(session, traffic, family):
    # No destination set: the server judges.
    traffic.on(family.area + ".StartEchoLoop", error(["DomainError", "InitializationError"], "no destination"))
    session.EchoRequestSend()
    with pytest.raises(zephrodyne.InitializationError):
        session.EchoLoopStart()
    session.EchoLoopStop()
    getattr(session, family.clear)()
    sid = sent(traffic, family)[0][1][0]
    assert sent(traffic, family) == [(family.area + "." + name, "[%s]" % sid)
                                     for name in ("SendEchoRequest", "StartEchoLoop", "StopEchoLoop", "ClearStats")]


def test_the_description_of_a_new_session(session, traffic, family):
    lines = session.DescriptionGet().splitlines()
    assert lines[0] == ("ICMPSession: {" if family is V4 else "ICMPv6EchoSession: {")
    assert sorted(lines[1:3]) == sorted(["  PacketSize: 56", "  %s: (empty)" % family.destination])
    assert traffic.requests() == []
