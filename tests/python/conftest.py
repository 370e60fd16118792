import os
import sys

_tests = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, _tests)

# The scripting module and the test-only probe module of the build under test.
_build = os.environ.get("ZEPH_BUILD_DIR") or os.path.join(os.path.dirname(_tests), "build")
sys.path.insert(0, os.path.join(_build, "python-probe"))
sys.path.insert(0, os.path.join(_build, "python"))

from fakeserver.pytest_plugin import fake_server, fake_servers  # noqa: E402,F401
