"""Shared helpers of the HTTP and TCP tests: tree literals of counter maps and result replies, and
the replies a session information needs to be made."""

import pytest

from port_support import message, port, root, start_traffic_server, traffic  # noqa: F401

HTTP_IDS = {"TimeFirstSnapshotCreated": 100, "IntervalDuration": 110, "TimeSnapshotCreated": 120,
            "TimeSnapshotRequested": 130, "TimeFirstReceived": 140, "TimeFirstSent": 150,
            "TimeLastReceived": 160, "TimeLastSent": 170, "RxHeaderBytes": 180, "RxPayloadBytes": 190,
            "TxHeaderBytes": 200, "TxPayloadBytes": 210, "AverageLatency": 220, "MinimumLatency": 230,
            "MaximumLatency": 240, "Jitter": 250, "LatencySamples": 260}


def counters(pairs):
    """One counter map: [i32(ids), i64(values)] of (id, value) pairs in the order given."""
    pairs = list(pairs.items()) if isinstance(pairs, dict) else list(pairs)
    return "[i32(%s), i64(%s)]" % (", ".join(str(i) for i, _ in pairs), ", ".join(str(v) for _, v in pairs))


def http_counters(**values):
    return counters([(HTTP_IDS[name], value) for name, value in values.items()])


def reading(timestamp, counter_map="[i32(), i64()]"):
    """A GetCumulativeSnapshot reply: the server's time and the counters."""
    return "[%dL, %s]" % (timestamp, counter_map)


def history(timestamp, interval=(), cumulative=()):
    """A GetCombinedSnapshotHistory reply: the server's time, interval and cumulative samples."""
    return "[%dL, [%s], [%s]]" % (timestamp, ", ".join(interval), ", ".join(cumulative))


def program_session(server, request_type=1, value=1000, method="GET", snapshot=None):
    """The replies that make a session information: its request and its first snapshot."""
    server.on("HTTP.SessionInfo.GetRequestType", str(request_type))
    server.on("HTTP.SessionInfo.GetRequestValue", "%dL" % value)
    server.on("HTTP.SessionInfo.GetMethod", '"%s"' % method)
    server.on("HTTP.SessionInfo.GetCumulativeSnapshot", snapshot or reading(1))


def program_tcp(server, snapshot=None):
    server.on("TCP.SessionInfo.GetCumulativeSnapshot", snapshot or reading(1))


def names(server, prefix):
    """The names of the requests received whose name starts with `prefix`, in order."""
    return [r.name for r in server.requests() if r.name.startswith(prefix)]


@pytest.fixture
def http_server(port):
    return port.ProtocolHttpServerAdd()


@pytest.fixture
def http_client(port):
    return port.ProtocolHttpClientAdd()


TCP_IDS = {"TimeSnapshotCreated": 100, "TimeFirstSnapshotCreated": 110, "TimeSnapshotRequested": 120,
           "RxSegments": 130, "RxOutOfOrder": 140, "TxSegments": 150, "RxHeaderBytes": 160, "RxPayloadBytes": 170,
           "TxHeaderBytes": 180, "TxPayloadBytes": 190, "CurrentReceiverWindow": 200, "MinimumReceiverWindow": 210,
           "MaximumReceiverWindow": 220, "CurrentCongestionWindow": 230, "CurrentFlightSize": 232,
           "MinimumCongestionWindow": 240, "MinimumFlightSize": 242, "MaximumCongestionWindow": 250,
           "MaximumFlightSize": 252, "CurrentSlowStartThreshold": 260, "MinimumSlowStartThreshold": 270,
           "MaximumSlowStartThreshold": 280, "RxtFast": 290, "RxtExpired": 300, "CurrentRoundTripTime": 310,
           "AverageRoundTripTime": 312, "MinimumRoundTripTime": 320, "MaximumRoundTripTime": 330,
           "TimeLastReceived": 340, "TimeLastSent": 350, "TimeSynReceived": 360, "NumSynReceived": 362,
           "TimeSynSent": 370, "NumSynSent": 372, "TimeEstablished": 380, "TimeFinReceived": 390,
           "NumFinReceived": 392, "TimeFinSent": 400, "NumFinSent": 402, "ConnectionState": 410,
           "IntervalDuration": 420, "LocalCongestionNotifications": 430, "RemoteCongestionNotifications": 440}


def tcp_counters(**values):
    return counters([(TCP_IDS[name], value) for name, value in values.items()])


def tcp_session(port, traffic, snapshot=None):
    """A TCP session information below a new client's session."""
    program_session(traffic)
    program_tcp(traffic, snapshot)
    return port.ProtocolHttpClientAdd().HttpSessionInfoGet().TcpSessionInfoGet()
