"""The aggregate results of the multi-client and multi-server from scripts: one table of getters
run on the snapshot and on a history sample, the by-name view, making the two result objects,
the snapshot's refresh time, the history's merge and look-ups, and refreshes of many at once."""

import time

import pytest

import zephrodyne
from fakeserver import error, with_batch
from httpmulti_support import (CLIENT, SERVER, area, counters, history, ids, owner, port, root, sample,  # noqa: F401
                               start_traffic_server, traffic)

# getter -> (the counters it reads, in the order it reads them; what it returns for `VALUES`)
PLAIN = {"TimestampGet": "Timestamp", "IntervalDurationGet": "SnapshotInterval", "RxByteCountGet": "RxBytes",
         "TxByteCountGet": "TxBytes", "TcpRxByteCountGet": "RxBytesTCP", "TcpTxByteCountGet": "TxBytesTCP",
         "TcpRxSegmentCountGet": "RxSegmentsTCP", "TcpTxSegmentCountGet": "TxSegmentsTCP",
         "RetransmissionsGet": "Retransmissions", "ConnectionsAttemptedGet": "ConnectionAttemptsStarted",
         "ConnectionsEstablishedGet": "ConnectionAttemptsSucceeded",
         "ConnectionsAbortedGet": "ConnectionAttemptsAborted", "ConnectionsRefusedGet": "ConnectionAttemptsRefused",
         "SessionsFinishedGet": "SessionsFinished", "SessionsAbortedGet": "SessionsAborted",
         "SessionsResetByPeerGet": "SessionsResetByPeer"}
SPEEDS = {"RxSpeedGet": ("RxBytes", "RxDuration"), "TxSpeedGet": ("TxBytes", "TxDuration"),
          "TcpRxSpeedGet": ("RxBytes", "RxDurationTCP"), "TcpTxSpeedGet": ("TxBytes", "TxDurationTCP")}
GATED = {"RxTimestampFirstGet": ("RxBytes", "RxTimeFirst"), "RxTimestampLastGet": ("RxBytes", "RxTimeLast"),
         "TxTimestampFirstGet": ("TxBytes", "TxTimeFirst"), "TxTimestampLastGet": ("TxBytes", "TxTimeLast"),
         "TcpRxTimestampFirstGet": ("RxSegmentsTCP", "RxTimeFirstTCP"),
         "TcpRxTimestampLastGet": ("RxSegmentsTCP", "RxTimeLastTCP"),
         "TcpTxTimestampFirstGet": ("TxSegmentsTCP", "TxTimeFirstTCP"),
         "TcpTxTimestampLastGet": ("TxSegmentsTCP", "TxTimeLastTCP")}
ROUND_TRIP = {"RoundTripTimeAverageGet": "AverageRoundTripTime", "RoundTripTimeMinimumGet": "MinimumRoundTripTime",
              "RoundTripTimeMaximumGet": "MaximumRoundTripTime"}
NAMES = sorted({n for v in PLAIN.values() for n in [v]} | {n for p in SPEEDS.values() for n in p} |
               {n for p in GATED.values() for n in p} | set(ROUND_TRIP.values()) | {"Finished"})
# Every counter its own value; the TCP byte counters far from the HTTP ones.
VALUES = {name: 1000 + i * 10 for i, name in enumerate(NAMES)}
VALUES.update(RxBytesTCP=9999999, TxBytesTCP=8888888, RxDuration=2000000000, TxDuration=4000000000,
              RxDurationTCP=1000000000, TxDurationTCP=500000000)


def readings(port, traffic, owner_kind, values):
    """The snapshot and a cumulative and an interval sample of one owner, each with `values`."""
    owner = port.ProtocolHttpMultiClientAdd() if owner_kind == "client" else port.ProtocolHttpMultiServerAdd()
    prefix = area(owner)
    traffic.on(prefix + "GetCumulativeSnapshot", counters(**values))
    with_time = dict(values, Timestamp=values.get("Timestamp", 1))
    traffic.on(prefix + "GetHistory", history(5, interval=[counters(**with_time)], cumulative=[counters(**with_time)]))
    samples = owner.ResultHistoryGet()
    return [owner.ResultGet(), samples.CumulativeLatestGet(), samples.IntervalLatestGet()]


def missing(read):
    with pytest.raises(zephrodyne.DomainError) as raised:
        read()
    return str(raised.value)


@pytest.mark.parametrize("kind", ["client", "server"])
def test_getters_read_their_counters(port, traffic, kind):
    for result in readings(port, traffic, kind, VALUES):
        for getter, name in PLAIN.items():
            assert getattr(result, getter)() == VALUES[name], getter
        for getter, (size, duration) in SPEEDS.items():
            rate = getattr(result, getter)()
            assert rate.ByteRateGet() == pytest.approx(VALUES[size] / (VALUES[duration] / 1e9)), getter
        for getter, (_, name) in GATED.items():
            assert getattr(result, getter)(-1) == VALUES[name], getter
        for getter, name in ROUND_TRIP.items():
            assert getattr(result, getter)(-1) == VALUES[name], getter
        assert result.FinishedGet() is True


@pytest.mark.parametrize("kind", ["client", "server"])
def test_each_getter_names_its_first_missing_counter(port, traffic, kind):
    for name in NAMES:
        if name == "Timestamp":
            continue  # a sample without it is refused (test_a_sample_without_time_stamp_refuses_the_reply)
        values = {k: v for k, v in VALUES.items() if k != name}
        for result in readings(port, traffic, kind, values):
            readers = [(g, ()) for g, n in PLAIN.items() if n == name]
            readers += [(g, ()) for g, p in SPEEDS.items() if name in p]
            readers += [(g, (-1,)) for g, p in GATED.items() if name in p]
            readers += [(g, (-1,)) for g, n in ROUND_TRIP.items() if n == name]
            readers += [("FinishedGet", ())] if name == "Finished" else []
            for getter, args in readers:
                assert missing(lambda: getattr(result, getter)(*args)) == \
                    "The counter %s is unavailable" % name, (getter, name)


@pytest.mark.parametrize("kind", ["client", "server"])
def test_defaults_of_gates_and_round_trips(port, traffic, kind):
    # Gates of 0 without their time counters; round trips of 0.
    values = {"RxBytes": 0, "TxBytes": 0, "RxSegmentsTCP": 0, "TxSegmentsTCP": 0, "AverageRoundTripTime": 0,
              "MinimumRoundTripTime": 0, "MaximumRoundTripTime": 0, "Finished": 0}
    for result in readings(port, traffic, kind, values):
        for getter in list(GATED) + list(ROUND_TRIP):
            assert getattr(result, getter)(-7) == -7, getter
        assert result.FinishedGet() is False
        # A speed names the first counter it lacks.
        assert missing(result.RxSpeedGet) == "The counter RxDuration is unavailable"
    # The HTTP byte counters are no gate of the TCP times, and a gate of 5 needs its time.
    for result in readings(port, traffic, kind, {"TxBytes": 5, "TxSegmentsTCP": 0, "RxBytes": 5, "Timestamp": 3}):
        assert result.TcpTxTimestampLastGet(7) == 7
        assert missing(lambda: result.RxTimestampFirstGet(-1)) == "The counter RxTimeFirst is unavailable"
    for result in readings(port, traffic, kind, {"Finished": 2, "RxBytes": 1000, "RxDuration": 0}):
        assert result.FinishedGet() is True
        assert result.RxSpeedGet().ByteRateGet() == 1000


@pytest.mark.parametrize("kind", ["client", "server"])
def test_debug_view(port, traffic, kind):
    pairs = [(200, 10), (123, 7), (200, 20), (604, 3)]
    owner = port.ProtocolHttpMultiClientAdd() if kind == "client" else port.ProtocolHttpMultiServerAdd()
    traffic.on(area(owner) + "GetCumulativeSnapshot", counters(pairs))
    snapshot = owner.ResultGet()
    names = snapshot.DebugCountersNamesGet()
    assert isinstance(names, zephrodyne.StringList)
    assert list(names) == ["RxBytes", "CounterId(123)", "RxBytes", "State_Established"]
    assert (snapshot.RxByteCountGet(), snapshot.DebugCountersGetByName("RxBytes")) == (10, 20)
    assert snapshot.DebugCountersGetByName("CounterId(123)") == 7
    assert missing(lambda: snapshot.DebugCountersGetByName("rxbytes")) == "The counter rxbytes is unavailable"
    # A counter that the next refresh no longer carries leaves the names, yet keeps its last value.
    traffic.on(area(owner) + "GetCumulativeSnapshot", counters(TxBytes=1))
    snapshot.Refresh()
    assert list(snapshot.DebugCountersNamesGet()) == ["TxBytes"]
    assert [snapshot.DebugCountersGetByName(n) for n in ("TxBytes", "RxBytes", "CounterId(123)")] == [1, 20, 7]
    assert missing(lambda: snapshot.RxByteCountGet()) == "The counter RxBytes is unavailable"


def test_description_prints_unavailable_counters(owner, traffic):
    traffic.on(area(owner) + "GetCumulativeSnapshot", counters(TxBytes=2048, TxDuration=1000000000,
                                                                ConnectionAttemptsStarted=3))
    text = owner.ResultGet().DescriptionGet()
    lines = {line.split(":")[0].strip(): line for line in text.splitlines() if ":" in line}
    assert "(unavailable)" in lines["RxByteCount"] and "(unavailable)" in lines["RxSpeed"]
    assert "2.00 KiB" in lines["TxByteCount"] and lines["ConnectionsAttempted"].rstrip().endswith("3")


def test_results_are_made_once_and_not_each_other(owner, traffic):
    prefix = area(owner)
    snapshot = owner.ResultGet()
    assert ids(owner.ResultGet()) == ids(snapshot)
    assert len(traffic.requests(prefix + "GetCumulativeSnapshot")) == 1 and not traffic.requests(prefix + "GetHistory")
    samples = owner.ResultHistoryGet()
    assert ids(owner.ResultHistoryGet()) == ids(samples)
    assert len(traffic.requests(prefix + "GetHistory")) == 1
    assert len(traffic.requests(prefix + "GetCumulativeSnapshot")) == 1


def test_a_failed_creation_keeps_nothing(owner, traffic):
    prefix = area(owner)
    for command, getter in (("GetCumulativeSnapshot", "ResultGet"), ("GetHistory", "ResultHistoryGet")):
        traffic.on(prefix + command, error(["DomainError", "ConfigError"], "not yet"), "[i32(), i64()]"
                   if command == "GetCumulativeSnapshot" else history(1))
        with pytest.raises(zephrodyne.ConfigError):
            getattr(owner, getter)()
        made = getattr(owner, getter)()
        assert ids(getattr(owner, getter)()) == ids(made)
        assert len(traffic.requests(prefix + command)) == 2


def test_snapshot_refresh_time_is_the_client_clock(owner, traffic):
    prefix = area(owner)
    before = time.time_ns()
    snapshot = owner.ResultGet()
    first = snapshot.RefreshTimestampGet()
    assert first % 1000 == 0 and before - 1000 <= first <= time.time_ns()
    traffic.on(prefix + "GetCumulativeSnapshot", error(["TechnicalError"], "busy"))
    with pytest.raises(zephrodyne.TechnicalError):
        snapshot.Refresh()
    assert snapshot.RefreshTimestampGet() == first
    # Unequal counter lists are refused whole.
    traffic.on(prefix + "GetCumulativeSnapshot", counters(RxBytes=5), "[i32(200, 250), i64(1)]")
    snapshot.Refresh()
    second = snapshot.RefreshTimestampGet()
    with pytest.raises(RuntimeError) as raised:
        snapshot.Refresh()
    assert str(raised.value) == "std::runtime_error: Deserialization failed for std::map: number of keys != number of values."
    assert (snapshot.RefreshTimestampGet(), snapshot.RxByteCountGet()) == (second, 5)


def test_history_merges_by_time_stamp(owner, traffic):
    prefix = area(owner)
    traffic.on(prefix + "GetHistory",
               history(5000, interval=[sample(1), sample(2)], cumulative=[sample(1), sample(2), sample(3)]),
               history(6000, interval=[sample(2, RxBytes=7), sample(4)],
                       cumulative=[sample(0), sample(3, RxBytes=9), sample(5)]),
               history(7000))
    samples = owner.ResultHistoryGet()
    assert (samples.IntervalLengthGet(), samples.CumulativeLengthGet(), samples.RefreshTimestampGet()) == (2, 3, 5000)
    held = samples.IntervalGetByTime(2)
    samples.Refresh()
    # The held time stamps update in place, the older one is dropped, the newer ones appended.
    assert [s.TimestampGet() for s in samples.IntervalGet()] == [1, 2, 4]
    assert [s.TimestampGet() for s in samples.CumulativeGet()] == [1, 2, 3, 5]
    assert ids(samples.IntervalGetByTime(2)) == ids(held) and held.RxByteCountGet() == 7
    assert list(held.DebugCountersNamesGet()) == ["Timestamp", "RxBytes"]
    assert samples.CumulativeGetByTime(3).DebugCountersGetByName("RxBytes") == 9
    assert samples.IntervalLatestGet().TimestampGet() == 4 and samples.CumulativeLatestGet().TimestampGet() == 5
    assert samples.CumulativeGetByIndex(0).TimestampGet() == 1
    with pytest.raises(zephrodyne.ConfigError):
        samples.CumulativeGetByIndex(samples.CumulativeLengthGet())
    with pytest.raises(zephrodyne.ConfigError):
        samples.IntervalGetByTime(5)
    # A reply without samples moves the refresh time stamp only.
    samples.Refresh()
    assert (samples.IntervalLengthGet(), samples.CumulativeLengthGet(), samples.RefreshTimestampGet()) == (3, 4, 7000)
    samples.Clear()
    assert (samples.IntervalLengthGet(), samples.CumulativeLengthGet(), samples.RefreshTimestampGet()) == (0, 0, 7000)
    assert not list(samples.CumulativeGet()) and not list(samples.IntervalGet())
    for latest in (samples.IntervalLatestGet, samples.CumulativeLatestGet):
        with pytest.raises(zephrodyne.ConfigError):
            latest()


def test_a_sample_without_time_stamp_is_appended_and_passed_over(owner, traffic):
    prefix = area(owner)
    traffic.on(prefix + "GetHistory", history(5, cumulative=[sample(1)]),
               history(6, cumulative=[sample(2), counters(RxBytes=1), sample(3, RxBytes=3), sample(2, RxBytes=7)]))
    samples = owner.ResultHistoryGet()
    samples.Refresh()
    listed = samples.CumulativeGet()
    # The held time stamp is updated in place, also across the sample without one.
    assert [s.RxByteCountGet() for s in listed[1:]] == [7, 1, 3] and samples.RefreshTimestampGet() == 6
    with pytest.raises(zephrodyne.DomainError, match="Timestamp"):
        listed[2].TimestampGet()
    assert [s.TimestampGet() for s in (listed[0], listed[1], listed[3])] == [1, 2, 3]


def test_history_description_lists_no_samples(owner, traffic):
    traffic.on(area(owner) + "GetHistory", history(5, cumulative=[sample(1)]))
    samples = owner.ResultHistoryGet()
    text = samples.DescriptionGet()
    assert "RefreshTimestamp" in text and "HTTPMultiResultData" not in text
    assert "SessionsResetByPeer" in samples.CumulativeLatestGet().DescriptionGet()


@pytest.mark.parametrize("batched", [True, False])
def test_many_results_refresh_in_groups_per_kind(root, fake_servers, batched):
    traffic = start_traffic_server(fake_servers)
    if not batched:
        traffic.remove_commands(*[area + command + "/Batch" for area in (CLIENT, SERVER)
                                  for command in ("GetCumulativeSnapshot", "GetHistory")])
    port = root.ServerAdd(traffic.host, traffic.port).PortCreate("nontrunk-1")
    owners = [port.ProtocolHttpMultiClientAdd() for _ in range(2)] + [port.ProtocolHttpMultiServerAdd() for _ in range(3)]
    results = zephrodyne.AbstractRefreshableResultList()
    for owner in owners:
        results.append(owner.ResultGet())
        results.append(owner.ResultHistoryGet())
    if batched:
        traffic.on(CLIENT + "GetCumulativeSnapshot/Batch", "[%s]" % ", ".join(counters(RxBytes=n) for n in (1, 2)))
        traffic.on(SERVER + "GetCumulativeSnapshot/Batch",
                   "[%s]" % ", ".join(counters(RxBytes=n) for n in (3, 4, 5)))
        traffic.on(CLIENT + "GetHistory/Batch", "[%s]" % ", ".join(history(n, cumulative=[sample(n)]) for n in (1, 2)))
        traffic.on(SERVER + "GetHistory/Batch",
                   "[%s]" % ", ".join(history(n, cumulative=[sample(n)]) for n in (3, 4, 5)))
    else:
        for prefix, first in ((CLIENT, 1), (SERVER, 3)):
            count = 2 if prefix == CLIENT else 3
            traffic.on(prefix + "GetCumulativeSnapshot", *[counters(RxBytes=first + i) for i in range(count)])
            traffic.on(prefix + "GetHistory", *[history(first + i, cumulative=[sample(first + i)]) for i in range(count)])
    traffic.clear_log()
    root.ResultsRefresh(results)
    sent = sorted(r.name for r in traffic.requests())
    if batched:
        assert sent == sorted(p + c + "/Batch" for p in (CLIENT, SERVER) for c in ("GetCumulativeSnapshot", "GetHistory"))
        assert all(len(r.args[0]) == (2 if r.name.startswith(CLIENT) else 3) for r in traffic.requests())
    else:
        assert sent == sorted([CLIENT + "GetCumulativeSnapshot"] * 2 + [CLIENT + "GetHistory"] * 2 +
                              [SERVER + "GetCumulativeSnapshot"] * 3 + [SERVER + "GetHistory"] * 3)
    assert [o.ResultGet().RxByteCountGet() for o in owners] == [1, 2, 3, 4, 5]
    assert [o.ResultHistoryGet().RefreshTimestampGet() for o in owners] == [1, 2, 3, 4, 5]


def test_a_short_batch_reply_changes_nothing(root, fake_servers):
    traffic = start_traffic_server(fake_servers)
    port = root.ServerAdd(traffic.host, traffic.port).PortCreate("nontrunk-1")
    owners = [port.ProtocolHttpMultiClientAdd() for _ in range(2)]
    traffic.on(CLIENT + "GetCumulativeSnapshot", counters(RxBytes=1))
    results = zephrodyne.AbstractRefreshableResultList()
    for owner in owners:
        results.append(owner.ResultGet())
    traffic.on(CLIENT + "GetCumulativeSnapshot/Batch", "[%s]" % counters(RxBytes=9))
    with pytest.raises(zephrodyne.TechnicalError):
        root.ResultsRefresh(results)
    assert [o.ResultGet().RxByteCountGet() for o in owners] == [1, 1]
