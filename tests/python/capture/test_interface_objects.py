"""Packet dumps and interface monitors as objects of a server interface: made by name or by
interface through the server, or by the interface itself, destroyed through either, and the
failures of their creation."""

import pytest

import _zephrodyne
import zephrodyne
from capture_support import INTERFACE, names, server  # noqa: F401
from fakeserver import error
from port_support import port, root, traffic  # noqa: F401

KINDS = {
    # kind: (create command, destroy command or None, a getter that asks nothing)
    "PacketDump": ("PacketDump.Create", "PacketDump.Destroy", "FilterGet"),
    "InterfaceMonitor": ("InterfaceMonitor.Create", None, "RxFilterGet"),
}


def overload_text(kind):
    return ("Wrong number or type of arguments for overloaded function 'ZephrodyneServer_%sCreate'.\n"
            "  Possible C/C++ prototypes are:\n"
            "    API::ZephrodyneServer::%sCreate(std::string const &)\n"
            "    API::ZephrodyneServer::%sCreate(API::ZephrodyneInterface &)\n" % (kind, kind, kind))


@pytest.mark.parametrize("kind", sorted(KINDS))
def test_made_by_name_by_interface_or_by_the_interface_and_destroyed_through_either(server, traffic, kind):
    create, destroy, getter = KINDS[kind]
    interface = server.InterfaceGetByName(INTERFACE)
    traffic.clear_log()
    made = [getattr(server, kind + "Create")(INTERFACE), getattr(server, kind + "Create")(interface),
            getattr(interface, kind + "Create")()]
    assert names(traffic, create) == [create] * 3
    assert [str(r.args) for r in traffic.requests(create)] == ["[201L]"] * 3
    traffic.clear_log()
    getattr(server, kind + "Destroy")(made[0])
    getattr(interface, kind + "Destroy")(made[1])
    # One of another interface is left alone.
    other = server.InterfaceGetByName("trunk-1-1")
    getattr(other, kind + "Destroy")(made[2])
    getattr(made[2], getter)()
    for gone in made[:2]:
        with pytest.raises(ReferenceError):
            getattr(gone, getter)()
    if destroy:
        traffic.wait_for(destroy, 2)
    assert [n for n in traffic.names() if n.startswith(kind)] == ([destroy] * 2 if destroy else [])


@pytest.mark.parametrize("kind", sorted(KINDS))
def test_creation_failures(server, traffic, kind):
    create = KINDS[kind][0]
    with pytest.raises(zephrodyne.ConfigError):
        getattr(server, kind + "Create")("no-such-interface")
    with pytest.raises(ValueError) as raised:
        getattr(_zephrodyne, "ZephrodyneServer_%sCreate" % kind)(server, None)
    assert str(raised.value) == ("invalid null reference in method 'ZephrodyneServer_%sCreate', argument 2 of type "
                                 "'API::ZephrodyneInterface &'" % kind)
    with pytest.raises(NotImplementedError) as raised:
        getattr(_zephrodyne, "ZephrodyneServer_%sCreate" % kind)(server, 5)
    assert str(raised.value) == overload_text(kind)
    traffic.on(create, error(["DomainError", "ConfigError", "UnsupportedConfig"], "busy"))
    with pytest.raises(zephrodyne.ConfigError):
        getattr(server, kind + "Create")(INTERFACE)
    assert [n for n in traffic.names() if n.startswith(kind)] == [create]


@pytest.mark.parametrize("kind", sorted(KINDS))
def test_a_server_without_the_create_command(root, traffic, kind):
    traffic.remove_commands(KINDS[kind][0])
    server = root.ServerAdd(traffic.host, traffic.port)
    traffic.clear_log()
    with pytest.raises(zephrodyne.UnsupportedFeature) as raised:
        getattr(server, kind + "Create")(INTERFACE)
    assert str(raised.value) == "Feature not supported by Zephrodyne server: " + kind
    assert traffic.names() == []


@pytest.mark.parametrize("getter", ["PacketDump.GetFilter", "PacketDump.GetSnapshotLength"])
def test_a_dump_whose_settings_cannot_be_read_is_destroyed(server, traffic, getter):
    traffic.on("PacketDump.Create", "31L")
    traffic.on(getter, error(["TechnicalError"], "later"))
    with pytest.raises(zephrodyne.TechnicalError):
        server.PacketDumpCreate(INTERFACE)
    assert str(traffic.wait_for("PacketDump.Destroy").args) == "[31L]"
