"""pytest fixtures: `fake_servers` (a factory) and `fake_server` (one traffic server).

    def test_x(fake_servers):
        srv = fake_servers.start("traffic", commands=[...])
        coord = fake_servers.start("coordination")
        probe = fake_servers.start("probe", host="127.0.0.2", port=9001)

Every process started through the factory is stopped when the test ends.
"""

import pytest

from .control import FakeServer


class ServerFactory:
    def __init__(self):
        self.servers = []

    def start(self, kind="traffic", **kwargs):
        server = FakeServer.start(kind, **kwargs)
        self.servers.append(server)
        return server

    def stop_all(self):
        errors = []
        while self.servers:
            server = self.servers.pop()
            try:
                server.stop()
            except Exception as exc:  # keep stopping the others
                errors.append(exc)
        if errors:
            raise errors[0]


@pytest.fixture
def fake_servers():
    factory = ServerFactory()
    try:
        yield factory
    finally:
        factory.stop_all()


@pytest.fixture
def fake_server(fake_servers):
    return fake_servers.start("traffic")
