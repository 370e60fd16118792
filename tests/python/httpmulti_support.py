"""Shared helpers of the HTTP multi-client and multi-server tests: the counter ids, tree literals
of their counter maps and history replies, and the two owners on a connected port."""

import pytest

from port_support import message, port, root, start_traffic_server, traffic  # noqa: F401

IDS = {"Timestamp": 100, "SnapshotInterval": 110, "Finished": 120, "RxBytes": 200, "RxDuration": 210,
       "RxTimeFirst": 220, "RxTimeLast": 230, "TxBytes": 250, "TxDuration": 260, "TxTimeFirst": 270,
       "TxTimeLast": 280, "RxBytesTCP": 300, "RxSegmentsTCP": 310, "RxDurationTCP": 320, "RxTimeFirstTCP": 330,
       "RxTimeLastTCP": 340, "TxBytesTCP": 350, "TxSegmentsTCP": 360, "TxDurationTCP": 370,
       "TxTimeFirstTCP": 380, "TxTimeLastTCP": 390, "AverageRoundTripTime": 400, "MinimumRoundTripTime": 410,
       "MaximumRoundTripTime": 420, "Retransmissions": 430, "ConnectionAttemptsStarted": 510,
       "ConnectionAttemptsSucceeded": 520, "ConnectionAttemptsAborted": 530, "ConnectionAttemptsRefused": 540,
       "SessionsActive": 550, "SessionsFinished": 560, "SessionsAborted": 570, "SessionsResetByPeer": 580}

CLIENT, SERVER = "HTTP.MultiClient.", "HTTP.MultiServer."


def counters(pairs=(), **values):
    """One counter map: [i32(ids), i64(values)]; `pairs` are (id or name, value) in order, then
    the named values."""
    entries = [(IDS.get(k, k), v) for k, v in list(pairs) + list(values.items())]
    return "[i32(%s), i64(%s)]" % (", ".join(str(i) for i, _ in entries), ", ".join(str(v) for _, v in entries))


def history(timestamp, interval=(), cumulative=()):
    """A GetHistory reply: the server's time, then the interval and the cumulative samples."""
    return "[%dL, [%s], [%s]]" % (timestamp, ", ".join(interval), ", ".join(cumulative))


def sample(timestamp, **values):
    return counters(Timestamp=timestamp, **values)


def ids(*objects):
    """The addresses of the objects that proxies refer to (None for none), to compare identities."""
    return [None if o is None else int(o.this) for o in objects]


def area(owner):
    """The command area of a multi-client or multi-server."""
    return CLIENT if type(owner).__name__ == "HTTPMultiClient" else SERVER


@pytest.fixture
def multi_client(port):
    return port.ProtocolHttpMultiClientAdd()


@pytest.fixture
def multi_server(port):
    return port.ProtocolHttpMultiServerAdd()


@pytest.fixture(params=["client", "server"])
def owner(request, port):
    """Each owner of multi-session results in turn."""
    return port.ProtocolHttpMultiClientAdd() if request.param == "client" else port.ProtocolHttpMultiServerAdd()
