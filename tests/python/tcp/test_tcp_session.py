"""The TCP side of an HTTP session from scripts: its state and options, and its TCP counters as a
snapshot and a history of samples, alone and refreshed with others."""

import pytest

import _zephrodyne
import zephrodyne
from fakeserver import error
from http_support import (TCP_IDS, history, message, port, program_session, program_tcp, reading, root,  # noqa: F401
                          start_traffic_server, tcp_counters, tcp_session, traffic)


def test_connection_state_is_asked_every_time_and_a_number_without_a_state_reads_as_closed(port, traffic):
    tcp = tcp_session(port, traffic)
    traffic.on("TCP.SessionInfo.GetConnectionState", "5")
    traffic.on("TCP.SessionInfo.IsPragueEnabled", "1")
    assert tcp.ConnectionStateGet() == zephrodyne.TCPConnectionState_ESTABLISHED
    text = tcp.DescriptionGet()
    assert "ConnectionState: ESTABLISHED" in text and "PragueEnabled: 1" in text
    for number in (0, 12, -1, 11):
        traffic.on("TCP.SessionInfo.GetConnectionState", str(number))
        expected = "TIME_WAIT" if number == 11 else "CLOSED"
        assert tcp.ConnectionStateGet() == getattr(zephrodyne, "TCPConnectionState_" + expected)
        assert "ConnectionState: %s" % expected in tcp.DescriptionGet()
    assert len(traffic.requests("TCP.SessionInfo.GetConnectionState")) == 10


def test_an_algorithm_that_does_not_parse_is_asked_again(port, traffic):
    tcp = tcp_session(port, traffic)
    traffic.on("TCP.SessionInfo.GetCongestionAvoidanceAlgorithm", '"cubic"', '"NEWRENO"')
    with pytest.raises(zephrodyne.ConfigError):
        tcp.CongestionAvoidanceAlgorithmGet()
    assert tcp.CongestionAvoidanceAlgorithmGet() == zephrodyne.TCPCongestionAvoidanceAlgorithm_NewReno
    assert len(traffic.requests("TCP.SessionInfo.GetCongestionAvoidanceAlgorithm")) == 2


@pytest.mark.parametrize("failing", ["TCP.SessionInfo.Create", "TCP.SessionInfo.GetCumulativeSnapshot"])
def test_a_tcp_side_that_cannot_be_made_is_not_kept_and_the_next_request_tries_again(port, traffic, failing):
    program_session(traffic)
    program_tcp(traffic)
    traffic.on("HTTP.Client.GetRequestStatus", "130")
    info = port.ProtocolHttpClientAdd().HttpSessionInfoGet()
    traffic.on(failing, error(["TechnicalError"], "busy"), then="default")
    with pytest.raises(zephrodyne.TechnicalError):
        info.TcpSessionInfoGet()
    assert "TCPSessionInfo" not in info.DescriptionGet()
    program_tcp(traffic)
    tcp = info.TcpSessionInfoGet()
    assert info.TcpSessionInfoGet().this == tcp.this
    assert len(traffic.requests("TCP.SessionInfo.Create")) == 2


# Every counter getter of the snapshot and of a sample, and the counters it reads.
GETTERS = {
    "TimestampGet": ["TimeSnapshotCreated"], "RxSegmentCountTotalGet": ["RxSegments"],
    "RxSegmentCountOutOfOrderGet": ["RxOutOfOrder"], "TxSegmentCountTotalGet": ["TxSegments"],
    "RxByteCountHeaderGet": ["RxHeaderBytes"], "RxByteCountPayloadGet": ["RxPayloadBytes"],
    "RxByteCountTotalGet": ["RxHeaderBytes", "RxPayloadBytes"], "TxByteCountHeaderGet": ["TxHeaderBytes"],
    "TxByteCountPayloadGet": ["TxPayloadBytes"], "TxByteCountTotalGet": ["TxHeaderBytes", "TxPayloadBytes"],
    "ReceiverWindowCurrentGet": ["CurrentReceiverWindow"], "ReceiverWindowMinimumGet": ["MinimumReceiverWindow"],
    "ReceiverWindowMaximumGet": ["MaximumReceiverWindow"], "CongestionWindowCurrentGet": ["CurrentCongestionWindow"],
    "CongestionWindowMinimumGet": ["MinimumCongestionWindow"],
    "CongestionWindowMaximumGet": ["MaximumCongestionWindow"], "FlightSizeCurrentGet": ["CurrentFlightSize"],
    "FlightSizeMinimumGet": ["MinimumFlightSize"], "FlightSizeMaximumGet": ["MaximumFlightSize"],
    "SlowStartThresholdCurrentGet": ["CurrentSlowStartThreshold"],
    "SlowStartThresholdMinimumGet": ["MinimumSlowStartThreshold"],
    "SlowStartThresholdMaximumGet": ["MaximumSlowStartThreshold"], "RetransmissionCountFastGet": ["RxtFast"],
    "RetransmissionCountSlowGet": ["RxtExpired"], "RetransmissionCountTotalGet": ["RxtFast", "RxtExpired"],
    "RoundTripTimeCurrentGet": ["CurrentRoundTripTime"], "RoundTripTimeAverageGet": ["AverageRoundTripTime"],
    "RoundTripTimeMinimumGet": ["MinimumRoundTripTime"], "RoundTripTimeMaximumGet": ["MaximumRoundTripTime"],
    "RxTimestampLastGet": ["TimeLastReceived"], "TxTimestampLastGet": ["TimeLastSent"],
    "TimestampSynReceivedGet": ["TimeSynReceived"], "NumberOfSynReceivedGet": ["NumSynReceived"],
    "TimestampSynSentGet": ["TimeSynSent"], "NumberOfSynSentGet": ["NumSynSent"],
    "TimestampEstablishedGet": ["TimeEstablished"], "TimestampFinReceivedGet": ["TimeFinReceived"],
    "NumberOfFinReceivedGet": ["NumFinReceived"], "TimestampFinSentGet": ["TimeFinSent"],
    "NumberOfFinSentGet": ["NumFinSent"], "IntervalDurationGet": ["IntervalDuration"],
    "RxLocalCongestionNotificationCountGet": ["LocalCongestionNotifications"],
    "RxRemoteCongestionNotificationCountGet": ["RemoteCongestionNotifications"],
    "ConnectionStateGet": ["ConnectionState"],
}


def every_counter():
    """Each counter holds its id times 1000 (the connection state a valid one)."""
    values = {name: number * 1000 for name, number in TCP_IDS.items()}
    values["ConnectionState"] = 11
    return values


def readings(port, traffic):
    """The snapshot and a cumulative sample, both holding every counter."""
    values = every_counter()
    traffic.on("TCP.SessionInfo.GetCombinedSnapshotHistory", history(7, cumulative=[tcp_counters(**values)]))
    tcp = tcp_session(port, traffic, reading(7, tcp_counters(**values)))
    return tcp.ResultGet(), tcp.ResultHistoryGet().CumulativeGetByIndex(0)


def test_getters_read_their_counters_and_name_the_first_absent_one(port, traffic):
    snapshot, sample = readings(port, traffic)
    values = every_counter()
    for reading_ in (snapshot, sample):
        for getter, ids in GETTERS.items():
            assert getattr(reading_, getter)() == sum(values[i] for i in ids), getter
    # Without a counter, each getter that reads it names the first one it lacks.
    for absent in ("RxHeaderBytes", "RxPayloadBytes", "ConnectionState"):
        values = every_counter()
        del values[absent]
        traffic.on("TCP.SessionInfo.GetCumulativeSnapshot", reading(8, tcp_counters(**values)))
        snapshot.Refresh()
        for getter, ids in GETTERS.items():
            if absent in ids:
                with pytest.raises(zephrodyne.DomainError) as raised:
                    getattr(snapshot, getter)()
                assert str(raised.value) == "The counter %s is unavailable" % absent


@pytest.mark.parametrize("carried, state", [
    (5, zephrodyne.TCPConnectionState_ESTABLISHED),
    (11, zephrodyne.TCPConnectionState_TIME_WAIT),
    (0, 0),                      # numbers that name no state come as they are
    (12, 12),
    (-1, -1),
    (2 ** 32 + 5, 5),            # the low 32 bits of the counter
    (2 ** 31, -2 ** 31),
])
def test_a_readings_connection_state_is_the_number_it_carries(port, traffic, carried, state):
    traffic.on("TCP.SessionInfo.GetCombinedSnapshotHistory",
               history(7, cumulative=[tcp_counters(TimeSnapshotCreated=7, ConnectionState=carried)]))
    tcp = tcp_session(port, traffic, reading(7, tcp_counters(ConnectionState=carried)))
    snapshot, sample = tcp.ResultGet(), tcp.ResultHistoryGet().CumulativeGetByIndex(0)
    assert (snapshot.ConnectionStateGet(), sample.ConnectionStateGet()) == (state, state)


def test_snapshot_is_fetched_once_when_made_and_refreshed_whole(port, traffic):
    tcp = tcp_session(port, traffic, reading(5, tcp_counters(TimeSnapshotCreated=77, LocalCongestionNotifications=3,
                                                             ConnectionState=12)))
    assert len(traffic.requests("TCP.SessionInfo.GetCumulativeSnapshot")) == 1
    snapshot = tcp.ResultGet()
    assert (tcp.ResultGet().this, snapshot.RefreshTimestampGet(), snapshot.TimestampGet()) == (snapshot.this, 5, 77)
    assert snapshot.ConnectionStateGet() == 12                             # no state, as it came
    traffic.on("TCP.SessionInfo.GetCumulativeSnapshot", reading(6, tcp_counters(TimeSnapshotCreated=1)))
    text = snapshot.DescriptionGet()                                       # refreshes first
    assert "Cumulative/Interval: Cumulative" in text and "Rx.LocalCongestionNotificationCount: (unavailable)" in text
    assert snapshot.RefreshTimestampGet() == 6
    traffic.on("TCP.SessionInfo.GetCumulativeSnapshot", error(["TechnicalError"], "busy"))
    with pytest.raises(zephrodyne.TechnicalError):
        snapshot.Refresh()
    assert (snapshot.RefreshTimestampGet(), snapshot.TimestampGet()) == (6, 1)


def sample(timestamp, segments=0):
    return tcp_counters(TimeSnapshotCreated=timestamp, TxSegments=segments)


def test_history_merges_by_time_stamp(port, traffic):
    tcp = tcp_session(port, traffic)
    traffic.on("TCP.SessionInfo.GetCombinedSnapshotHistory",
               history(1, cumulative=[sample(10, 1), sample(20, 2), sample(30, 3)],
                       interval=[sample(10), sample(20), sample(30)]))
    traffic.clear_log()
    samples = tcp.ResultHistoryGet()
    assert traffic.names() == ["TCP.SessionInfo.GetCombinedSnapshotHistory"]   # no sampling query
    held = samples.CumulativeGetByTime(30)
    assert (samples.IntervalLatestGet().TimestampGet(), samples.CumulativeLatestGet().this) == (20, held.this)
    with pytest.raises(zephrodyne.ConfigError):
        samples.CumulativeGetByTime(25)

    # The time stamp held updates its sample in place, a newer one is appended, an older one
    # that is not held is dropped: no sample is held twice.
    traffic.on("TCP.SessionInfo.GetCombinedSnapshotHistory",
               history(2, cumulative=[sample(30, 33), sample(40, 4), sample(20, 22), sample(15, 9)]))
    samples.Refresh()
    assert [(s.TimestampGet(), s.TxSegmentCountTotalGet()) for s in samples.CumulativeGet()] == \
        [(10, 1), (20, 22), (30, 33), (40, 4)]
    assert (held.TxSegmentCountTotalGet(), samples.RefreshTimestampGet()) == (33, 2)
    assert "TCPResultData" not in samples.DescriptionGet()


@pytest.mark.parametrize("reply, exception", [
    (history(9, cumulative=[sample(50), "[i32(100, 150, 160), i64(60, 1)]"]), RuntimeError),   # unequal lists
    (history(9, cumulative=[sample(50), tcp_counters(TxSegments=1)]), RuntimeError),   # no time stamp: map::at
    ("[9L, []]", RuntimeError),                       # a record of three members, read whole
])
def test_a_reply_that_cannot_be_taken_changes_nothing(port, traffic, reply, exception):
    tcp = tcp_session(port, traffic)
    traffic.on("TCP.SessionInfo.GetCombinedSnapshotHistory", history(1, cumulative=[sample(10)]))
    samples = tcp.ResultHistoryGet()
    traffic.on("TCP.SessionInfo.GetCombinedSnapshotHistory", reply)
    with pytest.raises(exception):
        samples.Refresh()
    assert ([s.TimestampGet() for s in samples.CumulativeGet()], samples.RefreshTimestampGet()) == ([10], 1)


def test_clearing_and_a_new_interval_drop_the_samples(port, traffic):
    tcp = tcp_session(port, traffic)
    traffic.on("TCP.SessionInfo.GetCombinedSnapshotHistory", history(1, cumulative=[sample(10)], interval=[sample(10)]))
    samples = tcp.ResultHistoryGet()
    dropped = samples.CumulativeGetByIndex(0)
    traffic.clear_log()
    samples.Clear()
    assert (samples.CumulativeLengthGet(), samples.IntervalLengthGet(), traffic.requests()) == (0, 0, [])
    with pytest.raises(ReferenceError):
        dropped.TimestampGet()
    samples.Refresh()
    samples.SamplingBufferLengthSet(6)
    assert samples.CumulativeLengthGet() == 1
    samples.SamplingIntervalDurationSet(5000)
    assert (samples.CumulativeLengthGet(), samples.IntervalLengthGet(), samples.RefreshTimestampGet()) == (0, 0, 1)


BATCHES = ["TCP.SessionInfo.GetCumulativeSnapshot/Batch", "TCP.SessionInfo.GetCombinedSnapshotHistory/Batch"]


@pytest.mark.parametrize("batched", [True, False])
def test_results_refresh_with_and_without_batches(root, fake_servers, batched):
    traffic = start_traffic_server(fake_servers, *([] if batched else [{"op": "remove_commands", "names": BATCHES}]))
    port = root.ServerAdd(traffic.host, traffic.port).PortCreate("nontrunk-1")
    traffic.on("TCP.SessionInfo.GetCombinedSnapshotHistory", history(1))
    results, snapshots, histories = zephrodyne.AbstractRefreshableResultList(), [], []
    for _ in range(2):
        tcp = tcp_session(port, traffic)
        snapshots.append(tcp.ResultGet())
        histories.append(tcp.ResultHistoryGet())
        results.append(snapshots[-1])
        results.append(histories[-1])
    now, samples = reading(20, sample(5)), history(20, cumulative=[sample(5)])
    traffic.on("TCP.SessionInfo.GetCumulativeSnapshot", now)
    traffic.on("TCP.SessionInfo.GetCombinedSnapshotHistory", samples)
    traffic.on(BATCHES[0], "[%s, %s]" % (now, now))
    traffic.on(BATCHES[1], "[%s, %s]" % (samples, samples))
    traffic.clear_log()
    root.ResultsRefresh(results)
    assert sorted(traffic.names()) == (sorted(BATCHES) if batched else ["TCP.SessionInfo.GetCombinedSnapshotHistory"] * 2 +
                                       ["TCP.SessionInfo.GetCumulativeSnapshot"] * 2)
    assert [s.RefreshTimestampGet() for s in snapshots + histories] == [20] * 4
    assert [h.CumulativeLengthGet() for h in histories] == [1, 1]

    # A batched reply short of a record is refused whole.
    if batched:
        traffic.on(BATCHES[0], "[%s]" % reading(30, sample(6)))
        with pytest.raises(zephrodyne.TechnicalError):
            root.ResultsRefresh(results)
        assert [s.RefreshTimestampGet() for s in snapshots] == [20, 20]


HISTORY = "API::TCPResultHistory const *"


@pytest.mark.parametrize("function, value, exception, declared", [
    ("TCPResultHistory_CumulativeGetByIndex", -1, OverflowError, "std::size_t"),
    ("TCPResultHistory_IntervalGetByIndex", 1.0, TypeError, "std::size_t"),
    ("TCPResultHistory_CumulativeGetByTime", "5", TypeError, "std::int64_t"),
    ("TCPResultHistory_IntervalGetByTime", 2 ** 63, OverflowError, "std::int64_t"),
    ("TCPResultHistory_SamplingIntervalDurationSet", 2 ** 63, OverflowError, "int64_t"),
])
def test_history_argument_errors_send_nothing(port, traffic, function, value, exception, declared):
    tcp = tcp_session(port, traffic)
    traffic.on("TCP.SessionInfo.GetCombinedSnapshotHistory", history(1))
    samples = tcp.ResultHistoryGet()
    traffic.clear_log()
    with pytest.raises(exception) as raised:
        getattr(_zephrodyne, function)(samples, value)
    assert str(raised.value) == message(function, 2, declared)
    assert traffic.requests() == []
    assert (samples.CumulativeGet(), samples.IntervalGet()) == ((), ())
    for latest in (samples.CumulativeLatestGet, samples.IntervalLatestGet):
        with pytest.raises(zephrodyne.ConfigError):
            latest()


def test_snapshot_and_sample_are_unrelated_types(port, traffic):
    snapshot, sample_ = readings(port, traffic)
    for function, wrong, declared in [("TCPResultData_TimestampGet", snapshot, "API::TCPResultData const *"),
                                      ("TCPResultSnapshot_TimestampGet", sample_, "API::TCPResultSnapshot const *")]:
        with pytest.raises(TypeError) as raised:
            getattr(_zephrodyne, function)(wrong)
        assert str(raised.value) == message(function, 1, declared)
    assert "TCPResultData_TimeFirstSnapshotCreated" not in dir(_zephrodyne)
