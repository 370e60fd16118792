"""Script code that runs inside a call and destroys what the call acts on: signal handlers, which
run while a call waits for its reply, and a `this` property of an object passed, which the call
reads while it converts its arguments. Each case runs in a child process (a fault there is a
crash), against the fake traffic server; the handlers are fired by a timer inside the wait."""

import time

import pytest

from child_support import WAIT, ChildScript
from fakeserver import reply
from port_support import counters, history, reading, sample, start_traffic_server

PROLOGUE = """
import signal, zephrodyne
root = zephrodyne.QX()
server = root.ServerAdd("127.0.0.1", %d)
ports = [server.PortCreate("nontrunk-1") for _ in range(3)]
"""

RUN = """
import select, sys
print("ready", flush=True)
if not select.select([sys.stdin], [], [], WAIT)[0]:
    sys.exit("no go within the wait")
sys.stdin.readline()
def handler(*_):
    ACTION
    print("handler", flush=True)
signal.signal(signal.SIGALRM, handler)
signal.setitimer(signal.ITIMER_REAL, 0.1)
try:
    CALL
    print("returned", flush=True)
except Exception as e:
    print("raised %s: %s" % (type(e).__name__, e), flush=True)
signal.setitimer(signal.ITIMER_REAL, 0)
print("after", AFTER, flush=True)
"""

DIED = "raised ReferenceError: the object was destroyed while the call waited"
NOW = reading(20, counters(Timestamp=2, PacketCount=2, IntervalDuration=10))
UNSAMPLED_NOW = reading(30, counters(Timestamp=3, PacketCount=3))
SIZED_FRAMES = ("stream = ports[0].TxStreamAdd(); frames = [stream.FrameAdd() for _ in range(3)]; "
                "modifier = stream.GrowingSizeModifierAdd()")
FRAME_MINIMUMS = "[f.ModifierSizeGrowingGet().MinimumGet() for f in stream.FrameGet()]"

# (case, delayed command, set-up, the call, the handler's action, what the call ends with, a
# reading afterwards, its value)
CASES = [
    # The object of the call is destroyed, alone or with its whole server.
    ("own refresh, port destroyed", "Port.GetCounters", "snap = ports[0].ResultGet()",
     "snap.Refresh()", "server.PortDestroy(ports[0])", DIED, "len(server.PortGet())", "2"),
    ("own refresh, server removed", "Port.GetCounters", "snap = ports[0].ResultGet()",
     "snap.Refresh()", "root.ServerRemove(server)", DIED, "root.ServerCount()", "0"),
    # A batched refresh whose member is destroyed during a wait of its own: refreshed alone (the
    # server lacks the batched history command), or asking its sampling interval while it takes
    # its record. The other members take theirs.
    ("batch, member refreshed alone", "Port.GetHistoryCounters",
     "results = [ports[0].ResultHistoryGet()] + [p.ResultGet() for p in ports[1:]]",
     "root.ResultsRefresh(zephrodyne.AbstractRefreshableResultList(results))", "server.PortDestroy(ports[0])",
     "returned", "[r.RefreshTimestampGet() for r in results[1:]]", "[20, 20]"),
    ("batch, member asking its sampling interval", "Port.GetIntervalDuration",
     "results = [p.ResultHistoryGet() for p in ports]",
     "root.ResultsRefresh(zephrodyne.AbstractRefreshableResultList(results))", "server.PortDestroy(ports[0])",
     "returned", "[len(r.IntervalGet()) for r in results[1:]]", "[1, 1]"),
    # A port's reading without its interval duration asks the port's sampling interval while it
    # is taken; the port, and the snapshot with it, goes during that wait.
    ("own refresh asking its sampling interval, port destroyed", "Port.GetIntervalDuration",
     "snap = ports[0].ResultGet(); ports[0].ResultHistoryGet()", "snap.Refresh()", "server.PortDestroy(ports[0])",
     DIED, "len(server.PortGet())", "2"),
    ("batch, snapshot asking its sampling interval", "Port.GetIntervalDuration",
     "results = [p.ResultGet() for p in ports[:2]]; [p.ResultHistoryGet() for p in ports[:2]]",
     "root.ResultsRefresh(zephrodyne.AbstractRefreshableResultList(results))", "server.PortDestroy(ports[0])",
     "returned", "[r.RefreshTimestampGet() for r in results[1:]]", "[30]"),
    # A stream's size modifier writes its values into each frame of the stream in turn: a frame
    # destroyed while an earlier one is written, or while it is written, is passed over.
    ("stream size modifier, a later frame destroyed", "Frame.SetGrowingSizeModifier", SIZED_FRAMES,
     "modifier.MinimumSet(100)", "stream.FrameDestroy(frames[1])", "returned", FRAME_MINIMUMS, "[100, 100]"),
    ("stream size modifier, the frame being written destroyed", "Frame.SetGrowingSizeModifier", SIZED_FRAMES,
     "modifier.MinimumSet(100)", "stream.FrameDestroy(frames[0])", "returned", FRAME_MINIMUMS, "[100, 100]"),
]


@pytest.mark.parametrize("case, delayed, setup, call, action, ends, after, value", CASES, ids=[c[0] for c in CASES])
def test_a_handler_that_destroys_what_a_waiting_call_acts_on(fake_servers, case, delayed, setup, call, action, ends,
                                                             after, value):
    traffic = start_traffic_server(fake_servers)
    traffic.on("Port.GetCounters", NOW)
    traffic.on("Port.GetCounters/Batch", "[%s, %s]" % (NOW, NOW))
    traffic.remove_commands("Port.GetHistoryCounters/Batch")
    # Samples without their interval duration: taking one asks the port's sampling interval.
    unsampled = history(20, interval=["[%s, %s]" % (counters(Timestamp=20, PacketCount=1), counters())])
    traffic.on("Port.GetHistoryCounters", unsampled)
    if case.endswith("sampling interval"):
        traffic.reset("Port.GetHistoryCounters/Batch")
        traffic.add_commands("Port.GetHistoryCounters/Batch")
        traffic.on("Port.GetHistoryCounters/Batch", "[%s, %s, %s]" % (unsampled, unsampled, unsampled))
    script = PROLOGUE % traffic.port + setup + "\n" + RUN.replace("WAIT", str(WAIT)).replace("ACTION", action).replace(
        "CALL", call).replace("AFTER", after)
    with ChildScript(script, stdin=True) as child:
        assert child.line() == "ready\n", child.errors()
        late = NOW if delayed == "Port.GetCounters" else unsampled if delayed == "Port.GetHistoryCounters" else None
        if delayed == "Port.GetIntervalDuration":
            traffic.on("Port.GetCounters", UNSAMPLED_NOW)
            traffic.on("Port.GetCounters/Batch", "[%s, %s]" % (UNSAMPLED_NOW, UNSAMPLED_NOW))
        traffic.on(delayed, reply(late, delay=0.5) if late else reply(default=True, delay=0.5), then="default")
        child.write("\n")
        assert child.line() == "handler\n", child.errors()
        assert child.line() == ends + "\n", child.errors()
        assert child.line() == "after %s\n" % value, child.errors()
        assert child.wait(timeout=WAIT) == 0, child.errors()


REMOVED_SERVER_SCRIPT = """
import select, signal, sys, zephrodyne
root = zephrodyne.QX()
removed, kept = root.ServerAdd("127.0.0.1", %d), root.ServerAdd("127.0.0.1", %d)
port = removed.PortCreate("nontrunk-1")
results = [port.ResultGet(), port.ResultHistoryGet(), kept.PortCreate("nontrunk-1").ResultGet()]
print("ready", flush=True)
if not select.select([sys.stdin], [], [], WAIT)[0]:
    sys.exit("no go within the wait")
sys.stdin.readline()
REMOVER
signal.setitimer(signal.ITIMER_REAL, 0.1)
root.ResultsRefresh(zephrodyne.AbstractRefreshableResultList(results))
print("refreshed", root.ServerCount(), results[2].RefreshTimestampGet(), flush=True)
"""


# Who removes the server: the handler itself, or another thread, which runs while the handler
# waits for it (the waiting call holds the interpreter's lock at every other time).
REMOVERS = {
    "by the handler": "signal.signal(signal.SIGALRM, lambda *_: root.ServerRemove(removed))",
    "by another thread": """
import threading
go, done = threading.Event(), threading.Event()
def remove():
    if go.wait(WAIT):
        root.ServerRemove(removed)
    done.set()
threading.Thread(target=remove, daemon=True).start()
def handler(*_):
    go.set()
    done.wait(WAIT)
signal.signal(signal.SIGALRM, handler)
""",
}


@pytest.mark.parametrize("remover", REMOVERS)
def test_a_handler_that_removes_a_server_while_a_batch_of_its_results_waits(fake_servers, remover):
    # The removed server's groups pass over their members as dead ones; the kept server's results
    # are taken all the same.
    servers = [start_traffic_server(fake_servers) for _ in range(2)]
    for traffic in servers:
        traffic.on("Port.GetCounters/Batch", "[%s]" % NOW)
        traffic.on("Port.GetHistoryCounters/Batch", "[%s]" % history(20))
    script = REMOVED_SERVER_SCRIPT.replace("REMOVER", REMOVERS[remover]) % (servers[0].port, servers[1].port)
    with ChildScript(script.replace("WAIT", str(WAIT)), stdin=True) as child:
        assert child.line() == "ready\n", child.errors()
        servers[0].on("Port.GetHistoryCounters/Batch", reply("[%s]" % history(20), delay=0.5))
        servers[0].on("Port.GetCounters/Batch", reply("[%s]" % NOW, delay=0.5))
        child.write("\n")
        assert child.line() == "refreshed 1 20\n", child.errors()
        assert child.wait(timeout=WAIT) == 0, child.errors()


PORTS_START_SCRIPT = """
import select, signal, sys, zephrodyne
root = zephrodyne.QX()
servers = [root.ServerAdd("127.0.0.1", %d), root.ServerAdd("127.0.0.1", %d)]
ports = [server.PortCreate("nontrunk-1") for server in servers]
SETUP
print("ready", flush=True)
def line():
    if not select.select([sys.stdin], [], [], WAIT)[0]:
        sys.exit("no line within the wait")
    return sys.stdin.readline()
line()
def handler(*_):
    other = int(line())
    ACTION
    print("handler", flush=True)
signal.signal(signal.SIGALRM, handler)
signal.setitimer(signal.ITIMER_REAL, 0.1)
CALL
print("returned", root.ServerCount(), flush=True)
"""


LISTED = "root.PortsStart(zephrodyne.ZephrodynePortList(ports))"
SCHEDULED = """
clients = [port.ProtocolHttpClientAdd() for port in ports]
for client in clients:
    client.RequestStartTypeSet(zephrodyne.HTTPClient.RequestStartType_Scheduled)
schedules = zephrodyne.ScheduleList([client.ScheduleGet()[0] for client in clients])
group = root.ScheduleGroupCreate()
for client in clients:
    group.MembersAdd(client)
"""
SCHEDULE_COMMANDS = ["Schedule.SetInitialTimeToWait", "Schedule.Start", "Schedule.Destroy", "ScheduleGroup.Prepare"]


@pytest.mark.parametrize("setup, call, action, awaited", [
    ("", LISTED, "servers[other].PortDestroy(ports[other])", "Server.StartPorts"),
    ("", LISTED, "root.ServerRemove(servers[other])", "Server.StartPorts"),
    ("", "root.PortsStartAll()", "root.ServerRemove(servers[other])", "Server.StartPorts"),
    (SCHEDULED, "root.SchedulesStart(schedules)", "root.ServerRemove(servers[other])", "Schedule.Start"),
    (SCHEDULED, "root.SchedulesStart(schedules)", "ports[other].ProtocolHttpClientRemove(clients[other])",
     "Schedule.Start"),
    (SCHEDULED, "group.Prepare()", "root.ServerRemove(servers[other])", "ScheduleGroup.Prepare"),
    (SCHEDULED, "group.Prepare()", "ports[other].ProtocolHttpClientRemove(clients[other])", "ScheduleGroup.Prepare"),
], ids=["listed ports, port destroyed", "listed ports, server removed", "every port, server removed",
        "schedules, server removed", "schedules, schedule's owner removed", "schedule group, server removed",
        "schedule group, member removed"])
def test_a_handler_that_takes_the_port_or_the_server_of_a_later_request_of_the_ports_start(fake_servers, setup, call,
                                                                                           action, awaited):
    # The root starts the ports (schedules, a group's members) with requests per server, in an
    # order of its own: the handler runs while the first is awaited and takes the port (the
    # schedule, the member), or the whole server, of the other one, which then sends nothing.
    servers = [start_traffic_server(fake_servers, {"op": "add_commands", "names": SCHEDULE_COMMANDS})
               for _ in range(2)]
    script = PORTS_START_SCRIPT.replace("SETUP", setup).replace("ACTION", action).replace("CALL", call).replace(
        "WAIT", str(WAIT)) % (servers[0].port, servers[1].port)
    with ChildScript(script, stdin=True) as child:
        assert child.line() == "ready\n", child.errors()
        for traffic in servers:
            traffic.on(awaited, reply(default=True, delay=0.5), then="default")
        child.write("\n")
        first = None
        deadline = time.monotonic() + WAIT
        while first is None and time.monotonic() < deadline:
            first = next((i for i, traffic in enumerate(servers) if traffic.requests(awaited)), None)
            time.sleep(0.01)
        assert first is not None, child.errors()
        child.write("%d\n" % (1 - first))
        assert child.line() == "handler\n", child.errors()
        assert child.line() == "returned %d\n" % (1 if "ServerRemove" in action else 2), child.errors()
        assert child.wait(timeout=WAIT) == 0, child.errors()
    assert servers[1 - first].requests(awaited) == []


THIS_PROPERTY_SCRIPT = """
import zephrodyne
root = zephrodyne.QX()
first, second = root.ServerAdd("127.0.0.1", %d), root.ServerAdd("127.0.0.1", %d)
kept = second.PortCreate("nontrunk-1")
class Handle:
    @property
    def this(self):
        root.ServerRemove(first)
        return kept.this
try:
    first.PortDestroy(Handle())
    print("returned", flush=True)
except Exception as e:
    print("raised %%s: %%s" %% (type(e).__name__, e), flush=True)
print("after", root.ServerCount(), len(second.PortGet()), flush=True)
"""


def test_an_argument_whose_conversion_destroys_the_object_of_the_call(fake_servers):
    # The conversion of the port reads the handle's `this`, which removes the server that the call
    # acts on: the call is refused instead of running on the freed server (where it destroyed the
    # other server's port).
    servers = [start_traffic_server(fake_servers) for _ in range(2)]
    with ChildScript(THIS_PROPERTY_SCRIPT % (servers[0].port, servers[1].port)) as child:
        assert child.line() == ("raised ReferenceError: in method 'ZephrodyneServer_PortDestroy', argument 1 of type "
                                "'API::ZephrodyneServer *': the object was destroyed\n"), child.errors()
        assert child.line() == "after 1 1\n", child.errors()
        assert child.wait(timeout=WAIT) == 0, child.errors()


NEW_OBJECT_AT_ITS_ADDRESS_SCRIPT = """
import zephrodyne
root = zephrodyne.QX()
server = root.ServerAdd("127.0.0.1", %d)
port = server.PortCreate("nontrunk-1")
made = []
class Handle:
    @property
    def this(self):
        address = int(port.this)
        server.PortDestroy(port)
        for _ in range(200):
            made.append(server.PortCreate("nontrunk-1"))
            if int(made[-1].this) == address:
                break
        print("reused", int(made[-1].this) == address, flush=True)
        made.append(made[-1].TxStreamAdd())
        return made[-1].this
try:
    port.TxStreamRemove(Handle())
    print("returned", flush=True)
except Exception as e:
    print("raised %%s: %%s" %% (type(e).__name__, e), flush=True)
print("after", len(made[-2].TxStreamGet()), flush=True)
"""


def test_an_argument_whose_conversion_puts_a_new_object_in_the_place_of_the_object_of_the_call(fake_servers):
    # The handle's `this` destroys the port that the call acts on and makes a new port in its
    # memory: the call is refused, instead of removing the new port's stream.
    server = start_traffic_server(fake_servers)
    with ChildScript(NEW_OBJECT_AT_ITS_ADDRESS_SCRIPT % server.port) as child:
        reused = child.line()
        assert reused in ("reused True\n", "reused False\n"), child.errors()
        assert child.line() == ("raised ReferenceError: in method 'ZephrodynePort_TxStreamRemove', argument 1 of "
                                "type 'API::ZephrodynePort *': the object was destroyed\n"), child.errors()
        assert child.line() == "after 1\n", child.errors()
        assert child.wait(timeout=WAIT) == 0, child.errors()
    if reused != "reused True\n":
        pytest.skip("no new port took the destroyed port's memory here")


GARBAGE_COLLECTOR_SCRIPT = """
import gc, sys, zephrodyne
root = zephrodyne.QX()
server = root.ServerAdd("127.0.0.1", %d)
port = server.PortCreate("nontrunk-1")
history = port.ResultHistoryGet()
frames, runs = [], [0]
def collected(phase, info):
    # Some way into the tuple: the port, its history and samples go, and frames take their memory.
    if phase == "start" and runs[0] >= 0:
        runs[0] += 1
        if runs[0] == 20:
            runs[0] = -1
            server.PortDestroy(port)
            frames.extend(zephrodyne.CapturedFrame(root, k, zephrodyne.Buffer([1] * 8)) for k in range(3000))
gc.collect(); gc.callbacks.append(collected); gc.set_threshold(1, 1, 1)
samples = history.CumulativeGet()
gc.set_threshold(700, 10, 10); gc.callbacks.remove(collected)
live = 0
for sample in samples:
    try:
        sample.RxUnicastGet().PacketCountGet()
        live += 1
    except ReferenceError:
        pass
print(len(samples), runs[0], live, flush=True)
"""


def test_objects_destroyed_by_the_garbage_collector_while_a_result_tuple_is_made(fake_servers):
    # Each proxy of a history's sample tuple is an allocation, which can run the collector's
    # callbacks: one destroys the port half-way, and captured frames take the samples' memory.
    # Every handle then raises ReferenceError; none names a frame as a sample (which crashed).
    server = start_traffic_server(fake_servers)
    server.on("Port.GetHistoryCounters", history(9, cumulative=[sample(100 + i, 1) for i in range(300)]))
    with ChildScript(GARBAGE_COLLECTOR_SCRIPT % server.port) as child:
        assert child.line() == "300 -1 0\n", child.errors()
        assert child.wait(timeout=WAIT) == 0, child.errors()
