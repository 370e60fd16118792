"""HTTP servers on a traffic port from scripts: the port's list of them, status, listening port,
client identifiers, the session information kept per client, tear-down, and the argument errors of
the server's functions."""

import pytest

import _zephrodyne
import zephrodyne
from fakeserver import error
from http_support import http_server, message, names, port, program_session, root, traffic  # noqa: F401

SERVER = "API::HTTPServer *"
CONST_SERVER = "API::HTTPServer const *"


def test_the_port_keeps_its_servers_in_order(port, traffic):
    first, second, third = (port.ProtocolHttpServerAdd() for _ in range(3))
    creates = traffic.requests("HTTP.Server.Create")
    assert [r.args for r in creates] == [creates[0].args] * 3            # the port's id
    listed = port.ProtocolHttpServerGet()
    assert isinstance(listed, zephrodyne.HTTPServerList)
    assert [s.this for s in listed] == [first.this, second.this, third.this]

    port.ProtocolHttpServerRemove(second)
    assert [s.this for s in port.ProtocolHttpServerGet()] == [first.this, third.this]
    assert len(traffic.requests("HTTP.Server.Destroy")) == 1

    traffic.on("HTTP.Server.Create", error(["DomainError", "ConfigError", "ProtocolInUse"], "busy"))
    with pytest.raises(zephrodyne.ConfigError):
        port.ProtocolHttpServerAdd()
    assert len(port.ProtocolHttpServerGet()) == 2


@pytest.mark.parametrize("wire, status", [(100, 0), (110, 1), (900, 2), (120, 3), (0, 3), (901, 3)])
def test_status(http_server, traffic, wire, status):
    traffic.on("HTTP.Server.GetStatus", str(wire))
    assert http_server.StatusGet() == status
    assert (zephrodyne.HTTPServerStatus_Running, zephrodyne.HTTPServerStatus_Unknown) == (0, 3)


# Every TCP port setter refuses 0 and below before sending, through the server's error table.
PORT_SETTERS = [("server", "PortSet", "HTTP.Server.SetPort"), ("client", "RemotePortSet", "HTTP.Client.SetRemotePort"),
                ("client", "LocalPortSet", "HTTP.Client.SetLocalPort")]


@pytest.mark.parametrize("kind, setter, command", PORT_SETTERS)
def test_port_numbers_below_one_are_refused_before_sending(port, traffic, kind, setter, command):
    obj = port.ProtocolHttpServerAdd() if kind == "server" else port.ProtocolHttpClientAdd()
    for value in (0, -1):
        with pytest.raises(zephrodyne.ConfigError) as raised:
            getattr(obj, setter)(value)
        assert str(raised.value) == "Invalid config: %d" % value
    assert traffic.requests(command) == []
    for value in (1, 70000):                                               # the upper bound is the server's
        getattr(obj, setter)(value)
        assert traffic.requests(command)[-1].args[1] == str(value)


def test_client_identifiers_and_sessions(http_server, traffic):
    traffic.on("HTTP.Server.GetClientIdentifiers", 'str("b", "a", "")')
    ids = http_server.ClientIdentifiersGet()
    assert isinstance(ids, zephrodyne.StringList) and list(ids) == ["b", "a", ""]
    ids.append("c")                                                        # the script's own copy
    assert list(http_server.ClientIdentifiersGet()) == ["b", "a", ""]
    assert [http_server.HasSession(i) for i in ("a", "A", "", "c")] == [True, False, True, False]
    traffic.on("HTTP.Server.GetClientIdentifiers", "str()")
    assert (list(http_server.ClientIdentifiersGet()), http_server.HasSession("")) == ([], False)


def test_session_information_is_kept_per_identifier(http_server, traffic):
    program_session(traffic)
    first = http_server.HttpSessionInfoGet("client-A")
    assert http_server.HttpSessionInfoGet("client-A").this == first.this
    assert http_server.ResultGet("client-A").this == first.ResultGet().this
    other = http_server.HttpSessionInfoGet("client-a")                     # letter case counts
    assert other.this != first.this
    creates = traffic.requests("HTTP.SessionInfo.CreateServerInfoForClient")
    assert [r.args[1] for r in creates] == ['"client-A"', '"client-a"']
    assert (first.RoleGet(), first.ServerClientIdGet()) == (_zephrodyne.HTTPSessionInfo_Role_Server, "client-A")

    # The server refuses an identifier it does not know: nothing is kept, so the next call asks again.
    traffic.on("HTTP.SessionInfo.CreateServerInfoForClient", error(["DomainError", "ConfigError",
                                                                     "SessionUnavailable"], "no such client"))
    for _ in range(2):
        with pytest.raises(zephrodyne.ConfigError):
            http_server.HttpSessionInfoGet("ghost")
    assert len(traffic.requests("HTTP.SessionInfo.CreateServerInfoForClient")) == 4

    traffic.clear_log()
    http_server.HttpSessionInfoDestroy("client-A")
    http_server.HttpSessionInfoDestroy("nobody")
    assert names(traffic, "HTTP.") == ["HTTP.SessionInfo.Destroy"]
    with pytest.raises(ReferenceError):
        first.RoleGet()
    traffic.reset("HTTP.SessionInfo.CreateServerInfoForClient")
    assert http_server.HttpSessionInfoGet("client-A").RoleGet() == _zephrodyne.HTTPSessionInfo_Role_Server


def test_removal_destroys_the_sessions_before_the_server(port, http_server, traffic):
    program_session(traffic)
    traffic.on("TCP.SessionInfo.GetCumulativeSnapshot", "[1L, [i32(), i64()]]")
    traffic.on("HTTP.SessionInfo.GetCombinedSnapshotHistory", "[1L, [], []]")
    for client in ("a", "b"):
        info = http_server.HttpSessionInfoGet(client)
        info.TcpSessionInfoGet()
        info.ResultHistoryGet()
    traffic.clear_log()
    port.ProtocolHttpServerRemove(http_server)
    traffic.wait_for("HTTP.Server.Destroy")
    assert traffic.names() == ["HTTP.SessionInfo.Destroy", "HTTP.SessionInfo.Destroy", "HTTP.Server.Destroy"]


def test_description_asks_the_uncached_settings_each_time(http_server, traffic):
    for name, reply in [("GetClientIdentifiers", 'str("a", "b")'), ("GetStatus", "100"), ("GetPort", "80"),
                        ("GetHistoryIntervalDuration", "1000L"), ("GetHistoryBufferLength", "10L"),
                        ("GetCongestionAvoidanceAlgorithm", '"newreno"'), ("GetMaximumSegmentSize", "1460"),
                        ("GetInitialWindowSize", "65535"), ("GetWindowScaling", "1"), ("GetReceiveWindowScale", "7"),
                        ("GetTcpHistoryIntervalDuration", "2000L"), ("GetTcpHistoryBufferLength", "20L")]:
        traffic.on("HTTP.Server." + name, reply)
    text = http_server.DescriptionGet()
    for line in ("NumberOfClients: 2", "Status: Running", "LocalPort: 80", "History.Sampling.IntervalDuration: 1000",
                 "TCP.CongestionAvoidanceAlgorithm: newreno", "TCP.ReceiveWindow.ScalingEnabled: 1",
                 "TCP.History.Sampling.BufferLength: 20"):
        assert line in text
    traffic.clear_log()
    http_server.DescriptionGet()
    assert sorted(traffic.names()) == sorted("HTTP.Server." + n for n in (
        "GetClientIdentifiers", "GetStatus", "GetPort", "GetCongestionAvoidanceAlgorithm", "GetInitialWindowSize",
        "GetWindowScaling", "GetReceiveWindowScale"))


def test_algorithm_travels_as_its_text(http_server, traffic):
    http_server.TcpCongestionAvoidanceAlgorithmSet(zephrodyne.TCPCongestionAvoidanceAlgorithm_NewRenoWithCubic)
    assert traffic.requests("HTTP.Server.SetCongestionAvoidanceAlgorithm")[0].args[1] == '"newreno-with-cubic"'
    traffic.on("HTTP.Server.GetCongestionAvoidanceAlgorithm", '"cubic"')
    with pytest.raises(zephrodyne.ConfigError) as raised:
        http_server.TcpCongestionAvoidanceAlgorithmGet()
    assert str(raised.value) == "Invalid TCP congestion avoidance algorithm: cubic"


ARGUMENT_ERRORS = [
    # (function, argument 2, exception, text)
    ("HTTPServer_PortSet", 2 ** 31, OverflowError, message("HTTPServer_PortSet", 2, "int32_t")),
    ("HTTPServer_PortSet", "80", TypeError, message("HTTPServer_PortSet", 2, "int32_t")),
    ("HTTPServer_TcpPragueEnable", 1, TypeError, message("HTTPServer_TcpPragueEnable", 2, "bool")),
    ("HTTPServer_SessionStorageEnable", None, TypeError, message("HTTPServer_SessionStorageEnable", 2, "bool")),
    ("HTTPServer_HistorySamplingIntervalDurationSet", 2 ** 63, OverflowError,
     message("HTTPServer_HistorySamplingIntervalDurationSet", 2, "int64_t")),
    ("HTTPServer_TcpCongestionAvoidanceAlgorithmSet", 2 ** 31, OverflowError,
     message("HTTPServer_TcpCongestionAvoidanceAlgorithmSet", 2, "API::TCPCongestionAvoidanceAlgorithm")),
    ("HTTPServer_HasSession", None, ValueError,
     "invalid null reference " + message("HTTPServer_HasSession", 2, "std::string const &")),
    ("HTTPServer_HttpSessionInfoGet", 5, TypeError, message("HTTPServer_HttpSessionInfoGet", 2, "std::string const &")),
    ("HTTPServer_TcpCongestionAvoidanceAlgorithmSet", 5, RuntimeError,
     "API::InvalidEnumException<API::TCPCongestionAvoidanceAlgorithm>: "),
]


@pytest.mark.parametrize("function, value, exception, text", ARGUMENT_ERRORS)
def test_argument_errors_send_nothing(http_server, traffic, function, value, exception, text):
    traffic.clear_log()
    with pytest.raises(exception) as raised:
        getattr(_zephrodyne, function)(http_server, value)
    assert str(raised.value).startswith(text)
    assert traffic.requests() == []


def test_the_server_argument(port, http_server):
    for function, declared in [("HTTPServer_Start", SERVER), ("HTTPServer_StatusGet", CONST_SERVER),
                               ("HTTPServer_SessionStorageIsEnabled", SERVER),
                               ("HTTPServer_ClientIdentifiersGet", CONST_SERVER)]:
        with pytest.raises(TypeError) as raised:
            getattr(_zephrodyne, function)(port)
        assert str(raised.value) == message(function, 1, declared)
        with pytest.raises(ValueError) as raised:
            getattr(_zephrodyne, function)(None)
        assert str(raised.value) == "invalid null reference " + message(function, 1, declared)
    port.ProtocolHttpServerRemove(http_server)
    with pytest.raises(ReferenceError):
        http_server.Start()
    names_ = {n[len("HTTPServer_"):] for n in dir(_zephrodyne) if n.startswith("HTTPServer_")}
    assert len(names_) == 36 and "ZephrodyneServerGet" not in names_ and "new_HTTPServer" not in dir(_zephrodyne)
