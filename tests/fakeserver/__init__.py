"""A scriptable stand-in for the traffic and coordination servers.

It runs in a process of its own (the extension module's wrappers hold the
interpreter lock while they wait for a reply, so a peer in a thread of the
test's interpreter would deadlock) and is driven over a JSON-lines control
socket. See tests/README.md.
"""

from .tree import (LIST, INT32, INT64, DOUBLE, STRING, Node, I32, I64, Dbl, Str, List,
                   parse, format_literal, encode, decode, DecodeError, LiteralError)
from .control import FakeServer, Request, reply, error, ControlError, WaitTimeout
from .rawclient import RawClient
from .commands import with_batch
from .sources import dump_bytes, frame_bytes
