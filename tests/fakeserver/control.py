"""Test-side control of a server process: start, program, inspect, stop.

Every call is bounded: the process start, each control request and the
stop have time-outs, so a stuck server fails a test instead of hanging it.
"""

import json
import os
import select
import socket
import subprocess
import sys
import time

from . import tree as T

PACKAGE_PARENT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


class ControlError(RuntimeError):
    """The server refused a control request or did not answer in time."""


class WaitTimeout(ControlError, TimeoutError):
    """A bounded wait ran out."""


# ---------------------------------------------------------------------------
# reply plans

def _tree_json(value):
    if isinstance(value, T.Node):
        return {"hex": T.encode(value).hex()}
    if isinstance(value, str):
        T.parse(value)  # fail in the test, not in the server
        return value
    raise TypeError("expected a Node or a tree literal, got %r" % (value,))


def reply(value=None, *, error=None, code=None, payload=None, body=None, frame=None,
          default=False, delay=None, hold_until=None, gate=None, gate_timeout=None, close=None, copies=None,
          no_reply=False, compress=None, version=None, flags=None, options=None,
          msg_id=None, length=None):
    """One programmed reply.

    What is sent (one at most): value (a Node or a literal: code 100 with that
    payload), error=(types, message) (code 101), code=N with an optional payload,
    body=bytes (the raw body, framed normally), frame=bytes (sent as they are,
    no header added), default=True (the generic behaviour). Nothing of these
    gives code 100 with an empty LIST payload.

    How: delay (seconds), hold_until (a command name: the reply waits for a
    later request of that name), gate (a name: waits for release(gate)),
    gate_timeout (seconds: a gated reply that is not released by then goes out by
    itself, and release() no longer counts it),
    close ('after' the reply, or 'instead' of it), copies (send it N times),
    no_reply (never answer), compress (True/False forces zlib on or off), and
    header fields version, flags, options, msg_id, length that replace the
    computed ones.
    """
    plan = {}
    if value is not None:
        plan["result"] = _tree_json(value)
    if error is not None:
        types, message = error
        plan["error"] = {"types": [types] if isinstance(types, str) else list(types), "message": message}
    if code is not None:
        plan["code"] = int(code)
        if payload is not None:
            plan["payload"] = _tree_json(payload)
    if body is not None:
        plan["body_hex"] = bytes(body).hex()
    if frame is not None:
        plan["frame_hex"] = bytes(frame).hex()
    if default:
        plan["default"] = True
    if not plan and not no_reply and close != "instead":
        plan["result"] = "[]"
    for key, value_ in (("delay", delay), ("hold_until", hold_until), ("gate", gate), ("gate_timeout", gate_timeout),
                        ("close", close), ("copies", copies), ("compress", compress)):
        if value_ is not None:
            plan[key] = value_
    if no_reply:
        plan["no_reply"] = True
    header = {k: v for k, v in (("version", version), ("flags", flags), ("options", options),
                                ("msg_id", msg_id), ("length", length)) if v is not None}
    if header:
        plan["header"] = header
    return plan


def error(types, message="", **how):
    """A code 101 reply: the type chain (base first) and the message."""
    return reply(error=(types, message), **how)


def _plan(item):
    if isinstance(item, dict):
        return item
    return reply(item)


# ---------------------------------------------------------------------------
# log entries

class Request:
    """One logged request."""

    __slots__ = ("seq", "conn", "msg_id", "flags", "name", "args", "error", "time")

    def __init__(self, entry):
        self.seq = entry["seq"]
        self.conn = entry["conn"]
        self.msg_id = entry["msg_id"]
        self.flags = entry["flags"]
        self.name = entry["name"]
        self.args = None if entry["args"] is None else T.decode(bytes.fromhex(entry["args"]))
        self.error = entry["error"]
        self.time = entry["time"]

    def __repr__(self):
        if self.error:
            return "<request #%d conn %d id %d: %s>" % (self.seq, self.conn, self.msg_id, self.error)
        return "<request #%d conn %d id %d: %s %s>" % (self.seq, self.conn, self.msg_id, self.name, self.args)


# ---------------------------------------------------------------------------
# the server process

def _read_line(stream, deadline):
    buf = b""
    while not buf.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0:
            raise TimeoutError("no start-up line from the server process")
        ready, _, _ = select.select([stream], [], [], left)
        if not ready:
            continue
        chunk = os.read(stream.fileno(), 4096)
        if not chunk:
            break
        buf += chunk
    return buf.decode()


class FakeServer:
    """A server process and its control channel.

    FakeServer.start(kind="traffic"|"coordination"|"probe", host, port=0, ...)
    starts one; .host and .port are where clients connect.
    """

    def __init__(self, proc, info, timeout):
        self.proc = proc
        self.kind = info["kind"]
        self.host = info["host"]
        self.port = info["port"]
        self.control_port = info["control_port"]
        self.pid = info["pid"]
        self.timeout = timeout

    @classmethod
    def start(cls, kind="traffic", host="127.0.0.1", port=0, commands=None, strict=True,
              scenario=None, timeout=5.0):
        """Starts a server process and waits (bounded) until it listens."""
        cmd = [sys.executable, "-S", "-m", "fakeserver", "--kind", kind, "--host", host,
               "--port", str(port), "--control-port", "0", "--exit-on-stdin-eof"]
        if not strict:
            cmd.append("--lenient")
        env = dict(os.environ)
        env["PYTHONPATH"] = PACKAGE_PARENT + (os.pathsep + env["PYTHONPATH"] if env.get("PYTHONPATH") else "")
        env.pop("PYTHONSTARTUP", None)
        proc = subprocess.Popen(cmd, stdin=subprocess.PIPE, stdout=subprocess.PIPE, env=env,
                                close_fds=True)
        try:
            line = _read_line(proc.stdout, time.monotonic() + timeout)
            info = json.loads(line) if line.strip() else {"error": "exited with %s" % proc.poll()}
            if "error" in info:
                raise ControlError("server did not start: %s" % info["error"])
        except BaseException:
            _kill(proc, timeout=0.5)
            raise
        server = cls(proc, info, timeout)
        if commands is not None:
            server.call("set_commands", names=list(commands), as_default=True)
        if scenario is not None:
            server.apply(scenario)
        return server

    # -- plumbing -----------------------------------------------------------

    def call(self, op, call_timeout=None, **fields):
        """Sends one control request and returns its result."""
        timeout = self.timeout if call_timeout is None else call_timeout
        fields["op"] = op
        try:
            with socket.create_connection(("127.0.0.1", self.control_port), timeout=timeout) as s:
                s.sendall((json.dumps(fields) + "\n").encode())
                buf = b""
                deadline = time.monotonic() + timeout
                while not buf.endswith(b"\n"):
                    s.settimeout(max(0.01, deadline - time.monotonic()))
                    chunk = s.recv(65536)
                    if not chunk:
                        break
                    buf += chunk
        except OSError as exc:
            raise ControlError("control request %s failed: %s" % (op, exc)) from None
        if not buf:
            raise ControlError("control request %s: no answer" % op)
        answer = json.loads(buf)
        if not answer["ok"]:
            if answer.get("timeout"):
                raise WaitTimeout("%s timed out" % op)
            raise ControlError("control request %s: %s" % (op, answer["error"]))
        return answer["result"]

    @property
    def address(self):
        return (self.host, self.port)

    def alive(self):
        return self.proc.poll() is None

    # -- command list -------------------------------------------------------

    def set_commands(self, names):
        self.call("set_commands", names=list(names))

    def add_commands(self, *names):
        self.call("add_commands", names=list(names))

    def remove_commands(self, *names):
        self.call("remove_commands", names=list(names))

    def commands(self):
        return self.call("get_commands")

    def hold_open(self, hold=True):
        """Whether the server keeps its end of a connection open after the client ended its
        stream (until disconnect() or stop())."""
        return self.call("hold_open", hold=hold)

    def set_strict(self, strict):
        """strict (the default): commands that are not listed get UnknownCommand."""
        self.call("set_strict", strict=strict)

    # -- replies ------------------------------------------------------------

    def on(self, name, *replies, then="last"):
        """Programs the replies to successive calls of a command.

        Each reply is a Node, a literal text or a plan from reply()/error().
        When the sequence is used up, its last reply repeats (then="last") or
        the generic behaviour returns (then="default"). Replaces an earlier
        programming of the name.
        """
        if not replies:
            raise ValueError("on() needs at least one reply")
        self.call("on", name=name, replies=[_plan(r) for r in replies], then=then)

    def reset(self, name=None):
        """Forgets the programming of one command (replies and answer); without a name, returns the
        server to its start state (programming, stored values, log, the command
        list it started with, strict mode) and drops held replies; connections
        stay open."""
        self.call("reset", name=name)

    def release(self, gate):
        """Releases the replies held on a gate; returns how many."""
        return self.call("release", gate=gate)

    def send(self, conn, msg_id, plan):
        """Sends an unsolicited reply on a connection."""
        self.call("send", conn=conn, msg_id=msg_id, reply=_plan(plan))

    def apply(self, ops):
        """Applies a list of control operations (the form of a scenario file)."""
        return self.call("apply", ops=list(ops))

    # -- stored values ------------------------------------------------------

    @staticmethod
    def _id(obj_id):
        if isinstance(obj_id, T.Node):
            return obj_id
        if isinstance(obj_id, int):
            return T.I64(obj_id)
        if isinstance(obj_id, str):
            return T.Str(obj_id)
        raise TypeError("an id is an int, a str or a Node")

    def store(self, obj_id, noun, value):
        """Stores what the getter of the noun returns for the object."""
        self.call("store", id=_tree_json(self._id(obj_id)), noun=noun, value=_tree_json(T.as_node(value)))

    def answer(self, name, value):
        """The answer of the query `name` (a getter) for every object that has no value of its own."""
        self.call("answer", name=name, value=_tree_json(T.as_node(value)))

    def stored(self, obj_id, noun):
        """The value stored for the object and noun, or None."""
        out = self.call("stored", id=_tree_json(self._id(obj_id)), noun=noun)
        return None if out is None else T.decode(bytes.fromhex(out["hex"]))

    # -- offset-driven sources (sources.py) ---------------------------------

    def capture_source(self, obj_id, frames=(), generate=None, announced=None, status=None, timestamp=0):
        """The capture's frames: (time stamp, bytes) pairs and/or generated ones
        (generate={"count", "size", "first", "step"}); `announced` the packet count that the
        status reports (default: the number of frames), `status` further counters by name,
        `timestamp` the time stamp of the frames replies."""
        self.call("capture_source", id=_tree_json(self._id(obj_id)),
                  frames=[[int(t), bytes(b).hex()] for t, b in frames], generate=generate,
                  announced=announced, status=status, timestamp=timestamp)

    def dump_source(self, obj_id, pieces):
        """The packet dump's recorded bytes (sources.dump_bytes), in pieces of these sizes."""
        self.call("dump_source", id=_tree_json(self._id(obj_id)), pieces=[int(p) for p in pieces])

    # -- log ------------------------------------------------------------------

    def requests(self, name=None):
        """The request log, oldest first (only the requests of a name if given)."""
        out = [Request(e) for e in self.call("log")]
        return out if name is None else [r for r in out if r.name == name]

    def names(self):
        return [r.name for r in self.requests()]

    def clear_log(self):
        self.call("clear_log")

    def wait_for(self, name, count=1, args=None, timeout=2.0):
        """Waits until the count-th request of the name (with these args, if
        given) has arrived and returns it; WaitTimeout after timeout seconds."""
        fields = {"name": name, "count": count, "timeout": timeout}
        if args is not None:
            fields["args"] = _tree_json(T.as_node(args))
        try:
            return Request(self.call("wait", call_timeout=timeout + 2.0, **fields))
        except WaitTimeout:
            seen = self.names()
            raise WaitTimeout("request %s (#%d) did not arrive within %.1f s; log: %s"
                              % (name, count, timeout, seen)) from None

    # -- connections --------------------------------------------------------

    def pause_reading(self, conn, paused=True):
        """Stops (paused=False: resumes) reading requests from one RPC connection."""
        self.call("pause_reading", conn=conn, paused=paused)

    def peer(self, kind, size=0):
        """Starts a peer for TCP sockets in the server process: "echo", "source" (size bytes, byte i
        is i mod 251, then closes) or "sink". Returns {id, port, kind, accepted, received, ended}."""
        return self.call("peer", kind=kind, size=size)

    def peer_info(self, peer_id):
        """{id, port, kind, accepted, received, ended} of a peer."""
        return self.call("peer_info", id=peer_id)

    def connections(self):
        """One dict per accepted connection: conn, open, peer, kind, received, note."""
        return self.call("connections")

    def wait_connections(self, count=1, timeout=2.0):
        return self.call("wait_connections", call_timeout=timeout + 2.0, count=count, timeout=timeout)

    def wait_closed(self, conn, timeout=2.0):
        return self.call("wait_closed", call_timeout=timeout + 2.0, conn=conn, timeout=timeout)

    def disconnect(self, conn=None):
        """Closes one connection from the server side, or all."""
        self.call("disconnect", conn=conn)

    # -- life -----------------------------------------------------------------

    def stop(self, timeout=3.0):
        """Stops the process (politely, then by force); always bounded."""
        if self.proc.poll() is None:
            try:
                self.call("shutdown", call_timeout=timeout)
            except ControlError:
                pass
        _kill(self.proc, timeout)
        return self.proc.returncode

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()

    def __repr__(self):
        return "<FakeServer %s %s:%d pid %d>" % (self.kind, self.host, self.port, self.pid)


def _kill(proc, timeout=3.0):
    """Ends a server process: closing its stdin makes it exit; kill if it does not."""
    for stream in (proc.stdin, proc.stdout):
        if stream:
            try:
                stream.close()
            except OSError:
                pass
    try:
        proc.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait(timeout=5.0)
