#!/usr/bin/env python3
"""What a test script pays for the library, each figure beside a floor measured in the same run.

usage: python3 bench/python_bench.py [--seconds S] [--rounds N] [--smoke] [--build DIR]

It starts the stand-in traffic server (<build>/bench/standin_server) on 127.0.0.1 and a free
port, stops it at the end, and measures:

  1. floor: a raw TCP ping-pong of 64 bytes from Python (blocking socket) against an echo in
     the stand-in's process;
  2. one call with a server round trip (port.MDLSet(1514), port.MDLGet()), and its ratio to 1;
  3. calls that need no server: a DataRate getter, and a result getter whose object passes the
     live-object check, beside a plain call of a built-in method;
  4. ResultsRefresh of N port snapshots, N = 1, 100, 1000, 10000: requests sent, time per
     result, and the ratio to N single Refresh() calls; a batch of one beside one single
     Refresh(), and the time per result of a batch of 100,000 beside a batch of 1,000 (both
     pairs timed in alternating batches), with the same ratio of the processor time that the
     script's process and the stand-in's process spent (which side's cost grows with N; the
     target is on the script's);
  4a. the tear-down of the ports of 4 (100,000) one by one while lists of their snapshots are
     held: the time, and per port;
  4b. PortDestroy of N ports one by one, in the order of their creation, N = 10,000 and
     50,000 (the least of three rounds), and the ratio of the two times (5 when a removal costs
     the same at any size);
  4c. a list of N copies of one port, N = 16,384 and 65,536: its release after another port's
     death (which brings it into the index of held lists), and the death of the port it holds N
     times (the least of three rounds each), and the ratio of the two times of each (4 when
     linear);
  5. `import zephrodyne` in a fresh interpreter, beside a bare interpreter start, 10 of each in
     turns: the medians, and the median of each import's start less the bare start before it;
  6. resident memory per port with its two result objects, over 10,000 ports, beside as many
     plain Python objects.

Each time is the median of several timed batches. The figures are measured in rounds (3, or
--rounds N), each round's table going to standard output as it is measured, each figure beside
its floor as a ratio. A summary follows: every figure's rounds with their minimum, median and
maximum, and for a figure with a target the rounds that met it, so that a single noisy round
cannot decide a figure; then one line per figure, RESULT <name> <median> <unit> min <minimum>
max <maximum> rounds <r1> <r2> ..., where <name>_over_floor is the ratio of a figure that has a
floor.

--smoke runs every figure briefly (smaller N, fewer ports) to prove that the benchmark works: it
checks the request counts of 4 (one request per server and result class, N for N single
refreshes) and exits non-zero when one is wrong, in one round unless --rounds says otherwise.
Nothing about time is checked.
"""

import argparse
import gc
import json
import os
import select
import socket
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PYTHON = "/usr/bin/python3"

# Figures whose names are fixed, with their targets: (name, limit, "max" or "min").
TARGETS = {
    "call_ratio": (2.2, "max"),
    "local_call_ns": (150.0, "max"),
    "batch_requests_1000": (1, "max"),
    "batch_speedup_1000": (25.0, "min"),
    "batch_one_over_single": (1.1, "max"),
    # Per result, the script's processor time: the wall time of a large batch also grows with
    # the stand-in's walks over its own reply, which no client can take away.
    "batch_100k_over_1k_cpu_client": (1.3, "max"),
    "remove_50k_over_10k": (6.0, "max"),
    "held_release_64k_over_16k": (6.0, "max"),
    "held_death_64k_over_16k": (6.0, "max"),
    "import_ms_over_bare": (60.0, "max"),
    "bytes_per_port": (4096.0, "max"),
}


class BenchError(Exception):
    pass


# ---- the stand-in server ------------------------------------------------------------------------

class StandIn:
    """The stand-in traffic server in a process of its own; its standard input carries the
    control lines, and closing it stops the server."""

    def __init__(self, executable, timeout=10.0):
        if not os.access(executable, os.X_OK):
            raise BenchError("no stand-in server at %s (build the project first)" % executable)
        self.process = subprocess.Popen([executable], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        text=True, bufsize=1)
        try:
            info = json.loads(self._line(timeout))
        except (ValueError, BenchError):
            self.stop()
            raise BenchError("the stand-in server did not start")
        self.host, self.port, self.echo_port = info["host"], info["port"], info["echo_port"]

    def _line(self, timeout):
        ready, _, _ = select.select([self.process.stdout], [], [], timeout)
        if not ready:
            raise BenchError("no answer from the stand-in server within %.0f s" % timeout)
        line = self.process.stdout.readline()
        if not line:
            raise BenchError("the stand-in server ended (exit code %s)" % self.process.poll())
        return line

    def _control(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        return json.loads(self._line(5.0))

    def reset_counts(self):
        self._control("reset")

    def counts(self):
        """Requests per command name since the last reset_counts()."""
        return self._control("counts")

    def stop(self):
        try:
            self.process.stdin.close()
        except OSError:
            pass
        try:
            self.process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.process.stdout.close()


# ---- timing -------------------------------------------------------------------------------------

def timed_batches(run, seconds, batches=7, min_batches=3, unit_count=1):
    """Times run(n) (which does n operations of unit_count units each) in batches; returns the
    median seconds per unit. The batch size is chosen so that all batches take about `seconds`."""
    run(1)
    n = 1
    while True:
        start = time.perf_counter()
        run(n)
        elapsed = time.perf_counter() - start
        if elapsed >= seconds / batches / 4 or n >= 1 << 24:
            break
        n *= 4
    per_op = elapsed / n
    size = max(1, int(seconds / batches / per_op)) if per_op > 0 else n
    samples = []
    deadline = time.perf_counter() + seconds * 2
    while len(samples) < batches and (len(samples) < min_batches or time.perf_counter() < deadline):
        start = time.perf_counter()
        run(size)
        samples.append((time.perf_counter() - start) / (size * unit_count))
    return statistics.median(samples)


def paired_batches(run_a, run_b, size_a, size_b, batches):
    """Alternates batches of a and b; returns the medians of a and b per operation and the median
    of the ratios a/b of neighbouring batches, so that both see the same load."""
    a, b, ratios = [], [], []
    for _ in range(batches):
        start = time.perf_counter()
        run_a(size_a)
        ta = (time.perf_counter() - start) / size_a
        start = time.perf_counter()
        run_b(size_b)
        tb = (time.perf_counter() - start) / size_b
        a.append(ta)
        b.append(tb)
        ratios.append(ta / tb)
    return statistics.median(a), statistics.median(b), statistics.median(ratios)


class ProcessorTimes:
    """The processor time (user and system) that this process and the stand-in's process spend
    in the runs of a timed function; `spent` holds the two sums. Read from /proc, so on Linux
    only (`available`)."""

    def __init__(self, standin):
        self.path = "/proc/%d/stat" % standin.process.pid
        self.available = os.path.exists(self.path)
        self.spent = [0.0, 0.0]

    def _standin_seconds(self):
        with open(self.path) as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def timing(self, run):
        if not self.available:
            return run

        def measured(k):
            own, other = time.process_time(), self._standin_seconds()
            run(k)
            self.spent[0] += time.process_time() - own
            self.spent[1] += self._standin_seconds() - other
        return measured


# ---- the figures --------------------------------------------------------------------------------

def ping_pong(standin):
    sock = socket.create_connection((standin.host, standin.echo_port), timeout=10)
    sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
    sock.settimeout(None)
    message = b"\x5a" * 64
    view = memoryview(bytearray(64))

    def run(n):
        send, recv_into = sock.sendall, sock.recv_into
        for _ in range(n):
            send(message)
            got = 0
            while got < 64:
                k = recv_into(view[got:])
                if k == 0:
                    raise BenchError("the echo closed the connection")
                got += k
    return sock, run


def figure_round_trip(figures, standin, port, seconds, batches):
    sock, floor = ping_pong(standin)
    set_mdl, get_mdl = port.MDLSet, port.MDLGet

    def call(n):
        for _ in range(n // 2 + 1):
            set_mdl(1514)
            get_mdl()

    try:
        floor(200)
        call(200)
        floor_s = timed_batches(floor, 0.05, batches=1, min_batches=1)
        call_s = timed_batches(call, 0.05, batches=1, min_batches=1)
        # Both sizes make batches of about seconds / batches / 2.
        per_batch = max(seconds / batches / 2, 0.002)
        size_call = max(2, int(per_batch / call_s)) & ~1
        size_floor = max(1, int(per_batch / floor_s))

        def call_exact(n):
            for _ in range(n // 2):
                set_mdl(1514)
                get_mdl()
        call_s, floor_s, ratio = paired_batches(call_exact, floor, size_call, size_floor, batches)
    finally:
        sock.close()
    if get_mdl() != 1514:
        raise BenchError("Port.GetMDL does not return what Port.SetMDL stored")
    figures.add("floor_us", floor_s * 1e6, "us", "1. raw TCP ping-pong from Python, 64 bytes")
    figures.add("call_us", call_s * 1e6, "us", "2. port.MDLSet / port.MDLGet, one server round trip", floor_s * 1e6)
    figures.add("call_ratio", ratio, "x", "   time of 2 / time of 1")


def figure_local_calls(figures, modules, port, seconds, batches):
    zephrodyne, probe = modules
    snapshot = port.ResultGet()
    rate = probe.Scalars().Rate(1000, 1000000000) if probe else None
    floor_call = (12345).bit_length
    seconds = seconds / 3

    def loop(function):
        def run(n):
            for _ in range(n):
                function()
        return run

    floor_s = timed_batches(loop(floor_call), seconds, batches)
    figures.add("python_call_ns", floor_s * 1e9, "ns", "3. floor: a built-in method, (12345).bit_length()")
    if rate is not None:
        if rate.ByteRateGet() != 1000.0:
            raise BenchError("DataRate.ByteRateGet gives %r" % rate.ByteRateGet())
        local_s = timed_batches(loop(rate.ByteRateGet), seconds, batches)
        figures.add("local_call_ns", local_s * 1e9, "ns", "3. rate.ByteRateGet(), no server", floor_s * 1e9)
        # Made by the probe module, whose type has no destructor of its own: released here.
        rate.this.disown()
        zephrodyne._zephrodyne.delete_DataRate(rate)
    else:
        figures.note("3. DataRate getter skipped: the test-only probe module is not built")
    identity_s = timed_batches(loop(snapshot.RefreshTimestampGet), seconds, batches)
    figures.add("identity_call_ns", identity_s * 1e9, "ns",
                "3. snapshot.RefreshTimestampGet(), live-object check, no server", floor_s * 1e9)


def figure_batched_refresh(figures, zephrodyne, root, server, standin, sizes, large, seconds, check):
    ports = []
    for _ in range(max(sizes)):
        ports.append(server.PortCreate("nontrunk-1"))
    snapshots = [p.ResultGet() for p in ports]

    def results(items):
        listed = zephrodyne.AbstractRefreshableResultList()
        for item in items:
            listed.append(item)
        return listed

    failures = []
    for n in sizes:
        listed = results(snapshots[:n])
        singles = snapshots[:n]

        def batched(k, listed=listed):
            for _ in range(k):
                root.ResultsRefresh(listed)

        def single(k, singles=singles):
            for _ in range(k):
                for snapshot in singles:
                    snapshot.Refresh()

        standin.reset_counts()
        batched(1)
        counts = standin.counts()
        requests = sum(counts.values())
        if counts != {"Port.GetCounters/Batch": 1}:
            failures.append("ResultsRefresh of %d snapshots sent %s" % (n, counts))
        standin.reset_counts()
        single(1)
        counts = standin.counts()
        if counts != {"Port.GetCounters": n}:
            failures.append("%d single refreshes sent %s" % (n, counts))

        budget = seconds / len(sizes)
        batch_s = timed_batches(batched, budget / 2, unit_count=n)
        single_s = timed_batches(single, budget / 2, batches=5, unit_count=n)
        figures.add("batch_requests_%d" % n, requests, "requests",
                    "4. ResultsRefresh of %d snapshots: requests" % n)
        figures.add("batch_us_per_result_%d" % n, batch_s * 1e6, "us", "   batched, per result", single_s * 1e6)
        figures.add("single_us_per_result_%d" % n, single_s * 1e6, "us", "   single Refresh(), per result")
        figures.add("batch_speedup_%d" % n, single_s / batch_s, "x", "   single time / batched time")

    # A batch of one beside a single refresh of the same snapshot.
    one = results(snapshots[:1])
    only = snapshots[0]

    def batched_one(k):
        for _ in range(k):
            root.ResultsRefresh(one)

    def single_one(k):
        for _ in range(k):
            only.Refresh()

    size = max(1, int(seconds / 40 / timed_batches(single_one, 0.05, batches=1, min_batches=1)))
    _, _, ratio = paired_batches(batched_one, single_one, size, size, 15)
    figures.add("batch_one_over_single", ratio, "x", "   a batch of one / one single Refresh()")

    # Per result, a large batch beside a batch of 1,000 (alternating, under the same load).
    if large:
        for _ in range(large - len(ports)):
            ports.append(server.PortCreate("nontrunk-1"))
            snapshots.append(ports[-1].ResultGet())
        big, small = results(snapshots[:large]), results(snapshots[:1000])

        def batched_big(k):
            for _ in range(k):
                root.ResultsRefresh(big)

        def batched_small(k):
            for _ in range(k):
                root.ResultsRefresh(small)

        batched_big(1)
        big_cpu, small_cpu = ProcessorTimes(standin), ProcessorTimes(standin)
        big_s, small_s, ratio = paired_batches(big_cpu.timing(batched_big), small_cpu.timing(batched_small),
                                               1, large // 1000, 7)
        figures.add("batch_us_per_result_%d" % large, big_s / large * 1e6, "us",
                    "   a batch of %d, per result" % large, small_s / 1000 * 1e6)
        figures.add("batch_%dk_over_1k" % (large // 1000), ratio * 1000 / large, "x",
                    "   per result: a batch of %d / a batch of 1000" % large)
        if big_cpu.available:
            k = large // 1000
            for side, label in ((0, "the script's process"), (1, "the stand-in's process")):
                if small_cpu.spent[side] > 0:
                    figures.add("batch_%dk_over_1k_cpu_%s" % (k, ("client", "standin")[side]),
                                big_cpu.spent[side] / small_cpu.spent[side], "x",
                                "     processor time per result, %s" % label)

    # Two result classes of the same ports: one request per class.
    n = min(100, max(sizes))
    mixed = results([r for p in ports[:n] for r in (p.ResultGet(), p.ResultHistoryGet())])
    standin.reset_counts()
    root.ResultsRefresh(mixed)
    counts = standin.counts()
    if counts != {"Port.GetCounters/Batch": 1, "Port.GetHistoryCounters/Batch": 1}:
        failures.append("ResultsRefresh of %d snapshots and %d histories sent %s" % (n, n, counts))
    if check and failures:
        raise BenchError("; ".join(failures))
    # Tear-down while the script holds the lists of their snapshots (each port's death scrubs
    # its snapshot from them); the created port's reply ends the time once the server has taken
    # every Destroy.
    start = time.perf_counter()
    for port in ports:
        server.PortDestroy(port)
    server.PortDestroy(server.PortCreate("nontrunk-1"))
    elapsed = time.perf_counter() - start
    figures.add("teardown_ms_%d" % len(ports), elapsed * 1e3, "ms",
                "4a. PortDestroy of %d ports, their snapshots held in lists" % len(ports))
    figures.add("teardown_us_per_port", elapsed / len(ports) * 1e6, "us", "   per port")


def figure_removal(figures, server, counts, rounds=3):
    """Destroys N ports one by one in the order of their creation, for each N of `counts`, in
    `rounds` alternating rounds; each time is the least of its rounds (one pass is short enough
    for a busy machine to stretch it several times over)."""
    best = {count: None for count in counts}
    destroy = server.PortDestroy
    # Destroy goes out one-way: a call that waits for its reply after the last one ends the
    # time once the server has taken every Destroy (else a small N ends while its requests
    # still wait in the socket buffers, and a large N does not).
    keeper = server.PortCreate("nontrunk-1")
    for _ in range(rounds):
        for count in counts:
            ports = [server.PortCreate("nontrunk-1") for _ in range(count)]
            start = time.perf_counter()
            for port in ports:
                destroy(port)
            keeper.MDLGet()
            elapsed = time.perf_counter() - start
            if best[count] is None or elapsed < best[count]:
                best[count] = elapsed
    server.PortDestroy(keeper)
    times = [best[count] for count in counts]
    for count, elapsed in zip(counts, times):
        figures.add("remove_ms_%d" % count, elapsed * 1e3, "ms", "4b. PortDestroy of %d ports one by one" % count)
    figures.add("remove_%dk_over_%dk" % (counts[-1] // 1000, counts[0] // 1000), times[-1] / times[0], "x",
                "   time of %d / time of %d (%d when linear)" % (counts[-1], counts[0], counts[-1] // counts[0]))


def figure_held_lists(figures, zephrodyne, server, counts, rounds=3):
    """A list that the script owns holding one port N times, for each N of `counts`, in `rounds`
    alternating rounds: the release of the list after another port's death, and the death of the
    port that the list holds; each time is the least of its rounds."""
    # The C allocator gives memory back to the system once more than its threshold is free, and
    # raises that threshold when a large block that it mapped is freed. One such block, made and
    # freed here, raises it as the figures above do, so both sizes are released under one policy
    # whatever ran before (alone, the larger list's release also paid for giving pages back).
    bytearray(16 << 20)
    best = {}

    def keep(name, elapsed):
        if name not in best or elapsed < best[name]:
            best[name] = elapsed

    def another_death():
        # Brings the list into the index; PortCreate's reply also waits for every earlier Destroy.
        server.PortDestroy(server.PortCreate("nontrunk-1"))

    for _ in range(rounds):
        for count in counts:
            port = server.PortCreate("nontrunk-1")
            held = zephrodyne.ZephrodynePortList([port] * count)
            another_death()
            start = time.perf_counter()
            del held
            keep(("release", count), time.perf_counter() - start)
            held = zephrodyne.ZephrodynePortList([port] * count)
            another_death()
            start = time.perf_counter()
            server.PortDestroy(port)
            keep(("death", count), time.perf_counter() - start)
            for i in (0, count - 1):
                try:
                    held[i].MDLGet()
                except ReferenceError:
                    continue
                raise BenchError("entry %d of a held list still names its destroyed port" % i)
            del held
    first, last = counts[0], counts[-1]
    for kind, label in (("release", "4c. release of a held list of %d copies of one port, after a death"),
                        ("death", "4c. death of a port held %d times in one list")):
        for count in counts:
            figures.add("held_%s_ms_%d" % (kind, count), best[(kind, count)] * 1e3, "ms", label % count)
        figures.add("held_%s_%dk_over_%dk" % (kind, last // 1024, first // 1024),
                    best[(kind, last)] / best[(kind, first)], "x",
                    "   time of %d / time of %d (%d when linear)" % (last, first, last // first))


IMPORT_SCRIPT = "import zephrodyne"


def figure_import(figures, build, runs):
    env = dict(os.environ, PYTHONPATH=os.path.join(build, "python"))

    def start(code):
        begin = time.perf_counter()
        subprocess.run([PYTHON, "-c", code], env=env, check=True)
        return time.perf_counter() - begin

    start(IMPORT_SCRIPT)
    bare, imported = [], []
    for _ in range(runs):
        bare.append(start("pass"))
        imported.append(start(IMPORT_SCRIPT))
    bare_s, import_s = statistics.median(bare), statistics.median(imported)
    # The difference is the median of each start with the import less the bare start just before
    # it: the two meet the same state of the machine, which drifts over the runs.
    difference_s = statistics.median(i - b for b, i in zip(bare, imported))
    figures.add("bare_start_ms", bare_s * 1e3, "ms", "5. floor: a bare interpreter start")
    figures.add("import_ms", import_s * 1e3, "ms", "5. an interpreter start with import zephrodyne", bare_s * 1e3)
    figures.add("import_ms_over_bare", difference_s * 1e3, "ms", "   the difference")


MEMORY_SCRIPT = r"""
import gc, json, os, sys
import zephrodyne

def resident():
    with open("/proc/self/statm") as f:
        return int(f.read().split()[1]) * os.sysconf("SC_PAGE_SIZE")

host, port, count = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
root = zephrodyne.QX()
server = root.ServerAdd(host, port)
warm = server.PortCreate("nontrunk-1")
warm.ResultGet(), warm.ResultHistoryGet()
server.PortDestroy(warm)
# The floor: what the script's own bookkeeping of three objects a port costs, with plain
# Python objects of one attribute each in place of the proxies.
class Plain:
    def __init__(self):
        self.this = None

gc.collect()
before = resident()
plain = [(Plain(), (Plain(), Plain())) for _ in range(count)]
gc.collect()
floor = resident() - before
del plain
gc.collect()
before = resident()
ports, results = [], []
for _ in range(count):
    p = server.PortCreate("nontrunk-1")
    ports.append(p)
    results.append((p.ResultGet(), p.ResultHistoryGet()))
gc.collect()
after = resident()
print(json.dumps({"bytes": after - before, "floor": floor, "ports": count}))
root.ServerRemoveAll()
"""


def figure_memory(figures, build, standin, count):
    env = dict(os.environ, PYTHONPATH=os.path.join(build, "python"))
    result = subprocess.run([PYTHON, "-c", MEMORY_SCRIPT, standin.host, str(standin.port), str(count)],
                            env=env, check=True, capture_output=True, text=True, timeout=600)
    measured = json.loads(result.stdout.strip().splitlines()[-1])
    floor = measured["floor"] / measured["ports"]
    figures.add("plain_bytes_per_port", floor, "bytes", "6. floor: three plain Python objects a port")
    figures.add("bytes_per_port", measured["bytes"] / measured["ports"], "bytes",
                "6. resident bytes per port with its snapshot and history (%d ports)" % count, floor)


# ---- output -------------------------------------------------------------------------------------

class Figures:
    """The figures of every round: each round's table as it is measured, then the summary."""

    def __init__(self):
        self.names = []
        self.units = {}
        self.values = {}
        self.round = 0

    def begin_round(self, index, count):
        self.round = index
        print("---- round %d of %d" % (index + 1, count), flush=True)

    def _keep(self, name, value, unit):
        if name not in self.values:
            self.names.append(name)
            self.units[name] = unit
            self.values[name] = []
        self.values[name].append(value)

    def add(self, name, value, unit, label, floor=None):
        """Adds a figure of this round; with `floor` (the same-run floor in the same unit), also
        the ratio of the figure to it, as the figure <name>_over_floor."""
        self._keep(name, value, unit)
        target = TARGETS.get(name)
        mark = ""
        if floor is not None and floor > 0:
            self._keep(name + "_over_floor", value / floor, "x")
            mark += "  (%s x floor)" % format_value(value / floor)
        if target:
            limit, kind = target
            mark += "  (target: %s %g)  %s" % ("at most" if kind == "max" else "at least", limit,
                                               "met" if met(value, target) else "MISSED")
        print("%-62s %12s %-8s%s" % (label, format_value(value), unit, mark), flush=True)

    def note(self, text):
        print(text, flush=True)

    def results(self):
        print("---- python_bench: %d round%s" % (self.round + 1, "" if self.round == 0 else "s"))
        print("%-38s %-26s %9s %9s %9s  %-10s %s" % ("figure", "rounds", "minimum", "median", "maximum", "target",
                                                       "met"))
        for name in self.names:
            values = self.values[name]
            target = TARGETS.get(name)
            limit = met_count = ""
            if target:
                limit = "%s %s" % ("<=" if target[1] == "max" else ">=", format_value(float(target[0])))
                met_count = "%d/%d" % (sum(met(v, target) for v in values), len(values))
            print("%-38s %-26s %9s %9s %9s  %-10s %s" % (
                name, " ".join(format_value(v) for v in values), format_value(min(values)),
                format_value(statistics.median(values)), format_value(max(values)), limit, met_count))
        for name in self.names:
            values = self.values[name]
            print("RESULT %s %s %s min %s max %s rounds %s" % (
                name, format_value(statistics.median(values)), self.units[name], format_value(min(values)),
                format_value(max(values)), " ".join(format_value(v) for v in values)))


def met(value, target):
    limit, kind = target
    return value <= limit if kind == "max" else value >= limit


def format_value(value):
    if isinstance(value, int):
        return str(value)
    if abs(value) >= 100:
        return "%.0f" % value
    return "%.3g" % value if abs(value) < 1 else "%.2f" % value


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seconds", type=float, default=2.0,
                        help="time spent on each figure (default 2; --smoke: 0.1)")
    parser.add_argument("--rounds", type=int, default=None,
                        help="rounds of every figure (default 3; --smoke: 1)")
    parser.add_argument("--smoke", action="store_true",
                        help="a brief run that checks the request counts, not the times")
    parser.add_argument("--build", default=os.environ.get("ZEPH_BUILD_DIR") or os.path.join(ROOT, "build"),
                        help="the build directory (default: ZEPH_BUILD_DIR or <repository>/build)")
    args = parser.parse_args(argv)
    seconds = 0.1 if args.smoke and "--seconds" not in " ".join(argv) else args.seconds
    if not 0 < seconds <= 600:
        parser.error("--seconds: more than 0, at most 600")
    rounds = args.rounds if args.rounds is not None else 1 if args.smoke else 3
    if not 0 < rounds < 100:
        parser.error("--rounds: 1 to 99")
    build = os.path.abspath(args.build)

    sys.path.insert(0, os.path.join(build, "python"))
    sys.path.insert(1, os.path.join(build, "python-probe"))
    import zephrodyne
    try:
        import zephrodyne_probe as probe
    except ImportError:
        probe = None

    sizes = (1, 100, 1000) if args.smoke else (1, 100, 1000, 10000)
    large = 10000 if args.smoke else 100000
    removals = (1000, 5000) if args.smoke else (10000, 50000)
    held_counts = (1024, 4096) if args.smoke else (16384, 65536)
    memory_ports = 1000 if args.smoke else 10000
    import_runs = 3 if args.smoke else 10
    batches = 5 if args.smoke else 9

    figures = Figures()
    standin = StandIn(os.path.join(build, "bench", "standin_server"))
    root = zephrodyne.QX()
    try:
        server = root.ServerAdd(standin.host, standin.port)
        port = server.PortCreate("nontrunk-1")
        for index in range(rounds):
            figures.begin_round(index, rounds)
            gc.disable()
            try:
                figure_round_trip(figures, standin, port, seconds, batches)
                figure_local_calls(figures, (zephrodyne, probe), port, seconds, batches)
                figure_batched_refresh(figures, zephrodyne, root, server, standin, sizes, large, seconds * 2,
                                       args.smoke)
                figure_removal(figures, server, removals)
                figure_held_lists(figures, zephrodyne, server, held_counts)
            finally:
                gc.enable()
            figure_import(figures, build, import_runs)
            figure_memory(figures, build, standin, memory_ports)
    finally:
        root.ServerRemoveAll()
        standin.stop()
    figures.results()
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv[1:]))
    except BenchError as error:
        print("python_bench: %s" % error, file=sys.stderr)
        sys.exit(1)
