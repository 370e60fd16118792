"""Schedule group membership across the three member kinds: a schedule, an HTTP client and a
transmit stream join and leave through their own overloads, each on the same traffic server, and
the script errors of arguments that fit no overload."""

import pytest

import _zephrodyne
import zephrodyne
from port_support import message, start_traffic_server
from coordination_support import convallo, coordination, phone, root  # noqa: F401

SCHEDULE_COMMANDS = ["Schedule.SetInitialTimeToWait", "Schedule.Destroy", "ScheduleGroup.Prepare",
                     "ScheduleGroup.Start", "ScheduleGroup.Stop"]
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
    traffic.on("HTTP.Client.CreatePageRequestSchedule", "%dL" % IDS["schedule"], then="default")
    port = root.ServerAdd(traffic.host, traffic.port).PortCreate("nontrunk-1")
    stream = port.TxStreamAdd()
    client = port.ProtocolHttpClientAdd()
    client.RequestStartTypeSet(_zephrodyne.HTTPClient_RequestStartType_Scheduled)
    schedule, = client.ScheduleGet()
    traffic.clear_log()
    return traffic, {"stream": stream, "client": client, "schedule": schedule}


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
