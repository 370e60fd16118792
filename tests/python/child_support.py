"""A Python script in a process of its own, for tests that interrupt it: every read of its output
and every wait for it is bounded."""

import os
import queue
import subprocess
import sys
import textwrap
import threading

from paths import BUILD, TESTS

# The child sets Python's Ctrl-C handler itself: a run started with SIGINT ignored (a background
# job of a non-interactive shell is) passes the ignored signal on, and Python then installs no
# handler of its own, so the child would never be interrupted.
PROLOGUE = "import signal; signal.signal(signal.SIGINT, signal.default_int_handler)\n"

WAIT = 20  # seconds: the bound of every read and wait


class ChildScript:
    """Runs `code` with the module under test (and the test folder's modules) on its path."""

    def __init__(self, code, stdin=False):
        env = dict(os.environ, PYTHONPATH=os.pathsep.join([os.path.join(BUILD, "python"), TESTS]))
        self.process = subprocess.Popen([sys.executable, "-c", PROLOGUE + textwrap.dedent(code)],
                                        stdin=subprocess.PIPE if stdin else subprocess.DEVNULL,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, env=env)
        self._lines = queue.Queue()
        self._errors = []
        self._readers = [threading.Thread(target=self._pump, args=(self.process.stdout, self._lines.put)),
                         threading.Thread(target=self._pump, args=(self.process.stderr, self._errors.append))]
        for reader in self._readers:
            reader.daemon = True
            reader.start()

    @staticmethod
    def _pump(stream, put):
        for line in stream:
            put(line)
        put("")

    def line(self, timeout=WAIT):
        """The next line of output ("" once it has ended)."""
        try:
            return self._lines.get(timeout=timeout)
        except queue.Empty:
            raise AssertionError("no output within %s s; errors: %s" % (timeout, self.errors())) from None

    def write(self, text):
        self.process.stdin.write(text)
        self.process.stdin.flush()

    def wait(self, timeout=WAIT):
        """The exit status, once the process has ended (bounded)."""
        return self.process.wait(timeout=timeout)

    def errors(self):
        return "".join(self._errors)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait(timeout=WAIT)
        for reader in self._readers:
            reader.join(timeout=WAIT)
        for stream in (self.process.stdin, self.process.stdout, self.process.stderr):
            if stream is not None:
                stream.close()
