"""Endpoint agents from scripts: how they are made, their state and log-level tables, their
settings (never cached), their capabilities, their run control, their tear-down, and the error
texts of their script functions."""

import os
import signal
import subprocess

import pytest

import _zephrodyne
import zephrodyne
from fakeserver import error, reply
from coordination_support import (PHONE, agent_of, connect_without, convallo, coordination, message,  # noqa: F401
                                  phone, root, start_coordination_server)
from child_support import ChildScript
from paths import BUILD, REPO


# ---- Making agents ----------------------------------------------------------------------------------

def test_an_agent_attached_by_remote_id_reports_the_servers_device_id(phone, coordination):
    assert phone.DeviceIdentifierGet() == "phone-a"
    assert "[101L]" in [r.args for r in coordination.requests("MobileDevice.DeviceIdGet")]
    assert phone.ConvalloGet().ServiceInfoGet().TypeGet() == "Coordination"


def test_an_agent_made_by_device_id_keeps_the_given_text(convallo, coordination):
    coordination.store(1, "DeviceId", '"SPELLED-OTHERWISE"')
    agent = convallo.DeviceGet("tablet-c")
    assert agent.DeviceIdentifierGet() == "tablet-c"
    assert coordination.requests("MobileDevice.DeviceIdGet") == []


def test_a_failed_build_destroys_the_agent_object_it_created(convallo, coordination):
    coordination.store(1, "NetworkInfoExtend", "[[i32(), i64()], [i32(), str()], [[300, \"wlan0\"]]]")
    with pytest.raises(RuntimeError) as raised:
        convallo.DeviceGet("broken")
    assert str(raised.value) == "std::out_of_range: map::at:  key not found"
    assert coordination.wait_for("MobileDevice.Destroy").args == "[1L]"
    assert [a.DeviceIdentifierGet() for a in convallo.DeviceListGet()] == ["laptop-b", "phone-a"]


# ---- State, log level, settings ----------------------------------------------------------------------

@pytest.mark.parametrize("wire, status, text", [
    (100, zephrodyne.DeviceStatus_Unavailable, "Unavailable"), (200, zephrodyne.DeviceStatus_Available, "Available"),
    (300, zephrodyne.DeviceStatus_Reserved, "Reserved"), (400, zephrodyne.DeviceStatus_Running, "Running"),
    (500, zephrodyne.DeviceStatus_Starting, "Starting"),
])
def test_states(phone, coordination, wire, status, text):
    coordination.store(PHONE, "State", str(wire))
    assert phone.StatusGet() == status
    assert "State: %s" % text in phone.DescriptionGet()


def test_a_state_outside_the_table_raises(phone, coordination):
    coordination.store(PHONE, "State", "600")
    with pytest.raises(RuntimeError) as raised:
        phone.StatusGet()
    assert str(raised.value).endswith("Quorvane::Communication::MobileDevice::DeviceState: 600")
    assert "State: (Caught exception: " in phone.DescriptionGet()


@pytest.mark.parametrize("level, wire, text", [
    (zephrodyne.LogLevel_Debug, 100, "Debug"), (zephrodyne.LogLevel_Info, 200, "Info"),
    (zephrodyne.LogLevel_Warning, 300, "Warning"), (zephrodyne.LogLevel_Error, 400, "Error"),
    (zephrodyne.LogLevel_Critical, 500, "Critical"),
])
def test_log_levels(phone, coordination, level, wire, text):
    phone.LogLevelSet(level)
    assert coordination.requests("MobileDevice.LogLevelSet")[-1].args == "[101L, %d]" % wire
    assert phone.LogLevelGet() == level
    assert zephrodyne.ConvertToString(level) == text
    for spelling in (text, text.upper(), text.lower()):
        assert zephrodyne.ConvertLogLevelFromString(spelling) == level


def test_log_levels_outside_the_table(phone, coordination):
    # A level the table does not hold is set as the lowest, Debug, without an error.
    for level in (7, 5, -1, 2 ** 31 - 1):
        phone.LogLevelSet(level)
    assert [r.args for r in coordination.requests("MobileDevice.LogLevelSet")] == ["[101L, 100]"] * 4
    coordination.store(PHONE, "LogLevel", "600")
    with pytest.raises(RuntimeError, match="Quorvane::Communication::MobileDevice::LogLevel: 600$"):
        phone.LogLevelGet()
    with pytest.raises(RuntimeError, match="API::LogLevel: 5$"):
        zephrodyne.ConvertToString(5)
    for text in ("warn", " warning", ""):
        with pytest.raises(zephrodyne.ConfigError) as raised:
            zephrodyne.ConvertLogLevelFromString(text)
        assert str(raised.value) == "Failed to parse enum string" + (": " + text if text else "")


def test_settings_are_sent_and_asked_every_time(phone, coordination):
    setters = [("HeartbeatIntervalSet", "HeartbeatIntervalGet", "MobileDevice.GetHeartbeatInterval", 2000000000),
               ("HeartbeatMaxFailcountSet", "HeartbeatMaxFailcountGet", "MobileDevice.GetHeartbeatMaxFailCount", 9),
               ("ScenarioDurationSet", "ScenarioDurationGet", "MobileDevice.ScenarioDurationGet", 90000000000),
               ("ScenarioHeartbeatIntervalSet", "ScenarioHeartbeatIntervalGet",
                "MobileDevice.GetScenarioHeartbeatInterval", 250000000)]
    for setter, getter, command, value in setters:
        getattr(phone, setter)(value)
        assert getattr(phone, getter)() == getattr(phone, getter)() == value
        assert len(coordination.requests(command)) == 2
    assert (phone.AppVersionGet(), phone.HeartbeatCountGet(), phone.HeartbeatTimestampLastGet()) == \
        ("3.1.0", 42, 1699999999000000000)
    phone.Lock(True)
    phone.Lock(False)
    assert [r.args for r in coordination.requests("MobileDevice.Lock")] == ["[101L, 1]", "[101L, 0]"]
    assert phone.LockTry(True, False) is True
    assert coordination.requests("MobileDevice.TryLock")[0].args == "[101L, 1, 0]"
    assert (phone.LockGet(), phone.LockIsOwner(), phone.LockOwnerGet()) == (True, True, "tester@lab")
    coordination.store(PHONE, "Log", '"line 1\\nline 2"')
    assert phone.LogGet() == "line 1\nline 2"
    phone.LogClear()
    assert coordination.requests("MobileDevice.LogClear")[0].args == "[101L]"


def test_servers_without_the_scenario_heartbeat_commands(root, fake_servers):
    coordination, convallo = connect_without(root, fake_servers, "MobileDevice.GetScenarioHeartbeatInterval",
                                             "MobileDevice.SetScenarioHeartbeatInterval")
    phone = agent_of(convallo, "phone-a")
    coordination.clear_log()
    assert phone.ScenarioHeartbeatIntervalGet() == 0
    with pytest.raises(zephrodyne.UnsupportedFeature) as raised:
        phone.ScenarioHeartbeatIntervalSet(5)
    assert str(raised.value) == "Feature not supported by Zephrodyne server"
    assert "ScenarioHeartBeatInterval: 0" in phone.DescriptionGet()
    assert "MobileDevice.GetScenarioHeartbeatInterval" not in [r.name for r in coordination.requests()]


def test_description_lists_the_attributes_by_name(phone):
    text = phone.DescriptionGet()
    names = [line.strip().split(":")[0] for line in text.splitlines()[1:12]]
    assert names == ["AppVersion", "DeviceID", "HeartBeatInterval", "HeartbeatMaxFailCount", "HeartbeatTimestampLast",
                     "HeatbeatCount", "LockOwner", "Locked", "ScenarioDuration", "ScenarioHeartBeatInterval", "State"]


# ---- Capabilities ------------------------------------------------------------------------------------

DEFAULTS = [("IPv4", True), ("IPv6", False), ("IPv4", True), ("IPv6", False), ("Vlan.Stacking", 0),
            ("Tx.Latency", False), ("Rx.Latency.Basic", False), ("Rx.Latency.Distribution", False),
            ("Rx.Latency.Distribution.OverTime", False), ("Tx.OutOfSequence", False),
            ("Rx.OutOfSequence.Basic", False), ("Scenario.Stop", False), ("Scenario.LiveResultUpdates", False),
            ("Http.Request.Duration", True), ("Http.Request.Size", False), ("Http.Request.Uri", False),
            ("Tcp.L4S", False)]


def value_of(capability):
    value = capability.ValueGet()
    return {0: value.BooleanGet, 1: value.IntegerGet, 2: value.StringGet}[value.TypeGet()]()


def test_without_a_report_the_defaults_stand(root, fake_servers):
    coordination, convallo = connect_without(root, fake_servers, "MobileDevice.CapabilitiesGet")
    agent = convallo.DeviceGet("tablet-c")
    assert [(c.NameGet(), value_of(c)) for c in agent.CapabilityListGet()] == DEFAULTS
    assert [c.VersionAddedGet() for c in agent.CapabilityListGet()][8] == "2.20.0"


REPORT = ('[[[1, 0, "reported", "9.9.9"], [120, 1, "", "2.0.0"], [999, 1, "", "1.0.0"]], '
          '[[3, 2L, "", "1.0.0"], [100, 5L, "", "1.1.0"], [101, -1L, "", "1.1.0"]], '
          '[[130, "yes", "", "2.9.0"], [140, "", "", "2.20.0"]]]')


def test_the_report_updates_the_first_entry_of_a_type_or_appends(convallo, coordination):
    coordination.store(1, "Capabilities", REPORT)
    agent = convallo.DeviceGet("tablet-c")
    listed = [(c.NameGet(), value_of(c)) for c in agent.CapabilityListGet()]
    assert listed[:5] == [("IPv4", False), ("IPv6", False), ("IPv4", True), ("IPv6", False), ("Vlan.Stacking", 2)]
    # A number into a boolean entry keeps its kind: above 0 is true.
    assert listed[5:7] == [("Tx.Latency", True), ("Rx.Latency.Basic", False)]
    assert listed[17:] == [("Tcp.Restart", True), ("UNKNOWN", True), ("PacketDump", "yes"), ("Monitor.NetworkInfo", "")]
    first = agent.CapabilityGetByName("IPv4")
    assert (first.VersionAddedGet(), first.CapabilityDescriptionGet()) == ("9.9.9", "reported")

    supported = {name: agent.CapabilityIsSupported(name) for name in
                 ("IPv4", "Vlan.Stacking", "Tx.Latency", "Rx.Latency.Basic", "PacketDump", "Monitor.NetworkInfo",
                  "UNKNOWN", "ipv4", "Nothing")}
    assert supported == {"IPv4": False, "Vlan.Stacking": True, "Tx.Latency": True, "Rx.Latency.Basic": False,
                         "PacketDump": True, "Monitor.NetworkInfo": False, "UNKNOWN": True, "ipv4": False,
                         "Nothing": False}
    with pytest.raises(zephrodyne.ConfigError) as raised:
        agent.CapabilityGetByName("ipv4")
    assert str(raised.value) == "Unsupported config: Capability ipv4 is not available!"

    # Every refresh merges the report again; the same report changes nothing.
    coordination.clear_log()
    agent.Refresh()
    assert len(agent.CapabilityListGet()) == 21
    assert len(coordination.requests("MobileDevice.CapabilitiesGet")) == 1
    coordination.store(1, "Capabilities", '[[[1, 1, "", "1.0.0"]], [[3, -4L, "", "1.0.0"]], []]')
    agent.DescriptionGet()
    assert agent.CapabilityIsSupported("IPv4") and not agent.CapabilityIsSupported("Vlan.Stacking")


def test_capability_queries_send_nothing(phone, coordination):
    coordination.clear_log()
    phone.CapabilityListGet()
    phone.CapabilityGetByName("IPv4")
    phone.CapabilityIsSupported("Scenario.Stop")
    assert coordination.requests() == []


# ---- Run control -------------------------------------------------------------------------------------

def test_run_control_steps(phone, coordination):
    phone.PrepareAsync()
    phone.PrepareAsync()
    phone.Prepare()
    assert len(coordination.requests("MobileDevice.Prepare")) == 1
    assert phone.Start() == 1700000005000000000
    phone.StartAsync()
    assert phone.Start() == 1700000005000000000
    assert len(coordination.requests("MobileDevice.Start")) == 2
    phone.StopAsync()
    phone.Stop()
    phone.ResultAsyncGet()
    assert phone.ResultGet() is None
    phone.ResultClear()
    assert [len(coordination.requests(c)) for c in ("MobileDevice.Stop", "MobileDevice.GetResult",
                                                      "MobileDevice.ClearResult")] == [1, 1, 1]
    # Each blocking call asked for the heartbeat intervals that make the response time-out.
    assert len(coordination.requests("MobileDevice.GetHeartbeatInterval")) == 5


# A signal handler that takes the same step of the same agent while a blocking step waits for its
# reply: both calls wait for the one request, and both get its outcome. A handler that removes the
# coordination server instead ends the step as for a destroyed object.
NESTED_STEP_SCRIPT = """
    import signal, zephrodyne
    root = zephrodyne.QX()
    convallo = root.ConvalloAdd("127.0.0.1", %d)
    agent = [a for a in convallo.DeviceListGet() if a.DeviceIdentifierGet() == "phone-a"][0]

    def outcome():
        try:
            return repr(agent.STEP())
        except Exception as e:
            return "%%s %%s" %% (type(e).__name__, e)

    inner = []
    signal.signal(signal.SIGALRM, lambda *_: HANDLER)
    signal.setitimer(signal.ITIMER_REAL, 0.1)
    outer = outcome()
    print(inner, flush=True)
    print(outer, flush=True)
"""


@pytest.mark.parametrize("step, command, answer, outcome", [
    ("Prepare", "MobileDevice.Prepare", reply(delay=0.5), "None"),
    ("Start", "MobileDevice.Start", reply("1700000005000000000L", delay=0.5), "1700000005000000000"),
    ("Stop", "MobileDevice.Stop", reply(delay=0.5), "None"),
    ("ResultGet", "MobileDevice.GetResult", reply(delay=0.5), "None"),
    ("Prepare", "MobileDevice.Prepare", error(["DomainError", "ConfigError", "DeviceNotLocked"], "lock it", delay=0.5),
     "ConfigError Mobile device not locked. Info: lock it"),
])
def test_a_step_taken_again_by_a_handler_while_it_waits(fake_servers, step, command, answer, outcome):
    server = start_coordination_server(fake_servers)
    server.on(command, answer)
    script = NESTED_STEP_SCRIPT.replace("HANDLER", "inner.append(outcome())").replace("STEP", step)
    with ChildScript(script % server.port) as child:
        inner, outer = child.line(), child.line()
        assert child.wait() == 0, child.errors()
    assert (inner, outer) == ("[%r]\n" % outcome, outcome + "\n"), child.errors()
    assert len(server.requests(command)) == 1


def test_a_handler_that_removes_the_server_while_a_step_waits(fake_servers):
    server = start_coordination_server(fake_servers)
    server.on("MobileDevice.Start", reply("1700000005000000000L", delay=0.5))
    script = NESTED_STEP_SCRIPT.replace("HANDLER", "root.ConvalloRemove(convallo)").replace("STEP", "Start")
    with ChildScript(script % server.port) as child:
        inner, outer = child.line(), child.line()
        assert child.wait() == 0, child.errors()
    assert (inner, outer) == ("[]\n", "ReferenceError the object was destroyed while the call waited\n")


# A handler that changes the script's list of agents while the first agent's step waits: the call
# goes on with the agents that the list held when it began.
@pytest.mark.parametrize("call", ["root.AmbrovantsPrepare(agents)", "convallo.DevicesPrepare(agents)"])
@pytest.mark.parametrize("change", ["agents[1] = None", "_zephrodyne.delete_AmbrovantList(agents)"])
def test_a_handler_that_changes_the_list_that_a_step_walks(fake_servers, call, change):
    server = start_coordination_server(fake_servers)
    server.on("MobileDevice.Prepare", reply(delay=0.5), then="default")
    script = """
        import signal, _zephrodyne, zephrodyne
        root = zephrodyne.QX()
        convallo = root.ConvalloAdd("127.0.0.1", %d)
        agents = convallo.DeviceListGet()
        signal.signal(signal.SIGALRM, lambda *_: CHANGE)
        signal.setitimer(signal.ITIMER_REAL, 0.1)
        CALL
        print("returned", flush=True)
    """.replace("CHANGE", "exec(%r)" % change).replace("CALL", call)
    with ChildScript(script % server.port) as child:
        out = child.line()
        assert child.wait() == 0, child.errors()
    assert (out, child.errors()) == ("returned\n", "")
    assert sorted(str(r.args) for r in server.requests("MobileDevice.Prepare")) == ["[101L]", "[102L]"]


def test_stop_needs_the_servers_stop_command(root, fake_servers):
    coordination, convallo = connect_without(root, fake_servers, "MobileDevice.Stop")
    phone = agent_of(convallo, "phone-a")
    for step in (phone.Stop, phone.StopAsync):
        with pytest.raises(zephrodyne.UnsupportedFeature) as raised:
            step()
        assert str(raised.value) == ("Feature not supported by Zephrodyne server: "
                                     "This Convallo does not support stopping the Ambrovant.")
    assert coordination.requests("MobileDevice.GetHeartbeatInterval") == []


def test_ctrl_c_ends_the_wait_for_an_agent(fake_servers):
    server = start_coordination_server(fake_servers)
    server.on("MobileDevice.Prepare", reply(gate="never"))
    script = """
        import time, zephrodyne
        convallo = zephrodyne.QX().ConvalloAdd("127.0.0.1", %d)
        agent = [a for a in convallo.DeviceListGet() if a.DeviceIdentifierGet() == "phone-a"][0]
        began = time.monotonic()
        try:
            agent.Prepare()
        except KeyboardInterrupt:
            print("interrupted after %%.1f s" %% (time.monotonic() - began), flush=True)
    """ % server.port
    with ChildScript(script) as child:
        # The wait begins once the time-out is known.
        server.wait_for("MobileDevice.GetScenarioHeartbeatInterval", timeout=10)
        child.process.send_signal(signal.SIGINT)
        out = child.line()
        assert child.wait() == 0, child.errors()
    assert out.startswith("interrupted after "), child.errors()
    assert float(out.split()[2]) < 5


# ---- Tear-down ---------------------------------------------------------------------------------------

def test_tear_down_destroys_the_monitors_before_the_agent(convallo, coordination):
    agent = convallo.DeviceGet("tablet-c")                     # remote id 1
    device = agent.DeviceInfoGet()
    device.NetworkInfoMonitorAdd()                              # 2
    device.NetworkInfoMonitorAdd()                              # 3
    coordination.clear_log()
    convallo.DeviceDestroy(agent)
    coordination.wait_for("MobileDevice.Destroy")
    assert [(r.name, r.args) for r in coordination.requests()] == [
        ("MobileDevice.NetworkInfoMonitorDestroy", "[3L]"), ("MobileDevice.NetworkInfoMonitorDestroy", "[2L]"),
        ("MobileDevice.Destroy", "[1L]")]
    with pytest.raises(ReferenceError):
        device.BatteryLevelGet()


# ---- Script error texts ------------------------------------------------------------------------------

AGENT_ERRORS = [
    ("Ambrovant_Lock", (1,), TypeError, 2, "bool"),
    ("Ambrovant_Lock", (None,), TypeError, 2, "bool"),
    ("Ambrovant_LockTry", (True, 0), TypeError, 3, "bool"),
    ("Ambrovant_HeartbeatIntervalSet", (2 ** 63,), OverflowError, 2, "int64_t"),
    ("Ambrovant_HeartbeatIntervalSet", (1.5,), TypeError, 2, "int64_t"),
    ("Ambrovant_HeartbeatMaxFailcountSet", ("9",), TypeError, 2, "int64_t"),
    ("Ambrovant_ScenarioDurationSet", (2 ** 63,), OverflowError, 2, "std::int64_t"),
    ("Ambrovant_ScenarioHeartbeatIntervalSet", (1.5,), TypeError, 2, "std::int64_t"),
    ("Ambrovant_LogLevelSet", (2 ** 40,), OverflowError, 2, "API::LogLevel"),
    ("Ambrovant_CapabilityGetByName", (5,), TypeError, 2, "std::string const &"),
    ("Ambrovant_CapabilityIsSupported", (None,), ValueError, 2, "std::string const &"),
]


@pytest.mark.parametrize("function, arguments, exception, position, declared", AGENT_ERRORS)
def test_agent_argument_errors(phone, coordination, function, arguments, exception, position, declared):
    coordination.clear_log()
    with pytest.raises(exception) as raised:
        getattr(_zephrodyne, function)(phone, *arguments)
    prefix = "invalid null reference " if exception is ValueError else ""
    assert str(raised.value) == prefix + message(function, position, declared)
    assert coordination.requests() == []


@pytest.mark.parametrize("function, declared", [
    ("Ambrovant_AppVersionGet", "API::Ambrovant const *"), ("Ambrovant_Start", "API::Ambrovant *"),
    ("Convallo_TimestampGet", "API::Convallo const *"), ("Convallo_DeviceListGet", "API::Convallo *"),
])
def test_self_must_be_an_object_of_the_class(convallo, function, declared):
    with pytest.raises(ValueError) as raised:
        getattr(_zephrodyne, function)(None)
    assert str(raised.value) == "invalid null reference " + message(function, 1, declared)
    with pytest.raises(TypeError) as raised:
        getattr(_zephrodyne, function)(convallo.ServiceInfoGet())
    assert str(raised.value) == message(function, 1, declared)


def test_free_function_argument_errors():
    for value, exception in ((2 ** 31, OverflowError), ("1", TypeError)):
        with pytest.raises(exception) as raised:
            zephrodyne.ConvertToString(value)
        assert str(raised.value) == message("ConvertToString", 1, "API::LogLevel")
    with pytest.raises(ValueError) as raised:
        zephrodyne.ConvertLogLevelFromString(None)
    assert str(raised.value) == "invalid null reference " + message("ConvertLogLevelFromString", 1, "std::string const &")


def test_agents_come_from_their_coordination_server_only(phone):
    assert not hasattr(_zephrodyne, "new_Ambrovant")
    assert not hasattr(_zephrodyne, "delete_Ambrovant")
    assert _zephrodyne.AbstractObject_DescriptionGet(phone).startswith("Ambrovant: {")
    # Lists of agents are copies.
    first, second = phone.ConvalloGet().DeviceListGet(), phone.ConvalloGet().DeviceListGet()
    del first[:]
    assert len(second) == 2 and phone.DeviceIdentifierGet() == "phone-a"


def test_endpoint_session_example_against_the_fake_server():
    result = subprocess.run(["bash", os.path.join(REPO, "scripts", "endpoint_session.sh"), BUILD],
                            capture_output=True, text=True, timeout=120)
    assert result.returncode == 0, result.stdout + result.stderr
    lines = result.stdout.splitlines()
    assert "  service id: coordination-0001" in lines
    assert [line.split()[1] for line in lines if line.startswith("Agent ")] == ["laptop-b", "phone-a"]
    assert '  device:   Pixel 8 "Alice\'s phone", Android 14, battery 87' in lines
    assert "  Wi-Fi:    lab-5g (02:00:5e:00:53:ff)" in lines
    assert lines[-12:] == ["Running laptop-b", "  locked by tester@lab",
                           "  scenario: stream to 198.51.100.10:4000, HTTP GET to 198.51.100.10:80",
                           "  receive:  ip src 198.51.100.10 && udp src 4000 && udp dst 4001", "  prepared",
                           "  started at 1700000005000000000 ns (coordination server clock)",
                           "  stream:   1000 frames, 100000 bytes sent", "  HTTP:     Running, 62500400 bytes received",
                           "  trigger:  990 frames, 99000 bytes received",
                           "  latency:  990 frames, 2500000 ns on average", "  stopped", "Disconnected"]
