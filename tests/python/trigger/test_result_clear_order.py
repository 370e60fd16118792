"""The order in which the analysers of a port clear their results: the basic trigger and the basic
latency analyser clear the history, then the snapshot, then reset the server's counters (a
refused reset finds the results here already cleared); the out-of-sequence analyser resets the
server's counters first (a refused reset keeps them)."""

from collections import namedtuple

import pytest

import zephrodyne
from fakeserver import error
from port_support import port, root, traffic  # noqa: F401

REFUSED = error(["DomainError", "ConfigError"], "refused")

Kind = namedtuple("Kind", "area add interval_id here_first")

KINDS = {
    "trigger": Kind("Trigger", "RxTriggerBasicAdd", 170, True),
    "latency": Kind("Latency.Basic", "RxLatencyBasicAdd", 220, True),
    "out of sequence": Kind("OutOfSequence", "RxOutOfSequenceBasicAdd", 190, False),
}


def counters(kind, timestamp, packets, interval=None):
    """A counter map with the packet count (100), the time stamp (120) and an interval duration."""
    ids, values = [100, 120], [packets, timestamp]
    if interval is not None:
        ids.append(kind.interval_id)
        values.append(interval)
    return "[i32(%s), i64(%s)]" % (", ".join(map(str, ids)), ", ".join(map(str, values)))


def names(traffic):
    return [r.name for r in traffic.requests()]


def with_results(port, traffic, kind):
    """An analyser of `kind` whose snapshot (time 5) and history (one sample) hold a reading."""
    analyser = getattr(port, kind.add)()
    traffic.on(kind.area + ".GetCounters", "[5L, %s]" % counters(kind, 100, 3, interval=7))
    traffic.on(kind.area + ".GetHistoryCounters", "[9L, [%s], [%s]]" % (counters(kind, 100, 3, interval=7),
                                                                       counters(kind, 100, 3, interval=7)))
    return analyser, analyser.ResultGet(), analyser.ResultHistoryGet()


# kind, refused command, requests of the clear, whether the snapshot and the history were cleared
CASES = [
    ("trigger", None, ["Trigger.ClearCounters"], True, True),
    ("trigger", "Trigger.ClearCounters", ["Trigger.ClearCounters"], True, True),
    # The snapshot takes the history's interval, which the server refuses: the history is cleared
    # already, the snapshot's time stamp is 0 (set before it asked) beside its counters of before,
    # and the server's counters are not cleared.
    ("trigger", "Trigger.GetIntervalDuration", ["Trigger.GetIntervalDuration"], True, True),
    ("latency", None, ["Latency.Basic.ClearCounters"], True, True),
    ("latency", "Latency.Basic.ClearCounters", ["Latency.Basic.ClearCounters"], True, True),
    ("out of sequence", None, ["OutOfSequence.ClearCounters"], True, True),
    ("out of sequence", "OutOfSequence.ClearCounters", ["OutOfSequence.ClearCounters"], False, False),
]


@pytest.mark.parametrize("kind, refused, requests, snapshot_cleared, history_cleared", CASES)
def test_result_clear_order_and_what_a_failure_leaves(port, traffic, kind, refused, requests, snapshot_cleared,
                                                      history_cleared):
    analyser, snapshot, samples = with_results(port, traffic, KINDS[kind])
    if refused is None or refused.endswith("ClearCounters"):
        samples.SamplingIntervalDurationGet()       # known: the trigger's cleared snapshot asks nothing
    if refused:
        traffic.on(refused, REFUSED)
    traffic.clear_log()
    if refused:
        with pytest.raises(zephrodyne.ConfigError):
            analyser.ResultClear()
    else:
        analyser.ResultClear()
    assert names(traffic) == requests
    assert snapshot.RefreshTimestampGet() == (0 if snapshot_cleared else 5)
    assert (samples.CumulativeLengthGet(), samples.IntervalLengthGet()) == ((0, 0) if history_cleared else (1, 1))
