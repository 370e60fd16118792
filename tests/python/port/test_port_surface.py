"""A traffic port from scripts: its interface, frame size, start and stop, capabilities, errors of
the server as script exceptions, and objects that go with their port."""

import os
import pwd
import socket

import pytest

import _zephrodyne
import zephrodyne
from fakeserver import error
from port_support import message, port, reading, counters, root, start_traffic_server, traffic  # noqa: F401

PORT = "API::ZephrodynePort *"
CONST_PORT = "API::ZephrodynePort const *"


def test_interface_and_server(port, traffic):
    assert port.InterfaceNameGet() == "nontrunk-1"
    assert (port.InterfaceSpeedGet(), port.InterfaceSwitchIdGet()) == (1000000000, 1)
    server = port.ServerGet()
    assert isinstance(server, zephrodyne.ZephrodyneServer)
    assert [p.InterfaceNameGet() for p in server.PortGet()] == ["nontrunk-1"]


@pytest.mark.parametrize("answer, switch_id", [
    (2 ** 32 + 5, 5),           # the low 32 bits of the server's answer
    (2 ** 31, -2 ** 31),        # read as a signed 32-bit value
    (-1, -1),
])
def test_switch_id_keeps_32_bits_and_speed_all_64(port, traffic, answer, switch_id):
    traffic.add_commands("Interface.GetSwitchId", "Interface.GetSpeed")
    traffic.on("Interface.GetSwitchId", "%dL" % answer)
    traffic.on("Interface.GetSpeed", "%dL" % answer)
    assert (port.InterfaceSwitchIdGet(), port.InterfaceSpeedGet()) == (switch_id, answer)


def test_mdl_is_asked_and_sent_every_time(port, traffic):
    traffic.on("Port.GetMDL", "1514", "9000")
    traffic.on("Port.GetMaximumMDL", "9600")
    traffic.clear_log()
    # Nothing is cached: each call is one request.
    assert (port.MDLGet(), port.MDLGet(), port.MDLMaximumGet()) == (1514, 9000, 9600)
    assert len(traffic.requests("Port.GetMDL")) == 2

    port_id = traffic.requests("Port.GetMDL")[0].args[0]
    port.MDLSet(1518)
    port.MDLSet(4294967295)   # the whole unsigned range passes; the bits travel as a signed 32-bit value
    sent = traffic.requests("Port.SetMDL")
    assert [r.args[0] for r in sent] == [port_id, port_id]
    assert [r.args[1] for r in sent] == ["1518", "-1"]

    # A size above the signed range comes back positive.
    traffic.on("Port.GetMDL", "-2")
    assert port.MDLGet() == 4294967294


@pytest.mark.parametrize("value, exception", [(-1, OverflowError), (4294967296, OverflowError),
                                              (1.5, TypeError), ("1500", TypeError)])
def test_mdl_set_refuses_what_is_no_frame_size(port, traffic, value, exception):
    traffic.clear_log()
    with pytest.raises(exception) as raised:
        port.MDLSet(value)
    assert str(raised.value) == message("ZephrodynePort_MDLSet", 2, "u_int32")
    assert traffic.requests("Port.SetMDL") == []


def test_port_argument_errors_name_the_const_form():
    with pytest.raises(TypeError) as raised:
        _zephrodyne.ZephrodynePort_MDLGet(1)
    assert str(raised.value) == message("ZephrodynePort_MDLGet", 1, CONST_PORT)
    with pytest.raises(ValueError) as raised:
        _zephrodyne.ZephrodynePort_Start(None)
    assert str(raised.value) == "invalid null reference " + message("ZephrodynePort_Start", 1, PORT)
    with pytest.raises(TypeError):
        _zephrodyne.ZephrodynePort_MDLSet(None)   # a wrong count fails in argument parsing


def test_start_stop_and_server_errors(port, traffic):
    traffic.clear_log()
    port.Start()
    port.Stop()
    assert [r.name for r in traffic.requests() if r.name in ("Port.Start", "Port.Stop")] == ["Port.Start", "Port.Stop"]

    traffic.on("Port.Start", error(["DomainError", "ConfigError"], "no link"))
    with pytest.raises(zephrodyne.ConfigError) as raised:
        port.Start()
    assert "no link" in str(raised.value)
    traffic.on("Port.GetMDL", error(["TechnicalError"], "busy"))
    with pytest.raises(zephrodyne.TechnicalError):
        port.MDLGet()


def test_result_clear_resets_the_server_counters(port, traffic):
    traffic.clear_log()
    port.ResultClear()    # makes no result object
    assert traffic.wait_for("Port.ResetCounters")
    assert traffic.requests("Port.GetCounters") == []


# ---- Capabilities ------------------------------------------------------------------------------

def capability_records(booleans=(), integers=(), strings=()):
    def record(type_, value, version):
        return "[%d, %s, \"d\", \"%s\"]" % (type_, value, version)
    return "[[%s], [%s], [%s]]" % tuple(", ".join(record(*r) for r in part) for part in (booleans, integers, strings))


def test_capabilities_from_the_server_and_the_defaults(port, traffic):
    traffic.on("Port.CapabilitiesGet", capability_records(booleans=[(1, 0, "2.3.0")], integers=[(3, "2L", "2.1.0")]))
    capabilities = port.CapabilityListGet()
    assert isinstance(capabilities, zephrodyne.CapabilityList)
    names = [c.NameGet() for c in capabilities]
    # The server's records come first and replace the defaults of the same kind.
    assert names[:1] == ["IPv4"] and names.count("IPv4") == 1 and "Tx.Latency" in names
    assert names.index("Vlan.Stacking") > names.index("Tx.Latency")
    assert port.CapabilityIsSupported("IPv4") is False
    assert port.CapabilityGetByName("Vlan.Stacking").ValueGet().IntegerGet() == 2
    assert port.CapabilityGetByName("IPv4").VersionAddedGet() == "2.3.0"
    assert port.CapabilityIsSupported("Tx.Latency") is True

    # The list is read once: a later list has the same objects, and is a copy of its own.
    requests = len(traffic.requests("Port.CapabilitiesGet"))
    again = port.CapabilityListGet()
    assert [c.NameGet() for c in again] == names and again[0].this == capabilities[0].this
    assert len(traffic.requests("Port.CapabilitiesGet")) == requests

    assert port.CapabilityIsSupported("No.Such.Thing") is False
    with pytest.raises(zephrodyne.ConfigError) as raised:
        port.CapabilityGetByName("No.Such.Thing")
    assert "Capability No.Such.Thing is not available!" in str(raised.value)


@pytest.mark.parametrize("version, l4s, over_time", [
    ("2.24.1", True, True),
    ("2.21.9", False, True),
    ("+2.-1.0", False, False),
    ("2.22", False, False),          # without two full stops a version counts as 2.0.0
    ("garbage", False, False),
    ("2.22.0-rc1", None, None),      # a part that is no number fails every capability call
    ("2.21.9.1", None, None),
    ("beta.1.1", None, None),
])
def test_capability_defaults_follow_the_server_version(root, fake_servers, version, l4s, over_time):
    traffic = start_traffic_server(fake_servers,
                                   {"op": "on", "name": "Server.GetVersion", "replies": [{"result": '"%s"' % version}]},
                                   {"op": "remove_commands", "names": ["Port.CapabilitiesGet"]})
    port = root.ServerAdd(traffic.host, traffic.port).PortCreate("nontrunk-1")
    if l4s is None:
        for call in [port.CapabilityListGet, lambda: port.CapabilityGetByName("IPv4"),
                     lambda: port.CapabilityIsSupported("Tcp.L4S")] * 2:
            with pytest.raises(RuntimeError) as raised:
                call()
            assert str(raised.value).startswith("std::bad_cast")
            assert not isinstance(raised.value, zephrodyne.ZephrodyneAPIException)
        return
    assert (port.CapabilityIsSupported("Tcp.L4S"), port.CapabilityIsSupported("Rx.Latency.Distribution.OverTime")) \
        == (l4s, over_time)
    assert traffic.requests("Port.CapabilitiesGet") == []


@pytest.mark.parametrize("function", ["ZephrodynePort_CapabilityGetByName", "ZephrodynePort_CapabilityIsSupported"])
@pytest.mark.parametrize("argument, exception, prefix", [(5, TypeError, ""),
                                                         (None, ValueError, "invalid null reference ")])
def test_capability_name_must_be_text(port, traffic, function, argument, exception, prefix):
    traffic.clear_log()
    with pytest.raises(exception) as raised:
        getattr(_zephrodyne, function)(port, argument)
    assert str(raised.value) == prefix + message(function, 2, "std::string const &")
    assert traffic.requests("Port.CapabilitiesGet") == []


# ---- Objects that go with their port -----------------------------------------------------------

def test_objects_destroyed_with_their_port_are_refused(port, traffic):
    traffic.on("Port.GetCounters", reading(5, counters(Timestamp=1, PacketCount=1, IntervalDuration=10)))
    traffic.on("Port.GetHistoryCounters", "[5L, [], []]")
    capability = port.CapabilityGetByName("IPv4")
    snapshot = port.ResultGet()
    unicast = snapshot.RxUnicastGet()
    history = port.ResultHistoryGet()
    server = port.ServerGet()

    server.PortDestroy(port)
    for stale, name, declared in [
            (lambda: port.MDLGet(), "ZephrodynePort_MDLGet", CONST_PORT),
            (lambda: port.Start(), "ZephrodynePort_Start", PORT),
            (lambda: capability.NameGet(), "Capability_NameGet", "API::Capability const *"),
            (lambda: snapshot.RxAllGet(), "ZephrodynePortResultSnapshot_RxAllGet", "API::ZephrodynePortResultSnapshot *"),
            (lambda: unicast.PacketCountGet(), "ZephrodynePortResultRxData_PacketCountGet",
             "API::ZephrodynePortResultRxData const *"),
            (lambda: history.CumulativeGet(), "ZephrodynePortResultHistory_CumulativeGet",
             "API::ZephrodynePortResultHistory const *")]:
        with pytest.raises(ReferenceError) as raised:
            stale()
        assert str(raised.value) == message(name, 1, declared) + ": the object was destroyed"
    assert list(server.PortGet()) == []


# ---- Module surface ----------------------------------------------------------------------------

PORT_FUNCTIONS = {"ServerGet", "InterfaceNameGet", "InterfaceSpeedGet", "InterfaceSwitchIdGet", "MDLMaximumGet",
                  "MDLGet", "MDLSet", "CapabilityListGet", "CapabilityGetByName", "CapabilityIsSupported",
                  "Start", "Stop", "ResultGet", "ResultHistoryGet", "ResultClear", "swigregister",
                  "Layer2EthIISet", "Layer2EthIIGet", "Layer25VlanAdd", "Layer25VlanGet", "Layer25VlanRemove",
                  "Layer3IPv4Set", "Layer3IPv4Get", "Layer3IPv6Set", "Layer3IPv6Get",
                  "TxStreamAdd", "TxStreamGet", "TxStreamRemove",
                  "Layer25PPPoEAdd", "Layer25PPPoEGet", "Layer25PPPoERemove",
                  "RxCaptureBasicAdd", "RxCaptureBasicGet", "RxCaptureBasicRemove",
                  "ProtocolHttpServerAdd", "ProtocolHttpServerGet", "ProtocolHttpServerRemove",
                  "ProtocolHttpClientAdd", "ProtocolHttpClientGet", "ProtocolHttpClientRemove",
                  "ProtocolHttpMultiClientAdd", "ProtocolHttpMultiClientGet", "ProtocolHttpMultiClientRemove",
                  "ProtocolHttpMultiServerAdd", "ProtocolHttpMultiServerGet", "ProtocolHttpMultiServerRemove",
                  "RxTriggerBasicAdd", "RxTriggerBasicGet", "RxTriggerBasicRemove",
                  "RxOutOfSequenceBasicAdd", "RxOutOfSequenceBasicGet", "RxOutOfSequenceBasicRemove",
                  "RxTriggerSizeDistributionAdd", "RxTriggerSizeDistributionGet", "RxTriggerSizeDistributionRemove",
                  "TunnelTcpAdd", "TunnelTcpGet", "TunnelTcpRemove", "ProtocolTelnetClientAdd", "ProtocolTelnetClientGet", "ProtocolTelnetClientRemove",
                  "RxLatencyBasicAdd", "RxLatencyBasicGet", "RxLatencyBasicRemove", "RxLatencyDistributionAdd", "RxLatencyDistributionGet", "RxLatencyDistributionRemove"}


def test_port_results_and_layer_bases_are_made_by_the_api_only():
    names = set(dir(_zephrodyne))
    assert {n[len("ZephrodynePort_"):] for n in names if n.startswith("ZephrodynePort_")} == PORT_FUNCTIONS
    for cls in ("ZephrodynePort", "Layer2Configuration", "Layer25Configuration", "Layer3Configuration",
                "ZephrodynePortResultRxData", "ZephrodynePortResultData", "ZephrodynePortResultSnapshot",
                "ZephrodynePortResultHistory"):
        assert {"new_" + cls, "delete_" + cls} & names == set()
        with pytest.raises(AttributeError):
            getattr(zephrodyne, cls)()
    for base in ("Layer2Configuration", "Layer25Configuration", "Layer3Configuration"):
        assert [n for n in names if n.startswith(base + "_")] == [base + "_swigregister"]
        assert issubclass(getattr(zephrodyne, base), zephrodyne.AbstractObject)
        with pytest.raises(TypeError):
            getattr(_zephrodyne, base + "_swigregister")()
    assert issubclass(zephrodyne.ZephrodynePortResultHistory, zephrodyne.AbstractRefreshableResult)
    # The samples' list type exists, but the history returns tuples.
    assert len(zephrodyne.ZephrodynePortResultDataList()) == 0


# ---- Creation and tear-down --------------------------------------------------------------------

def login_name():
    try:
        return os.getlogin()
    except OSError:
        return pwd.getpwuid(os.geteuid()).pw_name


def test_port_create_names_the_interface_and_the_user(root, traffic):
    server = root.ServerAdd(traffic.host, traffic.port)
    traffic.clear_log()
    server.PortCreate("nontrunk-1")
    create, = traffic.requests("Port.Create")
    assert create.args == '[201L, "%s@%s"]' % (login_name(), socket.gethostname())


def test_removing_the_server_destroys_the_port_last_then_closes_the_connection(root, traffic):
    server = root.ServerAdd(traffic.host, traffic.port)
    port = server.PortCreate("nontrunk-1")
    traffic.on("Port.GetCounters", reading(5, counters(Timestamp=1, PacketCount=1, IntervalDuration=10)))
    port.ResultGet()
    port.Start()
    port_id = traffic.requests("Port.Start")[0].args
    connection, = traffic.connections()
    traffic.clear_log()

    root.ServerRemove(server)
    destroy = traffic.wait_for("Port.Destroy")
    assert destroy.args == port_id
    assert traffic.names()[-1] == "Port.Destroy"
    traffic.wait_closed(connection["conn"])
    assert traffic.names()[-1] == "Port.Destroy"     # nothing after it on the closed connection


# ---- Argument 1 of every port function ---------------------------------------------------------

READ_ONLY = {"InterfaceNameGet", "InterfaceSpeedGet", "InterfaceSwitchIdGet", "MDLMaximumGet", "MDLGet",
             "CapabilityListGet", "CapabilityGetByName", "CapabilityIsSupported"}
SECOND_ARGUMENT = {"MDLSet": (1500,), "CapabilityGetByName": ("IPv4",), "CapabilityIsSupported": ("IPv4",),
                   "Layer25VlanRemove": (None,), "TxStreamRemove": (None,),
                   "Layer25PPPoERemove": (None,), "RxCaptureBasicRemove": (None,),
                   "ProtocolHttpServerRemove": (None,), "ProtocolHttpClientRemove": (None,),
                   "ProtocolHttpMultiClientRemove": (None,), "ProtocolHttpMultiServerRemove": (None,),
                   "RxTriggerBasicRemove": (None,),
                   "RxOutOfSequenceBasicRemove": (None,),
                   "RxTriggerSizeDistributionRemove": (None,),
                   "TunnelTcpRemove": (None,), "ProtocolTelnetClientRemove": (None,),
                   "RxLatencyBasicRemove": (None,), "RxLatencyDistributionRemove": (None,)}


@pytest.mark.parametrize("operation", sorted(PORT_FUNCTIONS - {"swigregister"}))
def test_a_non_port_first_argument_names_the_declared_type(operation):
    function = "ZephrodynePort_" + operation
    with pytest.raises(TypeError) as raised:
        getattr(_zephrodyne, function)(1, *SECOND_ARGUMENT.get(operation, ()))
    assert str(raised.value) == message(function, 1, CONST_PORT if operation in READ_ONLY else PORT)
