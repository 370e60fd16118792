"""When the HTTP and TCP objects ask the server for a setting and when they answer from their
copy: two reads of a new object, a read after a set, a read after a set that the server refused."""

import pytest

import zephrodyne
from fakeserver import error
from http_support import history, port, program_session, program_tcp, root, traffic  # noqa: F401

# How many requests two reads of a new object send, and whether a read after a set asks.
RULES = {"cache": (0, False), "once": (1, False), "while-unset": (2, False), "always": (2, True)}


def server(port, traffic):
    return port.ProtocolHttpServerAdd()


def client(port, traffic):
    return port.ProtocolHttpClientAdd()


def tcp(port, traffic):
    program_session(traffic)
    program_tcp(traffic)
    return port.ProtocolHttpClientAdd().HttpSessionInfoGet().TcpSessionInfoGet()


def tcp_history(port, traffic):
    traffic.on("TCP.SessionInfo.GetCombinedSnapshotHistory", history(1))
    return tcp(port, traffic).ResultHistoryGet()


def http_history(port, traffic):
    program_session(traffic)
    traffic.on("HTTP.SessionInfo.GetCombinedSnapshotHistory", history(1))
    return port.ProtocolHttpClientAdd().ResultHistoryGet()


S, C, HS, HC, SI = "HTTP.Server.", "HTTP.Client.", "HTTP.SessionInfo.", "TCP.SessionInfo.", None
CASES = [
    # (object, getter, get command, server's reply, its value, setter, set value, set command, rule)
    (server, "MaximumSegmentSizeGet", S + "GetMaximumSegmentSize", "1460", 1460, "MaximumSegmentSizeSet", 1400,
     S + "SetMaximumSegmentSize", "once"),
    (server, "TcpPragueIsEnabled", S + "IsPragueEnabled", "1", True, "TcpPragueEnable", False,
     S + "SetPragueEnabled", "while-unset"),
    (server, "SessionStorageIsEnabled", None, None, True, "SessionStorageEnable", False, S + "StoreSessions", "cache"),
    (server, "HistorySamplingIntervalDurationGet", S + "GetHistoryIntervalDuration", "5L", 5,
     "HistorySamplingIntervalDurationSet", 7, S + "SetHistoryIntervalDuration", "once"),
    (server, "HistorySamplingBufferLengthGet", S + "GetHistoryBufferLength", "5L", 5,
     "HistorySamplingBufferLengthSet", 7, S + "SetHistoryIntervalBufferLength", "once"),
    (server, "TcpHistorySamplingIntervalDurationGet", S + "GetTcpHistoryIntervalDuration", "5L", 5,
     "TcpHistorySamplingIntervalDurationSet", 7, S + "SetTcpHistoryIntervalDuration", "once"),
    (server, "TcpHistorySamplingBufferLengthGet", S + "GetTcpHistoryBufferLength", "5L", 5,
     "TcpHistorySamplingBufferLengthSet", 7, S + "SetTcpHistoryIntervalBufferLength", "once"),
    (server, "ReceiveWindowInitialSizeGet", S + "GetInitialWindowSize", "100", 100, "ReceiveWindowInitialSizeSet",
     200, S + "SetInitialWindowSize", "always"),
    (server, "ReceiveWindowScalingIsEnabled", S + "GetWindowScaling", "2", True, "ReceiveWindowScalingEnable",
     False, S + "EnableWindowScaling", "always"),
    (server, "ReceiveWindowScalingValueGet", S + "GetReceiveWindowScale", "3", 3, "ReceiveWindowScalingValueSet", 4,
     S + "SetReceiveWindowScale", "always"),
    (server, "SlowStartThresholdGet", S + "GetSlowStartThreshold", "9", 9, "SlowStartThresholdSet", 8,
     S + "SetSlowStartThreshold", "always"),
    (server, "TcpCongestionAvoidanceAlgorithmGet", S + "GetCongestionAvoidanceAlgorithm", '"Sack"', 3,
     "TcpCongestionAvoidanceAlgorithmSet", 1, S + "SetCongestionAvoidanceAlgorithm", "always"),
    (server, "PortGet", S + "GetPort", "80", 80, "PortSet", 8080, S + "SetPort", "always"),
    (client, "RemoteAddressGet", C + "GetRemoteAddress", '"192.0.2.1"', "192.0.2.1", "RemoteAddressSet",
     "192.0.2.2", C + "SetRemoteAddress", "once"),
    (client, "RemotePortGet", C + "GetRemotePort", "80", 80, "RemotePortSet", 8080, C + "SetRemotePort", "once"),
    (client, "LocalPortGet", C + "GetLocalPort", "1025", 1025, "LocalPortSet", 2000, C + "SetLocalPort", "always"),
    (client, "MaximumSegmentSizeGet", C + "GetMaximumSegmentSize", "1460", 1460, "MaximumSegmentSizeSet", 1400,
     C + "SetMaximumSegmentSize", "once"),
    (client, "ReceiveWindowScalingValueGet", C + "GetReceiveWindowScale", "3", 3, "ReceiveWindowScalingValueSet", 4,
     C + "SetReceiveWindowScale", "once"),
    (client, "ReceiveWindowInitialSizeGet", C + "GetInitialWindowSize", "100", 100, "ReceiveWindowInitialSizeSet",
     200, C + "SetInitialWindowSize", "always"),
    (client, "ReceiveWindowScalingIsEnabled", C + "IsWindowScaleEnabled", "1", True, "ReceiveWindowScalingEnable",
     False, C + "SetWindowScaleEnabled", "always"),
    (client, "SlowStartThresholdGet", C + "GetSlowStartThreshold", "9", 9, "SlowStartThresholdSet", 8,
     C + "SetSlowStartThreshold", "always"),
    (client, "TcpCongestionAvoidanceAlgorithmGet", C + "GetCongestionAvoidanceAlgorithm", '"NEWRENO"', 1,
     "TcpCongestionAvoidanceAlgorithmSet", 4, C + "SetCongestionAvoidanceAlgorithm", "always"),
    (client, "TcpPragueIsEnabled", C + "IsPragueEnabled", "1", True, "TcpPragueEnable", False,
     C + "SetPragueEnabled", "while-unset"),
    (client, "TypeOfServiceGet", None, None, 0, "TypeOfServiceSet", 5, C + "SetTypeOfService", "cache"),
    (client, "FlowLabelGet", None, None, 0, "FlowLabelSet", 5, C + "SetFlowLabel", "cache"),
    (client, "IsCaptureEnabled", None, None, False, "CaptureEnable", True, C + "SetCaptureEnabled", "cache"),
    (client, "IsLatencyEnabled", None, None, False, "LatencyEnable", True, C + "SetLatencyEnabled", "cache"),
    (client, "RequestRateLimitGet", None, None, 0, "RequestRateLimitSet", 5, C + "SetRateLimit", "cache"),
    (client, "RequestPageGet", None, None, "", "RequestPageSet", "/a", C + "SetRequestPage", "cache"),
    (client, "HttpMethodGet", None, None, 2, "HttpMethodSet", 5, C + "SetMethod", "cache"),
    (client, "ServerClientIdGet", C + "GetServerClientId", '"s1:c1"', "s1:c1", None, None, None, "once"),
    (client, "ClientIdGet", C + "GetClientId", '"c1"', "c1", None, None, None, "always"),
    (client, "ServerIdGet", C + "GetServerId", '"s1"', "s1", None, None, None, "always"),
    (client, "RequestUriGet", C + "GetRequestURI", '"http://x/"', "http://x/", None, None, None, "always"),
    (client, "HasSession", C + "HasSession", "1", True, None, None, None, "always"),
    (client, "FinishedGet", C + "IsFinished", "0", False, None, None, None, "always"),
    (client, "HistorySamplingIntervalDurationGet", C + "GetHistoryIntervalDuration", "5L", 5,
     "HistorySamplingIntervalDurationSet", 7, C + "SetHistoryIntervalDuration", "once"),
    (client, "HistorySamplingBufferLengthGet", C + "GetHistoryBufferLength", "5L", 5,
     "HistorySamplingBufferLengthSet", 7, C + "SetHistoryIntervalBufferLength", "once"),
    (client, "TcpHistorySamplingIntervalDurationGet", C + "GetTcpHistoryIntervalDuration", "5L", 5,
     "TcpHistorySamplingIntervalDurationSet", 7, C + "SetTcpHistoryIntervalDuration", "once"),
    (client, "TcpHistorySamplingBufferLengthGet", C + "GetTcpHistoryBufferLength", "5L", 5,
     "TcpHistorySamplingBufferLengthSet", 7, C + "SetTcpHistoryIntervalBufferLength", "once"),
    (tcp, "CongestionAvoidanceAlgorithmGet", HC + "GetCongestionAvoidanceAlgorithm", '"NewReno"', 1, None, None,
     None, "once"),
    (tcp, "MaximumSegmentSizeGet", HC + "GetMaximumSegmentSize", "1460", 1460, None, None, None, "once"),
    (tcp, "PragueIsEnabled", HC + "IsPragueEnabled", "1", True, None, None, None, "once"),
    (tcp, "ConnectionStateGet", HC + "GetConnectionState", "5", 5, None, None, None, "always"),
    (tcp_history, "SamplingIntervalDurationGet", HC + "GetIntervalDuration", "1000L", 1000,
     "SamplingIntervalDurationSet", 2000, HC + "SetIntervalDuration", "once"),
    (tcp_history, "SamplingBufferLengthGet", HC + "GetBufferLength", "10L", 10, "SamplingBufferLengthSet", 20,
     HC + "SetIntervalBufferLength", "once"),
    (http_history, "SamplingIntervalDurationGet", HS + "GetIntervalDuration", "1000L", 1000,
     "SamplingIntervalDurationSet", 2000, HS + "SetIntervalDuration", "once"),
    (http_history, "SamplingBufferLengthGet", HS + "GetBufferLength", "10L", 10, "SamplingBufferLengthSet", 20,
     HS + "SetIntervalBufferLength", "once"),
]


@pytest.mark.parametrize("make, getter, get_command, reply, value, setter, set_value, set_command, rule", CASES,
                         ids=["%s.%s" % (c[0].__name__, c[1]) for c in CASES])
def test_getter_rule(port, traffic, make, getter, get_command, reply, value, setter, set_value, set_command, rule):
    obj = make(port, traffic)
    if get_command:
        traffic.on(get_command, reply)
    asked_by_two_reads, read_after_set_asks = RULES[rule]

    def read():
        traffic.clear_log()
        result = getattr(obj, getter)()
        return result, len(traffic.requests(get_command)) if get_command else 0

    first, asked = read()
    second, again = read()
    assert (first, second, asked + again) == (value, value, asked_by_two_reads)
    if setter is None:
        return

    getattr(obj, setter)(set_value)
    expected = (value, 1) if read_after_set_asks else (set_value, 0)
    assert read() == expected

    # A set that the server refuses leaves the copy with the value it accepted.
    traffic.on(set_command, error(["DomainError", "ConfigError"], "refused"))
    with pytest.raises(zephrodyne.ConfigError):
        getattr(obj, setter)(value)
    assert read() == expected
