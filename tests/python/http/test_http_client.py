"""HTTP clients on a traffic port from scripts: request settings, the request URI, the method and
switch overloads, start type and schedules, schedule groups, status, error text and waits, tear-down,
and the argument errors of the client's functions."""

import signal
import time

import pytest

import _zephrodyne
import zephrodyne
from fakeserver import error, reply
from http_support import (http_client, message, names, port, program_session, root,  # noqa: F401
                          start_traffic_server, traffic)

CLIENT = "API::HTTPClient *"
CONST_CLIENT = "API::HTTPClient const *"
SCHEDULE_COMMANDS = ["Schedule.SetInitialTimeToWait", "Schedule.Destroy", "ScheduleGroup.Prepare",
                     "ScheduleGroup.Start", "ScheduleGroup.Stop"]
SECOND = 1000000000


def test_size_and_duration_share_one_value(http_client, traffic):
    http_client.RequestDurationSet(1500000000)
    assert (http_client.RequestDurationGet(), http_client.RequestSizeGet()) == (1500000000, 0)
    http_client.RequestSizeSet(4096)
    assert (http_client.RequestDurationGet(), http_client.RequestSizeGet()) == (0, 4096)
    assert [r.args[1] for r in traffic.requests() if r.name.startswith("HTTP.Client.SetRequest")] == \
        ["1500000000L", "4096L"]
    assert "Request.Duration: " in http_client.DescriptionGet()


def test_description_shows_the_settings(http_client, traffic):
    for name, reply in [("HasSession", "0"), ("GetLocalPort", "1025"), ("GetRemoteAddress", '"192.0.2.1"'),
                        ("GetRemotePort", "80"), ("GetRequestStatus", "100"), ("GetRequestURI", '"http://192.0.2.1/"'),
                        ("GetClientId", '"c"'), ("GetServerId", '"s"'), ("GetServerClientId", '"s:c"'),
                        ("GetHistoryIntervalDuration", "1L"), ("GetHistoryBufferLength", "2L"),
                        ("GetCongestionAvoidanceAlgorithm", '"sack"'), ("IsPragueEnabled", "1"),
                        ("GetMaximumSegmentSize", "1460"), ("GetInitialWindowSize", "3"), ("IsWindowScaleEnabled", "0"),
                        ("GetReceiveWindowScale", "4"), ("GetTcpHistoryIntervalDuration", "5L"),
                        ("GetTcpHistoryBufferLength", "6L")]:
        traffic.on("HTTP.Client." + name, reply)
    lines = [line.strip() for line in http_client.DescriptionGet().splitlines()[1:-1]]
    assert len(lines) == 26 and all("(Error" not in line for line in lines)
    for line in ("Request.StartType: direct", "Request.Method: GET", "Request.Status: Configuration",
                 "TCP.CongestionAvoidanceAlgorithm: sack", "TCP.EnablePrague: 1", "Capture.Enabled: 0",
                 "Remote.Address: 192.0.2.1", "FlowLabel: 0"):
        assert line in lines


URI = 'i32(10, 20, 30), str("192.0.2.7", "%s", "/index.html")'


@pytest.mark.parametrize("port_text, port_number", [("8080", 8080), ("+80", 80), ("-0", 0)])
def test_request_uri_reply_fills_address_port_and_page(http_client, traffic, port_text, port_number):
    traffic.on("HTTP.Client.SetRequestURI", "[%s]" % (URI % port_text))
    http_client.RequestUriSet("http://192.0.2.7:%s/index.html" % port_text)
    assert traffic.requests("HTTP.Client.SetRequestURI")[0].args[1] == '"http://192.0.2.7:%s/index.html"' % port_text
    traffic.clear_log()
    assert (http_client.RemoteAddressGet(), http_client.RemotePortGet(), http_client.RequestPageGet()) == \
        ("192.0.2.7", port_number, "/index.html")
    assert traffic.requests() == []


@pytest.mark.parametrize("reply", ["[%s]" % (URI % "80a"), "[%s]" % (URI % ""),
                                   '[i32(10, 20, 30), str("192.0.2.7", "99999999999", "/x")]'])
def test_a_request_uri_reply_with_a_bad_port_stores_nothing(http_client, traffic, reply):
    http_client.RequestPageSet("/old")
    traffic.on("HTTP.Client.SetRequestURI", reply)
    with pytest.raises(RuntimeError) as raised:
        http_client.RequestUriSet("http://192.0.2.7/x")
    assert str(raised.value) == \
        "boost::bad_lexical_cast: bad lexical cast: source type value could not be interpreted as target"
    traffic.on("HTTP.Client.GetRemoteAddress", '"198.51.100.1"')
    traffic.on("HTTP.Client.GetRemotePort", "81")
    assert (http_client.RemoteAddressGet(), http_client.RemotePortGet(), http_client.RequestPageGet()) == \
        ("198.51.100.1", 81, "/old")


@pytest.mark.parametrize("reply", [None, "[]", "[i32(10, 20)]"])
def test_a_request_uri_reply_that_is_no_key_and_value_pair_stores_nothing(http_client, traffic, reply):
    # None: the server's generic answer to a setter, an empty list.
    http_client.RequestPageSet("/old")
    if reply is not None:
        traffic.on("HTTP.Client.SetRequestURI", reply)
    with pytest.raises(RuntimeError) as raised:
        http_client.RequestUriSet("")
    assert str(raised.value) == "std::out_of_range: vector"
    assert http_client.RequestPageGet() == "/old"


def test_a_request_uri_reply_without_a_port_leaves_the_port_unknown(http_client, traffic):
    traffic.on("HTTP.Client.SetRequestURI", '[i32(10), str("192.0.2.7")]')
    http_client.RequestUriSet("http://192.0.2.7")
    traffic.on("HTTP.Client.GetRemotePort", "81")
    traffic.clear_log()
    assert (http_client.RemoteAddressGet(), http_client.RemotePortGet()) == ("192.0.2.7", 81)
    assert traffic.names() == ["HTTP.Client.GetRemotePort"]


def prototypes(function, *signatures):
    return ("Wrong number or type of arguments for overloaded function '%s'.\n"
            "  Possible C/C++ prototypes are:\n" % function + "".join("    %s\n" % s for s in signatures))


METHOD_SET = prototypes("HTTPClient_HttpMethodSet", "API::HTTPClient::HttpMethodSet(API::HTTPRequestMethod)",
                        "API::HTTPClient::HttpMethodSet(std::string const &)")


@pytest.mark.parametrize("argument, sent", [(2, "GET"), ("get", "GET"), ("Delete", "DELETE"), (True, "OPTIONS"),
                                            (0, "UNDEFINED"), ("undefined", "UNDEFINED")])
def test_method_overloads_send_the_canonical_text(http_client, traffic, argument, sent):
    http_client.HttpMethodSet(argument)
    assert traffic.requests("HTTP.Client.SetMethod")[0].args[1] == '"%s"' % sent
    traffic.clear_log()                                                    # the method is kept: no request reads it
    assert http_client.HttpMethodGet() in range(8) and traffic.requests() == []


@pytest.mark.parametrize("argument, exception, text", [
    (2.0, NotImplementedError, METHOD_SET),
    (4294967296, NotImplementedError, METHOD_SET),
    (None, ValueError, "invalid null reference " + message("HTTPClient_HttpMethodSet", 2, "std::string const &")),
    ("patch", zephrodyne.ConfigError, "Failed to parse enum string: patch"),
    (9, RuntimeError, "API::InvalidEnumException<API::HTTPRequestMethod>: "),
])
def test_method_refusals_send_nothing(http_client, traffic, argument, exception, text):
    traffic.clear_log()
    with pytest.raises(exception) as raised:
        http_client.HttpMethodSet(argument)
    assert str(raised.value).startswith(text)
    assert traffic.requests() == [] and http_client.HttpMethodGet() == zephrodyne.HTTPRequestMethod_Get


@pytest.mark.parametrize("switch, command, sent", [("CaptureEnable", "HTTP.Client.SetCaptureEnabled", ("1", "0")),
                                                   ("LatencyEnable", "HTTP.Client.SetLatencyEnabled", ("1", "0"))])
def test_switch_overloads(http_client, traffic, switch, command, sent):
    function = getattr(_zephrodyne, "HTTPClient_" + switch)
    function(http_client)                                                  # no switch: on
    function(http_client, False)
    assert [r.args[1] for r in traffic.requests(command)] == list(sent)
    expected = prototypes("HTTPClient_" + switch, "API::HTTPClient::%s(bool)" % switch,
                          "API::HTTPClient::%s()" % switch)
    for arguments in ((http_client, 1), (http_client, True, True), (http_client, None)):
        with pytest.raises(NotImplementedError) as raised:
            function(*arguments)
        assert str(raised.value) == expected
    assert len(traffic.requests(command)) == 2


# ---- Start type and schedules ------------------------------------------------------------------

@pytest.fixture
def scheduling(root, fake_servers):
    """A port on a server that lists the schedule commands, and that server."""
    traffic = start_traffic_server(fake_servers, {"op": "add_commands", "names": SCHEDULE_COMMANDS})
    return root.ServerAdd(traffic.host, traffic.port).PortCreate("nontrunk-1"), traffic


def test_scheduled_start_makes_one_request_page_schedule(scheduling):
    port, traffic = scheduling
    client = port.ProtocolHttpClientAdd()
    client.RequestInitialTimeToWaitSet(7 * SECOND)                         # kept while direct
    assert traffic.names()[-1] == "HTTP.Client.Create"
    traffic.clear_log()

    client.RequestStartTypeSet(_zephrodyne.HTTPClient_RequestStartType_Scheduled)
    assert traffic.names() == ["HTTP.Client.CreatePageRequestSchedule", "HTTP.Client.SetRequestStartType",
                               "Schedule.SetInitialTimeToWait"]
    assert traffic.requests("HTTP.Client.SetRequestStartType")[0].args[1] == "2"
    schedule, = client.ScheduleGet()
    assert schedule.InitialTimeToWaitGet() == 7 * SECOND
    text = schedule.DescriptionGet()
    assert text.startswith("HTTPRequestPage: {") and "InitialTimeToWait: " in text
    traffic.clear_log()
    client.RequestStartTypeSet(_zephrodyne.HTTPClient_RequestStartType_Scheduled)   # no change: nothing sent
    client.RequestInitialTimeToWaitSet(5)
    assert traffic.names() == ["Schedule.SetInitialTimeToWait"]
    assert client.RequestInitialTimeToWaitGet() == 5

    traffic.clear_log()
    client.RequestStartTypeSet(_zephrodyne.HTTPClient_RequestStartType_Direct)
    traffic.wait_for("Schedule.Destroy")
    assert traffic.names() == ["Schedule.Destroy", "HTTP.Client.SetRequestStartType"]
    assert traffic.requests("HTTP.Client.SetRequestStartType")[0].args[1] == "1"
    assert (len(client.ScheduleGet()), client.RequestStartTypeGet()) == (0, 0)

    traffic.clear_log()
    with pytest.raises(RuntimeError) as raised:
        client.RequestStartTypeSet(2)
    assert str(raised.value).startswith("API::InvalidEnumException<API::HTTPClient::RequestStartType>: ")
    assert traffic.requests() == []


def test_a_refused_schedule_leaves_the_client_direct_and_without_a_schedule(scheduling):
    port, traffic = scheduling
    client = port.ProtocolHttpClientAdd()
    traffic.on("HTTP.Client.CreatePageRequestSchedule", error(["DomainError", "ConfigError"], "no schedules"),
               then="default")
    traffic.clear_log()
    with pytest.raises(zephrodyne.ConfigError):
        client.RequestStartTypeSet(_zephrodyne.HTTPClient_RequestStartType_Scheduled)
    assert traffic.names() == ["HTTP.Client.CreatePageRequestSchedule"]
    assert (len(client.ScheduleGet()), client.RequestStartTypeGet()) == \
        (0, _zephrodyne.HTTPClient_RequestStartType_Direct)
    client.RequestStartTypeSet(_zephrodyne.HTTPClient_RequestStartType_Scheduled)     # the next attempt makes one
    assert len(client.ScheduleGet()) == 1


@pytest.mark.parametrize("refusal, dropped", [(error(["DomainError", "ConfigError"], "no scheduled start"), False),
                                              (reply(close="instead"), True)])
def test_a_refused_start_type_keeps_the_schedule_made_for_it(scheduling, refusal, dropped):
    port, traffic = scheduling
    client = port.ProtocolHttpClientAdd()
    traffic.on("HTTP.Client.CreatePageRequestSchedule", "77L")
    traffic.on("HTTP.Client.SetRequestStartType", refusal, then="default")
    traffic.clear_log()
    with pytest.raises((zephrodyne.ConfigError, zephrodyne.ZephrodyneServerUnreachable)):
        client.RequestStartTypeSet(_zephrodyne.HTTPClient_RequestStartType_Scheduled)
    schedule, = client.ScheduleGet()
    assert client.RequestStartTypeGet() == _zephrodyne.HTTPClient_RequestStartType_Direct
    if dropped:
        return                                                             # nothing more reaches the server
    client.RequestStartTypeSet(_zephrodyne.HTTPClient_RequestStartType_Scheduled)     # the retry makes no other
    assert [int(s.this) for s in client.ScheduleGet()] == [int(schedule.this)]
    assert client.RequestStartTypeGet() == _zephrodyne.HTTPClient_RequestStartType_Scheduled
    assert traffic.names() == ["HTTP.Client.CreatePageRequestSchedule", "HTTP.Client.SetRequestStartType",
                               "HTTP.Client.SetRequestStartType", "Schedule.SetInitialTimeToWait"]
    assert traffic.requests("Schedule.SetInitialTimeToWait")[0].args == "[77L, 0L]"


def test_a_group_sends_each_server_its_clients(root, fake_servers):
    clients, servers = [], []
    for _ in range(2):
        traffic = start_traffic_server(fake_servers, {"op": "add_commands", "names": SCHEDULE_COMMANDS})
        port = root.ServerAdd(traffic.host, traffic.port).PortCreate("nontrunk-1")
        clients.append([port.ProtocolHttpClientAdd(), port.ProtocolHttpClientAdd()])
        servers.append(traffic)
    group = root.ScheduleGroupCreate()
    for pair in clients:
        for client in pair:
            group.MembersAdd(client)
    group.MembersAdd(clients[0][0])
    assert group.MembersLengthGet() == 4
    group.MembersRemove(clients[1][1])
    group.Prepare()
    for traffic, pair, members in zip(servers, clients, (2, 1)):
        for client in pair:
            client.RequestStart()
        ids = [r.args[0] for r in traffic.requests("HTTP.Client.StartRequest")]
        prepare, = traffic.requests("ScheduleGroup.Prepare")
        assert sorted(prepare.args[0]) == sorted(i[0] for i in ids[:members])  # one request per server
    group.Start()
    assert [len(t.requests("ScheduleGroup.Start")) for t in servers] == [1, 1]
    clients[1][0].RequestStop()
    stop, = servers[1].requests("HTTP.Client.StopRequest")
    assert stop.args[0] == servers[1].requests("HTTP.Client.StartRequest")[0].args[0]
    assert servers[0].requests("HTTP.Client.StopRequest") == []

    with pytest.raises(NotImplementedError) as raised:
        _zephrodyne.ScheduleGroup_MembersAdd(group, 1)
    assert "API::ScheduleGroup::MembersAdd(API::Schedule &)\n    API::ScheduleGroup::MembersAdd(API::HTTPClient &)" \
        in str(raised.value)
    with pytest.raises(TypeError) as raised:
        _zephrodyne.GroupSchedulableObject_SetScheduleGroup(clients[0][0], group)
    assert str(raised.value) == message("GroupSchedulableObject_SetScheduleGroup", 1, "API::GroupSchedulableObject *")


# ---- Status, error text and waits --------------------------------------------------------------

@pytest.mark.parametrize("recorded, text", [
    (None, ""),
    (error(["TechnicalError"], "disk full"), "No error message available."),
    (error(["DomainError", "ConfigError", "InvalidRequestURI"], "no such page"), "Invalid request URI: no such page"),
    (error(["DomainError", "TCPConnectionResetByPeer"], "gone"), "TCP connection was reset by peer. Info: gone"),
    (error(["UnknownCommand"], "HTTP.Client.Fetch"),                 # a recorded error, like any other
     "Feature not supported by Zephrodyne server: HTTP.Client.Fetch. Please update your server."),
])
def test_error_message(http_client, traffic, recorded, text):
    if recorded is not None:
        traffic.on("HTTP.Client.RethrowException", recorded)
    assert http_client.ErrorMessageGet() == text


@pytest.mark.parametrize("listed, rethrow, outcome", [
    # A server without the command: its UnsupportedFeature is a domain error like a recorded one.
    (False, None,
     "Feature not supported by Zephrodyne server: HTTP.Client.RethrowException. Please update your server."),
    (True, reply(close="instead"), zephrodyne.ZephrodyneServerUnreachable),     # the connection is gone
])
def test_error_message_of_a_server_without_the_command_or_the_connection(root, fake_servers, listed, rethrow,
                                                                          outcome):
    unlisted = [] if listed else [{"op": "remove_commands", "names": ["HTTP.Client.RethrowException"]}]
    traffic = start_traffic_server(fake_servers, *unlisted)
    http_client = root.ServerAdd(traffic.host, traffic.port).PortCreate("nontrunk-1").ProtocolHttpClientAdd()
    if rethrow is not None:
        traffic.on("HTTP.Client.RethrowException", rethrow)
    if isinstance(outcome, str):
        assert http_client.ErrorMessageGet() == outcome
        assert traffic.requests("HTTP.Client.RethrowException") == []
    else:
        with pytest.raises(outcome):
            http_client.ErrorMessageGet()


def test_status_numbers_outside_the_table(http_client, traffic):
    traffic.on("HTTP.Client.GetRequestStatus", "170")
    for call in (http_client.RequestStatusGet, http_client.HasError, lambda: http_client.WaitUntilConnected(0),
                 lambda: http_client.WaitUntilFinished(0)):
        with pytest.raises(RuntimeError) as raised:
            call()
        assert str(raised.value).endswith("Quorvane::Communication::HTTP::RequestStatus: 170")
    traffic.on("HTTP.Client.GetRequestStatus", "160")
    assert (http_client.RequestStatusGet(), http_client.HasError()) == (zephrodyne.HTTPRequestStatus_Error, True)


def test_waits_poll_sleep_and_give_up(http_client, traffic):
    traffic.on("HTTP.Client.GetRequestStatus", "120")                     # connecting
    started = time.monotonic()
    assert http_client.WaitUntilConnected(150000000) is False
    assert 0.14 < time.monotonic() - started < 2
    assert len(traffic.requests("HTTP.Client.GetRequestStatus")) == 3     # poll, 100 ms, poll, 50 ms, poll
    traffic.on("HTTP.Client.GetRequestStatus", "130", "140")
    assert http_client.WaitUntilFinished(5 * SECOND) is True


def test_waits_in_error(http_client, traffic):
    program_session(traffic)
    traffic.on("HTTP.Client.GetRequestStatus", "160")
    with pytest.raises(zephrodyne.TechnicalError) as raised:
        http_client.WaitUntilConnected(SECOND)
    assert str(raised.value) == "Technical error: Error"
    assert len(traffic.requests("HTTP.SessionInfo.CreateClientInfo")) == 1   # the session information exists

    traffic.on("HTTP.Client.RethrowException", error(["DomainError", "TCPConnectionRefused"], "refused"))
    with pytest.raises(zephrodyne.TCPConnectionRefused):
        http_client.WaitUntilFinished(SECOND)
    traffic.reset("HTTP.Client.RethrowException")                          # no recorded error: the wait ends
    with pytest.raises(zephrodyne.TechnicalError) as raised:
        http_client.WaitUntilFinished(SECOND)
    assert str(raised.value) == "Technical error: Error"
    assert len(traffic.requests("HTTP.SessionInfo.CreateClientInfo")) == 1


@pytest.mark.parametrize("status, wait, exception, text", [
    ("100", "WaitUntilConnected", zephrodyne.ConfigError, "Invalid action for state: Configuration"),
    ("150", "WaitUntilConnected", zephrodyne.ConfigError, "Config error: Stopped"),
    ("150", "WaitUntilFinished", zephrodyne.ConfigError, "Invalid action for state: Stopped"),
])
def test_waits_refuse_requests_that_cannot_get_there(http_client, traffic, status, wait, exception, text):
    traffic.on("HTTP.Client.GetRequestStatus", status)
    with pytest.raises(exception) as raised:
        getattr(http_client, wait)(SECOND)
    assert str(raised.value) == text


class Interrupted(Exception):
    pass


def test_a_signal_ends_a_long_wait(http_client, traffic):
    traffic.on("HTTP.Client.GetRequestStatus", "130")                     # running for good

    def interrupt(signum, frame):
        raise Interrupted()

    previous = signal.signal(signal.SIGALRM, interrupt)
    signal.setitimer(signal.ITIMER_REAL, 0.3)
    started = time.monotonic()
    try:
        with pytest.raises(Interrupted):
            http_client.WaitUntilFinished(60 * SECOND)
    finally:
        signal.setitimer(signal.ITIMER_REAL, 0)
        signal.signal(signal.SIGALRM, previous)
    assert time.monotonic() - started < 5


def test_removal_releases_session_and_schedules_before_the_client(scheduling):
    port, traffic = scheduling
    program_session(traffic)
    client = port.ProtocolHttpClientAdd()
    client.RequestStartTypeSet(_zephrodyne.HTTPClient_RequestStartType_Scheduled)
    info = client.HttpSessionInfoGet()
    traffic.clear_log()
    port.ProtocolHttpClientRemove(client)
    traffic.wait_for("HTTP.Client.Destroy")
    assert traffic.names() == ["HTTP.SessionInfo.Destroy", "Schedule.Destroy", "HTTP.Client.Destroy"]
    with pytest.raises(ReferenceError):
        info.RoleGet()
    assert len(port.ProtocolHttpClientGet()) == 0

    # With the connection lost, a removal still releases everything and reports nothing.
    client = port.ProtocolHttpClientAdd()
    client.RequestStartTypeSet(_zephrodyne.HTTPClient_RequestStartType_Scheduled)
    info = client.HttpSessionInfoGet()
    traffic.disconnect()
    port.ProtocolHttpClientRemove(client)
    assert len(port.ProtocolHttpClientGet()) == 0
    with pytest.raises(ReferenceError):
        info.RoleGet()


# ---- Script surface ------------------------------------------------------------------------------

ARGUMENT_ERRORS = [
    ("HTTPClient_RequestSizeSet", 2 ** 63, OverflowError, "int64_t"),
    ("HTTPClient_RemotePortSet", 2 ** 31, OverflowError, "int32_t"),
    ("HTTPClient_ReceiveWindowScalingEnable", 1, TypeError, "bool"),
    ("HTTPClient_WaitUntilFinished", 1.5, TypeError, "int64_t"),
    ("HTTPClient_RequestStartTypeSet", 2 ** 31, OverflowError, "API::HTTPClient::RequestStartType"),
    ("HTTPClient_TcpCongestionAvoidanceAlgorithmSet", "sack", TypeError, "API::TCPCongestionAvoidanceAlgorithm"),
    ("HTTPClient_RequestPageSet", 5, TypeError, "std::string const &"),
]


@pytest.mark.parametrize("function, value, exception, declared", ARGUMENT_ERRORS)
def test_argument_errors_send_nothing(http_client, traffic, function, value, exception, declared):
    traffic.clear_log()
    with pytest.raises(exception) as raised:
        getattr(_zephrodyne, function)(http_client, value)
    assert str(raised.value) == message(function, 2, declared)
    assert traffic.requests() == []
    with pytest.raises(ValueError) as raised:
        _zephrodyne.HTTPClient_RequestPageSet(http_client, None)
    assert str(raised.value) == "invalid null reference " + message("HTTPClient_RequestPageSet", 2,
                                                                    "std::string const &")


def test_the_client_argument_and_the_start_type_functions(port, http_client):
    for function, declared in [("HTTPClient_RequestStart", CLIENT), ("HTTPClient_RequestStatusGet", CONST_CLIENT),
                               ("HTTPClient_RequestInitialTimeToWaitGet", CLIENT),
                               ("HTTPClient_TcpPragueIsEnabled", CONST_CLIENT)]:
        with pytest.raises(TypeError) as raised:
            getattr(_zephrodyne, function)(port)
        assert str(raised.value) == message(function, 1, declared)
    assert isinstance(http_client, zephrodyne.SchedulableObject)
    assert _zephrodyne.AbstractObject_DescriptionGet(port).startswith("ZephrodynePort")
    assert _zephrodyne.ConvertRequestStartTypeToString(1) == "scheduled"
    assert _zephrodyne.ParseRequestStartType("Scheduled") == 1
    with pytest.raises(zephrodyne.ConfigError) as raised:
        _zephrodyne.ParseRequestStartType(" direct")
    assert str(raised.value) == "Failed to parse enum string: RequestStartType:  direct"
    for value in (None, 1):
        with pytest.raises(TypeError) as raised:
            _zephrodyne.ParseRequestStartType(value)
        assert str(raised.value) == message("ParseRequestStartType", 1, "std::string")
    with pytest.raises(RuntimeError) as raised:
        _zephrodyne.ConvertRequestStartTypeToString(2)
    assert str(raised.value).startswith("API::InvalidEnumException<API::HTTPClient::RequestStartType>: ")
    count = len([n for n in dir(_zephrodyne) if n.startswith("HTTPClient_") and not n.startswith("HTTPClient_Request"
                                                                                                   "StartType_")])
    assert count == 71                                                     # 70 functions and the registration
