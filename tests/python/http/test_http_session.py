"""The information on one HTTP session from scripts: its two roles, the request it read when made,
its description per owner, its children, its removal when it cannot be completed, and its status
and error text on the server side."""

import pytest

import _zephrodyne
import zephrodyne
from child_support import WAIT, ChildScript
from fakeserver import error, reply
from handler_support import during_the_wait
from http_support import (history, http_client, http_counters, http_server, message, names, port,  # noqa: F401
                          program_session, reading, root, start_traffic_server, traffic)

CLIENT_ROLE, SERVER_ROLE = _zephrodyne.HTTPSessionInfo_Role_Client, _zephrodyne.HTTPSessionInfo_Role_Server


@pytest.mark.parametrize("request_type, value, size, duration, attribute", [
    (1, 4096, 4096, 0, "Request.Size: 4.00 KiB"),
    (2, 1500000000, 0, 1500000000, "Request.Duration: "),
])
def test_the_request_read_when_made(http_client, traffic, request_type, value, size, duration, attribute):
    program_session(traffic, request_type=request_type, value=value, method="put")
    traffic.on("HTTP.Client.GetRequestStatus", "130")
    info = http_client.HttpSessionInfoGet()
    assert http_client.HttpSessionInfoGet().this == info.this
    assert (info.RoleGet(), info.ServerClientIdGet(), info.RequestMethodGet()) == \
        (CLIENT_ROLE, "", zephrodyne.HTTPRequestMethod_Put)
    assert (info.RequestTypeGet(), info.RequestValueGet(), info.RequestSizeGet(), info.RequestDurationGet()) == \
        (request_type - 1, value, size, duration)
    text = info.DescriptionGet()
    assert attribute in text and "Role: Client" in text and "Request.Method: PUT" in text
    assert "Request.Status: Running" in text                           # asked from the client's server
    assert ("Request.Size" in text) != ("Request.Duration" in text)
    # Made once: the request is not read again.
    assert [len(traffic.requests("HTTP.SessionInfo." + n)) for n in ("CreateClientInfo", "GetRequestType",
                                                                     "GetRequestValue", "GetMethod")] == [1] * 4


def test_a_server_session_has_no_client_status(http_server, traffic):
    program_session(traffic)
    info = http_server.HttpSessionInfoGet("c1")
    assert "Request.Status" not in info.DescriptionGet()
    for wire, status, text in [(160, 6, "TCP connection was reset by peer"), (140, 4, "")]:
        traffic.on("HTTP.SessionInfo.GetRequestStatus", str(wire))
        assert (info.RequestStatusGet(), info.ErrorMessageGet()) == (status, text)
    traffic.on("HTTP.SessionInfo.GetRequestStatus", "155")
    for call in (info.RequestStatusGet, info.ErrorMessageGet):
        with pytest.raises(RuntimeError) as raised:
            call()
        assert str(raised.value).endswith("Quorvane::Communication::HTTP::RequestStatus: 155")


@pytest.mark.parametrize("failing, reply, exception", [
    ("HTTP.SessionInfo.GetRequestType", error(["TechnicalError"], "busy"), zephrodyne.TechnicalError),
    ("HTTP.SessionInfo.GetMethod", error(["TechnicalError"], "busy"), zephrodyne.TechnicalError),
    ("HTTP.SessionInfo.GetMethod", '"PATCH"', zephrodyne.ConfigError),
    ("HTTP.SessionInfo.GetRequestType", "3", RuntimeError),
    ("HTTP.SessionInfo.GetCumulativeSnapshot", error(["TechnicalError"], "busy"), zephrodyne.TechnicalError),
])
def test_a_session_that_cannot_be_completed_removes_its_server_object(http_client, traffic, failing, reply,
                                                                      exception):
    program_session(traffic)
    traffic.on(failing, reply)
    traffic.clear_log()
    with pytest.raises(exception):
        http_client.HttpSessionInfoGet()
    traffic.wait_for("HTTP.SessionInfo.Destroy")
    assert len(traffic.requests("HTTP.SessionInfo.Destroy")) == 1
    # Nothing is kept: the next request makes a new one.
    program_session(traffic)
    assert http_client.HttpSessionInfoGet().RoleGet() == CLIENT_ROLE
    assert len(traffic.requests("HTTP.SessionInfo.CreateClientInfo")) == 2


def test_a_refused_creation_leaves_nothing_to_remove(http_client, traffic):
    traffic.on("HTTP.SessionInfo.CreateClientInfo", error(["DomainError", "ConfigError"], "no session"))
    with pytest.raises(zephrodyne.ConfigError):
        http_client.HttpSessionInfoGet()
    assert traffic.requests("HTTP.SessionInfo.Destroy") == []


def test_children_are_made_once_and_go_with_the_session(http_client, traffic):
    program_session(traffic)
    traffic.on("TCP.SessionInfo.GetCumulativeSnapshot", reading(1))
    info = http_client.HttpSessionInfoGet()
    assert len(traffic.requests("HTTP.SessionInfo.GetCumulativeSnapshot")) == 1   # the snapshot from the start
    tcp = info.TcpSessionInfoGet()
    assert info.TcpSessionInfoGet().this == tcp.this
    create, = traffic.requests("TCP.SessionInfo.Create")
    assert create.args == traffic.requests("HTTP.SessionInfo.GetMethod")[0].args   # the session's id
    assert http_client.ResultGet().this == info.ResultGet().this
    traffic.clear_log()
    http_client.HttpSessionInfoDestroy()
    http_client.HttpSessionInfoDestroy()                                   # none left: nothing happens
    traffic.wait_for("HTTP.SessionInfo.Destroy")
    assert traffic.names() == ["HTTP.SessionInfo.Destroy"]                 # the TCP side has no removal
    for stale in (info.RoleGet, tcp.ConnectionStateGet):
        with pytest.raises(ReferenceError):
            stale()


def test_session_information_functions(http_client, traffic, port):
    program_session(traffic)
    info = http_client.HttpSessionInfoGet()
    for function, declared in [("HTTPSessionInfo_RoleGet", "API::HTTPSessionInfo const *"),
                               ("HTTPSessionInfo_TcpSessionInfoGet", "API::HTTPSessionInfo *"),
                               ("HTTPSessionInfo_ResultHistoryGet", "API::HTTPSessionInfo *")]:
        with pytest.raises(TypeError) as raised:
            getattr(_zephrodyne, function)(port)
        assert str(raised.value) == message(function, 1, declared)
    assert isinstance(info.ResultGet(), zephrodyne.HTTPResultSnapshot)
    assert {n for n in dir(_zephrodyne) if n.startswith("HTTPSessionInfo_") and "Role_" not in n} == {
        "HTTPSessionInfo_" + n for n in ("RoleGet", "TcpSessionInfoGet", "RequestMethodGet", "RequestTypeGet",
                                         "RequestStatusGet", "ErrorMessageGet", "RequestValueGet", "RequestDurationGet",
                                         "RequestSizeGet", "ServerClientIdGet", "ResultGet", "ResultHistoryGet",
                                         "swigregister")}


# A script whose signal handler drops the session information while its owner makes the
# session's history (the history's first refresh waits): run in a process of its own, where a
# fault is a crash.
HANDLER_SCRIPT = """
import select, signal, sys, zephrodyne
root = zephrodyne.QX()
port = root.ServerAdd("127.0.0.1", PORT).PortCreate("nontrunk-1")
owner = MAKE
owner.HttpSessionInfoGet(ID)
print("ready", flush=True)
if not select.select([sys.stdin], [], [], WAIT)[0]:
    sys.exit("no go within the wait")
sys.stdin.readline()
def handler(*_):
    owner.HttpSessionInfoDestroy(ID)
    print("handler", flush=True)
signal.signal(signal.SIGALRM, handler)
signal.setitimer(signal.ITIMER_REAL, 0.1)
try:
    owner.ResultHistoryGet(ID)
    print("returned", flush=True)
except Exception as e:
    print("raised %s: %s" % (type(e).__name__, e), flush=True)
signal.setitimer(signal.ITIMER_REAL, 0)
owner.HttpSessionInfoGet(ID)
print("after", len(owner.ResultHistoryGet(ID).CumulativeGet()), flush=True)
"""


@pytest.mark.parametrize("make, client_id", [("port.ProtocolHttpClientAdd()", ""),
                                             ("port.ProtocolHttpServerAdd()", '"c1"')])
def test_a_session_dropped_while_its_history_is_made(fake_servers, make, client_id):
    traffic = start_traffic_server(fake_servers)
    program_session(traffic)
    samples = history(1, cumulative=[http_counters(TimeSnapshotCreated=5)])
    traffic.on("HTTP.SessionInfo.GetCombinedSnapshotHistory", samples)
    script = HANDLER_SCRIPT.replace("PORT", str(traffic.port)).replace("MAKE", make).replace(
        "ID", client_id).replace("WAIT", str(WAIT))
    with ChildScript(script, stdin=True) as child:
        assert child.line() == "ready\n", child.errors()
        traffic.on("HTTP.SessionInfo.GetCombinedSnapshotHistory", reply(samples, delay=0.5), samples)
        child.write("\n")
        assert child.line() == "handler\n", child.errors()
        assert child.line() == "raised ReferenceError: the object was destroyed while the call waited\n", \
            child.errors()
        assert child.line() == "after 1\n", child.errors()
        assert child.wait() == 0, child.errors()


# A signal handler asks for the object that the same getter of the waiting call is making: both
# calls get one object, and it stays usable.
# (CaptureGet makes a new object on every call, the one before going.)
@pytest.mark.parametrize("getter, awaited, released, kept", [
    ("HttpSessionInfoGet", "HTTP.SessionInfo.CreateClientInfo", "HTTP.SessionInfo.Destroy", True),
    ("ResultHistoryGet", "HTTP.SessionInfo.GetCombinedSnapshotHistory", None, True),
    ("CaptureGet", "HTTP.Client.GetCapture", None, False),
])
def test_a_getter_repeated_by_a_signal_handler_returns_one_object(http_client, traffic, getter, awaited, released,
                                                                  kept):
    program_session(traffic)
    if getter == "ResultHistoryGet":
        http_client.HttpSessionInfoGet()
    traffic.on(awaited, reply(default=True, delay=0.5), reply(default=True))
    get = getattr(http_client, getter)
    made, seen = during_the_wait(get, get)
    assert len(seen) == 1 and seen[0].this == made.this, seen
    seen[0].DescriptionGet()                                          # no ReferenceError
    assert (get().this == made.this) == kept
    if released:                                          # the waiting call's own server object
        assert traffic.wait_for(released)
