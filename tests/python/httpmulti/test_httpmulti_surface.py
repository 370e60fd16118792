"""The script functions of the multi-client, the multi-server and their results: argument errors,
the two forms of the method setter, the local port range as a list, and the sample list type."""

import pytest

import _zephrodyne
import zephrodyne
from httpmulti_support import CLIENT, SERVER, history, ids, message, port, root, sample, traffic  # noqa: F401

MC, MS = "API::HTTPMultiClient *", "API::HTTPMultiServer *"
DATA, HISTORY = "API::HTTPMultiResultData const *", "API::HTTPMultiResultHistory const *"


def target(kind, port, traffic):
    if kind == "client":
        return port.ProtocolHttpMultiClientAdd()
    if kind == "server":
        return port.ProtocolHttpMultiServerAdd()
    traffic.on(CLIENT + "GetHistory", history(1, cumulative=[sample(1), sample(2)]))
    samples = port.ProtocolHttpMultiClientAdd().ResultHistoryGet()
    return samples if kind == "history" else samples.CumulativeLatestGet()


@pytest.mark.parametrize("kind, function, arguments, exception, argument, declared", [
    ("client", "HTTPMultiClient_RemotePortSet", ("80",), TypeError, 2, "int32_t"),
    ("client", "HTTPMultiClient_MaximumConcurrentRequestsSet", (2 ** 31,), OverflowError, 2, "int32_t"),
    ("client", "HTTPMultiClient_DurationSet", (2 ** 63,), OverflowError, 2, "int64_t"),
    ("client", "HTTPMultiClient_TcpPragueEnable", (1,), TypeError, 2, "bool"),
    ("client", "HTTPMultiClient_RemoteAddressSet", (5,), TypeError, 2, "std::string const &"),
    ("client", "HTTPMultiClient_LocalPortRangeSet", (1024, "x"), TypeError, 3, "int32_t"),
    ("client", "HTTPMultiClient_LocalPortRangeSet", ("x", "y"), TypeError, 2, "int32_t"),
    ("client", "HTTPMultiClient_TcpCongestionAvoidanceAlgorithmSet", (2 ** 31,), OverflowError, 2,
     "API::TCPCongestionAvoidanceAlgorithm"),
    ("server", "HTTPMultiServer_ReceiveWindowScalingEnable", (1,), TypeError, 2, "bool"),
    ("server", "HTTPMultiServer_PortSet", (2 ** 31,), OverflowError, 2, "int32_t"),
    ("server", "HTTPMultiServer_SamplingBufferLengthSet", (1.5,), TypeError, 2, "int64_t"),
    ("sample", "HTTPMultiResultData_TxTimestampFirstGet", (1.5,), TypeError, 2, "int64_t"),
    ("sample", "HTTPMultiResultData_RoundTripTimeMinimumGet", (2 ** 63,), OverflowError, 2, "int64_t"),
    ("sample", "HTTPMultiResultData_DebugCountersGetByName", (5,), TypeError, 2, "std::string const &"),
    ("history", "HTTPMultiResultHistory_CumulativeGetByIndex", (-1,), OverflowError, 2, "std::size_t"),
    ("history", "HTTPMultiResultHistory_IntervalGetByIndex", ("0",), TypeError, 2, "std::size_t"),
    ("history", "HTTPMultiResultHistory_CumulativeGetByTime", ("5",), TypeError, 2, "int64_t"),
    ("client", "HTTPMultiServer_Start", (), TypeError, 1, MS),
    ("server", "HTTPMultiClient_DurationGet", (), TypeError, 1, MC),
    ("server", "HTTPMultiResultData_FinishedGet", (), TypeError, 1, DATA),
    ("server", "HTTPMultiResultHistory_CumulativeLengthGet", (), TypeError, 1, HISTORY),
])
def test_argument_errors(port, traffic, kind, function, arguments, exception, argument, declared):
    obj = target(kind, port, traffic)
    traffic.clear_log()
    with pytest.raises(exception) as raised:
        getattr(_zephrodyne, function)(obj, *arguments)
    assert str(raised.value) == message(function, argument, declared)
    assert not [r for r in traffic.requests() if r.name.startswith(("HTTP.Multi"))]


def test_none_for_a_text_is_a_null_reference(port, traffic):
    mc = port.ProtocolHttpMultiClientAdd()
    with pytest.raises(ValueError) as raised:
        _zephrodyne.HTTPMultiClient_RemoteAddressSet(mc, None)
    assert str(raised.value) == "invalid null reference " + message("HTTPMultiClient_RemoteAddressSet", 2,
                                                                      "std::string const &")


OVERLOAD = ("Wrong number or type of arguments for overloaded function 'HTTPMultiClient_HttpMethodSet'.\n"
            "  Possible C/C++ prototypes are:\n"
            "    API::HTTPMultiClient::HttpMethodSet(API::HTTPRequestMethod)\n"
            "    API::HTTPMultiClient::HttpMethodSet(std::string const &)\n")


@pytest.mark.parametrize("arguments", [(2 ** 40,), (2.0,), ()])
def test_method_setter_overloads(port, traffic, arguments):
    mc = port.ProtocolHttpMultiClientAdd()
    with pytest.raises(NotImplementedError) as raised:
        _zephrodyne.HTTPMultiClient_HttpMethodSet(mc, *arguments)
    assert str(raised.value) == OVERLOAD
    assert not traffic.requests(CLIENT + "SetHTTPMethod")


def test_cache_getters_of_a_new_client(port, traffic):
    mc = port.ProtocolHttpMultiClientAdd()
    traffic.clear_log()
    assert (mc.MaximumConcurrentRequestsGet(), mc.DurationGet(), mc.RemoteAddressGet()) == (1, 0, "")
    assert not traffic.requests()


def test_port_range_comes_back_as_a_copy(port, traffic):
    mc = port.ProtocolHttpMultiClientAdd()
    _zephrodyne.HTTPMultiClient_LocalPortRangeSet(mc, 1024, 2048)
    got = mc.LocalPortRangeGet()
    assert isinstance(got, zephrodyne.IntegerList) and list(got) == [1024, 2048]
    got[0] = 1
    assert list(mc.LocalPortRangeGet()) == [1024, 2048]


def test_sample_list(port, traffic):
    traffic.on(CLIENT + "GetHistory", history(1, cumulative=[sample(1), sample(2), sample(3)]))
    samples = port.ProtocolHttpMultiClientAdd().ResultHistoryGet()
    listed = samples.CumulativeGet()
    assert isinstance(listed, zephrodyne.HTTPMultiDataList) and len(listed) == 3
    assert ids(listed[0], listed[2]) == ids(samples.CumulativeGetByIndex(0), samples.CumulativeLatestGet())
    part = listed[1:]
    assert isinstance(part, zephrodyne.HTTPMultiDataList) and [s.TimestampGet() for s in part] == [2, 3]
    # The four constructors.
    assert len(zephrodyne.HTTPMultiDataList()) == 0
    assert [s.TimestampGet() for s in zephrodyne.HTTPMultiDataList(listed)] == [1, 2, 3]
    assert ids(*zephrodyne.HTTPMultiDataList(2)) == [None, None]
    assert ids(*zephrodyne.HTTPMultiDataList(2, listed[0])) == ids(listed[0], listed[0])
    # Deleting elements or lists never deletes a sample.
    del listed[0]
    del part
    del listed
    assert samples.CumulativeLengthGet() == 3 and samples.CumulativeGetByIndex(0).TimestampGet() == 1
    for name in ("append", "size", "clear", "push_back", "erase", "empty"):
        assert not hasattr(zephrodyne.HTTPMultiDataList, name)


def test_a_cleared_sample_is_refused(port, traffic):
    traffic.on(CLIENT + "GetHistory", history(1, cumulative=[sample(1)]))
    samples = port.ProtocolHttpMultiClientAdd().ResultHistoryGet()
    held = samples.CumulativeLatestGet()
    listed = samples.CumulativeGet()
    samples.Clear()
    with pytest.raises(ReferenceError):
        held.TimestampGet()
    with pytest.raises(ReferenceError):
        listed[0].TimestampGet()


def test_client_list_type(port, traffic):
    clients = [port.ProtocolHttpMultiClientAdd() for _ in range(2)]
    listed = port.ProtocolHttpMultiClientGet()
    assert isinstance(listed, zephrodyne.HTTPMultiClientList) and ids(*listed) == ids(*clients)
