"""The multicast script functions' own rules: overload choice and its texts, script-owned
schedules (new_/delete_), and schedules whose session went first."""

import gc

import pytest

import _zephrodyne
import zephrodyne
from multicast_support import igmp, mld, names, sources, traffic  # noqa: F401
from port_support import port, root  # noqa: F401


def overload_text(function, prototypes):
    return ("Wrong number or type of arguments for overloaded function '%s'.\n  Possible C/C++ prototypes are:\n" % function
            + "".join("    %s\n" % p for p in prototypes))


NEW_JOIN = overload_text("new_IGMPJoin", ["API::IGMPJoin::IGMPJoin(API::IGMPv1MemberSession &)",
                                          "API::IGMPJoin::IGMPJoin(API::IGMPv2MemberSession &)"])
NEW_LEAVE = overload_text("new_IGMPLeave", ["API::IGMPLeave::IGMPLeave(API::IGMPv1MemberSession &)",
                                            "API::IGMPLeave::IGMPLeave(API::IGMPv2MemberSession &)"])
IGMP_DESTROY = overload_text("IGMPProtocol_SessionDestroy", [
    "API::IGMPProtocol::SessionDestroy(API::IGMPv1MemberSession &)",
    "API::IGMPProtocol::SessionDestroy(API::IGMPv2MemberSession &)",
    "API::IGMPProtocol::SessionDestroy(API::IGMPv3MemberSession &)"])
MLD_DESTROY = overload_text("MLDProtocol_SessionDestroy", [
    "API::MLDProtocol::SessionDestroy(API::MLDv1MulticastListenerSession &)",
    "API::MLDProtocol::SessionDestroy(API::MLDv2MulticastListenerSession &)"])


def null_text(function, argument, declared):
    return "invalid null reference in method '%s', argument %d of type '%s'" % (function, argument, declared)


@pytest.mark.parametrize("call, error, text", [
    (lambda i, m: _zephrodyne.new_IGMPJoin(None), ValueError, null_text("new_IGMPJoin", 1, "API::IGMPv1MemberSession &")),
    (lambda i, m: _zephrodyne.new_IGMPJoin(i.SessionV3Add("232.1.1.1")), NotImplementedError, NEW_JOIN),
    (lambda i, m: _zephrodyne.new_IGMPJoin(), NotImplementedError, NEW_JOIN),
    (lambda i, m: _zephrodyne.new_IGMPLeave(None), ValueError, null_text("new_IGMPLeave", 1, "API::IGMPv1MemberSession &")),
    (lambda i, m: _zephrodyne.new_IGMPLeave(m.SessionV1Add("ff02::1")), NotImplementedError, NEW_LEAVE),
    (lambda i, m: _zephrodyne.IGMPProtocol_SessionDestroy(i, None), ValueError,
     null_text("IGMPProtocol_SessionDestroy", 2, "API::IGMPv1MemberSession &")),
    (lambda i, m: _zephrodyne.IGMPProtocol_SessionDestroy(i, m.SessionV2Add("ff02::1")), NotImplementedError, IGMP_DESTROY),
    # The object a method runs on is part of the overload choice.
    (lambda i, m: _zephrodyne.IGMPProtocol_SessionDestroy(m, i.SessionV1Add("239.0.0.1")), NotImplementedError,
     IGMP_DESTROY),
    (lambda i, m: _zephrodyne.MLDProtocol_SessionDestroy(m, None), ValueError,
     null_text("MLDProtocol_SessionDestroy", 2, "API::MLDv1MulticastListenerSession &")),
    (lambda i, m: _zephrodyne.MLDProtocol_SessionDestroy(m, i.SessionV3Add("232.0.0.1")), NotImplementedError,
     MLD_DESTROY),
    (lambda i, m: _zephrodyne.new_IGMPIPMulticastListen(i.SessionV2Add("232.1.1.1")), TypeError,
     "in method 'new_IGMPIPMulticastListen', argument 1 of type 'API::IGMPv3MemberSession &'"),
])
def test_argument_errors_send_nothing(igmp, mld, traffic, call, error, text):
    with pytest.raises(error) as raised:
        call(igmp, mld)
    assert str(raised.value) == text
    assert not [n for n in names(traffic, "IGMP.", "MLD.") if "Schedule" in n or "Destroy" in n]


def test_sessions_destroy_through_the_overload_of_their_version(igmp, mld, traffic):
    v1, v2, v3 = igmp.SessionV1Add("239.0.0.1"), igmp.SessionV2Add("239.0.0.2"), igmp.SessionV3Add("232.0.0.1")
    l2 = mld.SessionV2Add("ff3e::1")
    ids = [str(r.args) for r in traffic.requests() if r.name.endswith("CreateSession")]
    for protocol, session in ((igmp, v2), (igmp, v3), (igmp, v1), (mld, l2)):
        protocol.SessionDestroy(session)
        with pytest.raises(ReferenceError):
            session.MulticastAddressGet()
    assert len(names(traffic, "IGMP.DestroySession", "MLD.DestroySession")) == 4
    assert ids


def test_schedules_are_not_schedules_to_the_generic_functions(igmp):
    session = igmp.SessionV1Add("239.0.0.1")
    join = zephrodyne.IGMPJoin(session)
    with pytest.raises(TypeError) as raised:
        _zephrodyne.SchedulableObject_ScheduleStart(join)
    assert str(raised.value) == "in method 'SchedulableObject_ScheduleStart', argument 1 of type 'API::SchedulableObject *'"
    with pytest.raises(TypeError):
        _zephrodyne.Schedule_Start(join)
    _zephrodyne.SchedulableObject_ScheduleStart(session)
    assert list(session.ScheduleGet()) == []  # the script's schedule is not in the session's list
    assert "IgmpJoin" in session.DescriptionGet()


# ---- Script-owned schedules ---------------------------------------------------------------------

@pytest.mark.parametrize("make", [
    lambda i, m: zephrodyne.IGMPJoin(i.SessionV2Add("239.0.0.1")),
    lambda i, m: zephrodyne.IGMPLeave(i.SessionV1Add("239.0.0.1")),
    lambda i, m: zephrodyne.IGMPIPMulticastListen(i.SessionV3Add("232.0.0.1")),
    lambda i, m: zephrodyne.MLDv1StartListening(m.SessionV1Add("ff02::1")),
    lambda i, m: zephrodyne.MLDv1StopListening(m.SessionV1Add("ff02::1")),
    lambda i, m: zephrodyne.MLDv2IPMulticastListen(m.SessionV2Add("ff02::1")),
])
def test_delete_frees_the_schedule_without_a_command(igmp, mld, traffic, make):
    schedule = make(igmp, mld)
    cls = type(schedule).__name__
    delete = getattr(_zephrodyne, "delete_" + cls)
    traffic.clear_log()
    assert delete(schedule) is None
    assert not schedule.thisown
    with pytest.raises(ReferenceError):
        delete(schedule)  # a second delete reaches nothing
    assert delete(None) is None
    del schedule
    gc.collect()  # releasing the disowned object deletes nothing more
    # Releasing the last reference deletes too.
    other = make(igmp, mld)
    parent_description = igmp.DescriptionGet() + mld.DescriptionGet()
    assert other.__class__.__name__ == cls
    del other
    gc.collect()
    assert igmp.DescriptionGet() + mld.DescriptionGet() != parent_description
    assert [n for n in names(traffic, "") if "Destroy" in n] == []


@pytest.mark.parametrize("make_session, cls, name", [
    (lambda i, m: i.SessionV2Add("239.0.0.1"), zephrodyne.IGMPJoin, "IgmpJoin"),
    (lambda i, m: i.SessionV3Add("232.0.0.1"), zephrodyne.IGMPIPMulticastListen, "IpMulticastListen"),
    (lambda i, m: m.SessionV1Add("ff02::1"), zephrodyne.MLDv1StartListening, "MLDv1StartListening"),
    (lambda i, m: m.SessionV2Add("ff02::1"), zephrodyne.MLDv2IPMulticastListen, "MLDv2IPMulticastListen"),
])
def test_a_script_built_schedule_lists_no_attribute_in_its_sessions_description(igmp, mld, make_session, cls, name):
    session = make_session(igmp, mld)
    before = session.DescriptionGet().splitlines()
    schedule = cls(session)
    # The schedule is the session's one new child, with nothing between its braces.
    added = [line for line in session.DescriptionGet().splitlines() if line not in before]
    assert added == ["  %s: {" % name, "  }"]
    del schedule


# ---- Schedules whose session went first ---------------------------------------------------------

def detach_by_session_destroy(root, protocol, session):
    protocol.SessionDestroy(session)


def detach_by_server_removal(root, protocol, session):
    root.ServerRemoveAll()


@pytest.mark.parametrize("detach", [detach_by_session_destroy, detach_by_server_removal])
@pytest.mark.parametrize("kind", ["igmp", "mld"])
def test_detached_schedule_refuses_sends_keeps_values_and_deletes_cleanly(root, igmp, mld, traffic, kind, detach):
    if kind == "igmp":
        protocol, session = igmp, igmp.SessionV3Add("232.0.0.1")
        schedule, owner = zephrodyne.IGMPIPMulticastListen(session), "IGMPMemberSession"
        typed = ("010.0.0.1",)
    else:
        protocol, session = mld, mld.SessionV2Add("ff3e::1")
        schedule, owner = zephrodyne.MLDv2IPMulticastListen(session), "MLDMulticastListenerSession"
        typed = ("FF02::1",)
    simple = zephrodyne.IGMPJoin(igmp.SessionV1Add("239.0.0.1"))
    schedule.SourceFilterSet(zephrodyne.MulticastSourceFilter_Include)
    schedule.MulticastSourcesSet(sources(*typed))
    detach(root, protocol, session)
    traffic.clear_log()
    with pytest.raises(zephrodyne.ConfigError) as raised:
        schedule.SourceFilterSet(zephrodyne.MulticastSourceFilter_Exclude)
    assert str(raised.value) == "NullPointerException: " + owner
    with pytest.raises(zephrodyne.ConfigError):
        schedule.MulticastSourcesSet(sources())
    assert schedule.SourceFilterGet() == zephrodyne.MulticastSourceFilter_Include
    assert list(schedule.MulticastSourcesGet()) == list(typed)
    assert traffic.requests() == []
    del schedule, simple
    gc.collect()
