"""The counters of echo sessions: read when made, refreshed alone (over the older statistics
command where the server lacks the cumulative reading) or batched with the root's
ResultsRefresh."""

import pytest

import zephrodyne
from fakeserver import error
from icmp_support import (V4, V6, cumulative, family, protocol, protocol_of, root, server,  # noqa: F401
                          session_id, start_echo_server, traffic)

BIG = 2 ** 63 - 1


def reading(timestamp, *counters):
    return "[%dL, [%s]]" % (timestamp, ", ".join("%dL" % c for c in counters))


def counters_of(info):
    """(Rx requests, Rx replies, Tx requests, Tx replies, time stamp)."""
    return (info.RxEchoRequestsGet(), info.RxEchoRepliesGet(), info.TxEchoRequestsGet(), info.TxEchoRepliesGet(),
            info.RefreshTimestampGet())


def made_session(protocol, traffic, family):
    session = protocol.SessionAdd()
    return session, session_id(traffic, family)


def test_counters_are_read_once_when_made_and_land_by_wire_position(protocol, traffic, family):
    session, sid = made_session(protocol, traffic, family)
    traffic.store(sid, "CumulativeSnapshot", reading(1700000000000000001, 1, 2 ** 33, 3, BIG))
    traffic.clear_log()

    info = session.SessionInfoGet()
    assert isinstance(info, getattr(zephrodyne, family.info))
    assert [(r.name, r.args) for r in traffic.requests()] == [(cumulative(family), "[%s]" % sid)]
    assert counters_of(info) == (1, 2 ** 33, 3, BIG, 1700000000000000001)
    assert session.SessionInfoGet().this == info.this
    assert len(traffic.requests()) == 1         # neither the second call nor the getters asked

    # Each refresh asks once; a reading shorter than the record takes zeros for what it lacks.
    traffic.store(sid, "CumulativeSnapshot", "[6L, [9L]]")
    info.DescriptionGet()
    assert len(traffic.requests(cumulative(family))) == 2
    assert counters_of(info) == (9, 0, 0, 0, 6)
    traffic.store(sid, "CumulativeSnapshot", "[5L, [7L, 8L]]")
    lines = info.DescriptionGet().splitlines()
    assert counters_of(info) == (7, 8, 0, 0, 5)
    assert lines == [family.info + ": {", "  RxEchoReplies: 8", "  RxEchoRequests: 7", "  TxEchoReplies: 0",
                     "  TxEchoRequests: 0", "}"]


def test_a_failed_first_reading_leaves_no_counters_object(protocol, traffic, family):
    session, sid = made_session(protocol, traffic, family)
    traffic.on(cumulative(family), error(["TechnicalError"], "busy"), then="default")
    with pytest.raises(zephrodyne.TechnicalError):
        session.SessionInfoGet()
    traffic.store(sid, "CumulativeSnapshot", reading(9, 1, 1, 1, 1))
    assert counters_of(session.SessionInfoGet()) == (1, 1, 1, 1, 9)
    assert len(traffic.requests(cumulative(family))) == 2


def test_an_older_server_is_asked_for_its_statistics_without_a_time_stamp(root, fake_servers, family):  # noqa: F811
    traffic = start_echo_server(fake_servers, without=[cumulative(family), cumulative(family) + "/Batch"])
    protocol = protocol_of(root.ServerAdd(traffic.host, traffic.port), family)
    session, sid = made_session(protocol, traffic, family)
    traffic.store(sid, "Stats", "[1L, 2L, 3L, 4L]")
    traffic.clear_log()

    info = session.SessionInfoGet()
    assert counters_of(info) == (1, 2, 3, 4, 0)
    assert [(r.name, r.args) for r in traffic.requests()] == [(family.area + ".GetStats", "[%s]" % sid)]
    # A group refresh without the batched command refreshes alone, the same way.
    traffic.store(sid, "Stats", "[5L, 6L, 7L, 8L]")
    root.ResultsRefresh(zephrodyne.AbstractRefreshableResultList([info]))
    assert counters_of(info) == (5, 6, 7, 8, 0)


@pytest.mark.parametrize("batched", [True, False])
def test_a_group_refresh_sends_one_batch_of_the_ids_in_order(root, fake_servers, family, batched):  # noqa: F811
    without = [] if batched else [cumulative(family) + "/Batch"]
    traffic = start_echo_server(fake_servers, without=without)
    protocol = protocol_of(root.ServerAdd(traffic.host, traffic.port), family)
    sessions = [made_session(protocol, traffic, family) for _ in range(3)]
    infos = [session.SessionInfoGet() for session, _ in sessions]
    for n, (_, sid) in enumerate(sessions):
        traffic.store(sid, "CumulativeSnapshot", reading(100 + n, n, n, n, n))
    traffic.clear_log()

    order = [2, 0, 1]
    root.ResultsRefresh(zephrodyne.AbstractRefreshableResultList([infos[i] for i in order]))
    ids = [sessions[i][1] for i in order]
    if batched:
        assert [(r.name, list(r.args[0])) for r in traffic.requests()] == \
            [(cumulative(family) + "/Batch", [i.values[0] for i in ids])]
    else:
        assert [(r.name, r.args) for r in traffic.requests()] == [(cumulative(family), "[%s]" % i) for i in ids]
    assert [counters_of(info) for info in infos] == [(n, n, n, n, 100 + n) for n in range(3)]


def test_the_two_families_refresh_as_two_batches(root, server, traffic):  # noqa: F811
    infos = [protocol_of(server, f, interface).SessionAdd().SessionInfoGet()
             for f, interface in ((V4, "nontrunk-1"), (V6, "trunk-1-1"), (V4, "nontrunk-1"))]
    traffic.clear_log()
    root.ResultsRefresh(zephrodyne.AbstractRefreshableResultList(infos))
    assert sorted((r.name, len(r.args[0].values)) for r in traffic.requests()) == \
        [(cumulative(V4) + "/Batch", 2), (cumulative(V6) + "/Batch", 1)]
