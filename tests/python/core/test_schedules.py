"""Schedules and schedule groups from scripts: a schedule's own commands and those its owner and
the root send for it, and group membership across the three member kinds (a schedule, an HTTP
client and a transmit stream) joining and leaving through their own overloads, with the script
errors of arguments that fit no overload."""

import pytest

import _zephrodyne
from fakeserver import error
import zephrodyne
from port_support import message, start_traffic_server
from coordination_support import convallo, coordination, phone, root  # noqa: F401

SCHEDULE_COMMANDS = ["Schedule.SetInitialTimeToWait", "Schedule.Prepare", "Schedule.Start", "Schedule.Stop",
                     "Schedule.Destroy", "ScheduleGroup.Prepare", "ScheduleGroup.Start", "ScheduleGroup.Stop"]
REFUSED = error(["DomainError", "ConfigError"], "refused")
# Remote ids the server gives each kind.
IDS = {"stream": 21, "client": 31, "schedule": 41}
ADD_PROTOTYPES = ["API::ScheduleGroup::MembersAdd(API::%s &)" % t for t in ("Schedule", "HTTPClient", "Stream")]
REMOVE_PROTOTYPES = ["API::ScheduleGroup::MembersRemove(API::%s &)" % t
                     for t in ("Schedule", "HTTPClient", "Stream", "GroupSchedulableObject")]


@pytest.fixture
def members(root, fake_servers):
    """A stream, an HTTP client and the client's request schedule on one port, and its server."""
    traffic = start_traffic_server(fake_servers, {"op": "add_commands", "names": SCHEDULE_COMMANDS})
    traffic.on("Stream.Create", "%dL" % IDS["stream"], then="default")
    traffic.on("HTTP.Client.Create", "%dL" % IDS["client"], then="default")
    traffic.on("HTTP.Client.CreatePageRequestSchedule", "%dL" % IDS["schedule"], "42L", then="default")
    port = root.ServerAdd(traffic.host, traffic.port).PortCreate("nontrunk-1")
    stream = port.TxStreamAdd()
    client = port.ProtocolHttpClientAdd()
    client.RequestStartTypeSet(_zephrodyne.HTTPClient_RequestStartType_Scheduled)
    schedule, = client.ScheduleGet()
    traffic.clear_log()
    return traffic, {"stream": stream, "client": client, "schedule": schedule, "port": port}


def sent(traffic):
    return [(r.name, str(r.args)) for r in traffic.requests()]


def test_a_schedule_and_its_owners_send_its_commands(root, members):
    traffic, objects = members
    schedule, client = objects["schedule"], objects["client"]
    own = "[%dL]" % IDS["schedule"]
    for call, command in ((schedule.Prepare, "Schedule.Prepare"), (schedule.Start, "Schedule.Start"),
                          (schedule.Stop, "Schedule.Stop"), (client.ScheduleStart, "Schedule.Start"),
                          (client.ScheduleStop, "Schedule.Stop"),
                          (lambda: root.SchedulesStart(zephrodyne.ScheduleList([schedule])), "Schedule.Start"),
                          (lambda: root.SchedulesStop(zephrodyne.ScheduleList([schedule])), "Schedule.Stop")):
        traffic.clear_log()
        call()
        assert sent(traffic) == [(command, own)]

    # The wait is sent as given, negative too; a refused one keeps the last accepted value.
    schedule.InitialTimeToWaitSet(-5)
    assert schedule.InitialTimeToWaitGet() == -5
    traffic.on("Schedule.SetInitialTimeToWait", REFUSED)
    with pytest.raises(zephrodyne.ConfigError):
        schedule.InitialTimeToWaitSet(5000000000)
    assert schedule.InitialTimeToWaitGet() == -5
    traffic.on("Schedule.Start", REFUSED)
    with pytest.raises(zephrodyne.ConfigError):
        client.ScheduleStart()

    # Another owner's schedule is not removed; the owner's own one is destroyed on the server.
    traffic.reset("Schedule.SetInitialTimeToWait")
    other = objects["port"].ProtocolHttpClientAdd()
    other.RequestStartTypeSet(_zephrodyne.HTTPClient_RequestStartType_Scheduled)
    traffic.clear_log()
    other.ScheduleRemove(schedule)
    assert (len(client.ScheduleGet()), len(other.ScheduleGet()), traffic.requests()) == (1, 1, [])
    client.ScheduleRemove(schedule)
    assert traffic.wait_for("Schedule.Destroy").args == own
    assert list(client.ScheduleGet()) == []
    with pytest.raises(ReferenceError):
        schedule.InitialTimeToWaitGet()
    other.ScheduleRemoveAll()
    assert traffic.wait_for("Schedule.Destroy", count=2).args == "[42L]"


@pytest.mark.parametrize("function, argument, exception, declared", [
    ("Schedule_Start", "client", TypeError, "API::Schedule *"),
    ("Schedule_InitialTimeToWaitGet", "client", TypeError, "API::Schedule const *"),
    ("SchedulableObject_ScheduleStart", "schedule", TypeError, "API::SchedulableObject *"),
    ("SchedulableObject_ScheduleRemove", None, ValueError, "API::Schedule &"),
    ("Schedule_InitialTimeToWaitSet", 1.5, TypeError, "int64_t"),
    ("Schedule_InitialTimeToWaitSet", 2 ** 63, OverflowError, "int64_t"),
])
def test_schedule_function_argument_errors(members, function, argument, exception, declared):
    traffic, objects = members
    if function == "Schedule_InitialTimeToWaitSet":
        arguments, position = (objects["schedule"], argument), 2
    elif function == "SchedulableObject_ScheduleRemove":
        arguments, position = (objects["client"], argument), 2
    else:
        arguments, position = (objects[argument],), 1
    with pytest.raises(exception) as raised:
        getattr(_zephrodyne, function)(*arguments)
    assert message(function, position, declared) in str(raised.value)
    assert traffic.requests() == []


def prepared_ids(group, traffic):
    traffic.clear_log()
    group.Prepare()
    request, = traffic.requests("ScheduleGroup.Prepare")
    return list(request.args[0])


def listed(group):
    """The kinds of the listed members, in order (the first line of each description)."""
    return [m.DescriptionGet().split(":")[0] for m in group.MembersGet()]


@pytest.mark.parametrize("kind", ["schedule", "client", "stream"])
def test_each_kind_joins_and_leaves_through_its_own_overload(root, members, kind):
    traffic, objects = members
    group = root.ScheduleGroupCreate()
    for name in ("schedule", "client", "stream"):
        group.MembersAdd(objects[name])
    # Schedules are members but neither listed nor counted; streams go first on the wire.
    assert listed(group) == ["HTTPClient", "Stream"]
    assert group.MembersLengthGet() == 2
    assert prepared_ids(group, traffic) == [IDS["stream"], IDS["client"], IDS["schedule"]]

    group.MembersRemove(objects[kind])
    assert group.StatusGet() == zephrodyne.ScheduleGroupStatus_Prepared      # removal keeps the status
    group.MembersRemove(objects[kind])                                       # no member any more: nothing
    rest = [IDS[name] for name in ("stream", "client", "schedule") if name != kind]
    assert prepared_ids(group, traffic) == rest
    assert listed(group) == [k for name, k in (("client", "HTTPClient"), ("stream", "Stream")) if name != kind]
    assert group.MembersLengthGet() == len(listed(group))
    group.Start()
    assert list(traffic.requests("ScheduleGroup.Start")[0].args[0]) == rest

    # A member that joins again comes back, and the group must be prepared anew.
    group.Stop()
    group.MembersAdd(objects[kind])
    assert group.StatusGet() == zephrodyne.ScheduleGroupStatus_Configuration
    assert prepared_ids(group, traffic) == [IDS["stream"], IDS["client"], IDS["schedule"]]


def test_an_endpoint_stream_is_no_member_kind(root, members, phone):
    traffic, objects = members
    group = root.ScheduleGroupCreate()
    group.MembersAdd(objects["stream"])
    mobile = phone.TxStreamAdd()
    for operation in (group.MembersAdd, group.MembersRemove):
        with pytest.raises(NotImplementedError):
            operation(mobile)
    assert listed(group) == ["Stream"]


@pytest.mark.parametrize("function, prototypes", [
    ("ScheduleGroup_MembersAdd", ADD_PROTOTYPES),
    ("ScheduleGroup_MembersRemove", REMOVE_PROTOTYPES),
])
def test_arguments_that_fit_no_overload(root, members, function, prototypes):
    group = root.ScheduleGroupCreate()
    with pytest.raises(ValueError) as raised:
        getattr(_zephrodyne, function)(group, None)
    assert str(raised.value) == "invalid null reference " + message(function, 2, "API::Schedule &")

    for wrong in (root, 1, "stream"):
        with pytest.raises(NotImplementedError) as raised:
            getattr(_zephrodyne, function)(group, wrong)
        text = str(raised.value)
        assert text.startswith("Wrong number or type of arguments for overloaded function '%s'" % function)
        # Every prototype, in the order the overloads are tried, and no other.
        lines = [line.strip() for line in text.splitlines() if line.startswith("    ")]
        assert lines == prototypes
    with pytest.raises(NotImplementedError):
        getattr(_zephrodyne, function)(group)
    assert group.MembersLengthGet() == 0
