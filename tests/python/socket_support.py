"""Loopback ports for tests that need a connection to be refused."""

import contextlib
import socket


@contextlib.contextmanager
def refused_port():
    """A loopback port on which nothing listens, held bound (not listening) while in use: a
    connection to it is refused, and no other socket is given that port meanwhile (a port bound
    once and released can be handed out again at once, even as the source port of the very
    connection to it, which then connects to itself)."""
    with socket.socket() as held:
        held.bind(("127.0.0.1", 0))
        yield held.getsockname()[1]
