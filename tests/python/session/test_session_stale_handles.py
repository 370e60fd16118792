"""Handles of destroyed objects after new objects took their place: a port destroyed and created
again, a server removed and added again, result views replaced by a clear. The new object
usually lands at the old address; the old handle must raise ReferenceError and send nothing,
as self, as an argument and as a list element, and so must a list made while the old object
lived."""

import pytest

import zephrodyne
from port_support import root, start_traffic_server  # noqa: F401

ROUNDS = 100


@pytest.fixture
def traffic(fake_servers):
    return start_traffic_server(fake_servers)


@pytest.fixture
def server(root, traffic):  # noqa: F811
    return root.ServerAdd(traffic.host, traffic.port)


def refused(call):
    try:
        call()
    except ReferenceError:
        return True
    return False


def test_a_destroyed_ports_handle_never_reaches_the_port_in_its_place(root, traffic, server):  # noqa: F811
    reused = 0
    for _ in range(ROUNDS):
        old = server.PortCreate("nontrunk-1")
        held = server.PortGet()  # a list that the script owns, made while the old port lived
        server.PortDestroy(old)
        new = server.PortCreate("nontrunk-1")
        reused += int(old.this) == int(new.this)
        assert old.this != new.this and not old.this == new.this           # not taken for the new port
        traffic.clear_log()
        assert refused(lambda: old.MDLSet(1234))                            # self
        assert refused(lambda: server.PortDestroy(old))                     # an argument
        assert refused(lambda: zephrodyne.ZephrodynePortList([new, old]))   # list elements
        assert refused(lambda: zephrodyne.ZephrodynePortList([new]).append(old))
        assert refused(lambda: held[0].MDLSet(1234))                        # held in a list
        assert refused(lambda: root.PortsStart(held))
        new.MDLSet(1500)  # answered: whatever was sent before it has arrived
        assert [r.name for r in traffic.requests()] == ["Port.SetMDL"]
        server.PortDestroy(new)
    assert reused > 0, "no new port took an old one's address: the test shows nothing"


def test_a_removed_servers_handle_never_reaches_the_server_in_its_place(root, traffic):  # noqa: F811
    reused = 0
    for _ in range(ROUNDS):
        old = root.ServerAdd(traffic.host, traffic.port)
        root.ServerRemove(old)
        new = root.ServerAdd(traffic.host, traffic.port)
        reused += int(old.this) == int(new.this)
        traffic.clear_log()
        assert refused(old.TimestampGet)
        assert refused(lambda: root.ServerRemove(old))
        assert refused(lambda: zephrodyne.ZephrodyneServerList([old]))
        assert new.TimestampGet() == 1700000000123456789
        assert [r.name for r in traffic.requests()] == ["Server.GetCurrentTimestamp"]
        assert root.ServerCount() == 1
        root.ServerRemove(new)
    assert reused > 0, "no new server took an old one's address: the test shows nothing"


def test_result_views_replaced_by_a_clear_are_refused(root, server):  # noqa: F811
    port = server.PortCreate("nontrunk-1")
    snapshot = port.ResultGet()
    reused = 0
    for _ in range(ROUNDS):
        unicast = snapshot.RxUnicastGet()
        port.ResultClear()
        snapshot.Refresh()
        views = (snapshot.RxUnicastGet(), snapshot.RxBroadcastGet(), snapshot.RxAllGet())
        reused += int(unicast.this) in [int(view.this) for view in views]
        assert views[0].PacketCountGet() == 1200
        with pytest.raises(ReferenceError):
            unicast.PacketCountGet()
    assert reused > 0, "no new view took an old one's address: the test shows nothing"


def appended(a, old):
    held = zephrodyne.ZephrodynePortList()
    held.append(a)
    held.push_back(old)
    return held


def insert_before(held, a, old):
    held[0:0] = zephrodyne.ZephrodynePortList([a, a])


def delete_before(held, a, old):
    del held[0]


def erase_before(held, a, old):
    held.erase(held.iterator())


def copy_of(held, a, old):
    return held[:]


def set_item(held, key, value):
    held[key] = value
    return held


# (how the list is filled while the old port lives, what changes in it after another port's
# death, the positions then: "a" or "old")
FILLED_AND_CHANGED = [
    ("appended", appended, None, ["a", "old"]),
    ("appended after", lambda a, old: zephrodyne.ZephrodynePortList([a]),
     lambda held, a, old: held.append(old), ["a", "old"]),
    ("item set", lambda a, old: zephrodyne.ZephrodynePortList([a, a, a]),
     lambda held, a, old: set_item(held, 1, old), ["a", "old", "a"]),
    ("slice set", lambda a, old: zephrodyne.ZephrodynePortList([a]),
     lambda held, a, old: set_item(held, slice(1, None), zephrodyne.ZephrodynePortList([old, a])), ["a", "old", "a"]),
    ("inserted before", appended, insert_before, ["a", "a", "a", "old"]),
    ("deleted before", appended, delete_before, ["old"]),
    ("erased before", appended, erase_before, ["old"]),
    ("copied", appended, copy_of, ["a", "old"]),
]


@pytest.mark.parametrize("fill, change, positions", [case[1:] for case in FILLED_AND_CHANGED],
                         ids=[case[0] for case in FILLED_AND_CHANGED])
def test_a_list_filled_or_changed_by_its_own_operations_never_reaches_the_port_in_its_place(
        root, traffic, server, fill, change, positions):  # noqa: F811
    a = server.PortCreate("nontrunk-1")
    reused = 0
    for _ in range(ROUNDS // 4):
        old = server.PortCreate("nontrunk-1")
        spare = server.PortCreate("nontrunk-1")
        held = fill(a, old)
        server.PortDestroy(spare)  # a death before the change
        if change is not None:
            held = change(held, a, old) or held
        server.PortDestroy(old)
        new = server.PortCreate("nontrunk-1")
        reused += int(old.this) == int(new.this)
        assert len(held) == len(positions)
        for element, expected in zip(held, positions):
            if expected == "a":
                assert int(element.this) == int(a.this)
            else:
                assert refused(lambda: element.MDLSet(1234))
        assert refused(lambda: root.PortsStart(held))
        server.PortDestroy(new)
    assert reused > 0, "no new port took an old one's address: the test shows nothing"
