"""Replies that cannot be read as their command's result, from scripts: a value of the wrong kind,
a value missing, a map whose key list and value list differ in length, a counter list longer than
its reading holds, a result code that is neither success nor a remote error. Each raises the
reader's own error as a RuntimeError (the error's type and text), leaves what the script had
before as it was, and the connection stays usable. A record shorter than its kind is no such
reply: its missing members keep their defaults."""

import pytest

import zephrodyne
from fakeserver import reply
from port_support import counters, port, reading, root, traffic  # noqa: F401

WRONG_KIND = "std::bad_cast: std::bad_cast"
NO_VALUE = "std::out_of_range: vector"
UNEQUAL = "std::runtime_error: Deserialization failed for std::map: number of keys != number of values."
OVERLONG = "std::out_of_range: StaticVector::assign: given range exceeds capacity."
UNKNOWN_CODE = "Quorvane::RPC::Client::BadResultCode: BadResultCode"
NO_ID = "the server gave no id for the object"              # an id of any other kind is no id

OVERFULL = "[i32(%s), i64(%s)]" % (", ".join(str(100 + k) for k in range(200)), ", ".join(["1"] * 200))
GOOD = reading(7, counters(Timestamp=7, PacketCount=3))


def refresh_alone(root, port):  # noqa: F811
    port.ResultGet().Refresh()


def refresh_batched(root, port):  # noqa: F811
    root.ResultsRefresh(zephrodyne.AbstractRefreshableResultList([port.ResultGet()]))


def resolve_awaited(root, port):  # noqa: F811
    port.Layer2EthIISet()
    ipv4 = port.Layer3IPv4Set()
    ipv4.ResolveAsync("10.0.0.1")
    return ipv4.Resolve("10.0.0.1")


# (what, command replied to, reply, call, what was wrong)
CASES = [
    ("list for a number", "Port.GetMDL", "[]", lambda root, port: port.MDLGet(), WRONG_KIND),
    ("double for an INT32", "Port.GetMDL", "1.5", lambda root, port: port.MDLGet(), WRONG_KIND),
    ("double for an INT64", "Server.GetCurrentTimestamp", "2.5",
     lambda root, port: root.ServerGet()[0].TimestampGet(), WRONG_KIND),
    ("number without its value", "Port.GetMDL", "i32()", lambda root, port: port.MDLGet(), NO_VALUE),
    ("double for an id", "Stream.Create", "1.5", lambda root, port: port.TxStreamAdd(), NO_ID),
    ("text for a list", "Server.GetInterfaces", '"x"', lambda root, port: root.ServerGet()[0].Update(),
     WRONG_KIND),
    ("number for a text, awaited later", "IPv4.ResolveIP", "5", resolve_awaited, WRONG_KIND),
    ("text for a reading", "Port.GetCounters", '"x"', refresh_alone, WRONG_KIND),
    ("text for a batch", "Port.GetCounters/Batch", '"x"', refresh_batched, WRONG_KIND),
    ("text for a batch's record", "Port.GetCounters/Batch", '["x"]', refresh_batched, WRONG_KIND),
    ("map of two keys and one value", "Port.GetCounters", reading(8, "[i32(100, 110), i64(3)]"), refresh_alone,
     UNEQUAL),
    ("batch's map of one key and two values", "Port.GetCounters/Batch",
     "[%s]" % reading(8, counters(), "[i32(100), i64(3, 4)]"), refresh_batched, UNEQUAL),
    ("map of more counters than a reading holds", "Port.GetCounters", reading(8, OVERFULL), refresh_alone, OVERLONG),
    ("batch's map of more counters than a reading holds", "Port.GetCounters/Batch",
     "[%s]" % reading(8, counters(), OVERFULL), refresh_batched, OVERLONG),
    ("malformed remote error", "Port.GetMDL", None, lambda root, port: port.MDLGet(), WRONG_KIND),
    ("unknown result code", "Port.GetMDL", reply(code=55, payload="1514"), lambda root, port: port.MDLGet(),
     UNKNOWN_CODE),
    ("unknown result code, awaited later", "IPv4.ResolveIP", reply(code=55, payload='"x"'), resolve_awaited,
     UNKNOWN_CODE),
    ("unknown result code of a reading", "Port.GetCounters", reply(code=55, payload=reading(8, counters())),
     refresh_alone, UNKNOWN_CODE),
    ("unknown result code of a batch", "Port.GetCounters/Batch",
     reply(code=55, payload="[%s]" % reading(8, counters())), refresh_batched, UNKNOWN_CODE),
]


@pytest.mark.parametrize("what, command, value, call, fault", CASES, ids=[c[0] for c in CASES])
def test_an_unreadable_reply_raises_the_readers_error_and_changes_nothing(root, traffic, port, what, command,  # noqa: F811
                                                                         value, call, fault):
    traffic.add_commands("Port.GetCounters/Batch")
    traffic.on("Port.GetCounters", GOOD)
    snapshot = port.ResultGet()
    streams = len(port.TxStreamGet())
    interfaces = len(root.ServerGet()[0].PhysicalInterfacesGet())

    if value is None:                                       # code 101 with a payload of no error
        traffic.on(command, reply(code=101, payload="[1, 2]"), then="default")
    else:
        traffic.on(command, value, then="default")
    if fault is NO_ID:                                      # the library's own refusal
        with pytest.raises(zephrodyne.TechnicalError) as raised:
            call(root, port)
        assert str(raised.value) == "Technical error: Stream: " + NO_ID
    else:
        with pytest.raises(RuntimeError) as raised:
            call(root, port)
        assert type(raised.value) is RuntimeError
        assert str(raised.value) == fault

    # Nothing that the script had changed, and the connection still answers.
    assert (snapshot.RefreshTimestampGet(), snapshot.RxAllGet().PacketCountGet()) == (7, 3)
    assert len(port.TxStreamGet()) == streams
    assert len(root.ServerGet()[0].PhysicalInterfacesGet()) == interfaces
    assert port.MDLGet() == 1514


@pytest.mark.parametrize("refresh", [refresh_alone, refresh_batched], ids=["alone", "batched"])
def test_a_short_reading_keeps_its_missing_members_at_their_defaults(root, traffic, port, refresh):  # noqa: F811
    traffic.add_commands("Port.GetCounters/Batch")
    traffic.on("Port.GetCounters", GOOD)
    snapshot = port.ResultGet()
    for value, stamp in (("[9L]", 9), ("[]", 0)):
        traffic.on("Port.GetCounters/Batch" if refresh is refresh_batched else "Port.GetCounters",
                   "[%s]" % value if refresh is refresh_batched else value)
        refresh(root, port)
        assert snapshot.RefreshTimestampGet() == stamp
        with pytest.raises(zephrodyne.DomainError, match="PacketCount"):    # no counters came
            snapshot.RxUnicastGet().PacketCountGet()


@pytest.mark.parametrize("kind, command", [("traffic", "Server.GetInterfaces"), ("traffic", "RPC.Server.GetCommands"),
                                           ("coordination", "RPC.Server.GetCommands")])
def test_an_unreadable_reply_while_connecting_raises_the_readers_error(root, fake_servers, kind, command):  # noqa: F811
    server = fake_servers.start(kind)
    server.on(command, "[5]")
    add = root.ServerAdd if kind == "traffic" else root.ConvalloAdd
    with pytest.raises(RuntimeError) as raised:
        add(server.host, server.port)
    assert str(raised.value) == WRONG_KIND
    assert (root.ServerCount(), len(root.ConvalloGet())) == (0, 0)
