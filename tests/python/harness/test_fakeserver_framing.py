"""Framing of messages: header layout, compression rule, stream splitting."""

import os
import zlib

import pytest

from fakeserver import framing


def test_header_layout_is_big_endian_with_version_flags_and_options():
    data = framing.frame(b"\x08\x01", 0x01020304)
    assert data == bytes.fromhex("01 00 0000 01020304 0000000e 0801")


@pytest.mark.parametrize("body,compressed", [
    (b"a" * 9999, False),            # below the threshold
    (b"a" * 10000, True),            # at the threshold and shrinking
    (os.urandom(10000), False),      # does not shrink: sent as it is
], ids=["below-threshold", "at-threshold", "random"])
def test_compression_rule(body, compressed):
    data = framing.frame(body, 7)
    assert bool(data[1] & 1) == compressed
    assert int.from_bytes(data[8:12], "big") == len(data)
    sent = data[12:]
    assert (zlib.decompress(sent) if compressed else sent) == body


def test_reader_handles_split_and_coalesced_reads():
    bodies = [b"\x08\x01", b"", b"z" * 20000, bytes(range(256))]
    stream = b"".join(framing.frame(b, i) for i, b in enumerate(bodies))

    one_by_one = framing.FrameReader()
    got = [m for i in range(len(stream)) for m in one_by_one.feed(stream[i:i + 1])]
    assert [(m.msg_id, m.body) for m in got] == list(enumerate(bodies))
    assert got[2].compressed and got[2].total == 12 + len(got[2].wire_body)

    at_once = framing.FrameReader()
    assert [m.body for m in at_once.feed(stream)] == bodies
    assert at_once.pending == 0


@pytest.mark.parametrize("header,ok", [
    ("01 00 0000 00000000 0000000c", True),    # empty body
    ("01 fe 0000 00000000 0000000c", True),    # flag bits other than bit 0 are ignored
    ("01 00 0000 00000000 06400000", True),    # 104857600: the largest total length
    ("01 00 0000 00000000 06400001", False),
    ("02 00 0000 00000000 0000000c", False),   # version 2
    ("01 00 0100 00000000 0000000c", False),   # option byte 2
    ("01 00 0001 00000000 0000000c", False),   # option byte 3
    ("01 00 0000 00000000 0000000b", False),   # shorter than a header
])
def test_header_checks(header, ok):
    data = bytes.fromhex(header)
    if ok:
        assert framing.check_header(data)[4] == int.from_bytes(data[8:], "big")
    else:
        with pytest.raises(framing.FrameError):
            framing.check_header(data)


def test_corrupt_compressed_body_is_rejected():
    reader = framing.FrameReader()
    with pytest.raises(framing.FrameError):
        reader.feed(framing.pack_header(1, 12 + 4, flags=1) + b"nope")
