"""The scriptable server process: RPC listener, plain probe listener and the
JSON-lines control socket. Runs on one asyncio loop; see tests/README.md."""

import asyncio
import json
import os
import threading
import time

from . import framing
from . import tree as T
from .commands import ADDING_COMMANDS, DEFAULT_ANSWERS, default_commands
from .sources import CaptureSource, DumpSource, Sources
from .sockets import DATA_PATH, SocketError, Sockets
from .vocabulary import vocabulary

GET_COMMANDS = "RPC.Server.GetCommands"


def node_from_json(value):
    """A tree from its control form: literal text, or {"hex": encoded bytes}."""
    if isinstance(value, dict):
        return T.decode(bytes.fromhex(value["hex"]))
    return T.parse(value)


def node_to_json(node):
    return {"hex": T.encode(node).hex(), "text": T.format_literal(node)}


PLAN_KEYS = {"default", "result", "error", "code", "payload", "body_hex", "frame_hex", "header",
             "compress", "delay", "hold_until", "gate", "gate_timeout", "close", "copies", "no_reply"}
HEADER_KEYS = {"version", "flags", "options", "msg_id", "length"}


def validate_plan(plan):
    """Raises ValueError for a reply plan that the server could not carry out."""
    if not isinstance(plan, dict):
        raise ValueError("a reply plan is an object, got %r" % (plan,))
    unknown = set(plan) - PLAN_KEYS
    if unknown:
        raise ValueError("unknown reply keys %s" % sorted(unknown))
    kinds = [k for k in ("default", "result", "error", "code", "body_hex", "frame_hex") if k in plan]
    if len(kinds) > 1:
        raise ValueError("a reply has one of result, error, code, body_hex, frame_hex; got %s" % kinds)
    for key in ("result", "payload"):
        if plan.get(key) is not None:
            node_from_json(plan[key])
    for key in ("body_hex", "frame_hex"):
        if key in plan:
            bytes.fromhex(plan[key])
    if "error" in plan:
        err = plan["error"]
        if not isinstance(err.get("types"), list) or not isinstance(err.get("message", ""), str):
            raise ValueError("error needs a list of types and a message")
    if "code" in plan and not -(1 << 31) <= int(plan["code"]) < (1 << 31):
        raise ValueError("code out of INT32 range")
    if set(plan.get("header") or {}) - HEADER_KEYS:
        raise ValueError("unknown header keys %s" % sorted(set(plan["header"]) - HEADER_KEYS))
    if "gate_timeout" in plan and ("gate" not in plan or float(plan["gate_timeout"]) <= 0):
        raise ValueError("gate_timeout needs a gate and a positive number of seconds")
    if plan.get("close") not in (None, "after", "instead"):
        raise ValueError("close must be 'after' or 'instead'")


def _id_key(node):
    return (node.kind, node.values)


def _noun(segment, verb):
    """The noun of 'SetX'/'XSet' (verb 'Set') or None."""
    if segment.startswith(verb):
        return segment[len(verb):]
    if segment.endswith(verb):
        return segment[:-len(verb)]
    return None


class Connection:
    def __init__(self, conn_id, writer, kind):
        self.id = conn_id
        self.writer = writer
        self.kind = kind
        self.open = True
        self.peer_ended = False
        self.closed = asyncio.Event()
        self.received = 0
        peer = writer.get_extra_info("peername")
        self.peer = "%s:%d" % peer[:2] if peer else "?"
        self.note = None
        self.reading = asyncio.Event()  # cleared while the server does not read the connection
        self.reading.set()

    def describe(self):
        return {"conn": self.id, "open": self.open, "peer": self.peer, "kind": self.kind,
                "received": self.received, "note": self.note, "peer_ended": self.peer_ended}

    def write(self, data):
        if self.open and not self.writer.is_closing():
            self.writer.write(data)

    def close(self, note=None):
        if note and not self.note:
            self.note = note
        if self.open:
            self.open = False
            self.writer.close()
        self.closed.set()


class Server:
    def __init__(self, kind, commands=None, strict=True, first_id=1):
        self.kind = kind
        self.initial_commands = set(default_commands(kind) if commands is None else commands)
        self.commands = set(self.initial_commands)
        self.strict = strict
        self.hold_open = False      # keep our end open after the peer ended its stream
        self.next_id = first_id
        self.programs = {}          # name -> {"replies": [...], "then": "last"|"default"}
        self.values = {}            # (id key, noun) -> Node
        self.answers = {}           # query name -> Node: its answer for every object
        self.sources = Sources()    # capture frames and dump bytes by object id
        self.sockets = Sockets(self.values, _id_key)   # the TCP.Socket data path and its peers
        self.log = []
        self.conns = {}
        self.holds = []             # [(command name, future)]
        self.gates = {}             # gate -> [future]
        self.waiters = []           # [(predicate, future)]
        self.tasks = set()
        self.stopped = None
        self.port = None
        self.host = None

    # -- bookkeeping ------------------------------------------------------

    def _changed(self):
        for pred, fut in list(self.waiters):
            if fut.done():
                self.waiters.remove((pred, fut))
                continue
            result = pred()
            if result is not None:
                self.waiters.remove((pred, fut))
                fut.set_result(result)

    async def wait_until(self, pred, timeout):
        result = pred()
        if result is not None:
            return result
        fut = asyncio.get_running_loop().create_future()
        self.waiters.append((pred, fut))
        try:
            return await asyncio.wait_for(fut, timeout)
        finally:
            if (pred, fut) in self.waiters:
                self.waiters.remove((pred, fut))

    def _spawn(self, coro):
        task = asyncio.get_running_loop().create_task(coro)
        self.tasks.add(task)
        task.add_done_callback(self.tasks.discard)

    # -- RPC connections ----------------------------------------------------

    async def handle_rpc(self, reader, writer):
        conn = Connection(len(self.conns), writer, "rpc")
        self.conns[conn.id] = conn
        self._changed()
        try:
            while conn.open:
                await conn.reading.wait()
                head = await reader.readexactly(framing.HEADER_SIZE)
                conn.received += len(head)
                try:
                    version, flags, options, msg_id, total = framing.check_header(head)
                except framing.FrameError as exc:
                    conn.close("bad header: %s" % exc)
                    break
                wire_body = await reader.readexactly(total - framing.HEADER_SIZE)
                conn.received += len(wire_body)
                try:
                    body = framing.open_body(flags, wire_body)
                except framing.FrameError as exc:
                    conn.close("bad body: %s" % exc)
                    break
                self.on_request(conn, msg_id, flags, body)
        except (asyncio.IncompleteReadError, ConnectionError):
            pass
        finally:
            conn.peer_ended = True
            if self.hold_open and conn.open:
                # Like a peer that never closes its end: only disconnect() or the stop does.
                self._changed()
                await conn.closed.wait()
            conn.close("closed by peer")
            self._changed()

    async def handle_probe(self, reader, writer):
        conn = Connection(len(self.conns), writer, "probe")
        self.conns[conn.id] = conn
        self._changed()
        try:
            while True:
                data = await asyncio.wait_for(reader.read(4096), 5.0)
                if not data:
                    break
                conn.received += len(data)
        except (asyncio.TimeoutError, ConnectionError):
            pass
        finally:
            conn.close("closed by peer")
            self._changed()

    def on_request(self, conn, msg_id, flags, body):
        entry = {"seq": len(self.log), "conn": conn.id, "msg_id": msg_id, "flags": flags,
                 "name": None, "args": None, "error": None, "time": time.time()}
        try:
            name, args = framing.parse_request(body)
        except ValueError as exc:
            entry["error"] = str(exc)
            entry["body_hex"] = body.hex()
            self.log.append(entry)
            self._changed()
            plan = {"error": {"types": ["TechnicalError"], "message": "Failed to deserialize message."}}
            self.deliver(conn, msg_id, self.resolve(plan, None, None), plan)
            return
        entry["name"] = name
        entry["args"] = T.encode(args).hex()
        self.log.append(entry)
        # replies held until this command arrives are released first, so a
        # request never releases its own reply
        still = []
        for until, fut in self.holds:
            if until == name and not fut.done():
                fut.set_result(None)
            elif not fut.done():
                still.append((until, fut))
        self.holds = still
        self._changed()
        plan = self.choose(name)
        arglist = list(args) if args is not None and args.kind == T.LIST else []
        if plan.get("default") and self.kind == "traffic" and name in DATA_PATH and arglist:
            if name in ("TCP.Socket.Open", "TCP.Socket.Receive"):
                task = asyncio.get_running_loop().create_task(self._answer_socket(conn, msg_id, plan, name, arglist))
                self.tasks.add(task)
                task.add_done_callback(self.tasks.discard)
                self.sockets.track(name, arglist, task)
                return
            self.sockets.act(name, arglist)
        self.deliver(conn, msg_id, self.resolve(plan, name, args), plan)

    async def _answer_socket(self, conn, msg_id, plan, name, arglist):
        """Open and Receive: answered when due (after the plan's gate or delay, if any)."""
        hold = None
        if plan.get("gate"):
            hold = asyncio.get_running_loop().create_future()
            self.gates.setdefault(plan["gate"], []).append(hold)
        await self._wait_hold(plan, hold, float(plan.get("delay") or 0))
        try:
            tree = framing.reply_tree(framing.RESULT, await self.sockets.answer(name, arglist))
        except SocketError as exc:
            tree = framing.reply_tree(framing.REMOTE_ERROR, framing.error_payload(exc.types, str(exc)))
        self.send(conn, msg_id, T.encode(tree), plan)

    def choose(self, name):
        program = self.programs.get(name)
        if program and program["replies"]:
            replies = program["replies"]
            if len(replies) > 1 or program["then"] == "default":
                return replies.pop(0)
            return replies[0]
        return {"default": True}

    def resolve(self, plan, name, args):
        """The reply bytes of a plan, computed when the request arrives."""
        if "frame_hex" in plan:
            return bytes.fromhex(plan["frame_hex"])
        if plan.get("no_reply") or plan.get("close") == "instead":
            return None
        if "body_hex" in plan:
            body = bytes.fromhex(plan["body_hex"])
        else:
            if "result" in plan:
                reply = framing.reply_tree(framing.RESULT, node_from_json(plan["result"]))
            elif "error" in plan:
                err = plan["error"]
                reply = framing.reply_tree(framing.REMOTE_ERROR,
                                           framing.error_payload(err.get("types", []), err.get("message", "")))
            elif "code" in plan:
                payload = node_from_json(plan["payload"]) if plan.get("payload") is not None else None
                reply = framing.reply_tree(plan["code"], payload)
            else:
                reply = self.generic(name, args)
            body = T.encode(reply)
        return body  # framed in deliver, which knows the message id

    def generic(self, name, args):
        if name is None:
            return framing.reply_tree(framing.REMOTE_ERROR,
                                      framing.error_payload(["TechnicalError"], "Failed to deserialize message."))
        if name == GET_COMMANDS:
            return framing.reply_tree(framing.RESULT, T.Str(*sorted(self.commands)))
        if self.strict and name not in self.commands:
            return framing.reply_tree(framing.REMOTE_ERROR, framing.error_payload(["UnknownCommand"], name))
        return framing.reply_tree(framing.RESULT, self.generic_value(name, args))

    def generic_value(self, name, args):
        arglist = list(args) if args is not None and args.kind == T.LIST else []
        if name.endswith("/Batch"):
            base = name[:-len("/Batch")]
            if not arglist:
                return T.List()
            ids = arglist[0]
            out = []
            for i, v in enumerate(ids):
                row = [T.Node(ids.kind, [v])]
                row += [T.Node(col.kind, [col[i]]) if col.kind != T.LIST and i < len(col) else col
                        for col in arglist[1:]]
                out.append(self.generic_value(base, T.Node(T.LIST, row)))
            return T.Node(T.LIST, out)
        if arglist:
            sourced = self.sources.answer(name, arglist, _id_key)
            if sourced is not None:
                return sourced
        segment = name.rsplit(".", 1)[-1]
        if name in self.answers:
            noun = _noun(segment, "Get")
            stored = self.values.get((_id_key(arglist[0]), noun)) if arglist and noun else None
            return stored if stored is not None else self.answers[name]
        # The endpoint agents' streams, frames and HTTP clients share these areas.
        if self.kind in ("traffic", "coordination") and name in DEFAULT_ANSWERS:
            return DEFAULT_ANSWERS[name](self.values, arglist, _noun(segment, "Get") or _noun(segment, "Set"))
        if "Create" in name or name in ADDING_COMMANDS:
            value = T.I64(self.next_id)
            self.next_id += 1
            for noun, literal in ADDING_COMMANDS.get(name, {}).items():
                self.values[(_id_key(value), noun)] = T.parse(literal)
            return value
        noun = _noun(segment, "Set")
        if noun is not None and arglist:
            value = arglist[1] if len(arglist) == 2 else T.Node(T.LIST, arglist[1:])
            self.values[(_id_key(arglist[0]), noun)] = value
            return T.List()
        # A getter "GetNoun", "NounGet" or "IsNoun" answers what "SetNoun" stored for the object.
        noun = _noun(segment, "Get") or (segment[2:] if segment.startswith("Is") else None)
        if noun is not None and arglist:
            stored = self.values.get((_id_key(arglist[0]), noun))
            if stored is not None:
                return stored
        return self.typed_default(name)

    def typed_default(self, name):
        """The answer of a query that nothing else answers: a value of the wire kind that the
        command's result type has in the protocol's vocabulary (vocabulary.py), else an empty LIST."""
        if self.kind in ("traffic", "coordination"):
            answer = vocabulary().default_reply(name)
            if answer is not None:
                return answer
        return T.List()

    def deliver(self, conn, msg_id, body, plan):
        hold = None
        loop = asyncio.get_running_loop()
        if plan.get("hold_until"):
            hold = loop.create_future()
            self.holds.append((plan["hold_until"], hold))
        if plan.get("gate"):
            hold = hold or loop.create_future()
            self.gates.setdefault(plan["gate"], []).append(hold)
        delay = float(plan.get("delay") or 0)
        if hold is None and delay <= 0:
            self.send(conn, msg_id, body, plan)
        else:
            self._spawn(self._deliver_later(conn, msg_id, body, plan, hold, delay))

    async def _deliver_later(self, conn, msg_id, body, plan, hold, delay):
        await self._wait_hold(plan, hold, delay)
        self.send(conn, msg_id, body, plan)

    async def _wait_hold(self, plan, hold, delay):
        if hold is not None:
            limit = plan.get("gate_timeout")
            if limit is None:
                await hold
            else:
                try:
                    await asyncio.wait_for(asyncio.shield(hold), float(limit))
                except asyncio.TimeoutError:
                    if not hold.done():
                        hold.set_result(None)   # release() no longer counts it
        if delay > 0:
            await asyncio.sleep(delay)

    def send(self, conn, msg_id, body, plan):
        if "frame_hex" in plan:
            data = body
        elif body is not None:
            data = framing.frame(body, msg_id, plan.get("compress"))
            header = plan.get("header")
            if header:
                version, flags, options, mid, total = framing.HEADER.unpack(data[:12])
                data = framing.pack_header(header.get("msg_id", mid), header.get("length", total),
                                           header.get("flags", flags), header.get("version", version),
                                           header.get("options", options)) + data[12:]
        else:
            data = None
        if data is not None:
            for _ in range(int(plan.get("copies", 1))):
                conn.write(data)
        if plan.get("close") in ("after", "instead"):
            self._spawn(self._close_after_flush(conn))

    async def _close_after_flush(self, conn):
        try:
            await conn.writer.drain()
        except ConnectionError:
            pass
        conn.close("closed by server")
        self._changed()

    # -- control ----------------------------------------------------------

    async def handle_control(self, reader, writer):
        try:
            while True:
                line = await reader.readline()
                if not line:
                    break
                try:
                    req = json.loads(line)
                    op = req.pop("op")
                    method = getattr(self, "op_" + op, None)
                    if method is None:
                        raise ValueError("unknown control operation %r" % op)
                    result = await method(**req)
                    reply = {"ok": True, "result": result}
                except asyncio.TimeoutError:
                    reply = {"ok": False, "timeout": True, "error": "timed out"}
                except Exception as exc:  # reported to the caller
                    reply = {"ok": False, "error": "%s: %s" % (type(exc).__name__, exc)}
                writer.write((json.dumps(reply) + "\n").encode())
                await writer.drain()
                if reply.get("result") == "bye":
                    self.stopped.set()
        except ConnectionError:
            pass
        finally:
            writer.close()

    async def op_ping(self):
        return "pong"

    async def op_info(self):
        return {"kind": self.kind, "host": self.host, "port": self.port, "pid": os.getpid(),
                "strict": self.strict}

    async def op_set_commands(self, names, as_default=False):
        self.commands = set(names)
        if as_default:
            self.initial_commands = set(names)

    async def op_add_commands(self, names):
        self.commands.update(names)

    async def op_remove_commands(self, names):
        self.commands.difference_update(names)

    async def op_get_commands(self):
        return sorted(self.commands)

    async def op_set_strict(self, strict):
        self.strict = bool(strict)

    async def op_hold_open(self, hold=True):
        self.hold_open = bool(hold)

    async def op_on(self, name, replies, then="last"):
        if then not in ("last", "default"):
            raise ValueError("then must be 'last' or 'default'")
        for plan in replies:
            validate_plan(plan)
        self.programs[name] = {"replies": list(replies), "then": then}

    async def op_reset(self, name=None):
        """Forgets one command's programming (replies and answer); without a name, returns the server
        to its start state (programming, stored values, log, command list,
        strictness) and drops the replies still held; connections stay open."""
        if name is not None:
            self.programs.pop(name, None)
            self.answers.pop(name, None)
            return
        self.programs.clear()
        self.values.clear()
        self.answers.clear()
        self.sources.clear()
        self.log.clear()
        self.commands = set(self.initial_commands)
        self.strict = True
        self.hold_open = False
        for fut in [f for _, f in self.holds] + [f for fs in self.gates.values() for f in fs]:
            fut.cancel()
        self.holds = []
        self.gates = {}

    async def op_store(self, id, noun, value):
        self.values[(_id_key(node_from_json(id)), noun)] = node_from_json(value)

    async def op_answer(self, name, value):
        """The answer of the query `name` for every object that has no value of its own stored."""
        self.answers[name] = node_from_json(value)

    async def op_stored(self, id, noun):
        value = self.values.get((_id_key(node_from_json(id)), noun))
        return None if value is None else node_to_json(value)

    async def op_capture_source(self, id, frames=None, generate=None, announced=None, status=None, timestamp=0):
        """The frames and status of a capture (see sources.py); replaces its earlier source."""
        self.sources.captures[_id_key(node_from_json(id))] = CaptureSource.from_json(
            frames, generate, announced, status, timestamp)

    async def op_dump_source(self, id, pieces):
        """The recorded bytes of a packet dump, cut into pieces of these sizes."""
        self.sources.dumps[_id_key(node_from_json(id))] = DumpSource(pieces)

    async def op_log(self, since=0):
        return self.log[since:]

    async def op_clear_log(self):
        self.log.clear()

    async def op_wait(self, name, count=1, args=None, timeout=2.0):
        want = None if args is None else T.encode(node_from_json(args)).hex()

        def pred():
            seen = [e for e in self.log if e["name"] == name and (want is None or e["args"] == want)]
            return seen[count - 1] if len(seen) >= count else None
        return await self.wait_until(pred, timeout)

    async def op_wait_connections(self, count=1, timeout=2.0):
        return await self.wait_until(
            lambda: [c.describe() for c in self.conns.values()] if len(self.conns) >= count else None, timeout)

    async def op_wait_closed(self, conn, timeout=2.0):
        def pred():
            c = self.conns.get(conn)
            return c.describe() if c is not None and not c.open else None
        return await self.wait_until(pred, timeout)

    async def op_release(self, gate):
        futs = self.gates.pop(gate, [])
        n = 0
        for fut in futs:
            if not fut.done():
                fut.set_result(None)
                n += 1
        return n

    async def op_connections(self):
        return [c.describe() for c in self.conns.values()]

    async def op_disconnect(self, conn=None):
        for c in self.conns.values():
            if conn is None or c.id == conn:
                c.close("closed by server")
        self._changed()

    async def op_send(self, conn, msg_id, reply):
        validate_plan(reply)
        c = self.conns[conn]
        self.deliver(c, msg_id, self.resolve(reply, None, None), reply)

    async def op_pause_reading(self, conn, paused=True):
        """Stops (or resumes) reading requests from one RPC connection."""
        c = self.conns[conn]
        if paused:
            c.reading.clear()
        else:
            c.reading.set()

    async def op_peer(self, kind, size=0, port=0):
        """Starts a peer for TCP.Socket.Open on a loopback port (0: a free one; see sockets.py)."""
        return await self.sockets.start_peer(kind, size, port)

    async def op_peer_info(self, id):
        return self.sockets.peer_info(id)

    async def op_shutdown(self):
        return "bye"

    async def op_apply(self, ops):
        """Applies a list of control operations (a scenario)."""
        out = []
        for req in ops:
            req = dict(req)
            out.append(await getattr(self, "op_" + req.pop("op"))(**req))
        return out


def _watch_stdin():
    """Ends the process when the parent that started it goes away."""
    try:
        while os.read(0, 65536):
            pass
    finally:
        os._exit(0)


async def serve(kind, host, port, control_port, commands=None, strict=True, scenario=None,
                ready=None):
    srv = Server(kind, commands=commands, strict=strict)
    srv.stopped = asyncio.Event()
    handler = srv.handle_probe if kind == "probe" else srv.handle_rpc
    listener = await asyncio.start_server(handler, host, port)
    # Control lines may carry large trees (frames of a capture source).
    control = await asyncio.start_server(srv.handle_control, "127.0.0.1", control_port, limit=1 << 24)
    srv.host = host
    srv.port = listener.sockets[0].getsockname()[1]
    if scenario:
        await srv.op_apply(scenario)
    info = {"kind": kind, "host": host, "port": srv.port,
            "control_port": control.sockets[0].getsockname()[1], "pid": os.getpid()}
    if ready:
        ready(info)
    try:
        await srv.stopped.wait()
    finally:
        listener.close()
        control.close()
        for c in srv.conns.values():
            c.close("server stopped")
        srv.sockets.close_all()
        for task in list(srv.tasks):
            task.cancel()


def main(argv=None):
    import argparse
    ports = {"traffic": 9002, "coordination": 9101, "probe": 9001}
    ap = argparse.ArgumentParser(prog="fakeserver", description="Scriptable RPC test server.")
    ap.add_argument("--kind", choices=sorted(ports), default="traffic")
    ap.add_argument("--host", default="127.0.0.1")
    ap.add_argument("--port", type=int, default=None, help="0 picks a free port (default: the kind's port)")
    ap.add_argument("--control-port", type=int, default=0)
    ap.add_argument("--scenario", help="JSON file: a list of control operations applied at start")
    ap.add_argument("--commands", help="JSON file: the list of command names to report")
    ap.add_argument("--lenient", action="store_true", help="answer commands that are not listed")
    ap.add_argument("--exit-on-stdin-eof", action="store_true", help=argparse.SUPPRESS)
    opts = ap.parse_args(argv)
    port = ports[opts.kind] if opts.port is None else opts.port
    scenario = commands = None
    try:
        if opts.scenario:
            with open(opts.scenario) as f:
                scenario = json.load(f)
        if opts.commands:
            with open(opts.commands) as f:
                commands = json.load(f)
    except (OSError, ValueError) as exc:
        print(json.dumps({"error": "cannot read start files: %s" % exc}), flush=True)
        return 2
    if opts.exit_on_stdin_eof:
        threading.Thread(target=_watch_stdin, daemon=True).start()

    def ready(info):
        print(json.dumps(info), flush=True)
    try:
        asyncio.run(serve(opts.kind, opts.host, port, opts.control_port, commands=commands,
                          strict=not opts.lenient, scenario=scenario, ready=ready))
    except KeyboardInterrupt:           # Ctrl-C ends a server started by hand
        return 130
    except OSError as exc:
        print(json.dumps({"error": "cannot listen: %s" % exc}), flush=True)
        return 1
    except Exception as exc:
        print(json.dumps({"error": "%s: %s" % (type(exc).__name__, exc)}), flush=True)
        return 1
    return 0
