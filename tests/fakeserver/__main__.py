import os
import sys

# The server never uses TLS; keeping asyncio from loading ssl halves the start-up time.
sys.modules.setdefault("ssl", None)

from .server import main  # noqa: E402

code = main()
sys.stdout.flush()
sys.stderr.flush()
# leave at once: the thread that watches stdin must not hold up the exit
os._exit(code)
