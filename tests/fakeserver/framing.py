"""Framing of messages: a 12-byte header and a body, zlib for large bodies.

Header (big-endian): version (1 byte, 1), flags (1 byte, bit 0 = body is
zlib-compressed), options (2 bytes, 0), message id (4 bytes), total length
(4 bytes, 12 + length of the body as sent).
"""

import struct
import zlib

from . import tree as _tree

HEADER = struct.Struct(">BBHII")
HEADER_SIZE = 12
VERSION = 1
FLAG_COMPRESSED = 0x01
COMPRESS_THRESHOLD = 10000
MAX_TOTAL = 104857600
MAX_BODY = MAX_TOTAL - HEADER_SIZE

RESULT = 100
REMOTE_ERROR = 101


class FrameError(ValueError):
    """A header or compressed body that a peer must reject."""


def pack_header(msg_id, length, flags=0, version=VERSION, options=0):
    return HEADER.pack(version, flags, options, msg_id & 0xFFFFFFFF, length & 0xFFFFFFFF)


def frame(body, msg_id, compress=None):
    """A whole message for a body.

    compress=None applies the normal rule (zlib when the body has 10000 bytes
    or more and the compressed form is strictly shorter); True and False force it.
    """
    body = bytes(body)
    flags = 0
    if compress is None:
        if len(body) >= COMPRESS_THRESHOLD:
            packed = zlib.compress(body)
            if len(packed) < len(body):
                body, flags = packed, FLAG_COMPRESSED
    elif compress:
        body, flags = zlib.compress(body), FLAG_COMPRESSED
    return pack_header(msg_id, HEADER_SIZE + len(body), flags) + body


def check_header(data):
    """(version, flags, options, msg_id, total) of a received header; FrameError when
    the receiver must close the connection."""
    version, flags, options, msg_id, total = HEADER.unpack(data[:HEADER_SIZE])
    if version != VERSION:
        raise FrameError("unsupported version: %d" % version)
    if options != 0:
        raise FrameError("unsupported message options")
    if total > MAX_TOTAL:
        raise FrameError("message exceeds maximum allowed length %d/%d" % (total, MAX_BODY))
    if total < HEADER_SIZE:
        raise FrameError("total length %d below the header size" % total)
    return version, flags, options, msg_id, total


def open_body(flags, body):
    """The plain body of a received message."""
    if flags & FLAG_COMPRESSED:
        try:
            return zlib.decompress(body)
        except zlib.error as exc:
            raise FrameError("message decompression failed: %s" % exc) from None
    return bytes(body)


class Message:
    """A received message: header fields, the body as sent and the plain body."""

    __slots__ = ("version", "flags", "options", "msg_id", "total", "wire_body", "body")

    def __init__(self, version, flags, options, msg_id, total, wire_body):
        self.version, self.flags, self.options = version, flags, options
        self.msg_id, self.total, self.wire_body = msg_id, total, wire_body
        self.body = open_body(flags, wire_body)

    @property
    def compressed(self):
        return bool(self.flags & FLAG_COMPRESSED)

    def tree(self):
        return _tree.decode(self.body)

    def __repr__(self):
        return "Message(id=%d, flags=%d, total=%d, body=%d bytes)" % (
            self.msg_id, self.flags, self.total, len(self.body))


class FrameReader:
    """Splits a byte stream into messages, whatever the read boundaries."""

    def __init__(self):
        self._buf = bytearray()

    def feed(self, data):
        """Adds bytes; returns the list of messages completed by them."""
        self._buf += data
        out = []
        while len(self._buf) >= HEADER_SIZE:
            version, flags, options, msg_id, total = check_header(self._buf)
            if len(self._buf) < total:
                break
            wire_body = bytes(self._buf[HEADER_SIZE:total])
            del self._buf[:total]
            out.append(Message(version, flags, options, msg_id, total, wire_body))
        return out

    @property
    def pending(self):
        return len(self._buf)


# ---------------------------------------------------------------------------
# request and reply bodies

def request_body(name, args=None):
    """The body of a request: LIST [STRING [name], args]."""
    args = _tree.List() if args is None else _tree.as_node(args)
    return _tree.encode(_tree.List(_tree.Str(name), args))


def reply_tree(code, payload=None):
    payload = _tree.List() if payload is None else _tree.as_node(payload)
    return _tree.List(_tree.I32(code), payload)


def error_payload(types, message):
    """The payload of a remote error: LIST [STRING [types, base first], STRING [message]]."""
    return _tree.List(_tree.Str(*types), _tree.Str(message))


def parse_request(body):
    """(name, args) of a request body; raises ValueError for any other shape."""
    node = _tree.decode(body)
    if node.kind != _tree.LIST or len(node) < 2:
        raise ValueError("request is not a (name, arguments) list: %s" % node)
    name = node[0]
    if name.kind != _tree.STRING or len(name) < 1:
        raise ValueError("request name is not a STRING node: %s" % name)
    return name[0].decode("utf-8", "replace"), node[1]


def parse_reply(body):
    """(code, payload) of a reply body."""
    node = _tree.decode(body)
    if node.kind != _tree.LIST or len(node) < 2 or node[0].kind != _tree.INT32 or not len(node[0]):
        raise ValueError("reply is not a (code, payload) list: %s" % node)
    return node[0][0], node[1]
