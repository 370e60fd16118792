"""The test server's own value-tree codec and literal form.

The expected bytes are written out by hand so that a fault in the encoder
and the same fault in the decoder cannot cancel out."""

import math
import struct

import pytest

from fakeserver import tree as T
from fakeserver.tree import Dbl, I32, I64, List, Node, Str

GOLDEN = [
    # tree, body bytes
    (Node(T.INT32), "08 02"),
    (List(), "08 01"),
    (I32(5), "08 02 1a 01 05"),
    (Str(b"ab"), "08 05 32 02 61 62"),
    (List(I32(5)), "08 01 12 05 08 02 1a 01 05"),
    (I64(), "08 03"),
    (Str(), "08 05"),
    (Dbl(), "08 04"),
    # negative int32: plain (not zig-zag) varint of ten bytes
    (I32(-1), "08 02 1a 0a ff ff ff ff ff ff ff ff ff 01"),
    (I32(300, 1), "08 02 1a 03 ac 02 01"),
    (I64(-2), "08 03 22 0a fe ff ff ff ff ff ff ff ff 01"),
    (I64(1 << 40), "08 03 22 06 80 80 80 80 80 20"),
    (Dbl(1.0, -2.5), "08 04 2a 10 00 00 00 00 00 00 f0 3f 00 00 00 00 00 00 04 c0"),
    (Str(b"", b"\x00\xff"), "08 05 32 00 32 02 00 ff"),
    (List(List(), Str(b"x")), "08 01 12 02 08 01 12 05 08 05 32 01 78"),
]


@pytest.mark.parametrize("node,hexbytes", GOLDEN, ids=[h for _, h in GOLDEN])
def test_golden_bytes_both_ways(node, hexbytes):
    data = bytes.fromhex(hexbytes)
    assert T.encode(node) == data
    back = T.decode(data)
    assert back == node and back.kind == node.kind


ROUND_TRIP = [
    I32(-(1 << 31), (1 << 31) - 1, 0, -1),
    I64(-(1 << 63), (1 << 63) - 1, 0),
    Dbl(0.0, -0.0, math.inf, -math.inf, math.nan, 5e-324, 1.7976931348623157e308),
    Str(bytes(range(256)), b"", "h\u00e9".encode()),
    List(I32(), I64(), Dbl(), Str(), List()),
    List(List(List(I64(7), Str(b"id")), Dbl(0.5)), I32(*range(-500, 500))),
    Str(b"x" * 300),  # a length prefix of two bytes
]


@pytest.mark.parametrize("node", ROUND_TRIP, ids=range(len(ROUND_TRIP)))
def test_round_trip_of_every_kind(node):
    assert T.decode(T.encode(node)) == node
    assert T.parse(T.format_literal(node)) == node


def test_nesting_limit_is_a_hundred_levels_below_the_root():
    def nest(levels):
        node = I32(1)
        for _ in range(levels):
            node = List(node)
        return node
    assert T.decode(T.encode(nest(100))) == nest(100)
    with pytest.raises(T.DecodeError):
        T.decode(T.encode(nest(101)))


def test_decoder_reads_only_the_field_of_the_kind_and_accepts_other_encodings():
    # INT32 node that also carries a stringValue entry
    assert T.decode(bytes.fromhex("08 02 1a 01 05 32 01 61")) == I32(5)
    # unpacked int32 entries, an unknown field 9, and the type written last
    assert T.decode(bytes.fromhex("18 07 18 08 48 01 08 02")) == I32(7, 8)
    # doubles as single fixed64 entries
    assert T.decode(bytes.fromhex("08 04 29") + struct.pack("<d", 2.0)) == Dbl(2.0)
    # int32 values wider than 32 bits are truncated like the protobuf runtime does
    assert T.decode(bytes.fromhex("08 02 1a 05 ff ff ff ff 0f")) == I32(-1)


@pytest.mark.parametrize("hexbytes", [
    "",                       # no type: required field missing
    "08 06",                  # type outside the enumeration counts as missing
    "08 01 12 00",            # a child without type
    "08 02 1a 01",            # packed run longer than the body
    "08 02 1a 01 80",         # truncated varint inside the run
    "08",                     # truncated key value
    "08 04 2a 03 00 00 00",   # packed doubles not a multiple of 8 bytes
    "08 02 0b",               # group wire type
])
def test_malformed_bodies_are_rejected(hexbytes):
    with pytest.raises(T.DecodeError):
        T.decode(bytes.fromhex(hexbytes))


@pytest.mark.parametrize("text,expected", [
    ("[]", List()),
    ("5", I32(5)),
    ("-7", I32(-7)),
    ("0x10", I32(16)),
    ("7L", I64(7)),
    ("1.5", Dbl(1.5)),
    ("-inf", Dbl(-math.inf)),
    ('"a\\x00\\"\\\\"', Str(b'a\x00"\\')),
    ("i32()", I32()),
    ("i64(1, -2)", I64(1, -2)),
    ("dbl(1, 2.5)", Dbl(1.0, 2.5)),
    ('str("a", "b")', Str(b"a", b"b")),
    ('[ 100 , [ "x" , 9223372036854775807L , ] ]', List(I32(100), List(Str(b"x"), I64((1 << 63) - 1)))),
])
def test_literal_forms(text, expected):
    node = T.parse(text)
    assert node == expected and node.kind == expected.kind
    assert T.parse(T.format_literal(node)) == node


@pytest.mark.parametrize("text", [
    "2147483648",        # beyond INT32: needs the L suffix
    "9223372036854775808L",
    "i32(1L)",
    "str(1)",
    "[1 2]",
    "[1,",
    '"open',
    '"\\q"',
    "1 2",
    "i16(1)",
    "",
])
def test_literal_errors(text):
    with pytest.raises(T.LiteralError):
        T.parse(text)


def test_nodes_compare_with_literals_and_by_kind():
    assert I64(7) == "7L"
    assert I64(7) != I32(7)
    assert Dbl(0.0) != Dbl(-0.0)
    assert Dbl(math.nan) == Dbl(math.nan)
    assert List(I64(1), Str("eth0")).to_python() == [1, b"eth0"]
