"""HTTP clients of endpoint agents: the getter rules of their settings, the size and duration
switch, the method by number and text, the agent's TCP Prague answer, their session information
(over the coordination server, without TCP information) and the HTTP enumeration functions."""

import pytest

import _zephrodyne
import zephrodyne
from fakeserver import error
from coordination_support import convallo, coordination, message, phone, root  # noqa: F401
from http_support import http_counters, program_session, reading


@pytest.fixture
def client(phone, coordination):
    made = phone.ProtocolHttpClientAdd()   # remote id 1
    coordination.clear_log()
    return made


def names(server):
    return [r.name for r in server.requests()]


def test_a_new_client_answers_its_defaults_without_requests(client, coordination):
    assert (client.HttpMethodGet(), client.RequestSizeGet(), client.RequestDurationGet(), client.RestartIsEnabled(),
            client.TypeOfServiceGet(), client.RequestRateLimitGet(), client.RequestInitialTimeToWaitGet(),
            client.ErrorMessageGet()) == (zephrodyne.HTTPRequestMethod_Get, 0, 0, False, 0, 0, 0, "")
    assert coordination.requests() == []


# getter, setter, value, get command (None: never asked), asked on every read
GETTER_RULES = [
    ("RequestRateLimitGet", "RequestRateLimitSet", 1000, None, False),
    ("RequestInitialTimeToWaitGet", "RequestInitialTimeToWaitSet", 5000000, None, False),
    ("TypeOfServiceGet", "TypeOfServiceSet", 184, None, False),
    ("RestartIsEnabled", "RestartEnable", True, None, False),
    ("RemoteAddressGet", "RemoteAddressSet", "192.0.2.80", "HTTP.Client.GetRemoteAddress", False),
    ("RemotePortGet", "RemotePortSet", 8080, "HTTP.Client.GetRemotePort", False),
    ("HistorySamplingIntervalDurationGet", "HistorySamplingIntervalDurationSet", 2000000000,
     "HTTP.Client.GetHistoryIntervalDuration", False),
    ("LocalPortGet", "LocalPortSet", 20000, "HTTP.Client.GetLocalPort", True),
]


@pytest.mark.parametrize("getter, setter, value, command, always", GETTER_RULES, ids=[r[0] for r in GETTER_RULES])
def test_getter_rules(phone, coordination, getter, setter, value, command, always):
    asked = phone.ProtocolHttpClientAdd()
    if command is not None:
        coordination.on(command, '"%s"' % value if isinstance(value, str) else
                        ("%dL" % value if "Duration" in command else str(value)))
        assert getattr(asked, getter)() == value
        getattr(asked, getter)()
        assert len(coordination.requests(command)) == (2 if always else 1)
    setted = phone.ProtocolHttpClientAdd()
    getattr(setted, setter)(value)
    coordination.clear_log()
    if command is not None:
        coordination.on(command, '"other"' if isinstance(value, str) else "7")
    assert getattr(setted, getter)() == (7 if always else value)
    assert len(coordination.requests()) == (1 if always else 0)


# The settings kept here go to the agent as they are set: setter, value, command, its value on the wire.
SETTERS = [("RequestRateLimitSet", 1000, "HTTP.Client.SetRateLimit", "1000L"),
           ("RequestInitialTimeToWaitSet", 5000000, "HTTP.Client.SetRequestInitialTimeToWait", "5000000L"),
           ("TypeOfServiceSet", 184, "HTTP.Client.SetTypeOfService", "184"),
           ("RestartEnable", True, "HTTP.Client.EnableTcpRestart", "1")]


def test_setters_send_their_values(client, coordination):
    for setter, value, _, _ in SETTERS:
        getattr(client, setter)(value)
    assert [(r.name, r.args) for r in coordination.requests()] == [
        (command, "[1L, %s]" % wire) for _, _, command, wire in SETTERS]


def test_unknown_server_answers_are_asked_again(client, coordination):
    coordination.on("HTTP.Client.GetRemotePort", "-1", "-1", "80")
    coordination.on("HTTP.Client.GetRemoteAddress", '""', '"192.0.2.1"')
    assert [client.RemotePortGet() for _ in range(4)] == [-1, -1, 80, 80]
    assert [client.RemoteAddressGet() for _ in range(3)] == ["", "192.0.2.1", "192.0.2.1"]
    assert len(coordination.requests("HTTP.Client.GetRemotePort")) == 3
    assert len(coordination.requests("HTTP.Client.GetRemoteAddress")) == 2


def test_size_and_duration_share_one_value(client, coordination):
    client.RequestSizeSet(1000000)
    assert (client.RequestSizeGet(), client.RequestDurationGet()) == (1000000, 0)
    client.RequestDurationSet(5000000000)
    assert (client.RequestSizeGet(), client.RequestDurationGet()) == (0, 5000000000)
    coordination.on("HTTP.Client.SetRequestSize", error(["DomainError", "ConfigError"], "no"))
    with pytest.raises(zephrodyne.ConfigError):
        client.RequestSizeSet(7)
    assert (client.RequestSizeGet(), client.RequestDurationGet()) == (0, 5000000000)
    assert [r.args for r in coordination.requests("HTTP.Client.SetRequestDuration")] == ["[1L, 5000000000L]"]


@pytest.mark.parametrize("method", [5, "put", "PuT"])
def test_the_method_by_number_or_text_is_sent_as_its_upper_case_text(client, coordination, method):
    client.HttpMethodSet(method)
    assert client.HttpMethodGet() == zephrodyne.HTTPRequestMethod_Put
    assert coordination.requests("HTTP.Client.SetMethod")[0].args == '[1L, "PUT"]'


def test_methods_without_a_text_send_nothing(client, coordination):
    with pytest.raises(zephrodyne.ConfigError) as raised:
        client.HttpMethodSet("patch")
    assert "Failed to parse enum string: patch" in str(raised.value)
    with pytest.raises(RuntimeError) as raised:
        client.HttpMethodSet(8)
    assert str(raised.value).startswith("API::InvalidEnumException<API::HTTPRequestMethod>: ")
    assert client.HttpMethodGet() == zephrodyne.HTTPRequestMethod_Get
    assert coordination.requests() == []


def test_prague_keeps_the_agents_answer(client, coordination):
    coordination.on("HTTP.Client.IsPragueEnabled", "0")
    client.TcpPragueEnable(True)            # an agent without Prague answers False
    assert names(coordination) == ["HTTP.Client.SetPragueEnabled", "HTTP.Client.IsPragueEnabled"]
    assert [client.TcpPragueIsEnabled() for _ in range(2)] == [False, False]
    assert len(coordination.requests("HTTP.Client.IsPragueEnabled")) == 3
    coordination.on("HTTP.Client.IsPragueEnabled", "1")
    client.TcpPragueEnable(True)
    coordination.clear_log()
    assert client.TcpPragueIsEnabled() is True
    assert coordination.requests() == []
    coordination.on("HTTP.Client.IsPragueEnabled", "0")
    client.TcpPragueEnable(False)
    client.TcpPragueIsEnabled()
    assert len(coordination.requests("HTTP.Client.IsPragueEnabled")) == 2


@pytest.mark.parametrize("setter", ["RemotePortSet", "LocalPortSet"])
def test_ports_below_one_raise_the_protocol_error_and_send_nothing(client, coordination, setter):
    for port in (0, -5):
        with pytest.raises(RuntimeError) as raised:
            getattr(client, setter)(port)
        assert str(raised.value) == "Quorvane::Communication::InvalidConfig: InvalidConfig"
    assert coordination.requests() == []
    getattr(client, setter)(70000)
    assert coordination.requests()[0].args == "[1L, 70000]"


def test_latency_switch(client, coordination):
    _zephrodyne.HTTPClientMobile_LatencyEnable(client)
    client.LatencyEnable(False)
    assert [r.args for r in coordination.requests("HTTP.Client.SetLatencyEnabled")] == ["[1L, 1]", "[1L, 0]"]


def test_session_information(client, coordination):
    program_session(coordination, request_type=2, value=5000000000, method="PUT")
    session = client.HttpSessionInfoGet()
    assert client.HttpSessionInfoGet().this == session.this
    assert coordination.requests("HTTP.SessionInfo.CreateClientInfo")[0].args == "[1L]"
    assert (session.RoleGet(), session.RequestDurationGet(), session.RequestMethodGet(), session.ErrorMessageGet()) == (
        _zephrodyne.HTTPSessionInfo_Role_Client, 5000000000, zephrodyne.HTTPRequestMethod_Put, "")
    assert client.ResultGet().this == session.ResultGet().this

    coordination.clear_log()
    with pytest.raises(zephrodyne.ConfigError):
        session.TcpSessionInfoGet()
    assert coordination.requests() == []

    client.HttpSessionInfoDestroy()
    assert coordination.wait_for("HTTP.SessionInfo.Destroy").args == "[2L]"
    with pytest.raises(ReferenceError):
        session.RoleGet()
    assert client.HttpSessionInfoGet().RequestMethodGet() == zephrodyne.HTTPRequestMethod_Put   # a new one
    assert len(coordination.requests("HTTP.SessionInfo.CreateClientInfo")) == 1   # since the log was cleared


@pytest.mark.parametrize("method, received", [("GET", True), ("PUT", False)])
def test_results_are_counted_on_the_client_side(client, coordination, method, received):
    counters = http_counters(RxHeaderBytes=100, RxPayloadBytes=900, TxHeaderBytes=10, TxPayloadBytes=90,
                             TimeFirstReceived=0, TimeLastReceived=1000000000, TimeFirstSent=0,
                             TimeLastSent=2000000000, TimeFirstSnapshotCreated=0, TimeSnapshotCreated=2000000000)
    program_session(coordination, method=method, snapshot=reading(9, counters))
    snapshot = client.ResultGet()
    expected = snapshot.RxByteCountRateGet() if received else snapshot.TxByteCountRateGet()
    assert snapshot.AverageDataSpeedGet().ByteRateGet() == expected.ByteRateGet()
    assert snapshot.RxByteCountRateGet().ByteRateGet() != snapshot.TxByteCountRateGet().ByteRateGet()


def test_removing_the_client_destroys_it_before_its_session(phone, client, coordination):
    program_session(coordination)
    client.HttpSessionInfoGet()
    coordination.clear_log()
    phone.ProtocolHttpClientRemove(client)
    coordination.wait_for("HTTP.SessionInfo.Destroy")
    assert [r.name for r in coordination.requests()] == ["HTTP.Client.Destroy", "HTTP.SessionInfo.Destroy"]


# ---- Script dispatch and error texts -------------------------------------------------------------------

def prototypes(function, *signatures):
    return ("Wrong number or type of arguments for overloaded function '%s'.\n"
            "  Possible C/C++ prototypes are:\n" % function + "".join("    %s\n" % s for s in signatures))


def test_overloads_that_do_not_fit(client, coordination):
    with pytest.raises(NotImplementedError) as raised:
        client.HttpMethodSet(1.5)
    assert str(raised.value) == prototypes("HTTPClientMobile_HttpMethodSet",
                                           "API::HTTPClientMobile::HttpMethodSet(API::HTTPRequestMethod)",
                                           "API::HTTPClientMobile::HttpMethodSet(std::string const &)")
    with pytest.raises(NotImplementedError) as raised:
        _zephrodyne.HTTPClientMobile_LatencyEnable(client, 0)
    assert str(raised.value) == prototypes("HTTPClientMobile_LatencyEnable", "API::HTTPClientMobile::LatencyEnable(bool)",
                                           "API::HTTPClientMobile::LatencyEnable()")
    assert coordination.requests() == []


@pytest.mark.parametrize("function, argument, exception, declared", [
    ("HTTPClientMobile_RestartEnable", 1, TypeError, "bool"),
    ("HTTPClientMobile_TcpPragueEnable", 0, TypeError, "bool"),
    ("HTTPClientMobile_LocalPortSet", 1.5, TypeError, "int32_t"),
    ("HTTPClientMobile_LocalPortSet", 2 ** 31, OverflowError, "int32_t"),
    ("HTTPClientMobile_RequestSizeSet", 2 ** 63, OverflowError, "int64_t"),
    ("HTTPClientMobile_RemoteAddressSet", None, ValueError, "std::string const &"),
])
def test_client_argument_errors(client, coordination, function, argument, exception, declared):
    with pytest.raises(exception) as raised:
        getattr(_zephrodyne, function)(client, argument)
    prefix = "invalid null reference " if exception is ValueError else ""
    assert str(raised.value) == prefix + message(function, 2, declared)
    assert coordination.requests() == []


def test_self_texts_follow_constness():
    with pytest.raises(TypeError) as raised:
        _zephrodyne.HTTPClientMobile_RequestSizeGet(5)
    assert str(raised.value) == message("HTTPClientMobile_RequestSizeGet", 1, "API::HTTPClientMobile const *")
    with pytest.raises(TypeError) as raised:
        _zephrodyne.HTTPClientMobile_HttpSessionInfoGet(5)
    assert str(raised.value) == message("HTTPClientMobile_HttpSessionInfoGet", 1, "API::HTTPClientMobile *")


# ---- The HTTP enumerations -----------------------------------------------------------------------------

def test_enumeration_converters_and_parsers():
    assert zephrodyne.ConvertHTTPRequestMethodToString(2) == "GET"
    assert zephrodyne.ConvertHTTPRequestStatusToString(zephrodyne.HTTPRequestStatus_Finished) == "Finished"
    assert zephrodyne.ParseHTTPRequestTypeFromString("duration") == zephrodyne.HTTPRequestType_Duration
    assert zephrodyne.ParseHTTPRequestMethodFromString("delete") == zephrodyne.HTTPRequestMethod_Delete
    assert zephrodyne.ParseHTTPRequestStatusFromString("RUNNING") == zephrodyne.HTTPRequestStatus_Running
    with pytest.raises(zephrodyne.ConfigError) as raised:
        zephrodyne.ParseHTTPRequestStatusFromString("done")
    assert "HTTPRequestStatus: done" in str(raised.value)
    with pytest.raises(RuntimeError) as raised:
        zephrodyne.ConvertHTTPRequestTypeToString(2)
    assert str(raised.value).startswith("API::InvalidEnumException<API::HTTPRequestType>: ")


@pytest.mark.parametrize("function, argument, exception, declared", [
    ("ConvertHTTPRequestTypeToString", 2 ** 31, OverflowError, "API::HTTPRequestType"),
    ("ConvertHTTPRequestTypeToString", "Size", TypeError, "API::HTTPRequestType"),
    ("ConvertHTTPRequestMethodToString", 2 ** 31, OverflowError, "API::HTTPRequestMethod"),
    ("ConvertHTTPRequestStatusToString", 1.0, TypeError, "API::HTTPRequestStatus"),
    ("ParseHTTPRequestTypeFromString", 5, TypeError, "std::string"),
    ("ParseHTTPRequestMethodFromString", 5, TypeError, "std::string const &"),
    ("ParseHTTPRequestMethodFromString", None, ValueError, "std::string const &"),
    ("ParseHTTPRequestStatusFromString", None, ValueError, "std::string const &"),
])
def test_enumeration_argument_errors(function, argument, exception, declared):
    with pytest.raises(exception) as raised:
        getattr(zephrodyne, function)(argument)
    prefix = "invalid null reference " if exception is ValueError else ""
    assert str(raised.value) == prefix + message(function, 1, declared)
