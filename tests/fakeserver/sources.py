"""Data that the server holds for an object and hands out by offset: the frames of a capture
and the recorded bytes of a packet dump. The generic behaviour answers a capture's status,
frames and clear, and a packet dump's downloads, from the object's source (an empty one until a
test sets its own); a programmed reply still goes first.

Capture source: frames (time stamp, bytes), the packet count that the status announces (the
number of frames unless set: more than there are makes a server that announces frames it does
not deliver), the other status counters, and the time stamp of the frames replies.

Dump source: the recorded bytes, dump_bytes(0, total), cut into pieces: a download at offset o
returns the bytes from o to the end of the piece that holds o (at most the length asked for);
at or beyond the end, nothing.
"""

from . import tree as T

CAPTURE_STATUS = {"PacketCount": 100, "ByteCount": 110, "ErrorCount": 120, "Duration": 130, "State": 140}

_PATTERN = bytes(range(251)) * 8


def dump_bytes(offset, size):
    """The bytes of a dump source from `offset` on: byte i is i modulo 251, so a piece out of
    place does not match."""
    out = bytearray()
    start = offset % 251
    while len(out) < size:
        chunk = _PATTERN[start:start + min(size - len(out), len(_PATTERN) - start)]
        out += chunk
        start = 0
    return bytes(out)


def frame_bytes(number, size):
    """The bytes of generated frame `number`: its number in 4 bytes (big-endian), then the
    dump pattern."""
    head = number.to_bytes(4, "big")[:size]
    return head + dump_bytes(number, max(0, size - 4))


class CaptureSource:
    def __init__(self, frames=(), announced=None, status=None, timestamp=0):
        self.frames = list(frames)
        self.announced = announced
        self.status = dict(status or {})
        self.timestamp = timestamp

    @classmethod
    def from_json(cls, frames=None, generate=None, announced=None, status=None, timestamp=0):
        out = [(int(t), bytes.fromhex(h)) for t, h in (frames or [])]
        if generate:
            count, size = int(generate["count"]), int(generate.get("size", 60))
            first, step = int(generate.get("first", 0)), int(generate.get("step", 1000))
            out += [(first + k * step, frame_bytes(k, size)) for k in range(count)]
        unknown = set(status or {}) - set(CAPTURE_STATUS)
        if unknown:
            raise ValueError("unknown capture status %s" % sorted(unknown))
        return cls(out, announced, status, timestamp)

    def status_tree(self):
        values = {"PacketCount": len(self.frames) if self.announced is None else self.announced,
                  "ByteCount": sum(len(b) for _, b in self.frames)}
        values.update(self.status)
        ids = [CAPTURE_STATUS[name] for name in values]
        return T.List(T.I32(*ids), T.I64(*values.values()))

    def frames_tree(self, offset, count):
        picked = self.frames[max(0, offset):max(0, offset) + max(0, count)]
        return T.List(T.I64(self.timestamp), T.List(*[T.List(T.I64(t), T.Str(b)) for t, b in picked]))

    def clear(self):
        self.frames = []
        self.announced = None
        self.status = {}


class DumpSource:
    def __init__(self, pieces=()):
        self.ends = []
        total = 0
        for size in pieces:
            total += int(size)
            self.ends.append(total)

    def part(self, offset, maximum):
        for end in self.ends:
            if offset < end:
                return dump_bytes(offset, min(end - offset, max(0, maximum)))
        return b""


class Sources:
    """The sources of one server, by object id (a tree node's kind and values)."""

    def __init__(self):
        self.captures = {}
        self.dumps = {}

    def clear(self):
        self.captures.clear()
        self.dumps.clear()

    def answer(self, name, arglist, key):
        """The generic answer of a command that a source serves, or None."""
        if name == "Capture.GetStatus":
            return self.captures.get(key(arglist[0]), CaptureSource()).status_tree()
        if name == "Capture.GetFrames":
            source = self.captures.get(key(arglist[0]), CaptureSource())
            return source.frames_tree(arglist[1][0], arglist[2][0])
        if name == "Capture.Clear":
            self.captures.get(key(arglist[0]), CaptureSource()).clear()
            return T.List()
        if name == "PacketDump.DownloadPart":
            source = self.dumps.get(key(arglist[0]), DumpSource())
            return T.Str(source.part(arglist[1][0], arglist[2][0]))
        return None
