"""VLAN tags from scripts: stacked tags addressed by index, the single tag of a server that does not
stack, the tag's caches, and the port's list of tags and its errors."""

import signal

import pytest

import _zephrodyne
import zephrodyne
from fakeserver import error, reply
from addressing_support import eth_port, port_id, start_addressing_server, traffic  # noqa: F401
from port_support import message, port, root  # noqa: F401

TOO_MANY = "Too many VLAN tags. Maximum allowed number of VLAN tags is"


def vlan_requests(traffic):
    return [r.name for r in traffic.requests() if r.name.startswith("VLAN.")]


def test_stacked_tag_uses_count_minus_one_in_every_command(eth_port, traffic):
    pid = port_id(traffic, eth_port)
    traffic.on("VLAN.GetCount", "3")
    traffic.on("VLAN.GetIdByIndex", "10")
    traffic.on("VLAN.GetPriorityByIndex", "4")
    traffic.on("VLAN.GetDropEligibleByIndex", "1")
    traffic.on("VLAN.GetProtocolIdByIndex", "0x88a8")
    traffic.clear_log()
    tag = eth_port.Layer25VlanAdd()
    assert isinstance(tag, zephrodyne.VLANTag)
    assert vlan_requests(traffic) == ["VLAN.AddVLANTag", "VLAN.GetCount"]
    assert traffic.requests("VLAN.AddVLANTag")[0].args == "[%s]" % pid

    assert (tag.IDGet(), tag.PriorityGet(), tag.DropEligibleGet(), tag.ProtocolIDGet()) == (10, 4, True, 0x88a8)
    tag.IDSet(20)
    tag.PrioritySet(7)
    tag.DropEligibleSet(False)
    tag.ProtocolIDSet(0x8100)
    sent = [r for r in traffic.requests() if r.name.endswith("ByIndex")]
    assert len(sent) == 8
    assert all(r.args[0] == pid and r.args[1] == "2" for r in sent)
    assert [r.args for r in sent if r.name.startswith("VLAN.Set")] == [
        "[%s, 2, 20]" % pid, "[%s, 2, 7]" % pid, "[%s, 2, 0]" % pid, "[%s, 2, 33024]" % pid]


@pytest.mark.parametrize("count, index", [("1", 0), ("0", -1), ("-2147483648", 2147483647)])
def test_the_index_is_the_count_minus_one_whatever_the_count(eth_port, traffic, count, index):
    pid = port_id(traffic, eth_port)
    traffic.on("VLAN.GetCount", count)
    tag = eth_port.Layer25VlanAdd()
    traffic.clear_log()
    tag.IDSet(5)
    assert [(r.name, r.args) for r in traffic.requests()] == [("VLAN.SetIdByIndex", "[%s, %d, 5]" % (pid, index))]
    assert len(eth_port.Layer25VlanGet()) == 1


def test_cached_fields_and_the_uncached_tpid(eth_port, traffic):
    traffic.on("VLAN.GetCount", "1")
    traffic.on("VLAN.GetIdByIndex", "10", "11")
    traffic.on("VLAN.GetPriorityByIndex", "3")
    traffic.on("VLAN.GetProtocolIdByIndex", "33024")
    tag = eth_port.Layer25VlanAdd()
    traffic.clear_log()
    # The first read asks, the second answers from the cache.
    assert (tag.IDGet(), tag.IDGet()) == (10, 10)
    assert len(traffic.requests("VLAN.GetIdByIndex")) == 1
    # A write is remembered: no request on the next read.
    tag.PrioritySet(5)
    tag.DropEligibleSet(True)
    assert (tag.PriorityGet(), tag.DropEligibleGet()) == (5, True)
    assert traffic.requests("VLAN.GetPriorityByIndex") == traffic.requests("VLAN.GetDropEligibleByIndex") == []
    # A failed write leaves the cache as it was.
    traffic.on("VLAN.SetIdByIndex", error(["DomainError", "ConfigError"], "bad id"))
    with pytest.raises(zephrodyne.ConfigError):
        tag.IDSet(4095)
    assert tag.IDGet() == 10
    # Refreshing sends nothing and keeps the caches.
    tag.Refresh()
    assert (tag.IDGet(), tag.PriorityGet()) == (10, 5)
    assert len(traffic.requests("VLAN.GetIdByIndex")) == 1
    # The TPID is asked every time.
    assert (tag.ProtocolIDGet(), tag.ProtocolIDGet()) == (33024, 33024)
    assert len(traffic.requests("VLAN.GetProtocolIdByIndex")) == 2


def test_negative_tpid_from_the_server_is_a_runtime_error(eth_port, traffic):
    traffic.on("VLAN.GetCount", "1")
    traffic.on("VLAN.GetProtocolIdByIndex", "-1")
    tag = eth_port.Layer25VlanAdd()
    with pytest.raises(RuntimeError) as raised:
        tag.ProtocolIDGet()
    assert not isinstance(raised.value, zephrodyne.ZephrodyneAPIException)


def test_single_tag_keeps_its_tpid_on_the_client(root, fake_servers):
    traffic = start_addressing_server(fake_servers, without=["VLAN.GetCount"])
    eth_port = root.ServerAdd(traffic.host, traffic.port).PortCreate("nontrunk-1")
    eth_port.Layer2EthIISet()
    traffic.on("VLAN.GetId", "12")
    pid = port_id(traffic, eth_port)
    traffic.clear_log()
    tag = eth_port.Layer25VlanAdd()
    # The other fields go to the port's single tag, without an index.
    assert tag.IDGet() == 12
    tag.IDSet(30)
    tag.DropEligibleSet(True)
    tag.PrioritySet(6)
    assert [(r.name, r.args) for r in traffic.requests() if r.name.startswith("VLAN.")] == [
        ("VLAN.AddVLANTag", "[%s]" % pid), ("VLAN.GetId", "[%s]" % pid), ("VLAN.SetId", "[%s, 30]" % pid),
        ("VLAN.SetDropEligible", "[%s, 1]" % pid), ("VLAN.SetPriority", "[%s, 6]" % pid)]
    traffic.clear_log()
    assert tag.ProtocolIDGet() == 33024
    tag.ProtocolIDSet(34984)
    assert tag.ProtocolIDGet() == 34984
    assert "TPID: 0x88a8" in tag.DescriptionGet()
    tag.ProtocolIDSet(-1)
    assert "TPID: 0xffffffff" in tag.DescriptionGet()
    tag.ProtocolIDSet(0x12345)
    assert "TPID: 0x12345" in tag.DescriptionGet()
    # Nothing of the TPID reaches the server, and the description reads the cached fields.
    assert traffic.requests() == []


def test_too_many_tags_is_a_config_error_and_adds_nothing(eth_port, traffic):
    traffic.on("VLAN.GetCount", "1")
    traffic.on("VLAN.GetIdByIndex", "5")
    first = eth_port.Layer25VlanAdd()
    traffic.on("VLAN.AddVLANTag", error(["DomainError", "ConfigError", "MaxVLANCountExceeded"], "1"))
    traffic.clear_log()
    with pytest.raises(zephrodyne.ConfigError) as raised:
        eth_port.Layer25VlanAdd()
    assert TOO_MANY in str(raised.value)
    assert traffic.requests("VLAN.GetCount") == []
    assert [t.IDGet() for t in eth_port.Layer25VlanGet()] == [first.IDGet()]


def test_tag_list_is_a_copy_in_order_of_addition(eth_port, traffic):
    traffic.on("VLAN.GetCount", "1", "2", "3")
    tags = [eth_port.Layer25VlanAdd() for _ in range(3)]
    tags[0].IDSet(100)
    tags[1].IDSet(200)
    tags[2].IDSet(300)
    listed = eth_port.Layer25VlanGet()
    assert isinstance(listed, zephrodyne.Layer25VlanList)
    assert [t.IDGet() for t in listed] == [100, 200, 300]

    traffic.clear_log()
    eth_port.Layer25VlanRemove(tags[1])
    assert traffic.requests() == []
    assert len(listed) == 3
    assert [t.IDGet() for t in eth_port.Layer25VlanGet()] == [100, 300]
    # The removed tag is gone: its proxies, the old list's element included, are refused.
    for gone in (tags[1], listed[1]):
        with pytest.raises(ReferenceError):
            gone.IDGet()
    # The remaining tags keep their indices.
    traffic.on("VLAN.GetPriorityByIndex", "0")
    tags[2].PriorityGet()
    assert traffic.requests("VLAN.GetPriorityByIndex")[0].args[1] == "2"


def test_an_add_by_a_signal_handler_while_an_add_of_the_port_waits_is_refused(eth_port, traffic):
    # Both adds would take the count after both as their index, so the waiting add's tag would
    # address the handler's values: the handler's add is refused before it sends anything.
    traffic.on("VLAN.AddVLANTag", reply(delay=0.5), reply())
    traffic.on("VLAN.GetCount", "1", "2")
    seen = []

    def handler(*_):
        try:
            seen.append(eth_port.Layer25VlanAdd())
        except zephrodyne.ZephrodyneAPIException as e:
            seen.append(e)
    before = signal.signal(signal.SIGALRM, handler)
    signal.setitimer(signal.ITIMER_REAL, 0.1)
    try:
        tag = eth_port.Layer25VlanAdd()
    finally:
        signal.setitimer(signal.ITIMER_REAL, 0)
        signal.signal(signal.SIGALRM, before)
    assert len(seen) == 1 and isinstance(seen[0], zephrodyne.InProgressError), seen
    assert "VLAN tag" in str(seen[0])
    assert vlan_requests(traffic) == ["VLAN.AddVLANTag", "VLAN.GetCount"]
    assert len(eth_port.Layer25VlanGet()) == 1
    # The guard is gone once the add has ended: the next add is made and takes the next index.
    tag.IDSet(10)
    second = eth_port.Layer25VlanAdd()
    second.IDSet(20)
    assert [r.args[1] for r in traffic.requests("VLAN.SetIdByIndex")] == ["0", "1"]


def test_vlan_needs_layer_2(port, traffic):
    traffic.add_commands("VLAN.AddVLANTag")
    with pytest.raises(zephrodyne.ConfigError):
        port.Layer25VlanAdd()
    assert traffic.requests("VLAN.AddVLANTag") == []
    assert len(port.Layer25VlanGet()) == 0


def test_remove_argument_errors(eth_port, traffic, root):
    traffic.on("VLAN.GetCount", "1")
    eth_port.Layer25VlanAdd()
    text = message("ZephrodynePort_Layer25VlanRemove", 2, "API::VLANTag &")
    with pytest.raises(TypeError) as raised:
        eth_port.Layer25VlanRemove(eth_port.Layer2EthIIGet())
    assert str(raised.value) == text
    with pytest.raises(ValueError) as raised:
        eth_port.Layer25VlanRemove(None)
    assert str(raised.value) == "invalid null reference " + text
    # A tag of another port is ignored.
    other = eth_port.ServerGet().PortCreate("usb-1")
    other.Layer2EthIISet()
    foreign = other.Layer25VlanAdd()
    assert eth_port.Layer25VlanRemove(foreign) is None
    assert len(eth_port.Layer25VlanGet()) == 1 and len(other.Layer25VlanGet()) == 1


@pytest.mark.parametrize("function, value, exception, declared", [
    ("VLANTag_IDSet", 2 ** 31, OverflowError, "int32_t"),
    ("VLANTag_PrioritySet", -2 ** 31 - 1, OverflowError, "int32_t"),
    ("VLANTag_ProtocolIDSet", "0x8100", TypeError, "int32_t"),
    ("VLANTag_IDSet", 1.0, TypeError, "int32_t"),
    ("VLANTag_DropEligibleSet", 1, TypeError, "bool"),
    ("VLANTag_DropEligibleSet", None, TypeError, "bool"),
])
def test_setter_argument_errors_send_nothing(eth_port, traffic, function, value, exception, declared):
    traffic.on("VLAN.GetCount", "1")
    tag = eth_port.Layer25VlanAdd()
    traffic.clear_log()
    with pytest.raises(exception) as raised:
        getattr(_zephrodyne, function)(tag, value)
    assert str(raised.value) == message(function, 2, declared)
    assert vlan_requests(traffic) == []


def test_tag_argument_names_const_for_getters(eth_port):
    for function, declared in (("VLANTag_IDGet", "API::VLANTag const *"), ("VLANTag_IDSet", "API::VLANTag *")):
        args = (eth_port,) if function.endswith("Get") else (eth_port, 1)
        with pytest.raises(TypeError) as raised:
            getattr(_zephrodyne, function)(*args)
        assert str(raised.value) == message(function, 1, declared)
    # Documented for script users, except the TPID setter.
    assert zephrodyne.VLANTag.IDGet.__doc__ and zephrodyne.VLANTag.DropEligibleSet.__doc__
    assert not (_zephrodyne.VLANTag_ProtocolIDSet.__doc__ or "").strip()
