"""The coordination server from scripts: its registry of endpoint agents, group start and prepare
(its own and the root's), users, clock, service information and remote errors."""

import time

import pytest

import _zephrodyne
import zephrodyne
from fakeserver import error, reply
from coordination_support import (connect_without, convallo, coordination, message, root,  # noqa: F401
                                  start_coordination_server)
from child_support import ChildScript
from interruption_support import run_and_interrupt

AGENT_LIST = "std::vector< API::Ambrovant *,std::allocator< API::Ambrovant * > > const &"


def agent_list(*agents):
    listed = zephrodyne.AmbrovantList()
    for agent in agents:
        listed.append(agent)
    return listed


def names(agents):
    return [agent.DeviceIdentifierGet() for agent in agents]


# ---- Registry ------------------------------------------------------------------------------------

def test_device_get_makes_one_proxy_per_device_id(convallo, coordination):
    first = convallo.DeviceGet("tablet-c")
    assert int(convallo.DeviceGet("tablet-c").this) == int(first.this)
    created = coordination.requests("MobileDevice.Create")
    assert len(created) == 1
    assert created[0].args[0] == '"tablet-c"'
    # The identity of the user goes along: "login@host".
    assert "@" in created[0].args[1].values[0].decode()
    assert first.DeviceIdentifierGet() == "tablet-c"


def test_device_list_attaches_listed_agents_and_keeps_the_others(convallo, coordination):
    made = convallo.DeviceGet("agent-x")                  # remote id 1, the server's first
    coordination.on("CVDaemon.GetDevices", "i64(1, 102, 103)")
    coordination.store(103, "DeviceId", '"laptop-b"')     # a second object of a registered device
    agents = convallo.DeviceListGet()
    assert names(agents) == ["agent-x", "laptop-b"]
    assert int(agents[0].this) == int(made.this)
    # The proxy of 1 was known; 103 was attached and released again.
    assert [r.args for r in coordination.requests("MobileDevice.DeviceIdGet")] == ["[102L]", "[103L]"]
    assert coordination.wait_for("MobileDevice.Destroy").args == "[103L]"

    # Agents that the server no longer lists stay.
    coordination.on("CVDaemon.GetDevices", "i64()")
    assert [int(a.this) for a in convallo.DeviceListGet()] == [int(a.this) for a in agents]
    assert len(coordination.requests("MobileDevice.DeviceIdGet")) == 2


def test_ctrl_c_ends_a_long_device_list_and_keeps_the_agents_made_so_far(fake_servers):
    # 20,000 listed agents cost four quick requests each: no single wait lasts long, yet the
    # interruption comes at once and the connection goes on serving.
    ids = range(1000, 21000)
    listing = {"op": "on", "name": "CVDaemon.GetDevices", "replies": [{"result": "i64(%s)" % ", ".join(map(str, ids))}]}
    stored_ids = [{"op": "store", "id": "%dL" % i, "noun": "DeviceId", "value": '"device-%d"' % i} for i in ids]
    server = start_coordination_server(fake_servers, listing, *stored_ids)
    result = run_and_interrupt(
        setup="convallo = zephrodyne.QX().ConvalloAdd(%r, %d)" % (server.host, server.port),
        call="convallo.DeviceListGet()",
        after="""
            result["first"] = convallo.DeviceGet("device-1000").DeviceIdentifierGet()
            result["timestamp"] = convallo.TimestampGet()
        """,
        started=lambda: server.wait_for("MobileDevice.DeviceIdGet", count=500, timeout=60))
    print("KeyboardInterrupt %.3f s after SIGINT" % result["delay"])
    assert result["outcome"] == "interrupted"
    assert result["delay"] < 2.0                          # the whole call takes well over 10 s
    assert len(server.requests("MobileDevice.DeviceIdGet")) < len(ids)
    # The first agent was registered: DeviceGet found it without creating one.
    assert result["first"] == "device-1000" and server.requests("MobileDevice.Create") == []
    assert result["timestamp"] == 1700000000000000000


@pytest.mark.parametrize("attached", [False, True], ids=["made", "attached"])
def test_an_agent_whose_set_up_fails_destroys_its_object_and_stays_unregistered(convallo, coordination, attached):
    # The capability report comes after the agent object exists, for a made and a listed agent.
    coordination.on("MobileDevice.CapabilitiesGet", error(["DomainError", "ConfigError"], "no report"))
    if attached:
        coordination.on("CVDaemon.GetDevices", "i64(103)")
        coordination.store(103, "DeviceId", '"laptop-b"')
    with pytest.raises(zephrodyne.ConfigError):
        convallo.DeviceListGet() if attached else convallo.DeviceGet("tablet-c")
    assert coordination.wait_for("MobileDevice.Destroy").args == ("[103L]" if attached else "[1L]")

    coordination.on("MobileDevice.CapabilitiesGet", reply(default=True))
    coordination.on("CVDaemon.GetDevices", "i64()")
    assert len(convallo.DeviceListGet()) == 0
    assert len(coordination.requests("MobileDevice.Destroy")) == 1


def test_device_list_is_in_id_order_while_start_all_goes_by_creation(convallo, coordination):
    convallo.DeviceGet("b-second")                          # remote id 1
    convallo.DeviceGet("a-first")                           # remote id 2
    coordination.on("CVDaemon.GetDevices", "i64(1, 2)")
    assert names(convallo.DeviceListGet()) == ["a-first", "b-second"]
    assert convallo.DevicesStartAll() == 1700000005000000000
    assert coordination.requests("CVDaemon.StartMobileDevices")[-1].args == "[i64(1, 2)]"


def test_device_destroy_releases_only_its_own_proxy(root, convallo, coordination, fake_servers):
    mine = convallo.DeviceGet("phone-a")
    other_server = start_coordination_server(fake_servers)
    other = root.ConvalloAdd(other_server.host, other_server.port).DeviceGet("phone-a")

    # The other coordination server's proxy of the same device id changes nothing here.
    convallo.DeviceDestroy(other)
    assert other.DeviceIdentifierGet() == "phone-a"
    assert mine.DeviceIdentifierGet() == "phone-a"
    assert coordination.requests("MobileDevice.Destroy") == []

    convallo.DeviceDestroy(mine)
    assert coordination.wait_for("MobileDevice.Destroy").args == "[1L]"
    with pytest.raises(ReferenceError):
        mine.DeviceIdentifierGet()
    # A new proxy, with a new agent object on the server.
    assert convallo.DeviceGet("phone-a").DeviceIdentifierGet() == "phone-a"
    assert len(coordination.requests("MobileDevice.Create")) == 2


def test_two_objects_of_one_server_keep_their_own_connection_and_registry(root, convallo, coordination):
    twin = root.ConvalloAdd(coordination.host, coordination.port)
    mine, theirs = convallo.DeviceGet("phone-a"), twin.DeviceGet("phone-a")
    assert int(mine.this) != int(theirs.this)
    creates = coordination.requests("MobileDevice.Create")
    assert len(creates) == 2 and creates[0].conn != creates[1].conn
    root.ConvalloRemove(twin)
    with pytest.raises(ReferenceError):
        theirs.DeviceIdentifierGet()
    assert mine.DeviceIdentifierGet() == "phone-a"
    assert convallo.TimestampGet() == 1700000000000000000


def test_devices_start_refuses_foreign_agents_before_sending(root, convallo, coordination, fake_servers):
    other_server = start_coordination_server(fake_servers)
    stranger = root.ConvalloAdd(other_server.host, other_server.port).DeviceGet("tablet-c")
    own = convallo.DeviceGet("tablet-c")
    with pytest.raises(zephrodyne.ConfigError) as raised:
        convallo.DevicesStart(agent_list(own, stranger))
    assert "belongs to another Convallo" in str(raised.value)
    assert coordination.requests("CVDaemon.StartMobileDevices") == []

    # An empty list is still one request, its ids the empty default node.
    assert convallo.DevicesStart(agent_list()) == 1700000005000000000
    assert coordination.requests("CVDaemon.StartMobileDevices")[0].args == "[i32()]"


@pytest.mark.parametrize("call", [lambda convallo: convallo.DevicesStart(agent_list()),
                                  lambda convallo: convallo.DevicesStartAll()], ids=["start none", "start all"])
def test_no_agents_go_as_the_empty_default_node(convallo, coordination, call):
    # A list of ids goes as one INT64 node; an empty one as the empty default node of 32-bit integers.
    assert call(convallo) == 1700000005000000000
    assert [r.args for r in coordination.requests("CVDaemon.StartMobileDevices")] == ["[i32()]"]


@pytest.mark.parametrize("value, exception, text", [
    ([], TypeError, message("Convallo_DevicesStart", 2, AGENT_LIST)),
    (None, ValueError, "invalid null reference " + message("Convallo_DevicesStart", 2, AGENT_LIST)),
])
def test_agent_lists_must_be_agent_list_objects(convallo, value, exception, text):
    with pytest.raises(exception) as raised:
        convallo.DevicesStart(value)
    assert str(raised.value) == text


def test_prepare_groups_stop_at_the_first_failure(root, convallo, coordination):
    agents = convallo.DeviceListGet()
    extra = convallo.DeviceGet("tablet-c")
    coordination.on("MobileDevice.Prepare", reply(), error(["DomainError", "ConfigError", "DeviceNotLocked"], "lock it"),
                    then="default")
    with pytest.raises(zephrodyne.ConfigError) as raised:
        convallo.DevicesPrepare(agent_list(agents[0], agents[1], extra))
    assert str(raised.value) == "Mobile device not locked. Info: lock it"
    assert [r.args for r in coordination.requests("MobileDevice.Prepare")] == ["[102L]", "[101L]"]

    # Async first: the blocking group then waits for those replies without sending again.
    coordination.clear_log()
    root.AmbrovantsPrepareAsync(agent_list(*agents))
    root.AmbrovantsPrepareAsync(agent_list(*agents))
    root.AmbrovantsPrepare(agent_list(*agents))
    assert len(coordination.requests("MobileDevice.Prepare")) == 2


# A signal handler that runs while a group call waits for a reply destroys an agent of the group or
# the whole coordination server: the call ends there as for a destroyed object, and nothing more
# is sent.
HANDLER_SCRIPT = """
    import signal, zephrodyne
    root = zephrodyne.QX()
    convallo = root.ConvalloAdd("127.0.0.1", %d)
    agents = {a.DeviceIdentifierGet(): a for a in convallo.DeviceListGet()}
    group = zephrodyne.AmbrovantList()
    group.append(agents["phone-a"])
    group.append(agents["laptop-b"])
    signal.signal(signal.SIGALRM, lambda *_: HANDLER)
    signal.setitimer(signal.ITIMER_REAL, 0.1)
    try:
        CALL
        print("returned", flush=True)
    except Exception as e:
        print(type(e).__name__, e, flush=True)
    print(len(root.ConvalloGet()), flush=True)
"""


@pytest.mark.parametrize("call, handler, convallos, awaited, sent", [
    # the next agent of the group
    ("convallo.DevicesPrepare(group)", 'convallo.DeviceDestroy(agents["laptop-b"])', 1, "MobileDevice.Prepare",
     ["[101L]"]),
    ("root.AmbrovantsPrepare(group)", 'convallo.DeviceDestroy(agents["laptop-b"])', 1, "MobileDevice.Prepare",
     ["[101L]"]),
    # every agent, the waiting one too
    ("root.AmbrovantsPrepare(group)", "root.ConvalloRemove(convallo)", 0, "MobileDevice.Prepare", ["[101L]"]),
    ("root.AmbrovantsStart(group)", "root.ConvalloRemove(convallo)", 0, "CVDaemon.StartMobileDevices",
     ["[i64(101, 102)]"]),
])
def test_a_handler_that_destroys_agents_of_a_waiting_group_call(fake_servers, call, handler, convallos, awaited,
                                                                   sent):
    server = start_coordination_server(fake_servers)
    server.on(awaited, reply(default=True, delay=0.5))
    script = HANDLER_SCRIPT.replace("HANDLER", handler).replace("CALL", call) % server.port
    with ChildScript(script) as child:
        outcome, count = child.line(), child.line()
        assert child.wait() == 0, child.errors()
    assert outcome == "ReferenceError the object was destroyed while the call waited\n", child.errors()
    assert count == "%d\n" % convallos
    assert [r.args for r in server.requests(awaited)] == sent


# ---- The root's start ------------------------------------------------------------------------------

def test_root_start_moves_the_start_time_to_the_local_clock(root, convallo, coordination):
    agents = convallo.DeviceListGet()
    coordination.on("CVDaemon.GetCurrentTimestamp", "1700000000000000000L")
    coordination.on("CVDaemon.StartMobileDevices", "1700000003000000000L")
    before = time.time_ns()
    start = root.AmbrovantsStart(agent_list(*agents))
    after = time.time_ns()
    assert before + 3000000000 - 2000000 <= start <= after + 3000000000 + 2000000
    assert coordination.requests("CVDaemon.StartMobileDevices")[0].args == "[i64(102, 101)]"

    # An empty list sends nothing and gives the local time.
    coordination.clear_log()
    before = time.time_ns()
    assert before - 2000000 <= root.AmbrovantsStart(zephrodyne.AmbrovantList()) <= time.time_ns() + 2000000
    assert coordination.requests() == []


@pytest.mark.parametrize("now, start", [
    (-2 ** 63, 2 ** 63 - 1),                       # the distance to the start beyond 64 bits
    (-1, 2 ** 63 - 1),                             # the local start beyond 64 bits
    (2 ** 63 - 1, -2 ** 63),
])
def test_root_start_refuses_times_that_give_no_local_start(root, convallo, coordination, now, start):
    coordination.on("CVDaemon.GetCurrentTimestamp", "%dL" % now)
    coordination.on("CVDaemon.StartMobileDevices", "%dL" % start)
    for call in (root.AmbrovantsStart, root.AmbrovantsStartAndWait):
        with pytest.raises(zephrodyne.TechnicalError):
            call(agent_list(*convallo.DeviceListGet()))


def test_root_start_and_wait_returns_at_the_start_time(root, convallo, coordination):
    agents = convallo.DeviceListGet()
    coordination.on("CVDaemon.GetCurrentTimestamp", "1700000000000000000L")
    coordination.on("CVDaemon.StartMobileDevices", "1700000000400000000L")
    began = time.monotonic()
    root.AmbrovantsStartAndWait(agent_list(*agents))
    assert 0.3 <= time.monotonic() - began < 3


# The local start lies near the lowest 64-bit time: the clock read after it moved on by a
# microsecond or more in some of the calls, and the distance to the start leaves 64 bits there.
LONG_PAST_SCRIPT = """
    import zephrodyne
    root = zephrodyne.QX()
    convallo = root.ConvalloAdd("127.0.0.1", %d)
    group = zephrodyne.AmbrovantList()
    for agent in convallo.DeviceListGet():
        group.append(agent)
    for _ in range(500):
        root.AmbrovantsStartAndWait(group)
    print("returned", flush=True)
"""


def test_root_start_and_wait_returns_at_once_for_a_start_long_past(fake_servers):
    server = start_coordination_server(fake_servers)
    server.on("CVDaemon.GetCurrentTimestamp", "0L")
    server.on("CVDaemon.StartMobileDevices", "%dL" % -2 ** 63)
    with ChildScript(LONG_PAST_SCRIPT % server.port) as child:
        assert child.line() == "returned\n", child.errors()
        assert child.wait() == 0, child.errors()


def test_root_start_refuses_agents_of_two_coordination_servers(root, convallo, coordination, fake_servers):
    other_server = start_coordination_server(fake_servers)
    other = root.ConvalloAdd(other_server.host, other_server.port)
    with pytest.raises(zephrodyne.TechnicalError) as raised:
        root.AmbrovantsStart(agent_list(convallo.DeviceGet("a"), other.DeviceGet("b")))
    assert str(raised.value) == "Not implemented: Unable to start Ambrovants across multiple Convallos"
    for server in (coordination, other_server):
        assert server.requests("CVDaemon.StartMobileDevices") == []


# ---- Users, clock, counts ----------------------------------------------------------------------------

def test_users_are_built_in_key_order_and_replaced_by_the_next_call(convallo, coordination):
    coordination.on("CVDaemon.GetUsers", '[str("e1", "e0"), [str("u1", "u2"), str("u3")]]')
    users = convallo.UsersGet()
    first = users[0]
    assert [(u.UUIDGet(), u.NameGet()) for u in users] == [("e0", "u3"), ("e1", "u1"), ("e1", "u2")]
    assert "Name: u3" in convallo.DescriptionGet()

    coordination.on("CVDaemon.GetUsers", "[str(), []]")
    assert len(convallo.UsersGet()) == 0
    with pytest.raises(ReferenceError):
        first.NameGet()
    coordination.on("CVDaemon.GetUsers", '[str(""), [str("")]]')
    assert [(u.UUIDGet(), u.NameGet()) for u in convallo.UsersGet()] == [("", "")]


@pytest.mark.parametrize("answer, exception", [
    (error(["DomainError", "ConfigError"], "busy"), zephrodyne.ConfigError),
    # Lists of unequal length: the error is the reply decoding's; what counts here is what is left.
    ('[str("e1", "e0"), [str("u9")]]', Exception),
])
def test_a_failed_user_list_leaves_no_users(convallo, coordination, answer, exception):
    coordination.on("CVDaemon.GetUsers", '[str("e1"), [str("u1", "u2")]]')
    users = convallo.UsersGet()
    coordination.on("CVDaemon.GetUsers", answer)
    with pytest.raises(exception):
        convallo.UsersGet()
    # The users of the earlier call went before the request.
    for user in users:
        with pytest.raises(ReferenceError):
            user.NameGet()
    assert "Name: u" not in convallo.DescriptionGet()


def test_clock_counts_and_identifiers_are_asked_every_time(convallo, coordination):
    assert convallo.TimestampGet() == convallo.TimestampGet() == 1700000000000000000
    assert len(coordination.requests("CVDaemon.GetCurrentTimestamp")) == 2
    coordination.on("CVDaemon.GetDeviceListSize", "7L")
    assert convallo.DeviceListLengthGet() == 7
    assert len(coordination.requests("CVDaemon.GetDeviceListSize")) == 1
    assert list(convallo.DeviceIdentifiersGet()) == ["laptop-b", "phone-a"]


# The server counts in 64 bits; the agent count is an int: the low 32 bits, read as signed.
@pytest.mark.parametrize("count, expected", [
    (2 ** 32 + 1, 1), (2 ** 31, -2 ** 31), (2 ** 32 - 1, -1), (2 ** 31 - 1, 2 ** 31 - 1), (-2 ** 40 - 2, -2),
])
def test_the_agent_count_keeps_its_low_32_bits(convallo, coordination, count, expected):
    coordination.on("CVDaemon.GetDeviceListSize", "%dL" % count)
    assert convallo.DeviceListLengthGet() == expected


def test_service_information(convallo, coordination):
    info = convallo.ServiceInfoGet()
    assert int(convallo.ServiceInfoGet().this) == int(info.this)
    assert (info.TypeGet(), info.SeriesGet(), info.VersionGet(), info.MachineIDGet(), info.ServiceIDGet()) == \
        ("Coordination", "C200", "3.2.0", "coordination-machine-0001", "coordination-0001")
    assert (info.ConnectionHostGet(), info.ConnectionIPAddressGet(), info.ConnectionPortNumberGet()) == \
        ("127.0.0.1", "127.0.0.1", coordination.port)
    assert list(info.ManagementIPAddressGet()) == list(info.ManagementIPAddressGet()) == ["192.0.2.1", "198.51.100.1"]
    assert len(coordination.requests("CVDaemon.GetManagementIPAddresses")) == 2
    assert _zephrodyne.ServiceInfo_TypeGet(info) == "Coordination"
    info.TypeGet()
    assert len(coordination.requests("CVDaemon.GetType")) == 1


@pytest.mark.parametrize("answer, expected", [
    ("CV Core", "Core"), ("CV   Core", "Core"), ("CV Core Plus", "Core Plus"), ("Core", "Core"),
    ("CV   ", "CV   "), ("CV\tCore", "CV\tCore"),
])
def test_older_servers_split_the_type_and_make_the_service_id(root, fake_servers, answer, expected):
    server = start_coordination_server(fake_servers, {"op": "on", "name": "CVDaemon.GetType",
                                                      "replies": [{"result": '"%s"' % answer.replace("\t", "\\t")}]})
    server.remove_commands("CVDaemon.GetSeries", "CVDaemon.GetServiceID")
    info = root.ConvalloAdd(server.host, server.port).ServiceInfoGet()
    assert info.TypeGet() == expected
    assert info.SeriesGet() == "C100"
    assert info.ServiceIDGet() == expected + ":127.0.0.1"
    assert [r.name for r in server.requests() if r.name.startswith("CVDaemon.")] == ["CVDaemon.GetType"]


# ---- Remote errors -----------------------------------------------------------------------------------

@pytest.mark.parametrize("types, exception, text", [
    (["DomainError", "ConfigError", "NoSuchRow"], zephrodyne.ConfigError, "Config error: busy"),
    (["DomainError", "InitializationError", "DHCPFailed"], zephrodyne.DHCPFailed, None),
    (["DomainError", "ConfigError", "DeviceUnavailable"], zephrodyne.ConfigError, None),
    (["NoSuchRow"], zephrodyne.TechnicalError, "Technical error: NoSuchRow (busy)"),
])
def test_remote_errors_arrive_as_the_most_derived_api_exception(convallo, coordination, types, exception, text):
    coordination.on("CVDaemon.GetDeviceListSize", error(types, "busy"))
    with pytest.raises(exception) as raised:
        convallo.DeviceListLengthGet()
    assert type(raised.value) is exception
    if text is not None:
        assert str(raised.value) == text


def test_unlisted_commands_and_a_lost_connection(root, fake_servers):
    coordination, convallo = connect_without(root, fake_servers, "CVDaemon.GetDeviceListSize")
    with pytest.raises(zephrodyne.UnsupportedFeature) as raised:
        convallo.DeviceListLengthGet()
    assert str(raised.value) == ("Feature not supported by Zephrodyne server: "
                                 "CVDaemon.GetDeviceListSize. Please update your server.")
    assert coordination.requests("CVDaemon.GetDeviceListSize") == []

    coordination.disconnect()
    deadline = time.monotonic() + 5
    while True:
        try:
            convallo.TimestampGet()
        except zephrodyne.ConvalloUnreachable as exc:
            assert str(exc) == "Failed to connect with the Convallo: 127.0.0.1:%d" % coordination.port
            break
        except RuntimeError:
            pass  # a request lost on the way fails with the connection's own error
        assert time.monotonic() < deadline
        time.sleep(0.01)
