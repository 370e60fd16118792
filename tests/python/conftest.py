import os
import sys

# The test folders mirror the API's folders; shared support modules (paths, port_support, ...)
# live here, beside this file.
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from paths import BUILD, TESTS  # noqa: E402

sys.path.insert(0, TESTS)
# The scripting module and the test-only probe module of the build under test.
sys.path.insert(0, os.path.join(BUILD, "python-probe"))
sys.path.insert(0, os.path.join(BUILD, "python"))

from fakeserver.pytest_plugin import fake_server, fake_servers  # noqa: E402,F401


def pytest_configure(config):
    config.addinivalue_line("markers", "unlisted(*names): the test's traffic server does not list these commands")
