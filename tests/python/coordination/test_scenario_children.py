"""The scenario children of endpoint agents as one family: how each kind is added, listed and
removed, what a refused create leaves, the order in which an agent tears its children down, and
the error texts of the family's script functions."""

import pytest

import _zephrodyne
from fakeserver import error
from coordination_support import (PHONE, agent_of, convallo, coordination, message,  # noqa: F401
                                  phone, root)

# add, list, remove, the commands that make one, destroy command, class
KINDS = [
    ("TxStreamAdd", "TxStreamGet", "TxStreamRemove", ("Stream.Create",), "Stream.Destroy", "StreamMobile"),
    ("ProtocolHttpClientAdd", "ProtocolHttpClientGet", "ProtocolHttpClientRemove", ("HTTP.Client.Create",),
     "HTTP.Client.Destroy", "HTTPClientMobile"),
    ("RxTriggerBasicAdd", "RxTriggerBasicGet", "RxTriggerBasicRemove", ("Trigger.CreateBasic",), "Trigger.Destroy",
     "TriggerBasicMobile"),
    ("RxLatencyBasicAdd", "RxLatencyBasicGet", "RxLatencyBasicRemove", ("Latency.Basic.Create",),
     "Latency.Basic.Destroy", "LatencyBasicMobile"),
    ("RxLatencyDistributionAdd", "RxLatencyDistributionGet", "RxLatencyDistributionRemove",
     ("Latency.Tracker.Create", "Latency.Tracker.GetRange"), "Latency.Tracker.Destroy", "LatencyDistributionMobile"),
]
KIND_IDS = [k[-1] for k in KINDS]


def pointers(objects):
    return [int(o.this) for o in objects]


@pytest.mark.parametrize("add, get, remove, creates, destroy, cls", KINDS, ids=KIND_IDS)
def test_children_are_made_listed_and_removed_by_identity(phone, convallo, coordination,
                                                          add, get, remove, creates, destroy, cls):
    coordination.clear_log()
    made = [getattr(phone, add)() for _ in range(3)]
    assert [type(m).__name__ for m in made] == [cls] * 3
    # Each child sends its create command(s) and nothing else.
    assert [r.name for r in coordination.requests()] == list(creates) * 3
    assert [r.args for r in coordination.requests(creates[0])] == ["[%dL]" % PHONE] * 3
    listed = getattr(phone, get)()
    assert pointers(listed) == pointers(made)

    # Another agent's remove ignores the child: nothing is sent, nothing changes.
    laptop = agent_of(convallo, "laptop-b")
    getattr(laptop, remove)(made[0])
    assert coordination.requests(destroy) == []

    getattr(phone, remove)(made[0])
    assert coordination.wait_for(destroy).args == "[1L]"
    assert pointers(getattr(phone, get)()) == pointers(made[1:])
    # The earlier list is a copy: it keeps three entries, the removed one now refused.
    assert len(listed) == 3 and pointers(listed[1:]) == pointers(made[1:])
    for stale in (made[0], listed[0]):
        with pytest.raises(ReferenceError):
            stale.DescriptionGet()


@pytest.mark.parametrize("add, get, remove, creates, destroy, cls", KINDS, ids=KIND_IDS)
def test_a_refused_create_adds_nothing(phone, coordination, add, get, remove, creates, destroy, cls):
    kept = getattr(phone, add)()
    coordination.on(creates[0], error(["DomainError", "ConfigError"], "no room"))
    with pytest.raises(Exception):
        getattr(phone, add)()
    assert pointers(getattr(phone, get)()) == pointers([kept])


def test_a_distribution_whose_range_is_refused_is_destroyed_again(phone, coordination):
    coordination.on("Latency.Tracker.GetRange", error(["DomainError", "ConfigError"], "no range"))
    coordination.clear_log()
    with pytest.raises(Exception):
        phone.RxLatencyDistributionAdd()
    assert coordination.wait_for("Latency.Tracker.Destroy").args == "[1L]"
    assert len(phone.RxLatencyDistributionGet()) == 0


def test_an_agent_tears_its_children_down_streams_first_and_frames_before_their_stream(convallo, coordination):
    agent = convallo.DeviceGet("tablet-c")          # 1
    agent.ProtocolHttpClientAdd()                    # 2
    stream = agent.TxStreamAdd()                     # 3
    stream.FrameAdd()                                # 4
    agent.RxLatencyDistributionAdd()                 # 5
    agent.RxLatencyBasicAdd()                        # 6
    agent.RxTriggerBasicAdd()                        # 7
    agent.TxStreamAdd()                              # 8
    coordination.clear_log()
    convallo.DeviceDestroy(agent)
    coordination.wait_for("MobileDevice.Destroy")
    assert [(r.name, r.args) for r in coordination.requests() if r.name.endswith("Destroy")] == [
        ("Stream.Destroy", "[8L]"), ("Frame.Destroy", "[4L]"), ("Stream.Destroy", "[3L]"),
        ("Latency.Tracker.Destroy", "[5L]"), ("Latency.Basic.Destroy", "[6L]"), ("Trigger.Destroy", "[7L]"),
        ("HTTP.Client.Destroy", "[2L]"), ("MobileDevice.Destroy", "[1L]")]


SCENARIO_ERRORS = [
    ("Ambrovant_TxStreamRemove", "API::StreamMobile &"),
    ("Ambrovant_ProtocolHttpClientRemove", "API::HTTPClientMobile &"),
    ("Ambrovant_RxTriggerBasicRemove", "API::TriggerBasicMobile &"),
    ("Ambrovant_RxLatencyBasicRemove", "API::LatencyBasicMobile &"),
    ("Ambrovant_RxLatencyDistributionRemove", "API::LatencyDistributionMobile &"),
]


@pytest.mark.parametrize("function, declared", SCENARIO_ERRORS)
def test_remove_argument_errors(phone, coordination, function, declared):
    coordination.clear_log()
    with pytest.raises(ValueError) as raised:
        getattr(_zephrodyne, function)(phone, None)
    assert str(raised.value) == "invalid null reference " + message(function, 2, declared)
    with pytest.raises(TypeError) as raised:
        getattr(_zephrodyne, function)(phone, phone)
    assert str(raised.value) == message(function, 2, declared)
    assert coordination.requests() == []


def test_remove_refuses_a_child_of_the_other_kind(phone):
    stream = phone.TxStreamAdd()
    with pytest.raises(TypeError) as raised:
        phone.ProtocolHttpClientRemove(stream)
    assert str(raised.value) == message("Ambrovant_ProtocolHttpClientRemove", 2, "API::HTTPClientMobile &")
    assert len(phone.TxStreamGet()) == 1
