"""When the multi-client and the multi-server ask the server for a setting and when they answer
from their copy: the values of a new object, two reads, a read after a set, a read after a set
that the server refused; the settings whose empty value counts as unknown."""

import pytest

import zephrodyne
from fakeserver import error
from httpmulti_support import CLIENT as C, SERVER as S, port, root, traffic  # noqa: F401

# How many requests two reads of a new object send, and whether a read after a set asks.
RULES = {"cache": (0, False), "once": (1, False), "while-unset": (2, False), "always": (2, True)}


def client(port):
    return port.ProtocolHttpMultiClientAdd()


def server(port):
    return port.ProtocolHttpMultiServerAdd()


CASES = [
    # (object, getter, get command, server's reply, its value, setter, set value, set command, rule)
    (client, "DurationGet", None, None, 0, "DurationSet", 5, C + "SetTotalDuration", "cache"),
    (client, "SizeGet", None, None, 0, "SizeSet", 5, C + "SetTotalSize", "cache"),
    (client, "SessionDurationGet", None, None, 0, "SessionDurationSet", 5, C + "SetSessionDuration", "cache"),
    (client, "SessionSizeGet", None, None, 0, "SessionSizeSet", 5, C + "SetSessionSize", "cache"),
    (client, "SessionRateLimitGet", None, None, 0, "SessionRateLimitSet", 5, C + "SetSessionRateLimit", "cache"),
    (client, "InitialTimeToWaitGet", None, None, 0, "InitialTimeToWaitSet", 5, C + "SetInitialTimeToWait", "cache"),
    (client, "MaximumConcurrentRequestsGet", None, None, 1, "MaximumConcurrentRequestsSet", 100,
     C + "SetMaximumConcurrentRequests", "cache"),
    (client, "CumulativeConnectionLimitGet", None, None, 0, "CumulativeConnectionLimitSet", 5,
     C + "SetCumulativeConnectionLimit", "cache"),
    (client, "RemoteAddressGet", None, None, "", "RemoteAddressSet", "192.0.2.1", C + "SetRemoteAddress", "cache"),
    (client, "RemotePortGet", None, None, 0, "RemotePortSet", 80, C + "SetRemotePort", "cache"),
    (client, "TypeOfServiceGet", None, None, 0, "TypeOfServiceSet", 5, C + "SetTypeOfService", "cache"),
    (client, "FlowLabelGet", None, None, 0, "FlowLabelSet", 5, C + "SetFlowLabel", "cache"),
    (client, "MaximumConcurrentConnectionAttemptsGet", C + "GetMaximumConcurrentConnectionAttempts", "3", 3,
     "MaximumConcurrentConnectionAttemptsSet", 4, C + "SetMaximumConcurrentConnectionAttempts", "once"),
    (client, "MaximumSegmentSizeGet", C + "GetMaximumSegmentSize", "1460", 1460, "MaximumSegmentSizeSet", 1400,
     C + "SetMaximumSegmentSize", "once"),
    (client, "ReceiveWindowScalingValueGet", C + "GetReceiveWindowScale", "3", 3, "ReceiveWindowScalingValueSet", 4,
     C + "SetReceiveWindowScale", "once"),
    (client, "HttpMethodGet", C + "GetHTTPMethod", '"put"', 5, "HttpMethodSet", 2, C + "SetHTTPMethod", "once"),
    (client, "SamplingIntervalDurationGet", C + "GetSnapshotInterval", "5L", 5, "SamplingIntervalDurationSet", 7,
     C + "SetSnapshotInterval", "once"),
    (client, "SamplingBufferLengthGet", C + "GetSnapshotBufferLength", "5L", 5, "SamplingBufferLengthSet", 7,
     C + "SetSnapshotBufferLength", "once"),
    (client, "TcpPragueIsEnabled", C + "IsPragueEnabled", "1", True, "TcpPragueEnable", False,
     C + "SetPragueEnabled", "while-unset"),
    (client, "ReceiveWindowInitialSizeGet", C + "GetInitialWindowSize", "100", 100, "ReceiveWindowInitialSizeSet",
     200, C + "SetInitialWindowSize", "always"),
    (client, "ReceiveWindowScalingIsEnabled", C + "IsWindowScaleEnabled", "1", True, "ReceiveWindowScalingEnable",
     False, C + "SetWindowScaleEnabled", "always"),
    (client, "SlowStartThresholdGet", C + "GetSlowStartThreshold", "9", 9, "SlowStartThresholdSet", 8,
     C + "SetSlowStartThreshold", "always"),
    (client, "TcpCongestionAvoidanceAlgorithmGet", C + "GetCongestionAvoidanceAlgorithm", '"NewReno"', 1,
     "TcpCongestionAvoidanceAlgorithmSet", 4, C + "SetCongestionAvoidanceAlgorithm", "always"),
    (client, "StatusGet", C + "GetStatus", "120", 2, None, None, None, "always"),
    (client, "FinishedGet", C + "IsFinished", "0", False, None, None, None, "always"),
    (server, "PortGet", S + "GetPort", "8080", 8080, "PortSet", 80, S + "SetPort", "once"),
    (server, "MaximumSegmentSizeGet", S + "GetMaximumSegmentSize", "1460", 1460, "MaximumSegmentSizeSet", 1400,
     S + "SetMaximumSegmentSize", "once"),
    (server, "ReceiveWindowInitialSizeGet", S + "GetInitialWindowSize", "100", 100, "ReceiveWindowInitialSizeSet",
     200, S + "SetInitialWindowSize", "once"),
    (server, "ReceiveWindowScalingIsEnabled", S + "IsWindowScaleEnabled", "2", True, "ReceiveWindowScalingEnable",
     False, S + "SetWindowScaleEnabled", "once"),
    (server, "ReceiveWindowScalingValueGet", S + "GetWindowScaleFactor", "3", 3, "ReceiveWindowScalingValueSet", 4,
     S + "SetWindowScaleFactor", "once"),
    (server, "SlowStartThresholdGet", S + "GetSlowStartThreshold", "9", 9, "SlowStartThresholdSet", 8,
     S + "SetSlowStartThreshold", "once"),
    (server, "TcpCongestionAvoidanceAlgorithmGet", S + "GetCongestionAvoidanceAlgorithm", '"NewReno"', 1,
     "TcpCongestionAvoidanceAlgorithmSet", 4, S + "SetCongestionAvoidanceAlgorithm", "once"),
    (server, "TcpPragueIsEnabled", S + "IsPragueEnabled", "1", True, "TcpPragueEnable", False,
     S + "SetPragueEnabled", "while-unset"),
    (server, "SamplingIntervalDurationGet", S + "GetSnapshotInterval", "5L", 5, "SamplingIntervalDurationSet", 7,
     S + "SetSnapshotInterval", "once"),
    (server, "SamplingBufferLengthGet", S + "GetSnapshotBufferLength", "5L", 5, "SamplingBufferLengthSet", 7,
     S + "SetSnapshotBufferLength", "once"),
    (server, "StatusGet", None, None, 0, None, None, None, "cache"),
]


@pytest.mark.parametrize("make, getter, get_command, reply, value, setter, set_value, set_command, rule", CASES,
                         ids=["%s.%s" % (c[0].__name__, c[1]) for c in CASES])
def test_getter_rule(port, traffic, make, getter, get_command, reply, value, setter, set_value, set_command, rule):
    obj = make(port)
    if get_command:
        traffic.on(get_command, reply)
    asked_by_two_reads, read_after_set_asks = RULES[rule]

    def read():
        traffic.clear_log()
        result = getattr(obj, getter)()
        sent = [r.name for r in traffic.requests()]
        assert all(name == get_command for name in sent), sent
        return result, len(sent)

    first, asked = read()
    second, again = read()
    assert (first, second, asked + again) == (value, value, asked_by_two_reads)
    if setter is None:
        return

    traffic.clear_log()
    getattr(obj, setter)(set_value)
    assert [r.name for r in traffic.requests()] == [set_command]
    expected = (value, 1) if read_after_set_asks else (set_value, 0)
    assert read() == expected

    # A set that the server refuses leaves the copy with the value it accepted.
    traffic.on(set_command, error(["DomainError", "ConfigError"], "refused"))
    with pytest.raises(zephrodyne.ConfigError):
        getattr(obj, setter)(value)
    assert read() == expected


@pytest.mark.parametrize("getter, command, empty, known, setter, set_args", [
    ("MaximumSegmentSizeGet", C + "GetMaximumSegmentSize", "0", "1460", "MaximumSegmentSizeSet", (0,)),
    ("LocalPortRangeGet", C + "GetLocalPortRange", "i32()", "i32(1024, 2048)", None, None),
])
def test_an_empty_answer_is_asked_again(port, traffic, getter, command, empty, known, setter, set_args):
    mc = port.ProtocolHttpMultiClientAdd()
    traffic.on(command, empty, known)
    reads = [list(getattr(mc, getter)()) if getter == "LocalPortRangeGet" else getattr(mc, getter)()
             for _ in range(4)]
    assert len(traffic.requests(command)) == 2
    assert reads[0] in (0, []) and reads[1:] == [reads[1]] * 3 and reads[1] not in (0, [])
    if setter:
        # A set of the empty value leaves it unknown again.
        getattr(mc, setter)(*set_args)
        traffic.clear_log()
        getattr(mc, getter)()
        assert len(traffic.requests(command)) == 1


def test_port_range_is_sent_in_order_and_kept_as_a_pair(port, traffic):
    mc = port.ProtocolHttpMultiClientAdd()
    mc.LocalPortRangeSet(30000, 20000)
    sent = traffic.requests(C + "SetLocalPortRange")[0].args
    assert (sent[1], sent[2]) == ("30000", "20000")
    traffic.clear_log()
    assert list(mc.LocalPortRangeGet()) == [30000, 20000] and not traffic.requests()
    traffic.on(C + "SetLocalPortRange", error(["DomainError", "ConfigError"], "refused"))
    with pytest.raises(zephrodyne.ConfigError):
        mc.LocalPortRangeSet(1, 2)
    assert list(mc.LocalPortRangeGet()) == [30000, 20000]


def test_description_reads_the_copies_only(port, traffic):
    mc = port.ProtocolHttpMultiClientAdd()
    mc.MaximumConcurrentRequestsSet(100)
    traffic.clear_log()
    text = mc.DescriptionGet()
    assert not traffic.requests()
    for attribute in ("NumberOfConnections", "RemoteAddress", "RemotePort", "Duration", "Size", "SessionDuration",
                      "SessionSize", "CumulativeConnectionLimit"):
        assert attribute in text
    assert [line for line in text.splitlines() if "NumberOfConnections" in line][0].rstrip().endswith("100")
