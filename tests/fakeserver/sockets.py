"""The "TCP.Socket" data path of a traffic server and the peers it connects to.

A socket object (made by "TCP.Socket.Create" like any object) connects a real TCP socket on
"TCP.Socket.Open" to the loopback address and port stored by its setters (an error reply when
the address is not a loopback address or the connect fails). "Send" writes the bytes, "Shutdown"
half-closes the sending side, "Receive" is answered with the next bytes (at most 64 KiB) or,
once the peer has finished, with an empty string, and held until one of them is there.
"Destroy" closes the socket and drops a held Receive (it is never answered).

Peers run in the server process, each on its own loopback port: "echo" sends back what it
reads and half-closes when its reader ends; "source" sends `size` bytes (byte i is i mod 251),
half-closes, and then reads and counts until the end; "sink" reads and counts until the end.
"""

import asyncio

from . import tree as T

CHUNK = 64 * 1024
DATA_PATH = {"TCP.Socket.Open", "TCP.Socket.Receive", "TCP.Socket.Send", "TCP.Socket.Shutdown",
             "TCP.Socket.Destroy"}


class SocketError(Exception):
    def __init__(self, message, types=("TechnicalError",)):
        super().__init__(message)
        self.types = list(types)


def pattern(size, start=0):
    return bytes((start + i) % 251 for i in range(size))


class Peer:
    def __init__(self, kind, size):
        if kind not in ("echo", "source", "sink"):
            raise ValueError("a peer is echo, source or sink")
        self.kind = kind
        self.size = int(size)
        self.accepted = 0
        self.received = 0
        self.ended = 0
        self.server = None

    def describe(self):
        return {"kind": self.kind, "port": self.server.sockets[0].getsockname()[1], "accepted": self.accepted,
                "received": self.received, "ended": self.ended}

    async def handle(self, reader, writer):
        self.accepted += 1
        try:
            if self.kind == "source":
                for offset in range(0, self.size, CHUNK):
                    writer.write(pattern(min(CHUNK, self.size - offset), offset))
                    await writer.drain()
                writer.write_eof()
            while True:
                data = await reader.read(CHUNK)
                if not data:
                    break
                self.received += len(data)
                if self.kind == "echo":
                    writer.write(data)
                    await writer.drain()
        except (ConnectionError, OSError):
            pass
        finally:
            self.ended += 1
            try:
                writer.close()
            except Exception:
                pass


class Sockets:
    def __init__(self, values, id_key):
        self.values = values        # the server's stored values: RemoteAddress, RemotePort
        self.id_key = id_key
        self.streams = {}           # id key -> (reader, writer)
        self.receiving = {}         # id key -> asyncio.Lock
        self.held = {}              # id key -> set of tasks answering a Receive
        self.peers = []

    # -- peers ---------------------------------------------------------------

    async def start_peer(self, kind, size=0, port=0):
        peer = Peer(kind, size)
        peer.server = await asyncio.start_server(peer.handle, "127.0.0.1", int(port))
        self.peers.append(peer)
        return dict(peer.describe(), id=len(self.peers) - 1)

    def peer_info(self, peer_id):
        return self.peers[peer_id].describe()

    def close_all(self):
        for peer in self.peers:
            peer.server.close()
        for _, writer in self.streams.values():
            writer.close()
        self.streams.clear()
        self.peers = []

    # -- commands ------------------------------------------------------------

    def _stored(self, key, noun):
        node = self.values.get((key, noun))
        return None if node is None or node.kind == T.LIST else node.values[0]

    def act(self, name, args):
        """The commands answered at once, in the order they came: Send, Shutdown, Destroy."""
        key = self.id_key(args[0])
        stream = self.streams.get(key)
        if name == "TCP.Socket.Send" and stream is not None and not stream[1].is_closing():
            stream[1].write(args[1].values[0])
        elif name == "TCP.Socket.Shutdown" and stream is not None and stream[1].can_write_eof():
            try:
                stream[1].write_eof()
            except (OSError, RuntimeError):
                pass
        elif name == "TCP.Socket.Destroy":
            for task in self.held.pop(key, set()):
                task.cancel()
            if stream is not None:
                stream[1].close()
                del self.streams[key]

    def track(self, name, args, task):
        """Remembers the task that answers a Receive, so that Destroy can drop it."""
        if name == "TCP.Socket.Receive":
            tasks = self.held.setdefault(self.id_key(args[0]), set())
            tasks.add(task)
            task.add_done_callback(tasks.discard)

    async def answer(self, name, args):
        """The reply tree of Open or Receive, when it is due; raises SocketError."""
        key = self.id_key(args[0])
        if name == "TCP.Socket.Open":
            address = self._stored(key, "RemoteAddress")
            port = self._stored(key, "RemotePort")
            address = address.decode() if isinstance(address, bytes) else address
            if address is None or port is None:
                raise SocketError("address or port not set")
            if not str(address).startswith("127."):
                raise SocketError("only loopback addresses: %s" % address)
            try:
                self.streams[key] = await asyncio.wait_for(asyncio.open_connection(address, int(port)), 3.0)
            except (OSError, asyncio.TimeoutError) as exc:
                raise SocketError("connect to %s:%s failed: %s" % (address, port, exc))
            return T.List()
        stream = self.streams.get(key)
        if stream is None:
            raise SocketError("socket not open")
        lock = self.receiving.setdefault(key, asyncio.Lock())
        async with lock:
            try:
                data = await stream[0].read(CHUNK)
            except (ConnectionError, OSError) as exc:
                raise SocketError("receive failed: %s" % exc)
        return T.Str(data)
