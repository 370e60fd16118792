"""The session root and the traffic server from scripts: connecting, the interface tree, service
information, ports, schedule groups, remote errors, and objects that go with their server.

Every test connects to fake servers in processes of their own (the wrappers keep the interpreter
lock while they wait for a reply) and removes what it connected; the root itself lives for the
whole test process."""

import json
import os
import socket

import pytest

import _zephrodyne
import zephrodyne
import zephrodyne_probe as probe
from fakeserver import error, reply

import paths
from coordination_support import start_coordination_server
from socket_support import refused_port

SCENARIO = os.path.join(paths.TESTS, "fakeserver", "scenarios", "default.json")

PORT_LIST = "std::vector< API::ZephrodynePort *,std::allocator< API::ZephrodynePort * > > const &"


def message(function, argument, declared):
    return "in method '%s', argument %d of type '%s'" % (function, argument, declared)


def overload_text(function, *prototypes):
    return ("Wrong number or type of arguments for overloaded function '%s'.\n"
            "  Possible C/C++ prototypes are:\n" % function + "".join("    %s\n" % p for p in prototypes))


SERVER_ADD = overload_text("Zephrodyne_ServerAdd",
                           "API::Zephrodyne::ServerAdd(std::string const &,int,int64_t)",
                           "API::Zephrodyne::ServerAdd(std::string const &,int)",
                           "API::Zephrodyne::ServerAdd(std::string const &)")


@pytest.fixture
def root():
    qx = zephrodyne.QX()
    try:
        yield qx
    finally:
        qx.ServerRemoveAll()
        qx.ConvalloRemoveAll()


@pytest.fixture
def scenario_server(fake_servers):
    with open(SCENARIO) as f:
        return fake_servers.start("traffic", scenario=json.load(f))


@pytest.fixture
def server(root, scenario_server):
    return root.ServerAdd(scenario_server.host, scenario_server.port)


def free_port():
    """A loopback port on which nothing listens (bound once, then released)."""
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


# ---- Connecting ---------------------------------------------------------------------------------

def test_server_add_reads_description_and_interface_tree(root, scenario_server, server):
    assert root.ServerCount() == 1
    assert [s.ServiceInfoGet().ConnectionPortNumberGet() for s in root.ServerGet()] == [scenario_server.port]

    info = server.ServiceInfoGet()
    assert (info.TypeGet(), info.SeriesGet(), info.VersionGet(), info.MachineIDGet(), info.ServiceIDGet()) == \
        ("Traffic", "T200", "2.24.1", "machine-0001", "traffic-0001")
    assert (info.ConnectionHostGet(), info.ConnectionIPAddressGet()) == ("127.0.0.1", "127.0.0.1")
    assert list(info.ManagementIPAddressGet()) == ["127.0.0.1"]
    # The same object passes for the common service information of every server kind.
    assert _zephrodyne.ServiceInfo_VersionGet(info) == "2.24.1"

    assert server.TimestampGet() == 1700000000123456789
    assert list(server.InterfaceNamesGet()) == ["trunk-1-1", "trunk-1-2", "nontrunk-1", "usb-1"]

    tree = [(p.IdGet(), p.NameGet(), p.TypeGet(), p.LinkStatusGet(), p.LinkTypeGet(), p.MacAddressGet(),
             p.VendorNameGet(), p.ProductNameGet(), p.ZephrodyneInterfaceCountGet(),
             [(i.NameGet(), i.PortIdGet()) for i in p.ZephrodyneInterfaceGet()])
            for p in server.PhysicalInterfacesGet()]
    assert tree == [
        (0, "trunk-1", zephrodyne.PhysicalInterfaceType_Trunk, zephrodyne.LinkStatus_Online,
         zephrodyne.LinkType_Ethernet, "00:00:5e:00:53:01", "Vendor A", "Switch 8", 2,
         [("trunk-1-1", 1), ("trunk-1-2", 2)]),
        (1, "nontrunk-1", zephrodyne.PhysicalInterfaceType_NonTrunk, zephrodyne.LinkStatus_Online,
         zephrodyne.LinkType_Ethernet, "00:00:5e:00:53:02", "Vendor B", "NIC 1G", 1, [("nontrunk-1", 0)]),
        (2, "usb-1", zephrodyne.PhysicalInterfaceType_NonTrunkUSB, zephrodyne.LinkStatus_Unplugged,
         zephrodyne.LinkType_USB, "00:00:5e:00:53:03", "Vendor C", "USB 3", 1, [("usb-1", 0)]),
    ]
    assert [p.NameGet() for p in server.PhysicalInterfacesGetByType(zephrodyne.PhysicalInterfaceType_NonTrunkUSB)] \
        == ["usb-1"]

    interface = server.InterfaceGetByName("trunk-1-2")
    assert (interface.SpeedGet(), interface.SwitchIdGet()) == (1000000000, 1)
    assert interface.GetPhysicalInterface().NameGet() == "trunk-1"

    users = server.UsersGet()
    assert [(u.NameGet(), u.InterfaceGet().NameGet()) for u in users] == [("alice", "nontrunk-1")]


@pytest.mark.parametrize("answer, exception", [
    (error(["DomainError", "ConfigError"], "busy"), zephrodyne.ConfigError),
    # Lists of unequal length: the error is the reply decoding's; what counts here is what is left.
    ('[i64(201, 202), [str("bob")]]', Exception),
])
def test_a_failed_user_list_leaves_no_users(scenario_server, server, answer, exception):
    (alice,) = server.UsersGet()
    assert "Name: alice" in server.InterfaceGetByName("nontrunk-1").DescriptionGet()
    scenario_server.on("Server.GetUsers", answer)
    with pytest.raises(exception):
        server.UsersGet()
    # The users of the earlier call went before the request.
    with pytest.raises(ReferenceError):
        alice.NameGet()
    assert "Name: alice" not in server.InterfaceGetByName("nontrunk-1").DescriptionGet()


def test_server_add_fills_in_the_default_port(root, fake_servers):
    # A loopback address of its own, so that the fixed default port is free.
    fake = fake_servers.start("traffic", host="127.0.0.16", port=9002)
    server = root.ServerAdd("127.0.0.16")
    assert server.ServiceInfoGet().ConnectionPortNumberGet() == 9002
    assert fake.wait_for("RPC.Server.GetCommands")


def test_server_add_port_given_as_true_is_port_1(root):
    with pytest.raises(zephrodyne.ZephrodyneServerUnreachable) as raised:
        _zephrodyne.Zephrodyne_ServerAdd(root, "127.0.0.1", True)
    assert str(raised.value).endswith("127.0.0.1:1")


@pytest.mark.parametrize("arguments", [
    ("127.0.0.1", "9002"),
    ("127.0.0.1", 2 ** 31),
    ("127.0.0.1", 9002, 2 ** 63),
    ("127.0.0.1", 9002, 1.5),
    (),
    ("127.0.0.1", 9002, 10, 11),
    (b"127.0.0.1",),
])
def test_server_add_without_a_fitting_overload(root, arguments):
    with pytest.raises(NotImplementedError) as raised:
        _zephrodyne.Zephrodyne_ServerAdd(root, *arguments)
    assert str(raised.value) == SERVER_ADD
    assert root.ServerCount() == 0


def test_server_add_none_host(root):
    with pytest.raises(ValueError) as raised:
        _zephrodyne.Zephrodyne_ServerAdd(root, None)
    assert str(raised.value) == "invalid null reference " + message("Zephrodyne_ServerAdd", 2, "std::string const &")


@pytest.mark.parametrize("add, unreachable", [
    ("ServerAdd", zephrodyne.ZephrodyneServerUnreachable),
    ("ConvalloAdd", zephrodyne.ConvalloUnreachable),
])
@pytest.mark.parametrize("port", [0, 65536])
def test_a_port_of_zero_modulo_65536_connects_to_port_zero(root, add, unreachable, port):
    with pytest.raises(unreachable) as raised:
        getattr(root, add)("127.0.0.1", port, 1000000000)
    assert str(raised.value).endswith("127.0.0.1:0")
    assert (root.ServerCount(), len(root.ConvalloGet())) == (0, 0)


@pytest.mark.parametrize("kind", ["traffic", "coordination"])
@pytest.mark.parametrize("offset, timeout", [
    (65536, 5000000000),            # the port is taken modulo 65536
    (-65536, 5000000000),
    (2 ** 31 - 2 ** 16, 5000000000),
    (0, 999999999),                 # under one second: the connection's default of 10 s
    (0, 0),
    (0, -5000000000),
    (0, -2 ** 63),
], ids=["port+65536", "port-65536", "port+2**31-65536", "timeout 0.999s", "timeout 0", "timeout -5s",
        "timeout min"])
def test_connection_parameters(root, fake_servers, kind, offset, timeout):
    with open(SCENARIO) as f:
        fake = fake_servers.start("traffic", scenario=json.load(f)) if kind == "traffic" \
            else start_coordination_server(fake_servers)
    # Set up longer than one second: a time-out of one second would give up.
    fake.on("RPC.Server.GetCommands", reply(default=True, delay=1.3))
    added = (root.ServerAdd if kind == "traffic" else root.ConvalloAdd)(fake.host, fake.port + offset, timeout)
    assert fake.wait_for("RPC.Server.GetCommands")
    # The service information keeps the number given.
    assert added.ServiceInfoGet().ConnectionPortNumberGet() == fake.port + offset


def test_server_add_with_nothing_listening_is_unreachable(root):
    with refused_port() as port, pytest.raises(zephrodyne.ZephrodyneServerUnreachable) as raised:
        root.ServerAdd("127.0.0.1", port, 2000000000)
    assert "127.0.0.1:%d" % port in str(raised.value)
    assert root.ServerCount() == 0


@pytest.mark.parametrize("older_server_listens, expected", [
    (True, zephrodyne.ZephrodyneServerIncompatible),
    (False, zephrodyne.ZephrodyneServerUnreachable),
])
def test_server_that_drops_the_connection_is_probed(root, fake_servers, older_server_listens, expected):
    # The server accepts and then drops the connection while it is set up.
    dropping = fake_servers.start("traffic")
    dropping.on("RPC.Server.GetCommands", reply(close="instead"))
    older = free_port()
    previous = probe.SetServer1xPort(older)
    try:
        if older_server_listens:
            listener = fake_servers.start("probe", port=older)
        with pytest.raises(zephrodyne.DomainError) as raised:
            root.ServerAdd(dropping.host, dropping.port, 2000000000)
    finally:
        probe.SetServer1xPort(previous)
    assert type(raised.value) is expected
    if older_server_listens:
        assert listener.wait_connections(1)
    assert root.ServerCount() == 0


def test_interface_name_that_is_unknown(server):
    with pytest.raises(zephrodyne.ConfigError) as raised:
        server.InterfaceGetByName("trunk-9-9")
    assert "trunk-9-9" in str(raised.value)
    with pytest.raises(zephrodyne.ConfigError):
        server.PortCreate("trunk-9-9")


# ---- Ports --------------------------------------------------------------------------------------

def created_on(fake, count):
    """The interface ids of the first `count` Port.Create requests."""
    fake.wait_for("Port.Create", count=count)
    return [str(r.args[0]) for r in fake.requests("Port.Create")]


def test_port_create_overloads_reach_their_operation(scenario_server, server):
    trunk, nontrunk, _ = server.PhysicalInterfacesGet()
    by_name = server.PortCreate("nontrunk-1")
    by_interface = server.PortCreate(server.InterfaceGetByName("usb-1"))
    by_member = server.PortCreate(trunk, 2)
    assert created_on(scenario_server, 3) == ["201L", "301L", "102L"]
    assert server.InterfaceGetByName("trunk-1-2").PortCountGet() == 1
    assert len(server.PortGet()) == 3
    assert {p.this.__int__() for p in server.PortGet()} == \
        {p.this.__int__() for p in (by_name, by_interface, by_member)}


def test_port_create_on_a_member_of_another_servers_trunk_lands_on_that_trunk(root, fake_servers, scenario_server,
                                                                             server):
    # Both servers name their interfaces alike: the port goes on the member of the physical
    # interface given, never on the interface of the same name of the server called.
    with open(SCENARIO) as f:
        other_fake = fake_servers.start("traffic", scenario=json.load(f))
    other = root.ServerAdd(other_fake.host, other_fake.port)
    trunk = other.PhysicalInterfacesGet()[0]
    port = server.PortCreate(trunk, 2)
    assert created_on(other_fake, 1) == ["102L"]
    assert port.ServerGet().this.__int__() == other.this.__int__()
    assert (other.InterfaceGetByName("trunk-1-2").PortCountGet(), len(server.PortGet())) == (1, 0)
    assert scenario_server.requests("Port.Create") == []


PORT_CREATE = overload_text("ZephrodyneServer_PortCreate",
                            "API::ZephrodyneServer::PortCreate(std::string const &)",
                            "API::ZephrodyneServer::PortCreate(API::ZephrodyneInterface &)",
                            "API::ZephrodyneServer::PortCreate(API::PhysicalInterface &,int)")


@pytest.mark.parametrize("arguments, error, text", [
    ("physical", NotImplementedError, PORT_CREATE),
    ("big_index", NotImplementedError, PORT_CREATE),
    ("none", ValueError,
     "invalid null reference " + message("ZephrodyneServer_PortCreate", 2, "API::ZephrodyneInterface &")),
    ("none_physical", ValueError,
     "invalid null reference " + message("ZephrodyneServer_PortCreate", 2, "API::PhysicalInterface &")),
])
def test_port_create_refusals(scenario_server, server, arguments, error, text):
    physical = server.PhysicalInterfacesGet()[0]
    args = {"physical": (physical,), "big_index": (physical, 2 ** 31), "none": (None,),
            "none_physical": (None, 1)}[arguments]
    with pytest.raises(error) as raised:
        _zephrodyne.ZephrodyneServer_PortCreate(server, *args)
    assert str(raised.value) == text
    assert scenario_server.requests("Port.Create") == []


def test_port_list_is_a_snapshot(server):
    interface = server.InterfaceGetByName("trunk-1-1")
    interface.PortCreate()
    ports = server.PortGet()
    interface.PortCreate()
    assert (len(ports), len(server.PortGet()), len(interface.PortGet())) == (1, 2, 2)


def test_ports_start_and_stop_send_the_port_ids(scenario_server, root, server):
    server.PortCreate("nontrunk-1")
    server.PortCreate("usb-1")
    root.PortsStart(server.PortGet())
    started = scenario_server.wait_for("Server.StartPorts")
    root.PortsStop(server.PortGet())
    stopped = scenario_server.wait_for("Server.StopPorts")
    assert started.args == stopped.args
    assert started.args == "[i64(1, 2)]"
    server.PortsStartAll()
    assert scenario_server.wait_for("Server.StartPorts", count=2).args == "[i64(1, 2)]"


@pytest.mark.parametrize("call, command", [
    (lambda root, server: server.PortsStartAll(), "Server.StartPorts"),
    (lambda root, server: server.PortsStopAll(), "Server.StopPorts"),
    (lambda root, server: server.PortsStart(zephrodyne.ZephrodynePortList()), "Server.StartPorts"),
    (lambda root, server: server.PortsStop(zephrodyne.ZephrodynePortList()), "Server.StopPorts"),
    (lambda root, server: root.PortsStartAll(), "Server.StartPorts"),
    (lambda root, server: root.PortsStopAll(), "Server.StopPorts"),
], ids=["server start all", "server stop all", "server start none", "server stop none", "root start all",
        "root stop all"])
def test_a_server_without_ports_gets_an_empty_list_of_ids(scenario_server, root, server, call, command):
    # A list of ids goes as one INT64 node; an empty one as the empty default node of 32-bit integers.
    call(root, server)
    assert [(r.name, r.args) for r in scenario_server.requests() if r.name.endswith("Ports")] == [
        (command, "[i32()]")]


@pytest.mark.parametrize("argument, error, prefix", [
    (lambda server: list(server.PortGet()), TypeError, ""),
    (lambda server: (), TypeError, ""),
    (lambda server: None, ValueError, "invalid null reference "),
])
def test_ports_start_takes_only_the_port_list_type(scenario_server, root, server, argument, error, prefix):
    server.PortCreate("nontrunk-1")
    with pytest.raises(error) as raised:
        root.PortsStart(argument(server))
    assert str(raised.value) == prefix + message("Zephrodyne_PortsStart", 2, PORT_LIST)
    assert scenario_server.requests("Server.StartPorts") == []


def test_port_destroy_sends_destroy(scenario_server, server):
    port = server.PortCreate("usb-1")
    server.PortDestroy(port)
    scenario_server.wait_for("Port.Destroy")
    assert len(server.PortGet()) == 0
    with pytest.raises(ReferenceError):
        server.PortDestroy(port)


def test_removing_the_server_releases_each_interfaces_ports_last_first_then_its_dumps(scenario_server, root, server):
    scenario_server.on("PacketDump.Create", "801L", then="default")
    scenario_server.on("InterfaceMonitor.Create", "802L", then="default")
    dump = server.PacketDumpCreate("nontrunk-1")
    monitor = server.InterfaceMonitorCreate("nontrunk-1")
    first, second = server.PortCreate("nontrunk-1"), server.PortCreate("nontrunk-1")
    scenario_server.clear_log()

    root.ServerRemove(server)
    scenario_server.wait_for("PacketDump.Destroy")
    # The fake server numbers ports 1, 2, ...; the monitor has nothing to destroy on the server.
    assert [(r.name, str(r.args)) for r in scenario_server.requests() if "Destroy" in r.name] == [
        ("Port.Destroy", "[2L]"), ("Port.Destroy", "[1L]"), ("PacketDump.Destroy", "[801L]")]
    for gone in (first, second, dump, monitor):
        with pytest.raises(ReferenceError):
            gone.DescriptionGet()


# ---- Remote errors ------------------------------------------------------------------------------

@pytest.mark.parametrize("types, expected", [
    (["DomainError", "ConfigError"], zephrodyne.ConfigError),
    (["DomainError", "ConfigError", "InvalidConfig"], zephrodyne.ConfigError),
    (["DomainError", "InProgressError"], zephrodyne.InProgressError),
    (["SomethingNew"], zephrodyne.TechnicalError),
])
def test_remote_errors_arrive_as_script_exceptions(scenario_server, root, server, types, expected):
    server.PortCreate("nontrunk-1")
    scenario_server.on("Server.StartPorts", error(types, "no link"))
    with pytest.raises(zephrodyne.ZephrodyneAPIException) as raised:
        root.PortsStart(server.PortGet())
    assert type(raised.value) is expected
    assert "no link" in raised.value.getMessage() + raised.value.getInfo()


def test_remote_error_while_creating_a_port_keeps_nothing(scenario_server, server):
    scenario_server.on("Port.Create", error(["DomainError", "ConfigError", "UnsupportedConfig"], "no more ports"))
    with pytest.raises(zephrodyne.ConfigError):
        server.PortCreate("nontrunk-1")
    assert len(server.PortGet()) == 0


# ---- Objects that went with their server --------------------------------------------------------

def test_objects_of_a_removed_server_are_refused(scenario_server, root, server):
    port = server.PortCreate("nontrunk-1")
    ports = server.PortGet()
    interface = server.InterfaceGetByName("nontrunk-1")
    physical = server.PhysicalInterfacesGet()[0]
    info = server.ServiceInfoGet()
    users = server.UsersGet()
    root.ServerRemove(server)
    scenario_server.wait_for("Port.Destroy")
    assert root.ServerCount() == 0

    for call in (lambda: server.PortGet(), lambda: interface.NameGet(), lambda: physical.NameGet(),
                 lambda: info.VersionGet(), lambda: port.DescriptionGet(), lambda: users[0].NameGet(),
                 lambda: root.ServerRemove(server), lambda: root.PortsStart(ports)):
        with pytest.raises(ReferenceError):
            call()
    # The list object itself is the script's and stays readable.
    assert len(ports) == 1


def test_none_as_the_object_acted_on(root):
    with pytest.raises(ValueError) as raised:
        _zephrodyne.ZephrodyneServer_PortGet(None)
    assert str(raised.value) == "invalid null reference " + message("ZephrodyneServer_PortGet", 1,
                                                                    "API::ZephrodyneServer *")
    with pytest.raises(TypeError) as raised:
        _zephrodyne.ServiceInfo_VersionGet(root)
    assert str(raised.value) == message("ServiceInfo_VersionGet", 1, "API::ServiceInfo const *")


# ---- Schedule groups ----------------------------------------------------------------------------

def test_schedule_group_status_and_guards(root):
    before = len(root.ScheduleGroupGet())
    group = root.ScheduleGroupCreate()
    assert len(root.ScheduleGroupGet()) == before + 1
    assert (group.StatusGet(), group.MembersGet(), group.MembersLengthGet()) == \
        (zephrodyne.ScheduleGroupStatus_Configuration, (), 0)
    for operation in (group.Start, group.Stop):
        with pytest.raises(zephrodyne.ConfigError) as raised:
            operation()
        assert str(raised.value) == "You must prepare the ScheduleGroup before trying to start it"
    group.Prepare()
    with pytest.raises(zephrodyne.ConfigError):
        group.Stop()
    group.Start()
    group.Stop()
    assert _zephrodyne.ConvertScheduleGroupStatusToString(group.StatusGet()) == "stopped"
    with pytest.raises(zephrodyne.ConfigError):
        group.Start()


def test_schedule_group_members_and_schedule_lists(root):
    group = root.ScheduleGroupCreate()
    with pytest.raises(ValueError) as raised:
        _zephrodyne.ScheduleGroup_MembersAdd(group, None)
    assert str(raised.value) == "invalid null reference " + message("ScheduleGroup_MembersAdd", 2, "API::Schedule &")
    with pytest.raises(NotImplementedError):
        _zephrodyne.ScheduleGroup_MembersRemove(group, root)
    root.SchedulesStart(zephrodyne.ScheduleList())
    with pytest.raises(TypeError):
        root.SchedulesStart([])


# ---- Enumerations -------------------------------------------------------------------------------

@pytest.mark.parametrize("function, argument, result", [
    ("ConvertLinkStatusToString", 2, "Unplugged"),
    ("ConvertLinkTypeToString", 1, "USB"),
    ("ConvertPhysicalInterfaceTypeToString", 0, "trunk"),
    ("ParseLinkStatus", "online", 1),
    ("ParseLinkType", "ETHERNET", 0),
    ("ParsePhysicalInterfaceType", "USB", 2),
])
def test_enumeration_texts(function, argument, result):
    assert getattr(_zephrodyne, function)(argument) == result


@pytest.mark.parametrize("function, argument, error, text", [
    ("ConvertLinkStatusToString", 2 ** 31, OverflowError, message("ConvertLinkStatusToString", 1, "API::LinkStatus")),
    ("ConvertLinkStatusToString", "2", TypeError, message("ConvertLinkStatusToString", 1, "API::LinkStatus")),
    ("ParseLinkStatus", None, TypeError, message("ParseLinkStatus", 1, "std::string")),
    ("ParseLinkType", None, TypeError, message("ParseLinkType", 1, "std::string")),
    ("ParsePhysicalInterfaceType", None, ValueError,
     "invalid null reference " + message("ParsePhysicalInterfaceType", 1, "std::string const &")),
])
def test_enumeration_argument_errors(function, argument, error, text):
    with pytest.raises(error) as raised:
        getattr(_zephrodyne, function)(argument)
    assert type(raised.value) is error and str(raised.value) == text


def test_enumeration_values_outside_their_tables():
    with pytest.raises(RuntimeError) as raised:
        _zephrodyne.ConvertLinkStatusToString(7)
    assert str(raised.value).startswith("API::InvalidEnumException<API::LinkStatus>: ")
    with pytest.raises(zephrodyne.ConfigError):
        _zephrodyne.ParsePhysicalInterfaceType("fibre")
    with pytest.raises(zephrodyne.ConfigError):
        _zephrodyne.ParseLinkStatus("onlin")


def test_an_interface_that_cannot_be_built_uses_up_its_name(root, scenario_server, server):
    # The interface tree read again (Update) brings a nontrunk interface whose id list is empty: it
    # is refused (as at ServerAdd) after it took the name nontrunk-2, which no later interface gets.
    added = '[1L, "phys-%d", i64(%s), "nontrunk", "Online", "00:00:5e:00:53:%02d", "Vendor D", "NIC 1G"]'
    scenario_server.on("Server.GetInterfaces", "[%s]" % (added % (4, "", 4)))
    with pytest.raises(RuntimeError, match="out_of_range"):
        server.Update()
    assert list(server.InterfaceNamesGet()) == ["trunk-1-1", "trunk-1-2", "nontrunk-1", "usb-1"]
    scenario_server.on("Server.GetInterfaces", "[%s]" % (added % (5, "501", 5)))
    server.Update()
    assert list(server.InterfaceNamesGet()) == ["trunk-1-1", "trunk-1-2", "nontrunk-1", "usb-1", "nontrunk-3"]
