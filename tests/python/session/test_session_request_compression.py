"""Request bodies go compressed exactly when they have 10000 bytes or more and compress to
fewer bytes, whatever their size; the fake server, which frames and inflates with its own
codec, reads every one of them back to the same bytes."""

import os
import random

import pytest

from fakeserver import I64, List, Str, encode
from stream_support import frame, port, root, stream, traffic  # noqa: F401

THRESHOLD = 10000


def body_size(content):
    return len(encode(List(Str("Frame.SetBytes"), List(I64(31), Str(content)))))


def content_of_body(size, make):
    """Content of a frame whose SetBytes request body has exactly `size` bytes."""
    n = size - body_size(b"") - 12                    # longer length prefixes: up to 3 x 3 bytes more
    while body_size(make(n)) < size:
        n += 1
    content = make(n)
    assert body_size(content) == size
    return content


def repeating(n):
    return bytes(i % 7 for i in range(n))


def noise(n):
    return random.Random(n).randbytes(n)


def noise_then_repeating(n):
    return noise(16 << 10) + repeating(n - (16 << 10))


@pytest.mark.parametrize("size, make, compressed", [
    (THRESHOLD - 1, repeating, False),                # under the threshold: as it is
    (THRESHOLD, repeating, True),
    (THRESHOLD, noise, False),                        # does not shrink
    (THRESHOLD + 1, noise, False),
    (1 << 20, repeating, True),
    (1 << 20, noise, False),
    (3 << 20, repeating, True),
])
def test_a_body_goes_compressed_only_when_large_and_shorter(frame, traffic, size, make, compressed):
    content = content_of_body(size, make)
    frame.BytesSet(content.hex())
    [request] = traffic.requests("Frame.SetBytes")
    assert request.flags == (1 if compressed else 0)
    assert request.args == List(I64(31), Str(content))
    assert frame.BytesGet() == content.hex()


def test_bodies_in_turn_each_take_their_own_form(frame, traffic):
    # Alternating forms and sizes on one connection: nothing of one body leaks into the next.
    contents = [content_of_body(size, make) for size, make in
                ((2 << 20, repeating), (50000, noise), (THRESHOLD, repeating), (1 << 20, noise),
                 (40000, noise_then_repeating), (200000, repeating))]
    for content in contents:
        frame.BytesSet(content.hex())
    requests = traffic.requests("Frame.SetBytes")
    assert [r.args for r in requests] == [List(I64(31), Str(c)) for c in contents]
    assert [r.flags for r in requests][:4] == [1, 0, 1, 0]
    assert requests[5].flags == 1
