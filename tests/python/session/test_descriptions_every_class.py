"""One object of every scriptable class, made against the bundled servers' scenarios as they are
(default.json, coordination.json), describes itself without a getter that fails: the servers'
default answers have the kinds the client reads."""

import json
import os

import pytest

import zephrodyne
from paths import TESTS

SCENARIOS = os.path.join(TESTS, "fakeserver", "scenarios")


def scenario(name):
    with open(os.path.join(SCENARIOS, name)) as f:
        return json.load(f)


class Traffic:
    """Objects on the bundled traffic server, each made on first use."""

    def __init__(self, root, fake):
        self.root = root
        self.fake = fake
        self.made = {}
        self.server = root.ServerAdd(fake.host, fake.port)
        self.port = self.server.PortCreate("nontrunk-1")
        self.port.Layer2EthIISet()
        self.port.Layer3IPv4Set()

    def once(self, make):
        if make not in self.made:
            self.made[make] = make(self)
        return self.made[make]


def ipv4(t):
    port = t.server.PortCreate("trunk-1-1")
    port.Layer2EthIISet()
    return port.Layer3IPv4Set()


def ipv6(t):
    port = t.server.PortCreate("trunk-1-2")
    port.Layer2EthIISet()
    return port.Layer3IPv6Set()


def stream(t):
    return t.port.TxStreamAdd()


def frame(t):
    return t.once(stream).FrameAdd()


def pppoe(t):
    return t.port.Layer25PPPoEAdd()


def http_client(t):
    client = t.port.ProtocolHttpClientAdd()
    client.RemoteAddressSet("192.0.2.1")
    return client


def http_server(t):
    return t.port.ProtocolHttpServerAdd()


def multi_client(t):
    return t.port.ProtocolHttpMultiClientAdd()


def multi_server(t):
    return t.port.ProtocolHttpMultiServerAdd()


def capture(t):
    return t.port.RxCaptureBasicAdd()


def monitor(t):
    return t.server.InterfaceMonitorCreate("nontrunk-1")


def trigger(t):
    return t.port.RxTriggerBasicAdd()


def out_of_sequence(t):
    return t.port.RxOutOfSequenceBasicAdd()


def latency(t):
    return t.port.RxLatencyBasicAdd()


def distribution(t):
    return t.port.RxLatencyDistributionAdd()


def igmp(t):
    return t.once(ipv4).ProtocolIgmpGet()


def mld(t):
    return t.once(ipv6).ProtocolMldGet()


def ppp(t):
    return t.once(pppoe).PppGet()


# (class, how one object of it is made on the traffic server)
TRAFFIC = [
    ("Zephrodyne", lambda t: t.root),
    ("ZephrodyneServer", lambda t: t.server),
    ("ZephrodyneServerServiceInfo", lambda t: t.server.ServiceInfoGet()),
    ("PhysicalInterface", lambda t: t.server.PhysicalInterfacesGet()[0]),
    ("ZephrodyneInterface", lambda t: t.server.PhysicalInterfacesGet()[0].ZephrodyneInterfaceGet()[0]),
    ("User", lambda t: t.server.UsersGet()[0]),
    ("ScheduleGroup", lambda t: t.root.ScheduleGroupCreate()),
    ("ZephrodynePort", lambda t: t.port),
    ("ZephrodynePortResultSnapshot", lambda t: t.port.ResultGet()),
    ("ZephrodynePortResultRxData", lambda t: t.port.ResultGet().RxAllGet()),
    ("ZephrodynePortResultHistory", lambda t: t.port.ResultHistoryGet()),
    ("EthernetConfiguration", lambda t: t.port.Layer2EthIIGet()),
    ("VLANTag", lambda t: t.port.Layer25VlanAdd()),
    ("IPv4Configuration", lambda t: t.once(ipv4)),
    ("IPv6Configuration", lambda t: t.once(ipv6)),
    ("Stream", lambda t: t.once(stream)),
    ("StreamResultSnapshot", lambda t: t.once(stream).ResultGet()),
    ("StreamResultHistory", lambda t: t.once(stream).ResultHistoryGet()),
    ("StreamRuntimeStatus", lambda t: t.once(stream).StatusGet()),
    ("MultipleBurstModifier", lambda t: t.once(stream).MultipleBurstModifierAdd()),
    ("NormalDistributionTimingModifier", lambda t: t.port.TxStreamAdd().NormalDistributionTimingModifierAdd()),
    ("Frame", lambda t: t.once(frame)),
    ("FrameResultSnapshot", lambda t: t.once(frame).ResultGet()),
    ("FrameResultHistory", lambda t: t.once(frame).ResultHistoryGet()),
    ("FrameTagTx", lambda t: t.once(frame).FrameTagTimeGet()),
    ("FrameFieldModifierIncremental", lambda t: t.once(frame).ModifierFieldIncrementalAdd()),
    ("FrameFieldModifierRandom", lambda t: t.once(stream).FrameAdd().ModifierFieldRandomAdd()),
    ("StreamGrowingSizeModifier", lambda t: t.once(stream).GrowingSizeModifierAdd()),
    ("FrameSizeModifierGrowing", lambda t: t.once(frame).ModifierSizeGrowingSet()),
    ("StreamRandomSizeModifier", lambda t: t.port.TxStreamAdd().RandomSizeModifierAdd()),
    ("DHCPv4Protocol", lambda t: t.once(ipv4).ProtocolDhcpGet()),
    ("DHCPv4SessionInfo", lambda t: t.once(ipv4).ProtocolDhcpGet().DHCPv4SessionInfoGet()),
    ("DHCPv6Protocol", lambda t: t.once(ipv6).ProtocolDhcpGet()),
    ("DHCPv6SessionInfo", lambda t: t.once(ipv6).ProtocolDhcpGet().DHCPv6SessionInfoGet()),
    ("PPPoEClient", lambda t: t.once(pppoe)),
    ("PPPProtocol", lambda t: t.once(ppp)),
    ("PAPProtocol", lambda t: t.once(ppp).AuthProtocolPapAdd()),
    ("CHAPProtocol", lambda t: t.once(ppp).AuthProtocolChapAdd()),
    ("IPv4CPProtocol", lambda t: t.once(ppp).NcpIpcpAdd()),
    ("IPv6CPProtocol", lambda t: t.once(ppp).NcpIpv6cpAdd()),
    ("ICMPProtocol", lambda t: t.once(ipv4).ProtocolIcmpGet()),
    ("ICMPEchoSession", lambda t: t.once(ipv4).ProtocolIcmpGet().SessionAdd()),
    ("ICMPEchoSessionInfo", lambda t: t.once(ipv4).ProtocolIcmpGet().SessionAdd().SessionInfoGet()),
    ("ICMPv6Protocol", lambda t: t.once(ipv6).ProtocolIcmpGet()),
    ("ICMPv6EchoSession", lambda t: t.once(ipv6).ProtocolIcmpGet().SessionAdd()),
    ("ICMPv6EchoSessionInfo", lambda t: t.once(ipv6).ProtocolIcmpGet().SessionAdd().SessionInfoGet()),
    ("IGMPProtocol", lambda t: t.once(igmp)),
    ("IGMPProtocolInfo", lambda t: t.once(igmp).ProtocolInfoGet()),
    ("IGMPv1MemberSession", lambda t: t.once(igmp).SessionV1Add("239.0.0.1")),
    ("IGMPv2MemberSession", lambda t: t.once(igmp).SessionV2Add("239.0.0.2")),
    ("IGMPv3MemberSession", lambda t: t.once(igmp).SessionV3Add("239.0.0.3")),
    ("IGMPMemberSessionInfo", lambda t: t.once(igmp).SessionV2Add("239.0.0.4").SessionInfoGet()),
    ("MLDProtocol", lambda t: t.once(mld)),
    ("MLDProtocolInfo", lambda t: t.once(mld).ProtocolInfoGet()),
    ("MLDv1MulticastListenerSession", lambda t: t.once(mld).SessionV1Add("ff3e::1")),
    ("MLDv2MulticastListenerSession", lambda t: t.once(mld).SessionV2Add("ff3e::2")),
    ("MLDMulticastListenerSessionInfo", lambda t: t.once(mld).SessionV2Add("ff3e::3").SessionInfoGet()),
    ("CaptureRawPacket", lambda t: t.once(capture)),
    ("CaptureResultSnapshot", lambda t: t.once(capture).ResultGet()),
    ("CapturedFrame", lambda t: t.once(capture).ResultGet().FramesGet()[0]),
    ("InterfaceMonitor", lambda t: t.once(monitor)),
    ("InterfaceMonitorResultSnapshot", lambda t: t.once(monitor).ResultGet()),
    ("InterfaceMonitorResultHistory", lambda t: t.once(monitor).ResultHistoryGet()),
    ("PacketDump", lambda t: t.server.PacketDumpCreate("nontrunk-1")),
    ("HTTPClient", lambda t: t.once(http_client)),
    ("HTTPSessionInfo", lambda t: t.once(http_client).HttpSessionInfoGet()),
    ("HTTPResultSnapshot", lambda t: t.once(http_client).ResultGet()),
    ("HTTPResultHistory", lambda t: t.once(http_client).ResultHistoryGet()),
    ("TCPSessionInfo", lambda t: t.once(http_client).HttpSessionInfoGet().TcpSessionInfoGet()),
    ("TCPResultSnapshot", lambda t: t.once(http_client).HttpSessionInfoGet().TcpSessionInfoGet().ResultGet()),
    ("TCPResultHistory",
     lambda t: t.once(http_client).HttpSessionInfoGet().TcpSessionInfoGet().ResultHistoryGet()),
    ("HTTPServer", lambda t: t.once(http_server)),
    ("HTTPMultiClient", lambda t: t.once(multi_client)),
    ("HTTPMultiResultSnapshot", lambda t: t.once(multi_client).ResultGet()),
    ("HTTPMultiResultHistory", lambda t: t.once(multi_client).ResultHistoryGet()),
    ("HTTPMultiServer", lambda t: t.once(multi_server)),
    ("TCPTunnel", lambda t: t.port.TunnelTcpAdd()),
    ("TelnetClient", lambda t: t.port.ProtocolTelnetClientAdd()),
    ("TriggerBasic", lambda t: t.once(trigger)),
    ("TriggerBasicResultSnapshot", lambda t: t.once(trigger).ResultGet()),
    ("TriggerBasicResultHistory", lambda t: t.once(trigger).ResultHistoryGet()),
    ("TriggerSizeDistribution", lambda t: t.port.RxTriggerSizeDistributionAdd()),
    ("TriggerSizeDistributionResultSnapshot", lambda t: t.port.RxTriggerSizeDistributionAdd().ResultGet()),
    ("OutOfSequence", lambda t: t.once(out_of_sequence)),
    ("OutOfSequenceResultSnapshot", lambda t: t.once(out_of_sequence).ResultGet()),
    ("OutOfSequenceResultHistory", lambda t: t.once(out_of_sequence).ResultHistoryGet()),
    ("FrameTagRx", lambda t: t.once(out_of_sequence).FrameTagGet()),
    ("LatencyBasic", lambda t: t.once(latency)),
    ("LatencyBasicResultSnapshot", lambda t: t.once(latency).ResultGet()),
    ("LatencyBasicResultHistory", lambda t: t.once(latency).ResultHistoryGet()),
    ("LatencyDistribution", lambda t: t.once(distribution)),
    ("LatencyDistributionResultSnapshot", lambda t: t.once(distribution).ResultGet()),
    ("LatencyDistributionResultHistory", lambda t: t.once(distribution).ResultHistoryGet()),
]


class Coordination:
    def __init__(self, root, fake):
        self.root = root
        self.made = {}
        self.convallo = root.ConvalloAdd(fake.host, fake.port)
        self.agent = self.convallo.DeviceListGet()[0]

    once = Traffic.once


def mobile_stream(c):
    return c.agent.TxStreamAdd()


def mobile_client(c):
    return c.agent.ProtocolHttpClientAdd()


def network_monitor(c):
    return c.agent.DeviceInfoGet().NetworkInfoMonitorAdd()


COORDINATION = [
    ("Convallo", lambda c: c.convallo),
    ("ConvalloServiceInfo", lambda c: c.convallo.ServiceInfoGet()),
    ("UserMobile", lambda c: c.convallo.UsersGet()[0]),
    ("Ambrovant", lambda c: c.agent),
    ("DeviceInfo", lambda c: c.agent.DeviceInfoGet()),
    ("NetworkInfo", lambda c: c.agent.DeviceInfoGet().NetworkInfoGet()),
    ("NetworkInterface", lambda c: c.agent.DeviceInfoGet().NetworkInfoGet().InterfaceGet()[0]),
    ("NetworkInfoMonitor", lambda c: c.once(network_monitor)),
    ("NetworkInfoMonitorResultHistory", lambda c: c.once(network_monitor).ResultHistoryGet()),
    ("StreamMobile", lambda c: c.once(mobile_stream)),
    ("FrameMobile", lambda c: c.once(mobile_stream).FrameAdd()),
    ("HTTPClientMobile", lambda c: c.once(mobile_client)),
    ("TriggerBasicMobile", lambda c: c.agent.RxTriggerBasicAdd()),
    ("LatencyBasicMobile", lambda c: c.agent.RxLatencyBasicAdd()),
    ("LatencyDistributionMobile", lambda c: c.agent.RxLatencyDistributionAdd()),
]

# Classes that no script gets an object of by itself: bases, and the parts of other objects'
# results and descriptions (each is described as part of its owner above).
NOT_MADE = {
    "AbstractObject", "AbstractModifier", "Capture", "AbstractRefreshableResult", "SchedulableObject", "Schedule",
    "ServiceInfo", "Rx", "TaggedRx", "Trigger", "Latency", "Layer2Configuration", "Layer25Configuration",
    "Layer3Configuration", "FrameTag", "FrameFieldModifier", "FrameSizeModifier", "PPPAuthProtocol",
    "PPPNetworkControlProtocol", "IGMPMemberSession", "MLDMulticastListenerSession", "Capability",
    "CapabilityValue", "FrameTagFormat", "FrameTagMetrics", "CaptureRawPacket", "CapturedHTTPData",
    "FrameSizeModifierRandom", "FrameSizeModifierResultSnapshot", "WiFiLink",
    "ZephrodynePortResultData", "StreamResultData", "FrameResultData", "HTTPResultData", "TCPResultData",
    "HTTPMultiResultData", "InterfaceMonitorResultData", "TriggerBasicResultData", "OutOfSequenceResultData",
    "LatencyBasicResultData", "LatencyDistributionResultData", "NetworkInfoMonitorResultData",
}


def failed_lines(obj):
    return [line for line in obj.DescriptionGet().splitlines() if "(Caught exception" in line]


def test_the_table_holds_every_scriptable_class():
    scriptable = {name for name in dir(zephrodyne) if isinstance(getattr(zephrodyne, name), type)
                  and issubclass(getattr(zephrodyne, name), zephrodyne.AbstractObject)}
    listed = [name for name, _ in TRAFFIC + COORDINATION]
    assert len(listed) == len(set(listed))
    assert scriptable - NOT_MADE - set(listed) == set()
    assert set(listed) - scriptable == set()


@pytest.fixture(scope="module")
def module_servers():
    from fakeserver import FakeServer
    # The default traffic server lists no VLAN commands: this test adds them, and one tag.
    vlan = {"op": "add_commands", "names": ["VLAN." + name for name in (
        "AddVLANTag", "GetCount", "GetId", "SetId", "GetPriority", "SetPriority", "GetDropEligible",
        "SetDropEligible", "GetIdByIndex", "GetPriorityByIndex", "GetDropEligibleByIndex", "GetProtocolIdByIndex")]}
    one_tag = {"op": "answer", "name": "VLAN.GetCount", "value": "1"}
    servers = [FakeServer.start("traffic", scenario=scenario("default.json") + [vlan, one_tag]),
               FakeServer.start("coordination", scenario=scenario("coordination.json"))]
    root = zephrodyne.QX()
    try:
        yield Traffic(root, servers[0]), Coordination(root, servers[1])
    finally:
        root.ServerRemoveAll()
        root.ConvalloRemoveAll()
        for server in servers:
            server.stop()


@pytest.mark.parametrize("name, make", TRAFFIC + COORDINATION, ids=[name for name, _ in TRAFFIC + COORDINATION])
def test_the_description_has_no_failed_getter(module_servers, name, make):
    traffic, coordination = module_servers
    obj = make(coordination if (name, make) in COORDINATION else traffic)
    assert type(obj).__name__ == name
    assert failed_lines(obj) == [], obj.DescriptionGet()
