"""Ctrl-C during a long call: a child process runs the call, the test sends SIGINT while it runs."""

import json
import os
import signal
import subprocess
import sys
import tempfile
import textwrap
import time

from paths import BUILD, TESTS

# The child's frame: SIGINT raises KeyboardInterrupt whatever the parent's handler is, the call
# runs between two markers, and the outcome goes out as one JSON line. `{setup}` makes what the
# call needs and `{after}` adds entries to `result` once the call is over.
CHILD = """
import json, signal, sys, time
signal.signal(signal.SIGINT, signal.default_int_handler)
import zephrodyne
result = {{}}
{setup}
print("calling", flush=True)
try:
    {call}
    result["outcome"] = "returned"
except KeyboardInterrupt:
    result["outcome"] = "interrupted"
result["ended"] = time.monotonic()
{after}
print(json.dumps(result), flush=True)
"""


def run_and_interrupt(setup, call, after, started, timeout=120):
    """Runs `call` in a child process and sends SIGINT once `started()` (which waits for the call
    to be under way and must raise when it is not) has returned. Returns the child's result with
    "delay": the seconds from the signal to the end of the call."""
    script = CHILD.format(setup=textwrap.dedent(setup).strip(), call=call, after=textwrap.dedent(after).strip())
    env = dict(os.environ, PYTHONPATH=os.pathsep.join([os.path.join(BUILD, "python"), TESTS]))
    # The child's error output goes to a file: a pipe that nobody reads while the test waits for
    # the call could fill up and stop the child.
    with tempfile.TemporaryFile("w+") as errors:
        process = subprocess.Popen([sys.executable, "-c", script], env=env, stdout=subprocess.PIPE,
                                   stderr=errors, text=True)
        try:
            started()
            sent = time.monotonic()
            process.send_signal(signal.SIGINT)
            out, _ = process.communicate(timeout=timeout)
        finally:
            process.kill()
            process.wait(timeout=10)
        errors.seek(0)
        err = errors.read()
    lines = out.splitlines()
    assert lines[:1] == ["calling"] and len(lines) == 2, (out, err)
    result = json.loads(lines[1])
    result["delay"] = result["ended"] - sent
    return result
