"""A server that goes wrong while scripts talk to it: one that never answers the set-up, one that
drops the connection while a call waits, one that keeps its end open when the client closes,
and a script interrupted with Ctrl-C while it waits. Every wait here is bounded."""

import os
import signal
import socket
import time

import pytest

import zephrodyne
from fakeserver import reply
from child_support import WAIT, ChildScript
from coordination_support import start_coordination_server
from port_support import root, start_traffic_server  # noqa: F401


def unreachable_info(call):
    with pytest.raises(zephrodyne.ZephrodyneServerUnreachable) as raised:
        call()
    return raised.value.getInfo()


@pytest.mark.parametrize("silent", ["RPC.Server.GetCommands", "Server.GetInterfaces"])
def test_set_up_is_bounded_by_the_connection_time_out(root, fake_servers, silent):  # noqa: F811
    traffic = start_traffic_server(fake_servers)
    traffic.on(silent, reply(no_reply=True))
    start = time.monotonic()
    info = unreachable_info(lambda: root.ServerAdd(traffic.host, traffic.port, 2 * 10**9))
    waited = time.monotonic() - start
    assert info == "%s:%d" % traffic.address
    assert 1.9 < waited < 3.5
    # Nothing is left behind: no server object, and the connection is closed.
    assert root.ServerCount() == 0
    connection, = traffic.connections()
    assert not traffic.wait_closed(connection["conn"])["open"]


@pytest.mark.parametrize("program, expected", [
    # A server that answers the first interface listing with an error of its own.
    (lambda traffic: traffic.on("Server.GetInterfaces", reply(error=(["ConfigError"], "no interfaces today"))),
     "Quorvane::RPC::Exception: ConfigError"),
    # A server of another kind (a coordination server's port given by mistake) lists no such command.
    (lambda traffic: traffic.remove_commands("Server.GetInterfaces"),
     "Quorvane::RPC::UnknownCommand: UnknownCommand"),
], ids=["remote error", "unknown command"])
def test_a_set_up_refused_by_the_server_raises_its_rpc_error_untranslated(root, fake_servers, program, expected):  # noqa: F811
    traffic = start_traffic_server(fake_servers)
    program(traffic)
    with pytest.raises(RuntimeError) as raised:
        root.ServerAdd(traffic.host, traffic.port, 2 * 10**9)
    assert str(raised.value) == expected
    assert root.ServerCount() == 0


def test_a_dropped_connection_reaches_waiting_later_and_background_calls_alike(root, fake_servers):  # noqa: F811
    traffic = start_traffic_server(fake_servers)
    server = root.ServerAdd(traffic.host, traffic.port)
    port = server.PortCreate("nontrunk-1")
    port.Layer2EthIISet()
    ipv4 = port.Layer3IPv4Set()
    traffic.on("IPv4.ResolveIP", reply(gate="never"))
    ipv4.ResolveAsync("192.0.2.1")          # a background result, collected after the loss
    traffic.on("Port.SetMDL", reply(close="instead"))
    for call in (lambda: port.MDLSet(1500),  # waiting when the connection drops
                 port.MDLGet,                # made after the drop
                 lambda: ipv4.Resolve("192.0.2.1")):
        assert unreachable_info(call) == "%s:%d" % traffic.address


def test_closing_does_not_wait_for_a_peer_that_keeps_its_end_open(root, fake_servers):  # noqa: F811
    traffic = start_traffic_server(fake_servers)
    traffic.hold_open()
    server = root.ServerAdd(traffic.host, traffic.port)
    server.PortCreate("nontrunk-1")
    start = time.monotonic()
    root.ServerRemove(server)
    assert time.monotonic() - start < 1.0
    # The port's Destroy was written out before the close.
    traffic.wait_for("Port.Destroy")
    connection, = traffic.connections()
    assert connection["peer_ended"] and connection["open"]


def sockets_to(port):
    """This process's TCP sockets connected to 127.0.0.1:`port` (duplicates, to be closed)."""
    found = []
    for name in os.listdir("/proc/self/fd"):
        try:
            s = socket.socket(fileno=os.dup(int(name)))
        except OSError:
            continue
        try:
            if s.type == socket.SOCK_STREAM and s.getpeername()[1] == port:
                found.append(s)
                continue
        except OSError:
            pass
        s.close()
    return found


def test_every_server_connection_notices_a_vanished_peer(root, fake_servers):  # noqa: F811
    # Keep-alive: 30 s of silence, then a probe every 10 s; three unanswered probes, or a request
    # unacknowledged for as long, end the connection as lost.
    traffic = start_traffic_server(fake_servers)
    coordination = start_coordination_server(fake_servers)
    root.ServerAdd(traffic.host, traffic.port)
    root.ConvalloAdd(coordination.host, coordination.port)
    for server in (traffic, coordination):
        sockets = sockets_to(server.port)
        assert sockets, server.kind
        for s in sockets:
            with s:
                assert (s.getsockopt(socket.SOL_SOCKET, socket.SO_KEEPALIVE),
                        s.getsockopt(socket.IPPROTO_TCP, socket.TCP_KEEPIDLE),
                        s.getsockopt(socket.IPPROTO_TCP, socket.TCP_KEEPINTVL),
                        s.getsockopt(socket.IPPROTO_TCP, socket.TCP_KEEPCNT),
                        s.getsockopt(socket.IPPROTO_TCP, socket.TCP_USER_TIMEOUT)) == (1, 30, 10, 3, 60000)


INTERRUPTED_SCRIPT = """
import sys, time, zephrodyne
server = zephrodyne.QX().ServerAdd("127.0.0.1", %d)
port = server.PortCreate("nontrunk-1")
print("waiting", flush=True)
try:
    port.MDLSet(1500)
    print("returned", flush=True)
except KeyboardInterrupt:
    print("interrupted %%.6f" %% time.monotonic(), flush=True)
sys.stdin.readline()  # the late reply has come meanwhile
port.MDLSet(1400)
print("then", port.MDLGet(), flush=True)
"""


def test_ctrl_c_ends_a_wait_and_the_connection_stays_usable(fake_servers):
    traffic = start_traffic_server(fake_servers)
    traffic.on("Port.SetMDL", reply(gate="late"), reply(default=True))
    traffic.on("Port.GetMDL", reply(default=True))
    with ChildScript(INTERRUPTED_SCRIPT % traffic.port, stdin=True) as child:
        assert child.line() == "waiting\n", child.errors()
        traffic.wait_for("Port.SetMDL")
        time.sleep(0.3)  # well inside the wait
        sent = time.monotonic()
        child.process.send_signal(signal.SIGINT)
        word, at = child.line().split()
        assert word == "interrupted"
        assert float(at) - sent < 0.2
        assert traffic.release("late") == 1
        child.write("\n")
        assert child.line() == "then 1400\n", child.errors()
        assert child.wait() == 0


@pytest.mark.parametrize("silent", ["RPC.Server.GetCommands", "Server.GetInterfaces"])
def test_ctrl_c_ends_a_set_up_that_waits_for_a_silent_server(fake_servers, silent):
    traffic = start_traffic_server(fake_servers)
    traffic.on(silent, reply(no_reply=True))
    traffic.hold_open()     # as a server that hangs does: the end of the client's stream closes nothing
    script = """
        import time, zephrodyne
        root = zephrodyne.QX()
        print("connecting", flush=True)
        try:
            root.ServerAdd("127.0.0.1", %d)
        except KeyboardInterrupt:
            print("interrupted %%.6f %%d" %% (time.monotonic(), root.ServerCount()), flush=True)
    """ % traffic.port
    with ChildScript(script) as child:
        assert child.line() == "connecting\n", child.errors()
        traffic.wait_for(silent)
        sent = time.monotonic()
        child.process.send_signal(signal.SIGINT)
        word, at, servers = child.line().split()
        assert (word, servers) == ("interrupted", "0")
        assert float(at) - sent < 0.2
        assert child.wait() == 0


HANDLER_CALL_SCRIPT = """
import signal, zephrodyne
server = zephrodyne.QX().ServerAdd("127.0.0.1", %d)
port = server.PortCreate("nontrunk-1")
results = zephrodyne.AbstractRefreshableResultList([port.ResultGet(), server.PortCreate("nontrunk-1").ResultGet()])
calls = {"single": lambda: port.MDLSet(1500), "batch": lambda: root_refresh(results)}
root_refresh = zephrodyne.QX().ResultsRefresh
signal.signal(signal.SIGALRM, lambda *_: print("handler", port.MDLGet(), flush=True))
for name in ("single", "batch"):
    signal.setitimer(signal.ITIMER_REAL, 0.1)
    calls[name]()
    print("returned", name, flush=True)
"""


def test_a_signal_handler_may_call_on_the_connection_that_a_call_waits_on(fake_servers):
    # The handler runs in the wait check of a call whose reply comes late; its own call must not
    # wait for the outer call's reading of the connection.
    traffic = start_traffic_server(fake_servers)
    traffic.on("Port.SetMDL", reply(default=True, delay=0.5))
    traffic.on("Port.GetCounters/Batch", reply(default=True, delay=0.5))
    with ChildScript(HANDLER_CALL_SCRIPT % traffic.port) as child:
        for name in ("single", "batch"):
            assert child.line().split()[0] == "handler", child.errors()
            assert child.line() == "returned %s\n" % name, child.errors()
        assert child.wait(timeout=WAIT) == 0


# A signal handler removes the server while a call of an object that the script made and owns (a
# listen schedule, which outlives its session) waits on the server's connection: the call ends as
# on a lost connection, with the server's own error.
DETACHED_CALL_SCRIPT = """
import signal, zephrodyne
root = zephrodyne.QX()
server = root.ServerAdd("127.0.0.1", %d)
port = server.PortCreate("nontrunk-1")
port.Layer2EthIISet()
schedule = zephrodyne.IGMPIPMulticastListen(port.Layer3IPv4Set().ProtocolIgmpGet().SessionV3Add("232.1.1.1"))
signal.signal(signal.SIGALRM, lambda *_: root.ServerRemove(server))
signal.setitimer(signal.ITIMER_REAL, 0.1)
try:
    schedule.MulticastSourcesSet(zephrodyne.StringList(["10.0.0.1"]))
    print("returned", flush=True)
except Exception as e:
    print("raised %%s: %%s" %% (type(e).__name__, e.getInfo() if hasattr(e, "getInfo") else e), flush=True)
"""


def test_a_call_waiting_when_a_handler_removes_its_server_raises_the_servers_unreachable(fake_servers):
    traffic = start_traffic_server(fake_servers)
    traffic.on("IGMP.Schedule.SetSourceList", reply(default=True, delay=0.5))
    with ChildScript(DETACHED_CALL_SCRIPT % traffic.port) as child:
        assert child.line() == "raised ZephrodyneServerUnreachable: %s:%d\n" % traffic.address, child.errors()
        assert child.wait(timeout=WAIT) == 0
