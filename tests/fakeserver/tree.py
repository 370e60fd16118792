"""Value trees, their PbMessage wire form and a compact literal text form.

A tree node has one kind and a vector of values of that kind:

    LIST    child nodes
    INT32   signed 32-bit integers
    INT64   signed 64-bit integers
    DOUBLE  floats
    STRING  byte strings

The codec is a small hand-written proto2 encoder and decoder for the
message

    message PbMessage {
      enum Type { LIST = 1; INT32 = 2; INT64 = 3; DOUBLE = 4; STRING = 5; }
      required Type type = 1;
      repeated PbMessage list = 2;
      repeated int32 int32Value = 3 [packed = true];
      repeated int64 int64Value = 4 [packed = true];
      repeated double doubleValue = 5 [packed = true];
      repeated bytes stringValue = 6;
    }

It deliberately shares no code with the C++ library.

Literal form (see tests/README.md):

    [ ... ]              LIST, children separated by commas
    5   -7               INT32 [5], INT32 [-7]
    7L                   INT64 [7]
    1.5  -2e3  inf  nan  DOUBLE [value]
    "ab\\x00"            STRING [bytes]; escapes \\\\ \\" \\n \\r \\t \\0 \\xHH
    i32(1, 2)  i64()  dbl(1, 2.5)  str("a", "b")   a node of that kind with
                         any number of values (zero included)
"""

import math
import re
import struct

LIST, INT32, INT64, DOUBLE, STRING = 1, 2, 3, 4, 5
KIND_NAMES = {LIST: "LIST", INT32: "INT32", INT64: "INT64", DOUBLE: "DOUBLE", STRING: "STRING"}

MAX_DEPTH = 100  # deepest node accepted below the root when decoding

_I32 = (-(1 << 31), (1 << 31) - 1)
_I64 = (-(1 << 63), (1 << 63) - 1)


class DecodeError(ValueError):
    """The bytes are not a well-formed message body."""


class LiteralError(ValueError):
    """The text is not a well-formed tree literal."""


class Node:
    """One immutable tree node: a kind and a tuple of values."""

    __slots__ = ("kind", "values")

    def __init__(self, kind, values=()):
        if kind not in KIND_NAMES:
            raise ValueError("unknown node kind %r" % (kind,))
        values = tuple(values)
        if kind == LIST:
            for v in values:
                if not isinstance(v, Node):
                    raise TypeError("LIST children must be nodes, got %r" % (v,))
        elif kind in (INT32, INT64):
            lo, hi = _I32 if kind == INT32 else _I64
            for v in values:
                if isinstance(v, bool) or not isinstance(v, int) or not lo <= v <= hi:
                    raise ValueError("%r is not a %s value" % (v, KIND_NAMES[kind]))
        elif kind == DOUBLE:
            values = tuple(float(v) for v in values)
        else:
            values = tuple(v.encode("utf-8") if isinstance(v, str) else bytes(v) for v in values)
        object.__setattr__(self, "kind", kind)
        object.__setattr__(self, "values", values)

    def __setattr__(self, name, value):
        raise AttributeError("nodes are immutable")

    def __eq__(self, other):
        if isinstance(other, str):
            other = parse(other)
        if not isinstance(other, Node) or other.kind != self.kind:
            return NotImplemented if not isinstance(other, Node) else False
        if self.kind != DOUBLE:
            return self.values == other.values
        # bitwise comparison so that nan == nan and 0.0 != -0.0
        return [struct.pack("<d", v) for v in self.values] == [struct.pack("<d", v) for v in other.values]

    def __hash__(self):
        return hash((self.kind, self.values))

    def __len__(self):
        return len(self.values)

    def __getitem__(self, index):
        return self.values[index]

    def __iter__(self):
        return iter(self.values)

    def __repr__(self):
        return "parse(%r)" % (format_literal(self),)

    def __str__(self):
        return format_literal(self)

    @property
    def kind_name(self):
        return KIND_NAMES[self.kind]

    @property
    def value(self):
        """The single value of a one-element node."""
        if len(self.values) != 1:
            raise ValueError("node %s does not hold exactly one value" % (self,))
        return self.values[0]

    @property
    def text(self):
        """The single byte string of a STRING node, decoded as UTF-8."""
        if self.kind != STRING:
            raise TypeError("node %s is not a STRING node" % (self,))
        return self.value.decode("utf-8")

    def to_python(self):
        """Plain Python form: lists for LIST nodes, a scalar for a one-element node,
        a list for any other node; byte strings stay bytes."""
        if self.kind == LIST:
            return [c.to_python() for c in self.values]
        if len(self.values) == 1:
            return self.values[0]
        return list(self.values)


def I32(*values):
    return Node(INT32, values)


def I64(*values):
    return Node(INT64, values)


def Dbl(*values):
    return Node(DOUBLE, values)


def Str(*values):
    return Node(STRING, values)


def List(*children):
    return Node(LIST, [as_node(c) for c in children])


def as_node(value):
    """A node from a node or a literal text."""
    if isinstance(value, Node):
        return value
    if isinstance(value, str):
        return parse(value)
    raise TypeError("expected a Node or a tree literal, got %r" % (value,))


# ---------------------------------------------------------------------------
# wire form

def _varint(value):
    value &= (1 << 64) - 1
    out = bytearray()
    while True:
        low = value & 0x7F
        value >>= 7
        if value:
            out.append(low | 0x80)
        else:
            out.append(low)
            return bytes(out)


def _len_field(tag, payload):
    return bytes((tag,)) + _varint(len(payload)) + payload


def encode(node):
    """The PbMessage body bytes of a tree."""
    node = as_node(node)
    out = bytearray(b"\x08" + bytes((node.kind,)))
    if node.kind == LIST:
        for child in node.values:
            out += _len_field(0x12, encode(child))
    elif node.kind in (INT32, INT64) and node.values:
        tag = 0x1A if node.kind == INT32 else 0x22
        out += _len_field(tag, b"".join(_varint(v) for v in node.values))
    elif node.kind == DOUBLE and node.values:
        out += _len_field(0x2A, struct.pack("<%dd" % len(node.values), *node.values))
    elif node.kind == STRING:
        for s in node.values:
            out += _len_field(0x32, s)
    return bytes(out)


def _read_varint(data, pos, end):
    result = 0
    shift = 0
    while True:
        if pos >= end:
            raise DecodeError("truncated varint")
        if shift >= 70:
            raise DecodeError("varint longer than ten bytes")
        b = data[pos]
        pos += 1
        result |= (b & 0x7F) << shift
        shift += 7
        if not b & 0x80:
            return result & ((1 << 64) - 1), pos


def _signed(value, bits):
    value &= (1 << bits) - 1
    return value - (1 << bits) if value >> (bits - 1) else value


def _decode(data, pos, end, depth):
    if depth > MAX_DEPTH:
        raise DecodeError("message nested more than %d levels deep" % MAX_DEPTH)
    kind = None
    children, i32, i64, dbl, strs = [], [], [], [], []
    while pos < end:
        key, pos = _read_varint(data, pos, end)
        field, wire = key >> 3, key & 7
        if field == 0:
            raise DecodeError("field number 0")
        if wire == 0:
            value, pos = _read_varint(data, pos, end)
            if field == 1:
                if value in KIND_NAMES:
                    kind = value
                # an out-of-range enum value is kept as an unknown field
            elif field == 3:
                i32.append(_signed(value, 32))
            elif field == 4:
                i64.append(_signed(value, 64))
        elif wire == 1:
            if pos + 8 > end:
                raise DecodeError("truncated fixed64")
            if field == 5:
                dbl.append(struct.unpack_from("<d", data, pos)[0])
            pos += 8
        elif wire == 5:
            if pos + 4 > end:
                raise DecodeError("truncated fixed32")
            pos += 4
        elif wire == 2:
            length, pos = _read_varint(data, pos, end)
            if length > end - pos:
                raise DecodeError("length-delimited field runs past the end")
            sub_end = pos + length
            if field == 2:
                children.append(_decode(data, pos, sub_end, depth + 1))
            elif field in (3, 4):
                p = pos
                while p < sub_end:
                    value, p = _read_varint(data, p, sub_end)
                    (i32 if field == 3 else i64).append(_signed(value, 32 if field == 3 else 64))
            elif field == 5:
                if length % 8:
                    raise DecodeError("packed doubles not a multiple of 8 bytes")
                dbl.extend(struct.unpack_from("<%dd" % (length // 8), data, pos))
            elif field == 6:
                strs.append(bytes(data[pos:sub_end]))
            pos = sub_end
        else:
            raise DecodeError("unsupported wire type %d" % wire)
    if kind is None:
        raise DecodeError("required field 'type' missing")
    values = {LIST: children, INT32: i32, INT64: i64, DOUBLE: dbl, STRING: strs}[kind]
    return Node(kind, values)


def decode(data):
    """The tree of a PbMessage body; raises DecodeError."""
    data = bytes(data)
    return _decode(data, 0, len(data), 0)


# ---------------------------------------------------------------------------
# literal form

_TOKEN = re.compile(r"""
    (?P<ws>\s+)
  | (?P<punct>[\[\](),])
  | (?P<string>"(?:[^"\\]|\\.)*")
  | (?P<float>[-+]?(?:inf|nan|(?:\d+\.\d*|\.\d+)(?:[eE][-+]?\d+)?|\d+[eE][-+]?\d+))
  | (?P<int>[-+]?(?:0[xX][0-9a-fA-F]+|\d+)L?)
  | (?P<name>i32|i64|dbl|str)
""", re.VERBOSE)

_KIND_OF_NAME = {"i32": INT32, "i64": INT64, "dbl": DOUBLE, "str": STRING}
_NAME_OF_KIND = {v: k for k, v in _KIND_OF_NAME.items()}
_ESCAPES = {"\\": b"\\", '"': b'"', "n": b"\n", "r": b"\r", "t": b"\t", "0": b"\0"}


def _unescape(body, where):
    out = bytearray()
    i = 0
    while i < len(body):
        c = body[i]
        if c != "\\":
            out += c.encode("utf-8")
            i += 1
            continue
        e = body[i + 1]
        if e in _ESCAPES:
            out += _ESCAPES[e]
            i += 2
        elif e == "x" and re.fullmatch(r"[0-9a-fA-F]{2}", body[i + 2:i + 4]):
            out.append(int(body[i + 2:i + 4], 16))
            i += 4
        else:
            raise LiteralError("bad escape \\%s at offset %d" % (e, where + i))
    return bytes(out)


def _tokens(text):
    pos = 0
    out = []
    while pos < len(text):
        m = _TOKEN.match(text, pos)
        if not m:
            raise LiteralError("unexpected text at offset %d: %r" % (pos, text[pos:pos + 20]))
        kind = m.lastgroup
        if kind != "ws":
            out.append((kind, m.group(), pos))
        pos = m.end()
    out.append(("end", "", pos))
    return out


class _Parser:
    def __init__(self, text):
        self.toks = _tokens(text)
        self.i = 0

    def peek(self):
        return self.toks[self.i]

    def take(self, want=None):
        tok = self.toks[self.i]
        if want is not None and tok[1] != want:
            raise LiteralError("expected %r at offset %d, found %r" % (want, tok[2], tok[1] or "end"))
        self.i += 1
        return tok

    def scalar(self, kind_hint=None):
        kind, text, pos = self.take()
        if kind == "string":
            return STRING, _unescape(text[1:-1], pos + 1)
        if kind == "float":
            return DOUBLE, float(text)
        if kind == "int":
            if text.endswith("L"):
                return INT64, int(text[:-1], 0)
            return INT32, int(text, 0)
        raise LiteralError("expected a value at offset %d, found %r" % (pos, text or "end"))

    def node(self):
        kind, text, pos = self.peek()
        if text == "[":
            self.take()
            children = []
            while self.peek()[1] != "]":
                children.append(self.node())
                if self.peek()[1] == ",":
                    self.take()
                elif self.peek()[1] != "]":
                    raise LiteralError("expected ',' or ']' at offset %d" % self.peek()[2])
            self.take("]")
            return Node(LIST, children)
        if kind == "name":
            self.take()
            want = _KIND_OF_NAME[text]
            self.take("(")
            values = []
            while self.peek()[1] != ")":
                vkind, value = self.scalar()
                if want == DOUBLE and vkind in (INT32, INT64):
                    value = float(value)
                elif want == INT64 and vkind == INT32:
                    pass
                elif vkind != want:
                    raise LiteralError("%s value in %s(...) at offset %d" % (KIND_NAMES[vkind], text, pos))
                values.append(value)
                if self.peek()[1] == ",":
                    self.take()
                elif self.peek()[1] != ")":
                    raise LiteralError("expected ',' or ')' at offset %d" % self.peek()[2])
            self.take(")")
            return self._make(want, values, pos)
        vkind, value = self.scalar()
        return self._make(vkind, [value], pos)

    @staticmethod
    def _make(kind, values, pos):
        try:
            return Node(kind, values)
        except ValueError as exc:
            raise LiteralError("%s (at offset %d)" % (exc, pos)) from None


def parse(text):
    """The tree written by a literal text."""
    p = _Parser(text)
    node = p.node()
    kind, rest, pos = p.peek()
    if kind != "end":
        raise LiteralError("trailing text at offset %d: %r" % (pos, rest))
    return node





def _format_bytes(b):
    out = ['"']
    for byte in b:
        ch = chr(byte)
        if ch == "\\" or ch == '"':
            out.append("\\" + ch)
        elif 0x20 <= byte < 0x7F:
            out.append(ch)
        else:
            out.append("\\x%02x" % byte)
    out.append('"')
    return "".join(out)


def _format_value(kind, v):
    if kind == INT32:
        return str(v)
    if kind == INT64:
        return "%dL" % v
    if kind == DOUBLE:
        if math.isnan(v):
            return "nan"
        return repr(v)
    return _format_bytes(v)


def format_literal(node):
    """The canonical literal text of a tree; parse(format_literal(t)) == t."""
    if node.kind == LIST:
        return "[" + ", ".join(format_literal(c) for c in node.values) + "]"
    if len(node.values) == 1:
        return _format_value(node.kind, node.values[0])
    inner = ", ".join(_format_value(node.kind, v) for v in node.values)
    if node.kind == INT64:
        inner = inner.replace("L", "")
    return "%s(%s)" % (_NAME_OF_KIND[node.kind], inner)
