"""A port's IPv4 layer from scripts: address, netmask and gateway as sent, ARP resolution
synchronous and asynchronous, and the errors of the layer's script functions."""

import pytest

import _zephrodyne
import zephrodyne
from child_support import WAIT, ChildScript
from fakeserver import error, reply
from addressing_support import IPV4_ID, eth_port, port_id, traffic  # noqa: F401
from port_support import message, port, root  # noqa: F401

MAC = "00:00:5e:00:53:aa"


@pytest.fixture
def ipv4(eth_port, traffic):
    layer = eth_port.Layer3IPv4Set()
    traffic.clear_log()
    return layer


def sent(traffic, prefix="IPv4."):
    return [(r.name, r.args) for r in traffic.requests() if r.name.startswith(prefix)]


def test_layer_is_created_on_the_server(eth_port, traffic):
    pid = port_id(traffic, eth_port)
    layer = eth_port.Layer3IPv4Set()
    assert isinstance(layer, zephrodyne.IPv4Configuration)
    assert isinstance(layer, zephrodyne.Layer3Configuration)
    assert traffic.requests("IPv4.AddIPv4Protocol")[0].args == "[%s]" % pid
    layer.IpSet("10.0.0.3")
    assert eth_port.Layer3IPv4Get().IpGet() == "10.0.0.3"
    assert eth_port.Layer3IPv6Get() is None


@pytest.mark.parametrize("text, expected", [
    ("10.0.0.1", [("IPv4.SetIP", '[%dL, "10.0.0.1"]' % IPV4_ID)]),
    ("10.0.0.1/24", [("IPv4.SetIP", '[%dL, "10.0.0.1"]' % IPV4_ID),
                     ("IPv4.SetNetmask", '[%dL, "255.255.255.0"]' % IPV4_ID)]),
    ("192.168.1.20/0", [("IPv4.SetIP", '[%dL, "192.168.1.20"]' % IPV4_ID),
                        ("IPv4.SetNetmask", '[%dL, "0.0.0.0"]' % IPV4_ID)]),
    ("172.16.5.4/32", [("IPv4.SetIP", '[%dL, "172.16.5.4"]' % IPV4_ID),
                       ("IPv4.SetNetmask", '[%dL, "255.255.255.255"]' % IPV4_ID)]),
    ("10.1.2.3/9", [("IPv4.SetIP", '[%dL, "10.1.2.3"]' % IPV4_ID),
                    ("IPv4.SetNetmask", '[%dL, "255.128.0.0"]' % IPV4_ID)]),
])
def test_ip_set_with_and_without_prefix(ipv4, traffic, text, expected):
    assert ipv4.IpSet(text) is None
    assert sent(traffic) == expected


def test_getters_read_the_server_every_time(ipv4, traffic):
    ipv4.IpSet("10.0.0.2/16")
    ipv4.GatewaySet("10.0.0.254")
    assert (ipv4.IpGet(), ipv4.NetmaskGet(), ipv4.GatewayGet()) == ("10.0.0.2", "255.255.0.0", "10.0.0.254")
    ipv4.NetmaskSet("255.255.255.128")
    assert ipv4.NetmaskGet() == "255.255.255.128"
    assert len(traffic.requests("IPv4.GetNetmask")) == 2


@pytest.mark.parametrize("text", ["10.0.0.256", "10.0.0.1/33", "10.0.0.1/", "10.0.0", "", "fe80::1",
                                  "10.0.0.1/24\x00", "10.0.0.1\x00/24"])
def test_unusable_addresses_are_config_errors_and_send_nothing(ipv4, traffic, text):
    for function in ("IpSet", "GatewaySet", "ProtocolArp", "ProtocolArpAsync", "Resolve", "ResolveAsync"):
        with pytest.raises(zephrodyne.ConfigError) as raised:
            getattr(ipv4, function)(text)
        assert text.partition("\x00")[0] in str(raised.value), function  # the message ends at a NUL byte
    assert sent(traffic) == []


@pytest.mark.parametrize("function, cache_flag", [("ProtocolArp", "0"), ("Resolve", "1")])
def test_resolution_sends_the_cache_flag(ipv4, traffic, function, cache_flag):
    traffic.on("IPv4.ResolveIP", '"%s"' % MAC)
    assert getattr(ipv4, function)("10.0.0.9") == MAC
    assert sent(traffic) == [("IPv4.ResolveIP", '[%dL, "10.0.0.9", %s]' % (IPV4_ID, cache_flag))]


@pytest.mark.parametrize("start, collect", [("ProtocolArpAsync", "ProtocolArp"), ("ResolveAsync", "Resolve")])
def test_async_resolution_is_collected_by_the_sync_call(ipv4, traffic, start, collect):
    traffic.on("IPv4.ResolveIP", reply('"%s"' % MAC, gate="arp"))
    # Returns at once although the reply is held.
    assert getattr(ipv4, start)("10.0.0.9") is None
    assert getattr(ipv4, start)("10.0.0.9") is None   # already pending: not asked again
    traffic.wait_for("IPv4.ResolveIP")
    assert traffic.release("arp") == 1
    assert getattr(ipv4, collect)("10.0.0.9") == MAC
    assert len(traffic.requests("IPv4.ResolveIP")) == 1
    # Collected: the next call asks again.
    traffic.on("IPv4.ResolveIP", '"00:00:5e:00:53:bb"')
    assert getattr(ipv4, collect)("10.0.0.9") == "00:00:5e:00:53:bb"
    assert len(traffic.requests("IPv4.ResolveIP")) == 2


def test_async_failure_surfaces_in_the_sync_call(ipv4, traffic):
    traffic.on("IPv4.ResolveIP", error(["DomainError", "ConfigError"], "no answer"), reply('"%s"' % MAC))
    assert ipv4.ProtocolArpAsync("10.0.0.9") is None
    with pytest.raises(zephrodyne.ConfigError):
        ipv4.ProtocolArp("10.0.0.9")
    assert ipv4.ProtocolArp("10.0.0.9") == MAC
    # A pending ARP is not collected by Resolve: the two differ in the cache flag.
    traffic.on("IPv4.ResolveIP", reply('"%s"' % MAC, gate="arp"), reply('"00:00:5e:00:53:cc"'))
    ipv4.ProtocolArpAsync("10.0.0.7")
    assert ipv4.Resolve("10.0.0.7") == "00:00:5e:00:53:cc"
    traffic.release("arp")


def test_gratuitous_arp(ipv4, traffic):
    ipv4.ProtocolGratuitousArpRequest()
    ipv4.ProtocolGratuitousArpReply()
    assert sent(traffic) == [("IPv4.SendGratuitousARPRequest", "[%dL]" % IPV4_ID),
                             ("IPv4.SendGratuitousARPReply", "[%dL]" % IPV4_ID)]


def test_layer_3_errors(port, traffic):
    with pytest.raises(zephrodyne.ConfigError):
        port.Layer3IPv4Set()            # no layer 2
    port.Layer2EthIISet()
    for get in (port.Layer3IPv4Get, port.Layer3IPv6Get):
        with pytest.raises(zephrodyne.ConfigError):
            get()                       # no layer 3
    port.Layer3IPv4Set()
    for make in (port.Layer3IPv4Set, port.Layer3IPv6Set):
        with pytest.raises(zephrodyne.ConfigError):
            make()                      # layer 3 already set


# A signal handler sets the port's layer 3 while a Layer3IPv4Set of the script waits for its
# server object: run in a process of its own, where a fault is a crash.
NESTED_SCRIPT = """
import select, signal, sys, zephrodyne
port = zephrodyne.QX().ServerAdd("127.0.0.1", PORT).PortCreate("nontrunk-1")
port.Layer2EthIISet()
print("ready", flush=True)
if not select.select([sys.stdin], [], [], WAIT)[0]:
    sys.exit("no go within the wait")
sys.stdin.readline()
def handler(*_):
    global first
    first = port.Layer3IPv4Set()
    first.IpSet("10.0.0.9")
    print("handler", flush=True)
signal.signal(signal.SIGALRM, handler)
signal.setitimer(signal.ITIMER_REAL, 0.1)
try:
    port.Layer3IPv4Set()
    print("returned", flush=True)
except Exception as e:
    print("raised %s" % type(e).__name__, flush=True)
signal.setitimer(signal.ITIMER_REAL, 0)
print("after", first.IpGet(), port.Layer3IPv4Get().IpGet(), flush=True)
"""


def test_layer_3_set_by_a_signal_handler_while_a_set_up_waits_stays(traffic):
    traffic.on("IPv4.AddIPv4Protocol", reply("42L", delay=0.5), "43L")
    script = NESTED_SCRIPT.replace("PORT", str(traffic.port)).replace("WAIT", str(WAIT))
    with ChildScript(script, stdin=True) as child:
        assert child.line() == "ready\n", child.errors()
        child.write("\n")
        assert child.line() == "handler\n", child.errors()
        # The waiting call finds the layer set and keeps the handler's: its handle stays usable.
        assert child.line() == "raised ConfigError\n", child.errors()
        assert child.line() == "after 10.0.0.9 10.0.0.9\n", child.errors()
        assert child.wait(timeout=WAIT) == 0, child.errors()


@pytest.mark.parametrize("function, args, exception, text", [
    ("IPv4Configuration_IpSet", (None,), ValueError,
     "invalid null reference " + message("IPv4Configuration_IpSet", 2, "std::string const &")),
    ("IPv4Configuration_GatewaySet", (10,), TypeError, message("IPv4Configuration_GatewaySet", 2, "std::string const &")),
    ("IPv4Configuration_IpGet", (), TypeError, message("IPv4Configuration_IpGet", 1, "API::IPv4Configuration const *")),
    ("IPv4Configuration_ProtocolArp", ("10.0.0.1",), TypeError,
     message("IPv4Configuration_ProtocolArp", 1, "API::IPv4Configuration *")),
])
def test_argument_errors(ipv4, eth_port, traffic, function, args, exception, text):
    target = eth_port if "argument 1" in text else ipv4
    with pytest.raises(exception) as raised:
        getattr(_zephrodyne, function)(target, *args)
    assert str(raised.value) == text
    assert sent(traffic) == []


def test_only_the_script_functions_are_wrapped():
    names = {n for n in dir(_zephrodyne) if n.startswith("IPv4Configuration_")}
    assert names == {"IPv4Configuration_" + n for n in (
        "IpSet", "IpGet", "GatewaySet", "GatewayGet", "NetmaskSet", "NetmaskGet", "ProtocolArp",
        "ProtocolArpAsync", "ProtocolGratuitousArpRequest", "ProtocolGratuitousArpReply", "Resolve",
        "ResolveAsync", "ProtocolIgmpGet", "ProtocolDhcpGet", "ProtocolIcmpGet", "swigregister")}


@pytest.mark.parametrize("function", ["Layer2EthIISet", "Layer2EthIIGet", "Layer25VlanAdd", "Layer25VlanGet",
                                      "Layer3IPv4Set", "Layer3IPv4Get", "Layer3IPv6Set", "Layer3IPv6Get"])
def test_layer_functions_name_the_port_as_modifiable(function):
    with pytest.raises(TypeError) as raised:
        getattr(_zephrodyne, "ZephrodynePort_" + function)(1)
    assert str(raised.value) == message("ZephrodynePort_" + function, 1, "API::ZephrodynePort *")
