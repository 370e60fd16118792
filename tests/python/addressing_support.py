"""Shared helpers of the addressing tests: a port on a fake traffic server that lists the commands
of the Ethernet, VLAN, IPv4 and IPv6 layers, with an Ethernet layer already set."""

import pytest

from port_support import port, root, start_traffic_server  # noqa: F401

VLAN_COMMANDS = ["VLAN.AddVLANTag", "VLAN.GetCount",
                 "VLAN.GetIdByIndex", "VLAN.SetIdByIndex", "VLAN.GetPriorityByIndex", "VLAN.SetPriorityByIndex",
                 "VLAN.GetDropEligibleByIndex", "VLAN.SetDropEligibleByIndex",
                 "VLAN.GetProtocolIdByIndex", "VLAN.SetProtocolIdByIndex",
                 "VLAN.GetId", "VLAN.SetId", "VLAN.GetPriority", "VLAN.SetPriority",
                 "VLAN.GetDropEligible", "VLAN.SetDropEligible"]

IPV4_COMMANDS = ["IPv4.AddIPv4Protocol", "IPv4.SetIP", "IPv4.GetIP", "IPv4.SetNetmask", "IPv4.GetNetmask",
                 "IPv4.SetGateway", "IPv4.GetGateway", "IPv4.ResolveIP",
                 "IPv4.SendGratuitousARPRequest", "IPv4.SendGratuitousARPReply"]

IPV6_COMMANDS = ["IPv6.AddIPv6Protocol", "IPv6.GetLinkLocalIP", "IPv6.AddManualIP", "IPv6.RemoveManualIP",
                 "IPv6.ClearManualIPs", "IPv6.GetManualIPs", "IPv6.GetStatelessIPs", "IPv6.GetDHCPIPs",
                 "IPv6.SetGateway", "IPv6.GetGateway", "IPv6.GetRouters", "IPv6.StatelessAutoconfiguration",
                 "IPv6.NeighborDiscovery", "IPv6.Resolve", "IPv6.SelectSourceAddress"]

IPV4_ID = 41
IPV6_ID = 61


def start_addressing_server(fake_servers, without=()):
    """A traffic server that lists the addressing commands, except those named in `without`."""
    names = [n for n in VLAN_COMMANDS + IPV4_COMMANDS + IPV6_COMMANDS if n not in without]
    server = start_traffic_server(fake_servers, {"op": "add_commands", "names": names})
    server.on("IPv4.AddIPv4Protocol", "%dL" % IPV4_ID)
    server.on("IPv6.AddIPv6Protocol", "%dL" % IPV6_ID)
    return server


@pytest.fixture
def traffic(fake_servers):
    """A traffic server that lists the addressing commands (VLAN stacking included)."""
    return start_addressing_server(fake_servers)


@pytest.fixture
def eth_port(port, traffic):
    """A port with its Ethernet layer."""
    port.Layer2EthIISet()
    traffic.clear_log()
    return port


def port_id(traffic, port):
    """The port's remote id, as the server saw it in a port command."""
    port.MDLSet(1514)
    return traffic.requests("Port.SetMDL")[-1].args[0]
