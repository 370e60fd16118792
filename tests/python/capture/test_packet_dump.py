"""Packet dumps: creation through the interface or the server, the download into the local file
from an offset-driven source, the drain after the stop, and every way a run can fail."""

import os
import signal
import time

import pytest

import _zephrodyne
import zephrodyne
from capture_support import DUMP_ID, INTERFACE, dump, message, names, sent, server  # noqa: F401
from child_support import WAIT, ChildScript
from fakeserver import Str, dump_bytes, error, reply
from handler_support import during_the_wait
from port_support import port, root, start_traffic_server, traffic  # noqa: F401

MIB = 1048576


def offsets(traffic):
    return [int(args.split(", ")[1].rstrip("L")) for _, args in sent(traffic, "PacketDump.DownloadPart")]


def test_the_pieces_reach_the_file_in_order_and_the_size_follows(dump, traffic, tmp_path):
    traffic.dump_source(DUMP_ID, [MIB, MIB, 10])
    path = str(tmp_path / "dump.bin")
    dump.Start(path)
    traffic.wait_for("PacketDump.DownloadPart", 5, timeout=5)
    assert dump.FileSizeGet() == 2 * MIB + 10
    assert "Size: 2.00 MiB" in dump.DescriptionGet() and "Status: Active" in dump.DescriptionGet()
    dump.Stop()
    # Pieces at once, then one request per second at the end; the stop's drain asks once more.
    assert offsets(traffic)[:5] == [0, MIB, 2 * MIB, 2 * MIB + 10, 2 * MIB + 10]
    assert names(traffic, "PacketDump.")[-2:] == ["PacketDump.Stop", "PacketDump.DownloadPart"]
    assert (dump.FileSizeGet(), dump.FileNameGet()) == (2 * MIB + 10, path)
    with open(path, "rb") as f:
        assert f.read() == dump_bytes(0, 2 * MIB + 10)
    assert "Status: Inactive" in dump.DescriptionGet()


def test_the_stop_drains_what_the_server_recorded_until_then(dump, traffic, tmp_path):
    traffic.dump_source(DUMP_ID, [10, 5])
    # The second piece is not there yet when the thread first asks for it.
    traffic.on("PacketDump.DownloadPart", reply(default=True), reply(Str(b"")), then="default")
    path = str(tmp_path / "dump.bin")
    dump.Start(path)
    traffic.wait_for("PacketDump.DownloadPart", 2)
    before = time.monotonic()
    dump.Stop()
    assert time.monotonic() - before < 0.9  # the pause ends at once
    assert offsets(traffic) == [0, 10, 10, 15]
    with open(path, "rb") as f:
        assert f.read() == dump_bytes(0, 15)


def test_a_second_start_does_nothing_and_another_run_begins_again(dump, traffic, tmp_path):
    traffic.dump_source(DUMP_ID, [100])
    first, second = str(tmp_path / "first.bin"), str(tmp_path / "second.bin")
    dump.Start(first)
    dump.Start(second)
    assert not os.path.exists(second) and dump.FileNameGet() == first
    assert names(traffic, "PacketDump.Start") == ["PacketDump.Start"]
    traffic.wait_for("PacketDump.DownloadPart", 2)
    dump.Stop()
    traffic.clear_log()
    dump.Start(first)
    traffic.wait_for("PacketDump.DownloadPart", 2)
    dump.Stop()
    assert names(traffic, "PacketDump.")[:2] == ["PacketDump.Start", "PacketDump.DownloadPart"]
    assert offsets(traffic)[0] == 0
    assert os.path.getsize(first) == dump.FileSizeGet() == 100


@pytest.mark.parametrize("call", ["Start", "Stop"])
@pytest.mark.parametrize("waiting", ["for the file to open", "for the server's reply"])
def test_a_start_or_stop_by_a_signal_handler_while_a_start_of_the_dump_waits_is_refused(dump, traffic, tmp_path,
                                                                                        waiting, call):
    # Both starts would send Start, and the first one's download would replace the handler's; a
    # stop would find no download yet and do nothing, and the waiting start would then run the
    # dump. The handler's call is refused before it opens its file or sends anything.
    traffic.dump_source(DUMP_ID, [100])
    path, other = str(tmp_path / "first"), str(tmp_path / "other.bin")
    reader = None
    if waiting == "for the file to open":
        os.mkfifo(path)
    else:
        traffic.on("PacketDump.Start", reply(delay=0.5), reply())
    seen = []

    def handler(*_):
        nonlocal reader
        try:
            seen.append(dump.Start(other) if call == "Start" else dump.Stop())
        except zephrodyne.ZephrodyneAPIException as e:
            seen.append(e)
        if waiting == "for the file to open":
            reader = os.open(path, os.O_RDONLY | os.O_NONBLOCK)
    before = signal.signal(signal.SIGALRM, handler)
    signal.setitimer(signal.ITIMER_REAL, 0.1)
    try:
        dump.Start(path)
    finally:
        signal.setitimer(signal.ITIMER_REAL, 0)
        signal.signal(signal.SIGALRM, before)
    try:
        assert len(seen) == 1 and isinstance(seen[0], zephrodyne.InProgressError), seen
        assert "this packet dump is being started" in str(seen[0])
        assert not os.path.exists(other)
        assert names(traffic, "PacketDump.Start") == ["PacketDump.Start"]
        assert dump.FileNameGet() == path and "Status: Active" in dump.DescriptionGet()
        traffic.wait_for("PacketDump.DownloadPart", 1)
        dump.Stop()
        assert names(traffic, "PacketDump.Stop") == ["PacketDump.Stop"]
    finally:
        if reader is not None:
            os.close(reader)
    # The mark is gone once the start has ended: the next run starts.
    traffic.clear_log()
    dump.Start(other)
    traffic.wait_for("PacketDump.DownloadPart", 2)
    dump.Stop()
    assert names(traffic, "PacketDump.Start") == ["PacketDump.Start"]
    assert os.path.getsize(other) == 100


def test_a_dump_destroyed_by_a_signal_handler_while_its_start_waits_goes_without_an_error(server, dump, traffic,
                                                                                          tmp_path):
    # The destroy stops nothing (no download yet) and refuses nothing: the waiting start leaves.
    traffic.dump_source(DUMP_ID, [100])
    traffic.on("PacketDump.Start", reply(delay=0.5), reply())
    seen = []

    def destroy():
        try:
            seen.append(server.PacketDumpDestroy(dump))
        except Exception as e:  # noqa: BLE001 - judged below
            seen.append(e)
    with pytest.raises(ReferenceError):
        during_the_wait(lambda: dump.Start(str(tmp_path / "dump.bin")), destroy)
    assert seen == [None]
    traffic.wait_for("PacketDump.Destroy")
    assert names(traffic, "PacketDump.") == ["PacketDump.Start", "PacketDump.Destroy"]


@pytest.mark.parametrize("case", ["missing directory", "NUL in the path", "refused start"])
def test_a_start_that_fails_leaves_the_dump_stopped(dump, traffic, tmp_path, case):
    if case != "refused start":
        path = str(tmp_path / "missing" / "dump.bin") if case == "missing directory" else str(tmp_path / "dump\0.bin")
        kind, text = zephrodyne.ConfigError, "Invalid argument: Could not open " + path.replace("\0", "\\0")
    else:
        path = str(tmp_path / "dump.bin")
        traffic.on("PacketDump.Start", error(["DomainError", "ConfigError", "NotAllowed"], "busy"))
        kind, text = zephrodyne.ConfigError, None
    with pytest.raises(kind) as raised:
        dump.Start(path)
    if text:
        assert str(raised.value) == text
        assert names(traffic, "PacketDump.") == [] and os.listdir(tmp_path) == []
    else:
        assert os.path.getsize(path) == 0
    assert (dump.FileNameGet(), dump.FileSizeGet()) == ("", 0)
    assert "Status: Inactive" in dump.DescriptionGet()
    dump.Stop()
    assert "PacketDump.Stop" not in names(traffic, "PacketDump.")


@pytest.mark.parametrize("path, programmed, kind, text", [
    ("/dev/full", None, zephrodyne.ConfigError, "System error: Could not write /dev/full: No space left on device"),
    ("dump.bin", error(["DomainError", "ConfigError", "InvalidConfig"], "gone"), zephrodyne.ConfigError, None),
])
def test_a_failed_download_ends_and_the_stop_reports_it(dump, traffic, tmp_path, path, programmed, kind, text):
    traffic.dump_source(DUMP_ID, [10, 10])
    if programmed:
        traffic.on("PacketDump.DownloadPart", reply(default=True), programmed)
        path = str(tmp_path / path)
    dump.Start(path)
    traffic.wait_for("PacketDump.DownloadPart", 1 if text else 2)
    time.sleep(0.2)
    with pytest.raises(kind) as raised:
        dump.Stop()
    if text:
        assert str(raised.value) == text
    # The size counts what the file took; the dump is stopped and asks nothing more.
    assert dump.FileSizeGet() == (0 if text else 10)
    count = len(offsets(traffic))
    dump.Stop()
    time.sleep(0.2)
    assert len(offsets(traffic)) == count


def test_a_part_longer_than_asked_for_is_written_whole_and_the_next_request_follows_on(dump, traffic, tmp_path):
    traffic.dump_source(DUMP_ID, [10])
    traffic.on("PacketDump.DownloadPart", reply(default=True), reply(Str(dump_bytes(10, MIB + 1))),
               then="default")
    path = str(tmp_path / "dump.bin")
    dump.Start(path)
    traffic.wait_for("PacketDump.DownloadPart", 3)
    dump.Stop()
    assert offsets(traffic)[:3] == [0, 10, MIB + 11]
    assert dump.FileSizeGet() == MIB + 11
    with open(path, "rb") as f:
        assert f.read() == dump_bytes(0, MIB + 11)


def test_a_connection_lost_while_dumping_is_reported_by_the_stop(dump, traffic, tmp_path):
    traffic.dump_source(DUMP_ID, [10])
    dump.Start(str(tmp_path / "dump.bin"))
    traffic.wait_for("PacketDump.DownloadPart", 2)
    traffic.disconnect()
    # The connection's own error, as the RPC layer reports a loss while a reply is awaited.
    with pytest.raises((zephrodyne.ZephrodyneServerUnreachable, RuntimeError)) as raised:
        dump.Stop()
    assert isinstance(raised.value, zephrodyne.ZephrodyneServerUnreachable) or "ConnectionError" in str(raised.value)
    assert dump.FileSizeGet() == 10


def test_a_reply_that_never_comes_is_abandoned_ten_seconds_after_the_stop(dump, traffic, tmp_path):
    traffic.dump_source(DUMP_ID, [10])
    traffic.on("PacketDump.DownloadPart", reply(default=True), reply(default=True, gate="never"))
    dump.Start(str(tmp_path / "dump.bin"))
    traffic.wait_for("PacketDump.DownloadPart", 2)
    before = time.monotonic()
    with pytest.raises(zephrodyne.TechnicalError) as raised:
        dump.Stop()
    assert 9.5 < time.monotonic() - before < 13
    assert "no reply within 10 s of the stop; the file ends at offset 10" in str(raised.value)
    assert dump.FileSizeGet() == 10
    traffic.release("never")


# The dump writes into a pipe whose reader never reads: the download waits for the pipe to take
# bytes. The stop must not wait for it for longer than for a reply.
STALLED_READER = """
import time, zephrodyne
dump = zephrodyne.QX().ServerAdd("127.0.0.1", PORT).PacketDumpCreate(INTERFACE)
dump.Start(PATH)
time.sleep(0.5)
before = time.monotonic()
try:
    dump.Stop()
except zephrodyne.TechnicalError as e:
    print(e, flush=True)
print(9.5 < time.monotonic() - before < 13, dump.FileSizeGet(), flush=True)
"""


def test_a_file_that_takes_no_more_bytes_is_abandoned_ten_seconds_after_the_stop(fake_servers, tmp_path):
    traffic = start_traffic_server(fake_servers)
    traffic.on("PacketDump.Create", "%dL" % DUMP_ID, then="default")
    traffic.dump_source(DUMP_ID, [MIB])
    path = str(tmp_path / "never read")
    os.mkfifo(path)
    reader = os.open(path, os.O_RDONLY | os.O_NONBLOCK)
    try:
        script = STALLED_READER.replace("PORT", str(traffic.port)).replace("INTERFACE", repr(INTERFACE))
        with ChildScript(script.replace("PATH", repr(path))) as child:
            taken = 65536  # the pipe's default capacity
            assert child.line() == ("Technical error: Could not write %s: the file took no more bytes within 10 s "
                                    "of the stop; it ends at offset %d\n" % (path, taken)), child.errors()
            assert child.line() == "True %d\n" % taken, child.errors()
            assert child.wait(timeout=WAIT) == 0, child.errors()
    finally:
        os.close(reader)


def test_destroying_a_running_dump_stops_it_first(server, dump, traffic, tmp_path):
    traffic.dump_source(DUMP_ID, [10])
    dump.Start(str(tmp_path / "dump.bin"))
    traffic.wait_for("PacketDump.DownloadPart", 2)
    server.PacketDumpDestroy(dump)
    traffic.wait_for("PacketDump.Destroy")
    tail = names(traffic, "PacketDump.")[-3:]
    assert tail == ["PacketDump.Stop", "PacketDump.DownloadPart", "PacketDump.Destroy"]
    with pytest.raises(ReferenceError):
        dump.FileSizeGet()


def test_the_settings_are_read_at_creation_and_kept_once_taken(server, traffic):
    traffic.on("PacketDump.GetFilter", '"udp"')
    traffic.on("PacketDump.GetSnapshotLength", "96")
    dump = server.PacketDumpCreate(INTERFACE)
    assert (dump.FilterGet(), dump.SnapshotLengthGet()) == ("udp", 96)
    dump.SnapshotLengthSet(1500)
    traffic.on("PacketDump.SetFilter", error(["DomainError", "ConfigError", "BadFilter"], "syntax"))
    with pytest.raises(zephrodyne.ConfigError):
        dump.FilterSet("ud p")
    traffic.clear_log()
    assert (dump.FilterGet(), dump.SnapshotLengthGet()) == ("udp", 1500)
    assert names(traffic, "PacketDump.") == []
    for call, error_, text in [
        (lambda: dump.SnapshotLengthSet(2 ** 31), OverflowError, message("PacketDump_SnapshotLengthSet", 2, "int32_t")),
        (lambda: dump.SnapshotLengthSet("1"), TypeError, message("PacketDump_SnapshotLengthSet", 2, "int32_t")),
        (lambda: _zephrodyne.PacketDump_Start(dump, None), ValueError,
         "invalid null reference " + message("PacketDump_Start", 2, "std::string const &")),
    ]:
        with pytest.raises(error_) as raised:
            call()
        assert str(raised.value) == text
    assert names(traffic, "PacketDump.") == []
