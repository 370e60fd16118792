"""The script surface of the echo classes: the functions of each class and the type their first
argument names, the overloads of SessionAdd, the integer limits, and the session lists."""

import pytest

import _zephrodyne
import zephrodyne
from icmp_support import V4, V6, family, protocol, protocol_of, root, server, traffic  # noqa: F401
from port_support import message

# (class, operation, read-only, arguments after the object)
SESSION_OPERATIONS = [
    ("RemoteAddressSet", False, ("192.0.2.1",)), ("RemoteAddressGet", True, ()),
    ("DataSizeSet", False, (1,)), ("DataSizeGet", True, ()), ("IdentifierGet", True, ()),
    ("EchoRequestSend", False, ()), ("EchoLoopIntervalSet", False, (1,)), ("EchoLoopIntervalGet", True, ()),
    ("EchoLoopCountSet", False, (1,)), ("EchoLoopCountGet", True, ()), ("EchoLoopStart", False, ()),
    ("EchoLoopStop", False, ()), ("SessionInfoGet", False, ()),
]
FUNCTIONS = [
    (protocol_class, op, False, args) for protocol_class in ("ICMPProtocol", "ICMPv6Protocol")
    for op, args in (("SessionAdd", ()), ("SessionGet", ()), ("SessionDestroy", (None,)))
] + [
    ("ICMPEchoSession", op, read_only, args) for op, read_only, args in SESSION_OPERATIONS + [
        ("TtlSet", False, (1,)), ("TtlGet", True, ()), ("TypeOfServiceSet", True, (1,)),
        ("TypeOfServiceGet", True, ()), ("EchoStatsClear", False, ())]
] + [
    ("ICMPv6EchoSession", op, read_only, args) for op, read_only, args in SESSION_OPERATIONS + [
        ("HopLimitSet", False, (1,)), ("HopLimitGet", True, ()), ("TrafficClassSet", False, (1,)),
        ("TrafficClassGet", True, ()), ("EchoStatisticsClear", False, ())]
] + [
    (info_class, op, True, ()) for info_class in ("ICMPEchoSessionInfo", "ICMPv6EchoSessionInfo")
    for op in ("TxEchoRequestsGet", "TxEchoRepliesGet", "RxEchoRequestsGet", "RxEchoRepliesGet",
               "RefreshTimestampGet")
]
CLASSES = ("ICMPProtocol", "ICMPv6Protocol", "ICMPEchoSession", "ICMPv6EchoSession", "ICMPEchoSessionInfo",
           "ICMPv6EchoSessionInfo")


def test_the_function_table_is_the_whole_surface():
    names = {n for n in dir(_zephrodyne) if n.split("_", 1)[0] in CLASSES and not n.endswith("_swigregister")}
    assert names == {"%s_%s" % (cls, op) for cls, op, _, _ in FUNCTIONS}
    for cls in CLASSES:
        assert not hasattr(_zephrodyne, "new_" + cls) and not hasattr(_zephrodyne, "delete_" + cls)


@pytest.mark.parametrize("cls, operation, read_only, arguments", [f for f in FUNCTIONS if f[1] != "SessionAdd"])
def test_a_wrong_object_names_the_declared_type(cls, operation, read_only, arguments):
    function = "%s_%s" % (cls, operation)
    declared = "API::%s const *" % cls if read_only else "API::%s *" % cls
    with pytest.raises(TypeError) as raised:
        getattr(_zephrodyne, function)(1, *arguments)
    assert str(raised.value) == message(function, 1, declared)
    if None in arguments:
        return                          # its own reference argument is refused first
    with pytest.raises(ValueError) as raised:
        getattr(_zephrodyne, function)(None, *arguments)
    assert str(raised.value) == "invalid null reference " + message(function, 1, declared)


def overload_text(cls):
    return ("Wrong number or type of arguments for overloaded function '%s_SessionAdd'.\n"
            "  Possible C/C++ prototypes are:\n"
            "    API::%s::SessionAdd()\n"
            "    API::%s::SessionAdd(int32_t)\n" % (cls, cls, cls))


@pytest.mark.parametrize("extra, identifier", [((), None), ((7,), 7), ((True,), 1), ((-2 ** 31,), -2 ** 31)])
def test_session_add_chooses_by_its_arguments(protocol, family, extra, identifier):
    session = getattr(_zephrodyne, family.protocol + "_SessionAdd")(protocol, *extra)
    assert isinstance(session, getattr(zephrodyne, family.session))
    if identifier is not None:
        assert session.IdentifierGet() == identifier


# Whole calls; "P" stands for the protocol.
@pytest.mark.parametrize("call", [("P", 2 ** 31), ("P", -2 ** 31 - 1), ("P", 1.5), ("P", "7"), ("P", None), (),
                                  ("P", 1, 2), (1,), (1, 7)])
def test_session_add_fits_no_overload(protocol, traffic, family, call):
    function = getattr(_zephrodyne, family.protocol + "_SessionAdd")
    with pytest.raises(NotImplementedError) as raised:
        function(*[protocol if a == "P" else a for a in call])
    assert str(raised.value) == overload_text(family.protocol)
    assert list(protocol.SessionGet()) == [] and traffic.requests() == []


def test_integers_out_of_range_are_refused_before_anything_is_sent(protocol, traffic, family):
    session = protocol.SessionAdd()
    traffic.clear_log()
    cls = family.session
    cases = [(family.hop[0], 2 ** 31, "int32_t"), ("DataSizeSet", -2 ** 31 - 1, "int32_t"),
             ("EchoLoopCountSet", 2 ** 63, "int64_t"), ("EchoLoopIntervalSet", -2 ** 63 - 1, "int64_t")]
    for operation, value, declared in cases:
        function = "%s_%s" % (cls, operation)
        with pytest.raises(OverflowError) as raised:
            getattr(_zephrodyne, function)(session, value)
        assert str(raised.value) == message(function, 2, declared)
    assert traffic.requests() == []
    session.EchoLoopCountSet(2 ** 63 - 1)
    assert session.EchoLoopCountGet() == 2 ** 63 - 1


def test_session_lists_are_new_copies_of_the_same_sessions(protocol, family):
    empty = protocol.SessionGet()
    assert isinstance(empty, getattr(zephrodyne, family.session + "List")) and len(empty) == 0
    sessions = [protocol.SessionAdd() for _ in range(3)]
    first, second = protocol.SessionGet(), protocol.SessionGet()
    assert first is not second
    assert [s.this for s in first] == [s.this for s in second] == [s.this for s in sessions]
    assert isinstance(first[0], getattr(zephrodyne, family.session))
    del first[0]
    assert len(first) == 2 and len(protocol.SessionGet()) == 3
    # Items are not owned by the list: dropping it leaves the sessions alive.
    del first, second
    assert sessions[0].IdentifierGet() >= 0


def test_a_session_of_the_other_family_is_refused(server, protocol, family):
    other = V6 if family is V4 else V4
    stranger = protocol_of(server, other, "trunk-1-1").SessionAdd()
    function = family.protocol + "_SessionDestroy"
    with pytest.raises(TypeError) as raised:
        getattr(_zephrodyne, function)(protocol, stranger)
    assert str(raised.value) == message(function, 2, "API::%s &" % family.session)
