"""The lists of objects placed on a port, every kind through the same table: add, list, remove,
and the order in which the port releases them, its layer-3 protocols and itself."""

import time

import pytest

import zephrodyne
from fakeserver import error, reply
from handler_support import during_the_wait
from addressing_support import port_id, start_addressing_server
from port_support import root  # noqa: F401

# The port's kinds in the order it holds them; it releases them from the last to the first.
# (function stem, create command, destroy command; None: nothing is sent)
KINDS = [
    ("Layer25Vlan", "VLAN.AddVLANTag", None),
    ("Layer25PPPoE", "PPPoE.Client.Create", None),
    ("ProtocolHttpServer", "HTTP.Server.Create", "HTTP.Server.Destroy"),
    ("ProtocolHttpClient", "HTTP.Client.Create", "HTTP.Client.Destroy"),
    ("ProtocolHttpMultiClient", "HTTP.MultiClient.Create", "HTTP.MultiClient.Destroy"),
    ("ProtocolHttpMultiServer", "HTTP.MultiServer.Create", "HTTP.MultiServer.Destroy"),
    ("ProtocolTelnetClient", "Telnet.Client.Create", "Telnet.Client.Destroy"),
    ("TunnelTcp", None, None),
    ("TxStream", "Stream.Create", "Stream.Destroy"),
    ("RxLatencyBasic", "Latency.Basic.Create", "Latency.Basic.Destroy"),
    ("RxLatencyDistribution", "Latency.Tracker.Create", "Latency.Tracker.Destroy"),
    ("RxOutOfSequenceBasic", "OutOfSequence.Create", "OutOfSequence.Destroy"),
    ("RxTriggerBasic", "Trigger.CreateBasic", "Trigger.Destroy"),
    ("RxTriggerSizeDistribution", "SizeDistribution.Create", "SizeDistribution.Destroy"),
    ("RxCaptureBasic", "Capture.Add", "Capture.Destroy"),
]
ABOVE_LAYER_3 = KINDS[2:]


@pytest.fixture
def traffic(fake_servers):
    server = start_addressing_server(fake_servers)
    server.on("VLAN.GetCount", "1")
    return server


@pytest.fixture
def server(root, traffic):  # noqa: F811
    return root.ServerAdd(traffic.host, traffic.port)


def layered_port(server, interface, layer3="Layer3IPv4Set"):
    port = server.PortCreate(interface)
    port.Layer2EthIISet()
    getattr(port, layer3)()
    return port


def functions(port, stem):
    return (getattr(port, stem + "Add"), getattr(port, stem + "Get"), getattr(port, stem + "Remove"))


def handles(objects):
    return [o.this for o in objects]


@pytest.mark.parametrize("stem, create, destroy", KINDS, ids=[k[0] for k in KINDS])
def test_add_lists_in_order_and_remove_releases_only_that_object(server, traffic, stem, create, destroy):
    port = layered_port(server, "nontrunk-1")
    pid = port_id(traffic, port)
    add, get, remove = functions(port, stem)
    assert list(get()) == []
    if destroy:
        traffic.on(create, "701L", "702L", "703L", then="default")
    traffic.clear_log()

    made = [add(), add(), add()]
    assert handles(get()) == handles(made)
    if create:
        assert [r.args[0] for r in traffic.requests(create)] == [pid] * 3
    else:
        assert traffic.requests() == []

    before = get()
    traffic.clear_log()
    remove(made[1])
    assert handles(get()) == [made[0].this, made[2].this]
    assert len(before) == 3                      # a list handed out earlier is a copy
    with pytest.raises(ReferenceError):
        made[1].DescriptionGet()
    if destroy:
        traffic.wait_for(destroy)                # sent one-way
        assert [str(r.args) for r in traffic.requests(destroy)] == ["[702L]"]
    else:
        assert traffic.requests() == []           # nothing on the server to release

    # Another port's object is not this port's to remove: nothing changes on either port.
    other = layered_port(server, "trunk-1-1")
    foreign = functions(other, stem)[0]()
    traffic.clear_log()
    assert remove(foreign) is None
    assert traffic.requests() == []
    assert handles(get()) == [made[0].this, made[2].this]
    assert handles(functions(other, stem)[1]()) == [foreign.this]

    # A refused create leaves the list as it was.
    if create:
        traffic.on(create, error(["DomainError", "ConfigError"], "refused"), then="default")
        with pytest.raises(zephrodyne.ConfigError):
            add()
        assert handles(get()) == [made[0].this, made[2].this]


# The kinds whose create command answers the new object's id (VLAN tags have none).
WITH_ID = [(stem, create) for stem, create, _ in KINDS if create and stem != "Layer25Vlan"]


@pytest.mark.parametrize("stem, create", WITH_ID, ids=[k[0] for k in WITH_ID])
def test_a_create_answered_without_an_id_adds_nothing(server, traffic, stem, create):
    port = layered_port(server, "nontrunk-1")
    add, get, _ = functions(port, stem)
    kept = add()
    for answer in ("[]", "7", "1.5"):
        traffic.on(create, answer, then="default")
        with pytest.raises(zephrodyne.TechnicalError, match="no id"):
            add()
        assert handles(get()) == [kept.this]


# The kinds whose object the server destroys by a request of its own.
DESTROYED = [(stem, create, destroy) for stem, create, destroy in KINDS if destroy]


@pytest.mark.parametrize("stem, create, destroy", DESTROYED, ids=[k[0] for k in DESTROYED])
def test_a_create_interrupted_while_it_waits_destroys_the_object_once_its_id_comes(server, traffic, stem, create,
                                                                                  destroy):
    port = layered_port(server, "nontrunk-1")
    add, get, _ = functions(port, stem)
    traffic.on(create, reply("801L", delay=0.5), then="default")
    traffic.clear_log()

    def interrupt():
        raise KeyboardInterrupt                 # as Ctrl-C does while the call waits
    with pytest.raises(KeyboardInterrupt):
        during_the_wait(add, interrupt)
    assert list(get()) == []
    assert traffic.wait_for(destroy, timeout=3.0).args == "[801L]"
    time.sleep(0.2)
    assert len(traffic.requests(destroy)) == 1
    made = add()                                # the port goes on as before
    assert handles(get()) == [made.this]


@pytest.mark.parametrize("stem", ["Layer25Vlan", "Layer25PPPoE"])
def test_layer_2_5_kinds_need_layer_2_only(server, traffic, stem):
    port = server.PortCreate("nontrunk-1")
    traffic.clear_log()
    with pytest.raises(zephrodyne.ConfigError) as raised:
        functions(port, stem)[0]()
    assert "Layer 2 not set" in str(raised.value)
    assert traffic.requests() == []
    port.Layer2EthIISet()
    functions(port, stem)[0]()                   # no layer 3 needed
    assert len(functions(port, stem)[1]()) == 1


def test_telnet_needs_layer_3_and_a_tunnel_sends_nothing(server, traffic):
    port = server.PortCreate("nontrunk-1")
    port.Layer2EthIISet()
    with pytest.raises(zephrodyne.ConfigError) as raised:
        port.ProtocolTelnetClientAdd()
    assert "Layer 3 not set" in str(raised.value)
    assert list(port.ProtocolTelnetClientGet()) == []

    traffic.disconnect()                          # nothing to send, so nothing to fail
    tunnel = port.TunnelTcpAdd()
    assert handles(port.TunnelTcpGet()) == [tunnel.this]
    with pytest.raises(zephrodyne.ZephrodyneServerUnreachable):
        port.TxStreamAdd()
    assert list(port.TxStreamGet()) == []


LAYER_3 = {
    # the port's layer function; its protocols' set-up; the destroys they send when the port goes
    "IPv4": ("Layer3IPv4Set",
             lambda l3: (l3.ProtocolIgmpGet().SessionV2Add("239.0.0.1"), l3.ProtocolIcmpGet().SessionAdd()),
             ["IGMP.DestroySession", "IGMP.Destroy", "ICMPv4.DestroySession"]),
    "IPv6": ("Layer3IPv6Set",
             lambda l3: (l3.ProtocolMldGet().SessionV1Add("ff02::1"), l3.ProtocolIcmpGet().SessionAdd()),
             ["MLD.Destroy", "MLD.DestroySession", "ICMPv6.DestroySession"]),
}


@pytest.mark.parametrize("family", sorted(LAYER_3))
def test_port_destroy_releases_the_lists_last_kind_first_then_layer_3_then_itself(server, traffic, family):
    layer3, set_up, protocol_destroys = LAYER_3[family]
    port = layered_port(server, "nontrunk-1", layer3)
    l3 = getattr(port, layer3.replace("Set", "Get"))()
    protocols = [l3.ProtocolDhcpGet(), l3.ProtocolIcmpGet()]
    set_up(l3)
    children = [functions(port, stem)[0]() for stem, _, _ in KINDS]
    traffic.clear_log()

    server.PortDestroy(port)
    traffic.wait_for("Port.Destroy")
    destroys = [r.name for r in traffic.requests() if "Destroy" in r.name]
    assert destroys == [d for _, _, d in reversed(ABOVE_LAYER_3) if d] + protocol_destroys + ["Port.Destroy"]
    assert traffic.names()[-1] == "Port.Destroy"
    for gone in children + protocols + [l3, port]:
        with pytest.raises(ReferenceError):
            gone.DescriptionGet()
