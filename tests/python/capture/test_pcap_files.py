"""Pcap files of a capture's frames, read back by tcpdump (libpcap) and scapy, and the errors of
a save."""

import os
import shutil
import signal
import struct
import subprocess
import threading
import time
from decimal import Decimal

import pytest
from scapy.utils import rdpcap

import zephrodyne
from child_support import WAIT, ChildScript
from fakeserver import frame_bytes as generated
from capture_support import capture, capture_id  # noqa: F401
from port_support import port, root, start_traffic_server, traffic  # noqa: F401

SECOND = 10 ** 9
# (time stamp in ns, frame length): an empty frame, a fraction below a microsecond, a frame
# beyond the record cap (the next record must still be read), times before and after what the
# 32-bit seconds field holds.
FRAMES = [(0, 0), (999, 60), (2 * SECOND - 1, 130000), (-1, 60), (2 ** 32 * SECOND, 60)]
CAP = 128000

PRECISIONS = {
    # save, magic bytes (little-endian machine), tcpdump option, times as readers give them
    "micro": ("PcapSave", "d4c3b2a1", [], ["0.000000", "0.000000", "1.999999", "0.000000", "4294967295.999999"]),
    "nano": ("PcapNanoSave", "4d3cb2a1", ["--time-stamp-precision=nano"],
             ["0.000000000", "0.000000999", "1.999999999", "0.000000000", "4294967295.999999999"]),
}


def frame_bytes(number, length):
    return bytes((number * 31 + i) % 256 for i in range(length))


def records(data):
    """The records of a pcap file: (seconds, fraction, captured length, length, bytes)."""
    out, at = [], 24
    while at < len(data):
        seconds, fraction, captured, length = struct.unpack_from("<IIII", data, at)
        out.append((seconds, fraction, captured, length, data[at + 16:at + 16 + captured]))
        at += 16 + captured
    assert at == len(data)
    return out


@pytest.fixture
def saved(capture, traffic, tmp_path):
    traffic.capture_source(capture_id(capture), frames=[(t, frame_bytes(n, size)) for n, (t, size) in enumerate(FRAMES)])
    return capture.ResultGet(), tmp_path


@pytest.mark.parametrize("precision", sorted(PRECISIONS))
def test_readers_read_every_record_with_its_time_and_lengths(saved, precision):
    result, folder = saved
    save, magic, option, times = PRECISIONS[precision]
    path = str(folder / "frames.pcap")
    getattr(result, save)(path)
    assert result.PcapLastFileNameGet() == path
    with open(path, "rb") as f:
        data = f.read()
    assert data[:24].hex() == magic + "02000400" + "00" * 8 + "00f40100" + "01000000"
    got = records(data)
    assert [(r[2], r[3]) for r in got] == [(min(size, CAP), size) for _, size in FRAMES]
    assert [r[4] for r in got] == [frame_bytes(n, min(size, CAP)) for n, (_, size) in enumerate(FRAMES)]

    packets = rdpcap(path)
    assert [p.time for p in packets] == [Decimal(t) for t in times]
    assert [p.wirelen for p in packets] == [size for _, size in FRAMES]

    tcpdump = shutil.which("tcpdump") or "/usr/sbin/tcpdump"
    run = subprocess.run([tcpdump, "-r", path, "-tt", "-nn", "-q"] + option, capture_output=True, text=True,
                         timeout=30)
    assert run.returncode == 0, run.stderr
    assert "snapshot length %d" % CAP in run.stderr
    lines = run.stdout.splitlines()
    assert len(lines) == len(FRAMES)
    assert [line.split()[0] for line in lines[1:4]] == times[1:4]


def test_saves_in_either_unit_in_turn_each_write_their_own_unit(saved):
    result, folder = saved
    turns = ["micro", "nano", "micro", "nano"]
    contents = []
    for k, precision in enumerate(turns):
        path = folder / ("turn%d.pcap" % k)
        getattr(result, PRECISIONS[precision][0])(str(path))
        contents.append(path.read_bytes())
    assert contents[2:] == contents[:2]
    for data, precision in zip(contents, turns):
        magic, digits = PRECISIONS[precision][1], 6 if precision == "micro" else 9
        assert data[:4].hex() == magic
        assert ["%d.%0*d" % (r[0], digits, r[1]) for r in records(data)] == PRECISIONS[precision][3]
    # A frame beyond the record cap keeps every byte.
    assert bytes(result.FramesGetByIndex(2).BufferGet()) == frame_bytes(2, FRAMES[2][1])


@pytest.mark.parametrize("precision", sorted(PRECISIONS))
def test_a_save_replaces_the_file_and_a_failed_one_is_reported(saved, precision):
    result, folder = saved
    save = getattr(result, PRECISIONS[precision][0])
    path = str(folder / "again.pcap")
    save(path)
    result.Clear()
    save(path)
    assert os.path.getsize(path) == 24

    missing = str(folder / "missing" / "x.pcap")
    # A NUL would cut the name short: the file named "cut" must not be written.
    cut = str(folder / "cut")
    for unopenable in (missing, folder, cut + "\0.pcap"):
        with pytest.raises(zephrodyne.ConfigError) as raised:
            save(str(unopenable))
        assert str(raised.value) == "Invalid argument: Could not open " + str(unopenable).replace("\0", "\\0")
    assert not os.path.exists(cut)
    with pytest.raises(zephrodyne.ConfigError) as raised:
        save("/dev/full")
    assert str(raised.value) == "System error: Could not write /dev/full: No space left on device"
    assert result.PcapLastFileNameGet() == path


def test_frames_fetched_over_many_replies_are_saved_and_handed_out_byte_for_byte(capture, traffic, tmp_path):
    # 2500 frames come in three replies, and 700 more with a later refresh; frames asked for out
    # of turn, before and after a save, agree with the file and keep their capture order.
    sizes = [(k * 37) % 1600 for k in range(3200)]
    frames = [(1000 * k, generated(k, size)) for k, size in enumerate(sizes)]
    traffic.capture_source(capture_id(capture), frames=frames[:2500])
    result = capture.ResultGet()
    late = result.FramesGetByIndex(2499)
    early = result.FramesGetByIndex(3)
    traffic.capture_source(capture_id(capture), frames=frames)
    result.Refresh()
    path = str(tmp_path / "many.pcap")
    result.PcapNanoSave(path)
    with open(path, "rb") as f:
        got = records(f.read())
    assert [(r[0] * SECOND + r[1], r[4]) for r in got] == frames
    assert (late.TimestampGet(), late.BytesGet()) == (frames[2499][0], frames[2499][1].hex())
    assert (early.TimestampGet(), early.BytesGet()) == (frames[3][0], frames[3][1].hex())
    listed = result.FramesGet()
    assert [f.this for f in (listed[3], listed[2499])] == [early.this, late.this]
    assert [(f.TimestampGet(), bytes(f.BufferGet())) for f in listed] == frames
    text = result.DescriptionGet()
    assert text.count("CapturedFrame") == 3200
    stamps = [int(line.split(":")[1]) for line in text.splitlines() if line.strip().startswith("Timestamp:")]
    assert stamps == [t for t, _ in frames]


# The start of a child script that a test steps through: it prints its capture's remote file name
# (the test gives that capture frames), and step() waits, within WAIT, for a line on its standard
# input before it reads the capture's result.
STEPPED_CAPTURE = """
import resource, select, signal, sys, zephrodyne
def step():
    if not select.select([sys.stdin], [], [], WAIT)[0]:
        sys.exit("no go within the wait")
    sys.stdin.readline()
capture = zephrodyne.QX().ServerAdd("127.0.0.1", PORT).PortCreate("nontrunk-1").RxCaptureBasicAdd()
print(capture.FileNameRemoteGet(), flush=True)
step()
result = capture.ResultGet()
"""


def stepped_capture(script, traffic, **names):
    """The child script `script`, its WAIT and PORT filled in, and each of `names` by its value's repr."""
    script = script.replace("WAIT", str(WAIT)).replace("PORT", str(traffic.port))
    for name, value in names.items():
        script = script.replace(name, repr(value))
    return script


# The system takes only the first 200 bytes of any file the script writes (SIGXFSZ ignored, so a
# write beyond them fails): a save that fits, then one of the same file that the system cuts short.
CUT_SHORT = STEPPED_CAPTURE + """
signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
resource.setrlimit(resource.RLIMIT_FSIZE, (200, resource.RLIM_INFINITY))
result.PcapSave(PATH)
print(result.PcapLastFileNameGet() == PATH, flush=True)
step()
result.Refresh()
try:
    result.PcapSave(PATH)
except zephrodyne.ConfigError as e:
    print(e, flush=True)
print(repr(result.PcapLastFileNameGet()), flush=True)
"""


def test_a_file_that_a_failed_save_cut_short_is_no_longer_the_last_file_saved(fake_servers, tmp_path):
    traffic = start_traffic_server(fake_servers)
    path = str(tmp_path / "cut.pcap")
    with ChildScript(stepped_capture(CUT_SHORT, traffic, PATH=path), stdin=True) as child:
        cid = int(child.line().strip()[len("Capture_"):-len(".out")])
        traffic.capture_source(cid, frames=[(1, bytes(60))])
        child.write("\n")
        assert child.line() == "True\n", child.errors()
        traffic.capture_source(cid, frames=[(1, bytes(60))] * 3)
        child.write("\n")
        assert child.line() == "System error: Could not write %s: File too large\n" % path, child.errors()
        assert child.line() == "''\n", child.errors()
        assert child.wait(timeout=WAIT) == 0, child.errors()
    assert os.path.getsize(path) == 200


# A save into a pipe that no process reads waits in the opening of the file for a reader; Ctrl-C
# ends that wait, and the script then saves elsewhere as before.
NO_READER = """
import zephrodyne
result = zephrodyne.QX().ServerAdd("127.0.0.1", PORT).PortCreate("nontrunk-1").RxCaptureBasicAdd().ResultGet()
print("saving", flush=True)
try:
    result.PcapSave(FIFO)
except KeyboardInterrupt:
    print("interrupted", repr(result.PcapLastFileNameGet()), flush=True)
result.PcapSave(PATH)
print(result.PcapLastFileNameGet() == PATH, flush=True)
"""


def test_ctrl_c_ends_a_save_that_waits_for_a_reader_of_the_file(fake_servers, tmp_path):
    traffic = start_traffic_server(fake_servers)
    fifo, path = str(tmp_path / "nobody reads.pcap"), str(tmp_path / "x.pcap")
    os.mkfifo(fifo)
    script = NO_READER.replace("PORT", str(traffic.port)).replace("FIFO", repr(fifo)).replace("PATH", repr(path))
    with ChildScript(script) as child:
        assert child.line() == "saving\n", child.errors()
        time.sleep(0.5)
        child.process.send_signal(signal.SIGINT)
        assert child.line() == "interrupted ''\n", child.errors()
        assert child.line() == "True\n", child.errors()
        assert child.wait(timeout=WAIT) == 0, child.errors()


# Saves into a pipe: one that its reader reads whole, then two that it does not read, so that the
# file takes only what the pipe holds. Ctrl-C ends the first wait, and the file, cut short, is no
# longer the last file saved; a handler that clears the frames meanwhile ends the second.
STALLED_READER = STEPPED_CAPTURE + """
result.PcapSave(FIFO)
print(result.PcapLastFileNameGet() == FIFO, flush=True)
step()
print("saving", flush=True)
try:
    result.PcapSave(FIFO)
except KeyboardInterrupt:
    print("interrupted", repr(result.PcapLastFileNameGet()), flush=True)
# A handler that clears the frames while the save waits: the save must not go on with them.
signal.signal(signal.SIGUSR1, lambda *_: result.Clear())
print("saving", flush=True)
try:
    result.PcapSave(FIFO)
except zephrodyne.ConfigError as e:
    print(e, flush=True)
"""


def test_ctrl_c_ends_a_save_that_waits_for_the_reader_to_read(fake_servers, tmp_path):
    traffic = start_traffic_server(fake_servers)
    fifo = str(tmp_path / "read once.pcap")
    os.mkfifo(fifo)
    got = []

    def read_whole():
        with open(fifo, "rb") as f:
            got.append(f.read())

    drain = threading.Thread(target=read_whole, daemon=True)
    with ChildScript(stepped_capture(STALLED_READER, traffic, FIFO=fifo), stdin=True) as child:
        cid = int(child.line().strip()[len("Capture_"):-len(".out")])
        frames = [(1, frame_bytes(1, 60000)), (2, frame_bytes(2, 60000))]
        traffic.capture_source(cid, frames=frames)
        drain.start()
        try:
            child.write("\n")
            assert child.line() == "True\n", child.errors()
            drain.join(timeout=WAIT)
        finally:
            if drain.is_alive():  # still waiting for a writer: give it one that writes nothing
                os.close(os.open(fifo, os.O_WRONLY | os.O_NONBLOCK))
        assert [r[4] for r in records(got[0])] == [b for _, b in frames]
        reader = os.open(fifo, os.O_RDONLY | os.O_NONBLOCK)
        try:
            child.write("\n")
            assert child.line() == "saving\n", child.errors()
            time.sleep(0.5)
            child.process.send_signal(signal.SIGINT)
            assert child.line() == "interrupted ''\n", child.errors()
            assert child.line() == "saving\n", child.errors()
            time.sleep(0.5)
            child.process.send_signal(signal.SIGUSR1)
            assert child.line() == ("System error: Could not write %s: the frames were cleared or added to while the "
                                    "file waited\n" % fifo), child.errors()
            assert child.wait(timeout=WAIT) == 0, child.errors()
        finally:
            os.close(reader)
