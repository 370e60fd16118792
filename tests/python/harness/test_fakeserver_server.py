"""The server process, driven through its control API and talked to with a
raw socket whose requests the tests frame themselves."""

import json
import os
import socket
import subprocess
import sys
import time

import pytest

from fakeserver import RawClient, WaitTimeout, dump_bytes, error, reply, with_batch
from fakeserver import framing
from fakeserver.control import ControlError, FakeServer

import paths
from fakeserver.tree import I32, I64, List, Str, parse

GET = "RPC.Server.GetCommands"


@pytest.fixture(scope="module")
def shared():
    server = FakeServer.start("traffic")
    yield server
    server.stop()


@pytest.fixture
def srv(shared):
    shared.reset()
    return shared


@pytest.fixture
def client(srv):
    with RawClient(*srv.address) as c:
        yield c


def header(msg_id, total, flags=0):
    return bytes([1, flags, 0, 0]) + msg_id.to_bytes(4, "big") + total.to_bytes(4, "big")


def test_command_list_reply_byte_by_byte(srv, client):
    srv.set_commands(["B.Run", "A.Run"])
    client.request(GET, msg_id=0x0A0B0C0D)
    body = bytes.fromhex("08 01"
                         "12 05 08 02 1a 01 64"                         # INT32 [100]
                         "12 10 08 05 32 05 412e52756e 32 05 422e52756e")  # STRING [A.Run, B.Run]
    msg = client.read()
    assert header(0x0A0B0C0D, 12 + len(body)) + body == framing.pack_header(
        msg.msg_id, msg.total, msg.flags) + msg.wire_body


def test_programmed_error_reply_byte_by_byte(srv, client):
    srv.on("Port.SetMDL", error(["DomainError", "ConfigError"], "bad"))
    client.request("Port.SetMDL", "[1L, 9000]", msg_id=3)
    body = bytes.fromhex("08 01"
                         "12 05 08 02 1a 01 65"                                   # INT32 [101]
                         "12 29 08 01"
                         "12 1c 08 05 32 0b" + b"DomainError".hex() + "32 0b" + b"ConfigError".hex() +
                         "12 07 08 05 32 03" + b"bad".hex())
    msg = client.read()
    assert (msg.msg_id, msg.flags, msg.body) == (3, 0, body)


def test_generic_behaviour(srv, client):
    srv.add_commands("Stream.Create", "Trigger.CreateBasic", "MobileDevice.LogLevelSet",
                     "MobileDevice.LogLevelGet", *with_batch("Stream.GetCounters"))
    _, first = client.call("Port.Create", '[1L, "eth0"]')
    _, second = client.call("Trigger.CreateBasic", "[1L]")
    assert first.kind_name == "INT64" and second.value > first.value
    port = first.value

    assert client.call("Port.SetMDL", List(I64(port), "1514")) == (100, List())
    assert client.call("Port.GetMDL", List(I64(port)))[1] == "1514"
    assert client.call("Port.GetMDL", "[999L]")[1] == "0"             # nothing stored: its reply type's kind
    client.call("MobileDevice.LogLevelSet", List(I64(port), "3", '"x"'))
    assert client.call("MobileDevice.LogLevelGet", List(I64(port)))[1] == '[3, "x"]'
    assert client.call("Port.Start", List(I64(port))) == (100, List())

    srv.store(5, "Counters", "[10L]")
    assert client.call("Stream.GetCounters/Batch", "[i64(5, 6)]")[1] == "[[10L], [0L, [i32(), i64()]]]"
    srv.add_commands(*with_batch("Meter.GetCounters"))
    assert client.call("Meter.GetCounters/Batch", "[i64(5, 6)]")[1] == "[[10L], []]"
    assert srv.stored(port, "MDL") == "1514"

    assert client.call("Foo.Bar", "[]") == (101, List(Str("UnknownCommand"), Str("Foo.Bar")))
    srv.set_strict(False)
    assert client.call("Foo.Bar", "[]") == (100, List())


# Queries that nothing stored or programmed answers: a value of the wire kind that the command's
# reply type has in the command vocabulary (shared/communication), whatever form declares it.
TYPED_DEFAULTS = [
    ("Interface.GetSpeed", "0L"),                                 # long long
    ("HTTP.Client.HasSession", "0"),                              # bool
    ("HTTP.Client.GetClientId", '""'),                            # std::string
    ("HTTP.Client.GetRequestStatus", "100"),                      # enumeration: its first enumerator
    ("TCP.SessionInfo.GetConnectionState", "1"),                  # enumeration of another area (TCP::)
    ("DHCPv4.GetRetransmissionPolicy", "100"),                    # written by an X-macro
    ("Latency.Basic.GetTagPosition", "0"),                        # written by a macro inside its area
    ("IPv6.GetRouters", "str()"),                                 # alias of a vector of strings
    ("DHCPv4.SessionInfo.GetDHCPOptions", "[i64(), str()]"),      # map
    ("DHCPv4.SessionInfo.GetCurrentStats", "[0L, [str(), i64()]]"),   # alias of a tuple with a map
    ("VLAN.GetProtocolIdByIndex", "0"),                           # ranged value
    ("Frame.GetTagFormat", "[1, 0]"),                             # an answer of DEFAULT_ANSWERS first
    ("HTTP.Client.StartRequest", "[]"),                           # void
    ("Meter.GetWhatever", "[]"),                                  # not in the vocabulary
]


@pytest.mark.parametrize("name, answer", TYPED_DEFAULTS)
def test_queries_answer_the_wire_kind_of_their_reply_type(srv, client, name, answer):
    srv.set_strict(False)
    assert client.call(name, "[5L, 1]") == (100, parse(answer))


def test_answers_for_every_object_and_stored_switches(srv, client):
    srv.add_commands(*with_batch("Stream.GetCounters"), "HTTP.Client.SetPragueEnabled", "HTTP.Client.IsPragueEnabled")
    srv.answer("Stream.GetCounters", "[7L, [i32(100), i64(3)]]")
    srv.store(5, "Counters", "[10L]")
    # Every stream without counters of its own gets the answer, in the batched form too.
    assert client.call("Stream.GetCounters", "[6L]")[1] == "[7L, [i32(100), i64(3)]]"
    assert client.call("Stream.GetCounters/Batch", "[i64(5, 6, 8)]")[1] == \
        "[[10L], [7L, [i32(100), i64(3)]], [7L, [i32(100), i64(3)]]]"
    # An "Is" getter reads what its setter stored.
    assert client.call("HTTP.Client.IsPragueEnabled", "[5L]")[1] == "0"
    client.call("HTTP.Client.SetPragueEnabled", "[5L, 1]")
    assert client.call("HTTP.Client.IsPragueEnabled", "[5L]")[1] == "1"
    srv.reset("Stream.GetCounters")                  # forgets the answer with the command's programming
    assert client.call("Stream.GetCounters", "[6L]")[1] == "[0L, [i32(), i64()]]"


def test_every_default_command_has_a_reply_type_in_the_vocabulary():
    from fakeserver.commands import COORDINATION, TRAFFIC, GET_COMMANDS
    from fakeserver.vocabulary import vocabulary
    known = vocabulary().results
    assert [name for name in sorted(set(TRAFFIC + COORDINATION))
            if not name.endswith("/Batch") and name != GET_COMMANDS and name not in known] == []


def test_capture_and_dump_sources_answer_by_offset(srv, client):
    _, capture = client.call("Capture.Add", "[1L]")
    assert capture.kind_name == "INT64"
    cid = capture.value
    srv.capture_source(cid, frames=[(7, b"ab"), (8, b"cde")], announced=5, status={"State": 3}, timestamp=99)
    assert client.call("Capture.GetStatus", List(I64(cid)))[1] == "[i32(100, 110, 140), i64(5, 5, 3)]"
    assert client.call("Capture.GetFrames", List(I64(cid), I64(1), I64(10)))[1] == '[99L, [[8L, "cde"]]]'
    assert client.call("Capture.GetFrames/Batch", List(I64(cid, 42), I64(0, 0), I64(1, 1)))[1] == \
        '[[99L, [[7L, "ab"]]], [0L, []]]'
    client.call("Capture.Clear", List(I64(cid)))
    assert client.call("Capture.GetStatus", List(I64(cid)))[1] == "[i32(100, 110), i64(0, 0)]"

    srv.dump_source(4, [3, 300])
    parts = [client.call("PacketDump.DownloadPart", List(I64(4), I64(offset), I32(256)))[1].value
             for offset in (0, 1, 3, 259, 303)]
    assert parts == [dump_bytes(0, 3), dump_bytes(1, 2), dump_bytes(3, 256), dump_bytes(259, 44), b""]
    assert dump_bytes(250, 3) == bytes([250, 0, 1])
    # A programmed reply goes first; a reset forgets the sources.
    srv.on("PacketDump.DownloadPart", '"x"', then="default")
    assert client.call("PacketDump.DownloadPart", List(I64(4), I64(0), I32(9)))[1] == '"x"'
    assert client.call("PacketDump.DownloadPart", List(I64(4), I64(0), I32(9)))[1].value == dump_bytes(0, 3)
    srv.reset()
    assert client.call("PacketDump.DownloadPart", List(I64(4), I64(0), I32(9)))[1] == '""'
    # Getters without a stored value of these nouns answer their defaults.
    assert client.call("PacketDump.GetSnapshotLength", "[4L]")[1] == "65535"
    client.call("PacketDump.SetSnapshotLength", "[4L, 96]")
    assert client.call("PacketDump.GetSnapshotLength", "[4L]")[1] == "96"


def test_sequences_codes_and_raw_bodies(srv, client):
    srv.on("Port.GetMDL", "1500", reply(code=102, payload='"why"'), then="default")
    srv.store(1, "MDL", "9")
    assert [client.call("Port.GetMDL", "[1L]") for _ in range(3)] == [
        (100, I32(1500)), (102, Str("why")), (100, I32(9))]

    srv.on("Port.GetMaximumMDL", "1", "2")            # the last reply repeats
    assert [client.call("Port.GetMaximumMDL", "[1L]")[1].value for _ in range(3)] == [1, 2, 2]

    srv.on("Port.Start", reply(body=b"\x08\x01"))     # a body that is no (code, payload) pair
    client.request("Port.Start", "[1L]", msg_id=40)
    msg = client.read()
    assert (msg.msg_id, msg.body) == (40, b"\x08\x01")

    srv.on("Port.Stop", reply(frame=b"\x02\x00\x00\x00", close="after"))
    client.request("Port.Stop", "[1L]")
    assert client.sock.recv(100) == b"\x02\x00\x00\x00"


def test_held_and_delayed_replies_go_out_of_order(srv, client):
    srv.on("Port.Start", reply("1", hold_until="Port.Stop"))
    srv.on("Port.GetMDL", reply("2", delay=0.4))
    srv.on("Port.SetMDL", reply("3", gate="g"))
    start = client.request("Port.Start", "[1L]")
    mdl = client.request("Port.GetMDL", "[1L]")
    setter = client.request("Port.SetMDL", "[1L, 5]")
    with pytest.raises(TimeoutError):
        client.read(timeout=0.05)                     # everything is held back
    stop = client.request("Port.Stop", "[1L]")        # releases Port.Start
    assert [client.reply()[0] for _ in range(3)] == [stop, start, mdl]
    assert srv.release("g") == 1 and srv.release("g") == 0
    assert client.reply() == (setter, 100, I32(3))


def test_a_gate_with_a_time_limit_opens_by_itself(srv, client):
    srv.on("Port.SetMDL", reply("3", gate="late", gate_timeout=0.2), reply("4", gate="soon", gate_timeout=30))
    late = client.request("Port.SetMDL", "[1L, 5]")
    soon = client.request("Port.SetMDL", "[1L, 6]")
    assert client.reply(timeout=5) == (late, 100, I32(3))
    assert srv.release("late") == 0                   # already gone out: not counted
    assert srv.release("soon") == 1
    assert client.reply() == (soon, 100, I32(4))
    with pytest.raises(ControlError):
        srv.on("Port.SetMDL", reply("3", gate_timeout=1))   # a limit needs a gate


def test_a_request_does_not_release_its_own_hold(srv, client):
    srv.on("Port.Stop", reply(hold_until="Port.Stop"))
    first = client.request("Port.Stop", "[1L]")
    with pytest.raises(TimeoutError):
        client.read(timeout=0.1)
    second = client.request("Port.Stop", "[1L]")      # releases the first, is held itself
    assert client.reply()[0] == first
    with pytest.raises(TimeoutError):
        client.read(timeout=0.1)
    client.request("Port.Stop", "[1L]")
    assert client.reply()[0] == second


def test_close_after_and_instead_of_replying(srv, shared):
    srv.on("Port.Start", reply("1", close="after"))
    srv.on("Port.Stop", reply(close="instead"))
    with RawClient(*srv.address) as a, RawClient(*srv.address) as b:
        msg_id = a.request("Port.Start", "[1L]")
        assert a.reply() == (msg_id, 100, I32(1))
        assert a.closed_by_peer()
        b.request("Port.Stop", "[1L]")
        assert b.closed_by_peer()                     # closed with no reply before it
        conn_b = srv.requests("Port.Stop")[0].conn
        assert srv.wait_closed(conn_b)["note"] == "closed by server"


def test_copies_and_unsolicited_messages(srv, client):
    srv.on("Port.Start", reply("7", copies=2))
    msg_id = client.request("Port.Start", "[1L]")
    assert [client.reply() for _ in range(2)] == [(msg_id, 100, I32(7))] * 2
    conn = srv.wait_for("Port.Start").conn
    srv.send(conn, 0xFFFFFFFF, reply(code=100, version=2, length=99))
    assert client.recv_exactly(25) == bytes.fromhex("02 00 0000 ffffffff 00000063"
                                                    "08 01 12 05 08 02 1a 01 64 12 02 08 01")


def test_request_log_and_bounded_wait_for_one_way_requests(srv, client):
    client.request("Port.Destroy", "[4L]")            # nobody reads the reply
    client.request("Port.Destroy", "[5L]")
    got = srv.wait_for("Port.Destroy", args="[5L]")
    assert (got.name, got.args, got.seq) == ("Port.Destroy", List(I64(5)), 1)
    assert srv.wait_for("Port.Destroy", count=2).args == "[5L]"
    assert [r.args for r in srv.requests("Port.Destroy")] == [List(I64(4)), List(I64(5))]
    assert len({r.conn for r in srv.requests()}) == 1

    began = time.monotonic()
    with pytest.raises(WaitTimeout, match=r"Port.Start.*Port.Destroy"):
        srv.wait_for("Port.Start", timeout=0.2)
    assert time.monotonic() - began < 1.5


def test_split_coalesced_and_compressed_requests(srv, client):
    big = Str(os.urandom(8) * 4000)                   # a compressible 32000-byte argument
    first = framing.frame(framing.request_body("Port.SetMDL", "[1L, 1]"), 1)
    second = framing.frame(framing.request_body("Port.SetMAC", List(I64(1), big)), 2)
    assert second[1] == 1                             # sent compressed
    for i in range(len(first)):                       # one byte at a time
        client.send_raw(first[i:i + 1])
        if i in (0, 11, 12):
            time.sleep(0.02)
    client.send_raw(second + first)                   # two requests in one write
    assert [client.reply()[:2] for _ in range(3)] == [(1, 100), (2, 100), (1, 100)]
    assert srv.requests("Port.SetMAC")[0].args == List(I64(1), big)

    srv.on("Port.GetCounters", List(big))             # a large reply goes out compressed
    client.request("Port.GetCounters", "[1L]", msg_id=9)
    msg = client.read()
    assert msg.compressed and msg.total == 12 + len(msg.wire_body) < 10000
    assert framing.parse_reply(msg.body) == (100, List(big))


@pytest.mark.parametrize("data", [
    bytes([2, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 14]) + b"\x08\x01",                        # version 2
    bytes([1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 14]) + b"\x08\x01",                        # option byte set
    header(1, 11),                                                                     # too short
    header(1, 16, flags=1) + b"nope",                                                  # not zlib
])
def test_bad_frames_close_the_connection_without_reply(srv, client, data):
    client.send_raw(data)
    assert client.closed_by_peer()
    assert srv.requests() == []
    assert srv.connections()[-1]["note"].startswith("bad")


def test_malformed_request_body_is_logged_and_refused(srv, client):
    client.send_raw(framing.frame(b"\x08\x01", 5))                          # an empty LIST
    assert client.reply() == (5, 101, List(Str("TechnicalError"), Str("Failed to deserialize message.")))
    [entry] = srv.requests()
    assert entry.name is None and "not a (name, arguments) list" in entry.error


def test_server_side_disconnect(srv, client):
    client.call("Port.Start", "[1L]")
    srv.disconnect(srv.requests()[0].conn)
    assert client.closed_by_peer()


def test_invalid_programming_is_refused_by_the_control_call(srv):
    with pytest.raises(ControlError, match="close"):
        srv.on("Port.Start", {"result": "[]", "close": "later"})
    with pytest.raises(ValueError):
        srv.on("Port.Start", "[1")                    # caught in the test process already


def test_servers_of_each_kind_run_side_by_side_and_stop(fake_servers):
    traffic = fake_servers.start("traffic")
    coord = fake_servers.start("coordination", commands=[GET, "CVDaemon.GetType"])
    probe = fake_servers.start("probe", host="127.0.0.2")
    assert len({traffic.port, coord.port, probe.port}) == 3

    with RawClient(*coord.address) as c:
        assert c.call(GET) == (100, Str("CVDaemon.GetType", GET))
    assert traffic.requests() == []

    socket.create_connection(probe.address, timeout=2).close()   # the probe: connect, no data
    [conn] = probe.wait_connections(1)
    assert probe.wait_closed(conn["conn"])["received"] == 0

    procs = [s.proc for s in (traffic, coord, probe)]
    fake_servers.stop_all()
    assert [p.returncode for p in procs] == [0, 0, 0]


def test_process_exits_when_its_parent_goes_away(fake_servers):
    server = fake_servers.start("traffic")
    server.proc.stdin.close()                          # what the parent's death does
    server.proc.wait(timeout=3)


def test_start_failure_is_reported_quickly(fake_servers):
    taken = fake_servers.start("probe")
    began = time.monotonic()
    with pytest.raises(ControlError, match="cannot listen"):
        FakeServer.start("traffic", port=taken.port)
    assert time.monotonic() - began < 3


def test_standalone_run_with_a_scenario_file(tmp_path):
    scenario = tmp_path / "scenario.json"
    scenario.write_text(json.dumps([
        {"op": "add_commands", "names": ["Demo.Run"]},
        {"op": "on", "name": "Demo.Run", "replies": [{"result": '[1, "done"]'}]},
    ]))
    proc = subprocess.Popen([sys.executable, "-m", "fakeserver", "--port", "0", "--kind", "traffic",
                             "--scenario", str(scenario)], cwd=paths.TESTS,
                            stdin=subprocess.DEVNULL, stdout=subprocess.PIPE)
    try:
        from fakeserver.control import _read_line
        info = json.loads(_read_line(proc.stdout, time.monotonic() + 5))
        with RawClient(info["host"], info["port"]) as c:
            assert c.call("Demo.Run") == (100, List(I32(1), Str("done")))
        server = FakeServer(proc, info, timeout=2)
        server.call("shutdown")
        assert proc.wait(timeout=3) == 0
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait(timeout=3)
        proc.stdout.close()
