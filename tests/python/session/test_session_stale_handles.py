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
