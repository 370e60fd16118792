"""The root's lifetime and the first example, each in a process of its own: the root cannot be
created again once destroyed, and a script's process ends with its servers released."""

import json
import os
import subprocess
import sys
import textwrap
import time

import pytest

from fakeserver import WaitTimeout, reply
from interruption_support import run_and_interrupt
from paths import BUILD, REPO, TESTS


def script(code):
    env = dict(os.environ, PYTHONPATH=os.pathsep.join([os.path.join(BUILD, "python"), TESTS]))
    return dict(args=[sys.executable, "-c", textwrap.dedent(code)], env=env, text=True)


def run_script(code, timeout=60):
    return subprocess.run(**script(code), capture_output=True, timeout=timeout)


def start_script(code):
    return subprocess.Popen(**script(code), stdout=subprocess.PIPE, stderr=subprocess.PIPE)


def wait_peer_ended(server, timeout):
    """Waits until the client has ended its stream to `server` (a server that holds its end open)."""
    deadline = time.monotonic() + timeout
    while not any(c["peer_ended"] for c in server.connections()):
        if time.monotonic() > deadline:
            raise WaitTimeout("the client did not end its stream: %s" % server.connections())
        time.sleep(0.01)


def test_root_accessors_after_destroy_instance():
    result = run_script("""
        import _zephrodyne, zephrodyne
        first, second = zephrodyne.QX(), _zephrodyne.QX()
        assert first is not second and int(first.this) == int(second.this)
        assert int(zephrodyne.Zephrodyne.InstanceGet().this) == int(first.this)
        group = first.ScheduleGroupCreate()
        zephrodyne.Zephrodyne.DestroyInstance()
        for accessor in (zephrodyne.QX, zephrodyne.Zephrodyne.InstanceGet):
            try:
                accessor()
            except RuntimeError as exc:
                assert str(exc) == "std::runtime_error: QX Instance already destroyed.", str(exc)
            else:
                raise AssertionError("the root came back")
        for stale in (lambda: first.ServerCount(), lambda: group.StatusGet()):
            try:
                stale()
            except ReferenceError:
                pass
            else:
                raise AssertionError("a destroyed object was used")
        print("ok")
    """)
    assert (result.returncode, result.stdout, result.stderr) == (0, "ok\n", "")


def test_destroy_instance_releases_the_servers(fake_server):
    result = run_script("""
        import zephrodyne
        root = zephrodyne.QX()
        server = root.ServerAdd("127.0.0.1", %d)
        zephrodyne.Zephrodyne.DestroyInstance()
        try:
            server.PortGet()
        except ReferenceError:
            print("ok")
    """ % fake_server.port)
    assert (result.returncode, result.stdout) == (0, "ok\n"), result.stderr
    connection, = fake_server.connections()
    fake_server.wait_closed(connection["conn"])


def test_destroy_instance_releases_the_last_added_server_first(fake_servers):
    # The last added server holds two replies, and only they let the tear-down reach the first
    # server: the Destroy of its port's IGMP member session, whose reply is awaited before any
    # other object goes, and its port's Destroy, whose reply its connection waits for before it
    # closes (the server keeps its end open; the client waits at most 4 s). A tear-down that takes
    # the servers in the other order, or skips either wait, reaches the first server while a reply
    # is held (the half-second looks give it time to show); a sound one cannot, unless the test
    # takes over 4 s to let the port's reply go.
    with open(os.path.join(TESTS, "fakeserver", "scenarios", "default.json")) as scenario:
        ops = json.load(scenario)
    first, last = (fake_servers.start("traffic", scenario=ops) for _ in range(2))
    last.on("IGMP.DestroySession", reply(gate="session", gate_timeout=60))
    last.on("Port.Destroy", reply(gate="port", gate_timeout=60))
    last.hold_open()
    child = start_script("""
        import zephrodyne
        root = zephrodyne.QX()
        ports = [root.ServerAdd("127.0.0.1", port).PortCreate("nontrunk-1") for port in (%d, %d)]
        ports[-1].Layer2EthIISet()
        ports[-1].Layer3IPv4Set().ProtocolIgmpGet().SessionV2Add("239.1.1.1")
        root.ScheduleGroupCreate()
        zephrodyne.Zephrodyne.DestroyInstance()
        print("ok")
    """ % (first.port, last.port))
    try:
        last.wait_for("IGMP.DestroySession", timeout=30)
        with pytest.raises(WaitTimeout):
            first.wait_for("Port.Destroy", timeout=0.5)
        assert last.release("session") == 1
        wait_peer_ended(last, timeout=30)          # the client is closing the last server now
        first_conn, = first.connections()
        with pytest.raises(WaitTimeout):
            first.wait_closed(first_conn["conn"], timeout=0.5)
        assert last.release("port") == 1
        first.wait_closed(first_conn["conn"], timeout=30)
        first.wait_for("Port.Destroy")
        stdout, stderr = child.communicate(timeout=60)
    finally:
        if child.poll() is None:
            child.kill()
            child.communicate(timeout=10)
    assert (child.returncode, stdout, stderr) == (0, "ok\n", "")


def test_ctrl_c_ends_a_long_tear_down_and_leaves_the_rest_listed(fake_server):
    # 10,000 ports go one after another without a wait: the interruption still comes at once, the
    # ports not released yet stay with the server, whose connection goes on serving. Each port
    # holds its capabilities, so that the release lasts long enough to be caught half-way.
    with open(os.path.join(TESTS, "fakeserver", "scenarios", "default.json")) as scenario:
        fake_server.apply(json.load(scenario))
    count = 10000
    result = run_and_interrupt(
        setup="""
            server = zephrodyne.QX().ServerAdd("127.0.0.1", %d)
            for _ in range(%d):
                server.PortCreate("nontrunk-1").CapabilityGetByName("IPv4")
        """ % (fake_server.port, count),
        call="zephrodyne.Zephrodyne.DestroyInstance()",
        after="""
            result["left"] = len(server.PortGet())
            server.PortCreate("nontrunk-1")
            result["after"] = len(server.PortGet())
            zephrodyne.Zephrodyne.DestroyInstance()
        """,
        started=lambda: fake_server.wait_for("Port.Destroy", timeout=120))
    print("KeyboardInterrupt %.3f s after SIGINT" % result["delay"])
    assert result["outcome"] == "interrupted"
    assert 0 < result["left"] < count and result["after"] == result["left"] + 1
    # Every port was destroyed once: those before the interruption and the rest afterwards.
    fake_server.wait_for("Port.Destroy", count=count + 1, timeout=30)
    destroyed = [r.args for r in fake_server.requests("Port.Destroy")]
    assert len(destroyed) == len(set(destroyed)) == count + 1
    assert result["delay"] < 2.0


def test_exit_while_connected_releases_the_tree_cleanly(fake_server):
    # No ServerRemove: the root is released at exit, and its port's Destroy still goes out.
    with open(os.path.join(TESTS, "fakeserver", "scenarios", "default.json")) as scenario:
        fake_server.apply(json.load(scenario))
    result = run_script("""
        import zephrodyne
        server = zephrodyne.QX().ServerAdd("127.0.0.1", %d)
        port = server.PortCreate("nontrunk-1")
        print("ok")
    """ % fake_server.port)
    assert (result.returncode, result.stdout, result.stderr) == (0, "ok\n", "")
    fake_server.wait_for("Port.Destroy")


def test_exit_while_a_server_holds_the_reply_to_an_awaited_destroy_ends_promptly(fake_server):
    # The member session's Destroy is awaited; the server holds its reply for a minute. The
    # process still ends within seconds, and the Destroys after it still go out.
    with open(os.path.join(TESTS, "fakeserver", "scenarios", "default.json")) as scenario:
        fake_server.apply(json.load(scenario))
    fake_server.on("IGMP.DestroySession", reply(gate="held", gate_timeout=60))
    began = time.monotonic()
    result = run_script("""
        import zephrodyne
        port = zephrodyne.QX().ServerAdd("127.0.0.1", %d).PortCreate("nontrunk-1")
        port.Layer2EthIISet()
        port.Layer3IPv4Set().ProtocolIgmpGet().SessionV2Add("239.1.1.1")
        print("ok")
    """ % fake_server.port, timeout=30)
    assert (result.returncode, result.stdout, result.stderr) == (0, "ok\n", "")
    assert time.monotonic() - began < 15
    fake_server.wait_for("Port.Destroy")


def test_first_session_example_against_the_fake_server():
    if not os.path.isdir(os.path.join(BUILD, "python")):
        pytest.skip("no build at %s" % BUILD)
    result = subprocess.run(["bash", os.path.join(REPO, "scripts", "first_session.sh"), BUILD],
                            capture_output=True, text=True, timeout=120)
    assert result.returncode == 0, result.stdout + result.stderr
    lines = result.stdout.splitlines()
    assert "  version:    2.24.1" in lines
    assert [line.split()[1] for line in lines if line.startswith("    interface ")] == \
        ["trunk-1-1", "trunk-1-2", "nontrunk-1", "usb-1"]
    assert "Port on nontrunk-1" in lines and "  |   MDL: 1514" in lines
    assert "Addressing: MAC 00:00:5e:00:53:10, IPv4 192.0.2.10/255.255.255.0, gateway 192.0.2.1" in lines
    assert "Neighbour 192.0.2.1 is at 00:00:5e:00:53:fe" in lines
    # One echo request to the neighbour, and the default scenario's echo counters.
    assert "  requests sent 1, replies received 1, requests received 0, replies sent 0" in lines
    # The default scenario's readings: the all-frames column sums unicast and broadcast; then the
    # stream's and its frame's transmit counters beside the trigger's receive counters.
    assert [line.split()[1:] for line in lines if line.startswith("  frames ")] == \
        [["1200", "30", "1230"], ["1000", "1000", "998", "1000"]]
    assert "Frames received per size: 64 B: 200, 80 B: 200, 96 B: 200, 112 B: 200, 128 B: 200" in lines
    assert "Latency (range 0 to 1000000 ns): minimum 20000, average 25000, maximum 40000, jitter 3000 ns" in lines
    assert "Frames per latency bucket of 250000 ns: 990, 8, 0, 0" in lines
    assert "IGMPv2 member of 239.1.1.1" in lines
    assert "MLDv2 listener of ff3e:0000:0000:0000:0000:0000:8000:0001, include 2001:db8::5" in lines
    assert "IGMP session counters: rx 3, tx 2, v2 reports sent 2" in lines
    assert "MLD session counters: rx 1, tx 4, v2 reports sent 4" in lines
    assert "Stream: 1000 frames of 64 bytes, 100000 ns apart, time tag on" in lines
    assert "Sizes 64 to 128 bytes in steps of 16; bursts of 100 frames, 1000000 ns apart" in lines
    assert "Runtime status before start: Inactive, error None from None" in lines
    assert "Runtime status after start: Inactive, error None from None" in lines
    assert any(line.startswith("Captured 2 frames (capture inactive), saved to ") for line in lines)
    assert ["  Rx 2 frames, 120 bytes, frame sizes 60 to 60", "  Tx 1 frames, 60 bytes, frame sizes 60 to 60"] == \
        [line for line in lines if line.startswith(("  Rx ", "  Tx "))]
    # The HTTP request between two ports: its status, the client's counters and the TCP state.
    http = lines.index("HTTP GET of 1048576 bytes from trunk-1-1: finished")
    assert lines[http + 1:http + 6] == ["  received bytes  1048888", "  sent bytes      164",
                                        "  average speed   1.00 MiB/s", "  TCP state       TIME_WAIT",
                                        "  TCP segments    371"]
    assert "HTTP server on nontrunk-1 port 80: running" in lines
    # The HTTP load between two ports: the run's status and both sides' aggregate counters.
    load = lines.index("HTTP load from trunk-1-1 to nontrunk-1 port 8080: Finished")
    assert lines[load + 1:load + 3] == [
        "  client  connections 20, sessions 20, received bytes 1310720, sent bytes 2240",
        "  server  connections 20, sessions 20, received bytes 2240, sent bytes 1310720"]
    tunnel = [line for line in lines if line.startswith("Tunnel 127.0.0.1:")]
    assert len(tunnel) == 1 and tunnel[0].endswith(': echo "hello through the tunnel"'), result.stdout
    assert lines[-1] == "Disconnected"


def run_example(fake, *options):
    env = dict(os.environ, PYTHONPATH=os.path.join(BUILD, "python"))
    return subprocess.run([sys.executable, os.path.join(REPO, "examples", "first_session.py"), fake.host,
                           str(fake.port), "--timeout", "5"] + list(options),
                          env=env, capture_output=True, text=True, timeout=60)


def test_first_session_example_names_the_interfaces_when_the_one_asked_for_is_missing(fake_servers):
    with open(os.path.join(TESTS, "fakeserver", "scenarios", "default.json")) as scenario:
        fake = fake_servers.start("traffic", scenario=json.load(scenario))
    result = run_example(fake, "--interface", "eth9")
    assert result.returncode == 2
    assert "Traceback" not in result.stderr
    assert "No interface eth9 on this server; its interfaces: trunk-1-1, trunk-1-2, nontrunk-1, usb-1" in \
        result.stderr.splitlines()
    assert result.stdout.splitlines()[-1] == "Disconnected"


def test_first_session_example_goes_on_when_the_server_offers_no_interval(fake_servers):
    # Readings without an interval duration, and no history to take the sampling interval from.
    with open(os.path.join(TESTS, "fakeserver", "scenarios", "default.json")) as scenario:
        ops = json.load(scenario)
    ops += [{"op": "remove_commands", "names": ["Port.GetHistoryCounters"]},
            {"op": "on", "name": "Port.GetCounters",
             "replies": [{"result": "[5L, [[i32(120, 100), i64(7, 3)], [i32(120, 100), i64(7, 1)]]]"}]}]
    fake = fake_servers.start("traffic", scenario=ops)
    echo = fake.peer("echo")                   # the tunnel's step needs one, or it fails the example
    result = run_example(fake, "--tunnel-remote", "127.0.0.1:%d" % echo["port"])
    assert (result.returncode, result.stderr) == (0, ""), result.stderr
    lines = result.stdout.splitlines()
    assert "Receive counters: not offered by this server (Port.GetHistoryCounters. Please update your server.)" \
        in lines, result.stdout
    assert lines[-1] == "Disconnected"
    fake.wait_for("Port.Destroy")
