import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from fakeserver.pytest_plugin import fake_server, fake_servers  # noqa: E402,F401
