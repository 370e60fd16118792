"""TCP tunnels from scripts: the configuration and its start checks, the listener, and local
connections relayed through the fake traffic server's TCP sockets to peers in its process (echo,
a source of N bytes, a counting sink): bytes arrive whole and in order, each direction ends on its
own, a failed set-up closes the local connection and a failure while relaying resets it, and
nothing a connection waits for holds up another one or Stop."""

import random
import socket
import threading
import time

import pytest

import zephrodyne
from fakeserver import WaitTimeout, error, reply
from port_support import port, root, traffic  # noqa: F401
from socket_support import refused_port

LIMIT = 4 << 20       # Send bytes without a reply beyond which the tunnel stops reading
TIMEOUT = 10.0


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def configure(tunnel, remote_port, local_port=None):
    local_port = local_port or free_port()
    tunnel.LocalPortSet(local_port)
    tunnel.RemotePortSet(remote_port)
    tunnel.RemoteAddressSet("127.0.0.1")
    return local_port


def started(port, traffic, kind="echo", size=0):
    """A running tunnel to a new peer; gives (tunnel, local port, peer)."""
    peer = traffic.peer(kind, size)
    tunnel = port.TunnelTcpAdd()
    local = configure(tunnel, peer["port"])
    tunnel.Start()
    return tunnel, local, peer


def connect(local):
    return socket.create_connection(("127.0.0.1", local), timeout=TIMEOUT)


def read_all(sock):
    chunks = []
    while True:
        data = sock.recv(1 << 20)
        if not data:
            return b"".join(chunks)
        chunks.append(data)


def assert_reset(sock):
    """The local connection ends by a reset with no byte before it: an orderly end would tell the
    local program that the stream was complete."""
    sock.settimeout(5.0)
    with pytest.raises(ConnectionResetError):
        assert sock.recv(10) == b"", "an orderly end"


def send_in_thread(sock, data, shut=True):
    def run():
        sock.sendall(data)
        if shut:
            sock.shutdown(socket.SHUT_WR)
    worker = threading.Thread(target=run, daemon=True)
    worker.start()
    return worker


def echo_once(sock, data):
    worker = send_in_thread(sock, data)
    got = read_all(sock)
    worker.join(TIMEOUT)
    return got


def status(tunnel):
    return [line.strip() for line in tunnel.DescriptionGet().splitlines() if "Status" in line][0]


def wait_until(predicate, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while not predicate():
        assert time.monotonic() < deadline, "condition not met in time"
        time.sleep(0.02)


def payload(size, seed=0):
    return bytes((seed + i * 7) % 256 for i in range(size))


# ---- configuration and start ------------------------------------------------------------------

def set_local(t):
    t.LocalPortSet(free_port())


def set_ports(t):
    set_local(t)
    t.RemotePortSet(7)


def unset_address(t):
    set_ports(t)
    t.RemoteAddressSet("127.0.0.1")
    t.RemoteAddressSet("")


@pytest.mark.parametrize("prepare, missing", [(lambda t: None, "LocalPort"), (set_local, "RemotePort"),
                                              (set_ports, "RemoteAddress"), (unset_address, "RemoteAddress")])
def test_start_names_the_first_missing_setting(port, prepare, missing):
    tunnel = port.TunnelTcpAdd()
    prepare(tunnel)
    with pytest.raises(zephrodyne.ConfigError) as raised:
        tunnel.Start()
    assert str(raised.value) == "Incomplete config: " + missing
    assert status(tunnel) == "Status: Stopped"


def test_a_fresh_tunnel_describes_itself_as_empty_and_stopped(port, traffic):
    tunnel = port.TunnelTcpAdd()
    text = tunnel.DescriptionGet()
    for name in ("LocalPort", "RemotePort", "RemoteAddress"):
        assert "%s: (empty)" % name in text
    assert "Status: Stopped" in text
    assert [t.this for t in port.TunnelTcpGet()] == [tunnel.this]
    assert traffic.requests("TCP.Socket.Create") == []


@pytest.mark.parametrize("value", [0, -1, 65536, 70000, -2 ** 31, 2 ** 31 - 1])
def test_any_local_port_is_taken_as_given(port, value):
    tunnel = port.TunnelTcpAdd()
    tunnel.LocalPortSet(value)
    assert "LocalPort: %d" % value in tunnel.DescriptionGet()


@pytest.mark.parametrize("offset", [65536, -65536, 3 * 65536])
def test_the_listener_binds_the_low_16_bits_of_the_local_port(port, traffic, offset):
    peer = traffic.peer("echo")
    tunnel = port.TunnelTcpAdd()
    local = free_port()
    configure(tunnel, peer["port"], local + offset)
    tunnel.Start()
    assert listening_on_loopback(local) == {("0100007F:%04X" % local, "0A")}
    with connect(local) as sock:
        assert echo_once(sock, b"low bits") == b"low bits"
    assert "LocalPort: %d" % (local + offset) in tunnel.DescriptionGet()
    tunnel.Stop()


def test_a_local_port_of_0_lets_the_system_choose(port, traffic):
    tunnel = port.TunnelTcpAdd()
    tunnel.LocalPortSet(0)
    tunnel.RemotePortSet(traffic.peer("echo")["port"])
    tunnel.RemoteAddressSet("127.0.0.1")
    tunnel.Start()
    assert status(tunnel) == "Status: Started" and "LocalPort: 0" in tunnel.DescriptionGet()
    tunnel.Stop()


def test_a_running_tunnel_refuses_start_and_setters_first(port, traffic):
    tunnel, local, peer = started(port, traffic)
    before = tunnel.DescriptionGet()
    assert "Status: Started" in before and "LocalPort: %d" % local in before
    for call in (tunnel.Start, lambda: tunnel.LocalPortSet(0), lambda: tunnel.RemotePortSet(1),
                 lambda: tunnel.RemoteAddressSet("")):
        with pytest.raises(zephrodyne.InProgressError) as raised:
            call()
        assert str(raised.value).startswith("Config attempted during run")
    assert tunnel.DescriptionGet() == before
    tunnel.Stop()
    tunnel.Stop()                                                     # nothing when stopped
    assert status(tunnel) == "Status: Stopped"
    tunnel.Start()                                                    # the same configuration again
    with connect(local) as sock:
        assert echo_once(sock, b"again") == b"again"


def listening_on_loopback(local):
    with open("/proc/net/tcp") as table:
        rows = [line.split() for line in table.readlines()[1:]]
    return {(row[1], row[3]) for row in rows if row[1].endswith(":%04X" % local) and row[3] == "0A"}


def test_the_listener_is_on_loopback_only(port, traffic):
    tunnel, local, _ = started(port, traffic)
    assert listening_on_loopback(local) == {("0100007F:%04X" % local, "0A")}
    tunnel.Stop()
    assert listening_on_loopback(local) == set()


def test_a_held_local_port_fails_the_start_until_it_is_free(port, traffic):
    peer = traffic.peer("echo")
    tunnel = port.TunnelTcpAdd()
    holder = socket.socket()
    holder.bind(("127.0.0.1", 0))
    holder.listen(1)
    configure(tunnel, peer["port"], holder.getsockname()[1])
    with pytest.raises(zephrodyne.ConfigError) as raised:
        tunnel.Start()
    assert str(raised.value).startswith("System error: bind: ")
    assert status(tunnel) == "Status: Stopped"
    local = holder.getsockname()[1]
    holder.close()
    tunnel.Start()
    with connect(local) as sock:
        assert echo_once(sock, b"free") == b"free"


# ---- relaying ------------------------------------------------------------------------------------

def test_bytes_arrive_whole_and_in_order(port, traffic):
    tunnel, local, _ = started(port, traffic)
    # Compressible and random bytes, over many Sends and many Receive replies each way.
    for number, big in enumerate((payload(8 << 20, 9), random.Random(5).randbytes(3 << 20)), 1):
        with connect(local) as sock:
            assert echo_once(sock, big) == big
        traffic.wait_for("TCP.Socket.Destroy", count=number, timeout=TIMEOUT)
    traffic.clear_log()                                               # it holds every byte sent
    for number, size in enumerate((0, 1, 64 * 1024, 200000)):
        data = payload(size, number)
        with connect(local) as sock:
            assert echo_once(sock, data) == data, size
        traffic.wait_for("TCP.Socket.Destroy", count=number + 1, timeout=TIMEOUT)
    # One Shutdown and one Destroy per connection, each for its own socket.
    shutdowns = [r.args for r in traffic.requests("TCP.Socket.Shutdown")]
    destroys = [r.args for r in traffic.requests("TCP.Socket.Destroy")]
    assert len(shutdowns) == 4 and shutdowns == destroys
    assert len(set(map(str, destroys))) == 4


def test_connections_relay_side_by_side(port, traffic):
    tunnel, local, _ = started(port, traffic)
    socks = [connect(local) for _ in range(3)]
    data = [payload(300000, seed) for seed in (1, 2, 3)]
    workers = [send_in_thread(s, d) for s, d in zip(socks, data)]
    results = [None] * 3

    def collect(i):
        results[i] = read_all(socks[i])
    readers = [threading.Thread(target=collect, args=(i,), daemon=True) for i in range(3)]
    for r in readers:
        r.start()
    for t in workers + readers:
        t.join(TIMEOUT)
    assert results == data
    for s in socks:
        s.close()


def test_each_direction_ends_on_its_own(port, traffic):
    # The remote peer finishes first: the local program sees the end and can still send.
    tunnel, local, peer = started(port, traffic, "source", 100000)
    with connect(local) as sock:
        got = read_all(sock)
        assert got == bytes(i % 251 for i in range(100000))
        sock.sendall(b"x" * 5000)
        sock.shutdown(socket.SHUT_WR)
        wait_until(lambda: traffic.peer_info(peer["id"])["received"] == 5000)
    # The local program finishes first: one Shutdown, and the remote bytes still come.
    traffic.clear_log()
    with connect(local) as sock:
        sock.shutdown(socket.SHUT_WR)
        assert len(read_all(sock)) == 100000
    traffic.wait_for("TCP.Socket.Destroy", timeout=TIMEOUT)
    assert len(traffic.requests("TCP.Socket.Shutdown")) == 1


def test_a_remote_failure_mid_stream_resets_the_local_connection_after_the_bytes_before_it(port, traffic):
    # Two Receives bring bytes, the third fails: the local program must not see a complete stream.
    traffic.on("TCP.Socket.Receive", reply(default=True), reply(default=True),
               error(["TechnicalError"], "connection reset"))
    tunnel, local, _ = started(port, traffic, "source", 1 << 20)
    with connect(local) as sock:
        chunks = []
        with pytest.raises(ConnectionResetError):
            while True:
                data = sock.recv(1 << 16)
                assert data, "an orderly end after %d bytes" % sum(map(len, chunks))
                chunks.append(data)
    got = b"".join(chunks)
    assert 0 < len(got) <= 2 * 64 * 1024 and got == bytes(i % 251 for i in range(len(got)))
    traffic.wait_for("TCP.Socket.Destroy", timeout=TIMEOUT)


def test_a_refused_send_resets_the_local_connection_instead_of_relaying_on_without_its_bytes(port, traffic):
    # The server takes none of the first bytes: the stream cannot go on as if it had them.
    traffic.on("TCP.Socket.Send", error(["TechnicalError"], "broken pipe"), then="default")
    tunnel, local, peer = started(port, traffic, "sink")
    with connect(local) as sock:
        sock.settimeout(5.0)
        sock.sendall(b"lost")
        assert_reset(sock)
    traffic.wait_for("TCP.Socket.Destroy", timeout=TIMEOUT)
    assert traffic.peer_info(peer["id"])["received"] == 0


def test_a_refused_open_resets_the_local_connection_and_the_next_one_relays(port, traffic):
    traffic.on("TCP.Socket.Open", error(["TechnicalError"], "connection refused"), then="default")
    tunnel, local, _ = started(port, traffic)
    with connect(local) as sock:
        assert_reset(sock)
    refused = traffic.wait_for("TCP.Socket.Destroy", timeout=TIMEOUT)
    assert refused.args == traffic.requests("TCP.Socket.Open")[0].args
    with connect(local) as sock:
        assert echo_once(sock, b"next") == b"next"


def test_a_socket_whose_create_is_answered_after_the_stop_is_destroyed(port, traffic):
    traffic.on("TCP.Socket.Create", reply("77L", gate="create", gate_timeout=20), then="default")
    tunnel, local, _ = started(port, traffic)
    held = connect(local)
    traffic.wait_for("TCP.Socket.Create", timeout=TIMEOUT)
    tunnel.Stop()
    assert traffic.release("create") == 1
    assert traffic.wait_for("TCP.Socket.Destroy", timeout=TIMEOUT).args == "[77L]"
    time.sleep(0.2)
    assert [r.name for r in traffic.requests() if r.name.startswith("TCP.Socket.")] == \
        ["TCP.Socket.Create", "TCP.Socket.Destroy"]
    held.close()


def test_a_connection_to_nothing_is_reset(port, traffic):
    tunnel = port.TunnelTcpAdd()
    with refused_port() as nothing:
        local = configure(tunnel, nothing)
        tunnel.Start()
        with connect(local) as sock:
            assert_reset(sock)
    traffic.wait_for("TCP.Socket.Destroy", timeout=TIMEOUT)


def test_stop_releases_open_connections(port, traffic):
    tunnel, local, _ = started(port, traffic)
    socks = [connect(local) for _ in range(2)]
    for s in socks:
        s.sendall(b"ping")
        assert s.recv(4) == b"ping"
    traffic.clear_log()
    tunnel.Stop()
    assert status(tunnel) == "Status: Stopped"
    traffic.wait_for("TCP.Socket.Destroy", count=2, timeout=TIMEOUT)
    assert len(traffic.requests("TCP.Socket.Destroy")) == 2
    for s in socks:
        try:
            assert s.recv(10) == b""
        except ConnectionResetError:
            pass
        s.close()


def test_removing_a_running_tunnel_stops_it(port, traffic):
    tunnel, local, _ = started(port, traffic)
    with connect(local) as sock:
        sock.sendall(b"a")
        assert sock.recv(1) == b"a"
        port.TunnelTcpRemove(tunnel)
        traffic.wait_for("TCP.Socket.Destroy", timeout=TIMEOUT)
    assert list(port.TunnelTcpGet()) == []
    assert listening_on_loopback(local) == set()


# ---- nothing waits for anything else ----------------------------------------------------------------

def test_a_local_program_that_does_not_read_holds_up_nothing(port, traffic):
    tunnel, local, _ = started(port, traffic, "source", 16 << 20)
    stuck = connect(local)                                            # never reads 16 MiB
    time.sleep(0.3)
    echo = traffic.peer("echo")
    other = port.TunnelTcpAdd()
    other_local = configure(other, echo["port"])
    other.Start()
    with connect(other_local) as sock:
        assert echo_once(sock, payload(100000)) == payload(100000)
    begun = time.monotonic()
    tunnel.Stop()
    assert time.monotonic() - begun < 3.0
    stuck.close()


def test_a_held_open_reply_holds_up_nothing(port, traffic):
    traffic.on("TCP.Socket.Open", reply(default=True, gate="open", gate_timeout=20), reply(default=True),
               then="default")
    tunnel, local, _ = started(port, traffic)
    held = connect(local)
    traffic.wait_for("TCP.Socket.Open", timeout=TIMEOUT)
    with connect(local) as sock:
        assert echo_once(sock, b"not held") == b"not held"
    begun = time.monotonic()
    tunnel.Stop()
    assert time.monotonic() - begun < 3.0
    assert held.recv(1) == b""
    held.close()
    traffic.release("open")


def socket_buffer_limit():
    """The largest send plus receive buffers that the kernel gives one loopback connection."""
    total = 0
    for name in ("tcp_wmem", "tcp_rmem"):
        with open("/proc/sys/net/ipv4/" + name) as f:
            total += int(f.read().split()[2])
    return total


def test_bytes_in_flight_are_bounded_while_the_server_does_not_read(port, traffic):
    tunnel, local, peer = started(port, traffic, "sink")
    with connect(local) as sock:
        sock.sendall(b"x")
        wait_until(lambda: traffic.peer_info(peer["id"])["received"] == 1)
        rpc = [c["conn"] for c in traffic.connections() if c["kind"] == "rpc" and c["open"]]
        assert len(rpc) == 1
        traffic.pause_reading(rpc[0])
        sock.setblocking(False)
        pushed, last, block = 0, time.monotonic(), b"y" * (1 << 16)
        bound = LIMIT + 2 * socket_buffer_limit() + (1 << 20)
        while time.monotonic() - last < 1.0 and pushed <= bound:
            try:
                pushed += sock.send(block)
                last = time.monotonic()
            except BlockingIOError:
                time.sleep(0.01)
        assert pushed <= bound
        traffic.pause_reading(rpc[0], paused=False)
        sock.setblocking(True)
        sock.shutdown(socket.SHUT_WR)
        wait_until(lambda: traffic.peer_info(peer["id"])["received"] == 1 + pushed)
