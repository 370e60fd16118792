"""A blocking socket client that frames requests itself, for tests of the
server and for scripts that poke at it by hand."""

import socket
import time

from . import framing
from . import tree as T


class RawClient:
    def __init__(self, host, port, timeout=2.0):
        self.sock = socket.create_connection((host, port), timeout=timeout)
        self.sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        self.timeout = timeout
        self.reader = framing.FrameReader()
        self.inbox = []
        self.next_id = 0

    def close(self):
        self.sock.close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def send_raw(self, data):
        self.sock.sendall(data)

    def recv_exactly(self, n, timeout=None):
        """n raw bytes from the socket, bypassing the frame checks."""
        deadline = time.monotonic() + (self.timeout if timeout is None else timeout)
        buf = b""
        while len(buf) < n:
            self.sock.settimeout(max(0.01, deadline - time.monotonic()))
            try:
                chunk = self.sock.recv(n - len(buf))
            except socket.timeout:
                raise TimeoutError("only %d of %d bytes arrived" % (len(buf), n)) from None
            if not chunk:
                raise ConnectionError("connection closed after %d of %d bytes" % (len(buf), n))
            buf += chunk
        return buf

    def request(self, name, args=None, msg_id=None, compress=None):
        """Sends one request; returns its message id."""
        if msg_id is None:
            msg_id = self.next_id
            self.next_id += 1
        self.sock.sendall(framing.frame(framing.request_body(name, args), msg_id, compress))
        return msg_id

    def read(self, timeout=None):
        """The next message from the server; TimeoutError if none comes in time,
        ConnectionError if the server closed the connection."""
        deadline = time.monotonic() + (self.timeout if timeout is None else timeout)
        while not self.inbox:
            left = deadline - time.monotonic()
            if left <= 0:
                raise TimeoutError("no reply within the time-out")
            self.sock.settimeout(left)
            try:
                data = self.sock.recv(65536)
            except socket.timeout:
                raise TimeoutError("no reply within the time-out") from None
            if not data:
                raise ConnectionError("connection closed by the server")
            self.inbox.extend(self.reader.feed(data))
        return self.inbox.pop(0)

    def reply(self, timeout=None):
        """(message id, code, payload) of the next reply."""
        msg = self.read(timeout)
        code, payload = framing.parse_reply(msg.body)
        return msg.msg_id, code, payload

    def call(self, name, args=None, timeout=None):
        """Sends a request and returns (code, payload) of its reply."""
        msg_id = self.request(name, args)
        got, code, payload = self.reply(timeout)
        if got != msg_id:
            raise AssertionError("reply id %d for request id %d" % (got, msg_id))
        return code, payload

    def closed_by_peer(self, timeout=None):
        """True when the server closes the connection (after any pending messages)."""
        try:
            while True:
                self.read(timeout)
        except ConnectionError:
            return True
        except TimeoutError:
            return False
