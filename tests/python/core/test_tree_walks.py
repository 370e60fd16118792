"""Walks over an object's children (a refresh, a description) while script code that a wait runs
destroys objects of the tree: a child destroyed before its turn is passed over, the walk goes on
with the others, and only the walked object's own end ends the call."""

import pytest

from fakeserver import reply
from coordination_support import start_coordination_server
from child_support import ChildScript

SCRIPT = """
    import signal, zephrodyne
    root = zephrodyne.QX()
    convallo = root.ConvalloAdd("127.0.0.1", %d)
    agents = {a.DeviceIdentifierGet(): a for a in convallo.DeviceListGet()}
    phone, laptop = agents["phone-a"], agents["laptop-b"]
    signal.signal(signal.SIGALRM, lambda *_: HANDLER)
    signal.setitimer(signal.ITIMER_REAL, 0.1)
    try:
        text = CALL
        print("returned", "laptop-b" in str(text), flush=True)
    except Exception as e:
        print(type(e).__name__, e, flush=True)
"""

GONE = "ReferenceError the object was destroyed while the call waited\n"


@pytest.mark.parametrize("call, handler, outcome, asked", [
    # the child after the waiting one
    ("convallo.Refresh()", "convallo.DeviceDestroy(laptop)", "returned False\n", ["[101L]"]),
    ("convallo.DescriptionGet()", "convallo.DeviceDestroy(laptop)", "returned False\n", ["[101L]"]),
    # the waiting child itself: the walk goes on with the next
    ("convallo.Refresh()", "convallo.DeviceDestroy(phone)", "returned False\n", ["[101L]", "[102L]"]),
    ("convallo.DescriptionGet()", "convallo.DeviceDestroy(phone)", "returned True\n", ["[101L]", "[102L]"]),
    # the walked object
    ("convallo.Refresh()", "root.ConvalloRemove(convallo)", GONE, ["[101L]"]),
])
def test_a_handler_that_destroys_objects_of_a_walked_tree(fake_servers, call, handler, outcome, asked):
    server = start_coordination_server(fake_servers)
    # The agents' first reports come as they are listed; the walk's first one is slow.
    now = reply(default=True)
    server.on("MobileDevice.CapabilitiesGet", now, now, reply(default=True, delay=0.5), now)
    script = SCRIPT.replace("HANDLER", handler).replace("CALL", call) % server.port
    with ChildScript(script) as child:
        got = child.line()
        assert child.wait() == 0, child.errors()
    assert got == outcome, child.errors()
    assert [r.args for r in server.requests("MobileDevice.CapabilitiesGet")][2:] == asked
