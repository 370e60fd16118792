#!/usr/bin/env python3
"""Connects to a coordination server, prints its service information and the endpoint agents
registered at it with their device and network data, then locks one agent, gives it a scenario (a
UDP stream with one frame and an HTTP client, both aimed at a traffic port, and a basic trigger and
a basic latency analyser for the frames that port sends back), prepares and starts it, prints their
results, stops it, releases its lock and disconnects.

usage: endpoint_session.py HOST [PORT] [--agent DEVICE_ID] [--target ADDRESS] [--http-port PORT]
                           [--timeout SECONDS]

The directory of the zephrodyne module must be on PYTHONPATH (<build>/python).
"""

import argparse
import sys

import zephrodyne

STATES = {zephrodyne.DeviceStatus_Unavailable: "unavailable", zephrodyne.DeviceStatus_Available: "available",
          zephrodyne.DeviceStatus_Reserved: "reserved", zephrodyne.DeviceStatus_Starting: "starting",
          zephrodyne.DeviceStatus_Running: "running"}
SYSTEMS = {zephrodyne.DeviceOsType_Android: "Android", zephrodyne.DeviceOsType_iOS: "iOS",
           zephrodyne.DeviceOsType_OSx: "OSx", zephrodyne.DeviceOsType_Linux: "Linux",
           zephrodyne.DeviceOsType_Windows: "Windows", zephrodyne.DeviceOsType_Unknown: "unknown"}


def print_service_information(convallo):
    info = convallo.ServiceInfoGet()
    print("Coordination server %s:%d (%s)" % (info.ConnectionHostGet(), info.ConnectionPortNumberGet(),
                                             info.ConnectionIPAddressGet()))
    print("  type:       %s" % info.TypeGet())
    print("  series:     %s" % info.SeriesGet())
    print("  version:    %s" % info.VersionGet())
    print("  machine id: %s" % info.MachineIDGet())
    print("  service id: %s" % info.ServiceIDGet())
    print("  management: %s" % ", ".join(info.ManagementIPAddressGet()))
    print("  clock:      %d ns" % convallo.TimestampGet())


def print_agent(agent):
    device = agent.DeviceInfoGet()
    print("Agent %s (app %s, %s)" % (agent.DeviceIdentifierGet(), agent.AppVersionGet(),
                                     STATES.get(agent.StatusGet(), "?")))
    print("  device:   %s \"%s\", %s %s, battery %d" % (
        device.TypeGet(), device.GivenNameGet(), SYSTEMS.get(device.OsTypeGet(), "?"), device.OsVersionGet(),
        device.BatteryLevelGet()))
    print("  log:      %s" % zephrodyne.ConvertToString(agent.LogLevelGet()))
    names = dict.fromkeys(c.NameGet() for c in agent.CapabilityListGet())  # a name may come twice
    print("  supports: %s" % ", ".join(name for name in names if agent.CapabilityIsSupported(name)))
    network = device.NetworkInfoGet()
    if network.SSIDGet():
        print("  Wi-Fi:    %s (%s)" % (network.SSIDGet(), network.BSSIDGet()))
    for interface in network.InterfaceGet():
        addresses = list(interface.IPv4Get()) + list(interface.IPv6GlobalGet())
        print("  %-9s %-8s %s  %s" % (interface.NameGet() + ":",
                                      zephrodyne.NetworkInterfaceTypeToString(interface.TypeGet()),
                                      interface.MacGet(), " ".join(addresses)))


def add_scenario(agent, target, http_port):
    """A UDP stream of 1000 frames with a 100-byte payload, and an HTTP GET of 5 seconds, both to
    the traffic port at `target` (its HTTP server listens on `http_port`); a trigger and a latency
    analyser count the frames that port sends back, from UDP port 4000 to 4001."""
    stream = agent.TxStreamAdd()
    stream.DestinationAddressSet(target)
    stream.DestinationPortSet(4000)
    stream.SourcePortSet(4001)
    stream.NumberOfFramesSet(1000)
    stream.InterFrameGapSet(1000000)
    stream.FrameAdd().PayloadSet("ab" * 100)
    client = agent.ProtocolHttpClientAdd()
    client.RemoteAddressSet(target)
    client.RemotePortSet(http_port)
    client.HttpMethodSet("get")
    client.RequestDurationSet(5000000000)
    trigger = agent.RxTriggerBasicAdd()
    latency = agent.RxLatencyBasicAdd()
    for analyser in (trigger, latency):
        analyser.FilterSourceAddressSet(target)
        analyser.FilterUdpSourcePortSet(4000)
        analyser.FilterUdpDestinationPortSet(4001)
        analyser.DurationSet(10000000000)
    print("  scenario: stream to %s:%d, HTTP %s to %s:%d" % (
        stream.DestinationAddressGet(), stream.DestinationPortGet(),
        zephrodyne.ConvertHTTPRequestMethodToString(client.HttpMethodGet()), client.RemoteAddressGet(),
        client.RemotePortGet()))
    print("  receive:  %s" % trigger.FilterGet().strip())
    return stream, client, trigger, latency


def print_results(stream, client, trigger, latency):
    counters = stream.ResultGet()
    print("  stream:   %d frames, %d bytes sent" % (counters.PacketCountGet(), counters.ByteCountGet()))
    http = client.ResultGet()
    print("  HTTP:     %s, %d bytes received" % (
        zephrodyne.ConvertHTTPRequestStatusToString(client.RequestStatusGet()), http.RxByteCountTotalGet()))
    counted = trigger.ResultGet()
    print("  trigger:  %d frames, %d bytes received" % (counted.PacketCountGet(), counted.ByteCountGet()))
    measured = latency.ResultGet()
    print("  latency:  %d frames, %d ns on average" % (measured.PacketCountGet(), measured.LatencyAverageGet()))


def run_agent(agent, target, http_port):
    print("Running %s" % agent.DeviceIdentifierGet())
    agent.Lock(True)
    try:
        print("  locked by %s" % agent.LockOwnerGet())
        scenario = add_scenario(agent, target, http_port)
        agent.Prepare()
        print("  prepared")
        print("  started at %d ns (coordination server clock)" % agent.Start())
        print_results(*scenario)
        agent.Stop()
        print("  stopped")
    finally:
        agent.Lock(False)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("host", help="host name or address of the coordination server")
    parser.add_argument("port", nargs="?", type=int, default=9101, help="TCP port (default 9101)")
    parser.add_argument("--agent", help="device id of the agent to run (default: the first one)")
    parser.add_argument("--target", default="198.51.100.10",
                        help="address of the traffic port that the scenario aims at (default 198.51.100.10)")
    parser.add_argument("--http-port", type=int, default=80, help="TCP port of its HTTP server (default 80)")
    parser.add_argument("--timeout", type=float, default=10.0, help="connection time-out in seconds")
    args = parser.parse_args(argv)

    root = zephrodyne.QX()
    try:
        convallo = root.ConvalloAdd(args.host, args.port, int(args.timeout * 1e9))
    except zephrodyne.ZephrodyneAPIException as exc:
        print("Cannot connect to %s:%d: %s" % (args.host, args.port, exc), file=sys.stderr)
        return 1
    try:
        print_service_information(convallo)
        agents = convallo.DeviceListGet()
        print("Agents: %d" % len(agents))
        for agent in agents:
            print_agent(agent)
        chosen = [a for a in agents if args.agent in (None, a.DeviceIdentifierGet())]
        if not chosen:
            print("No agent %s" % args.agent, file=sys.stderr)
            return 1
        run_agent(chosen[0], args.target, args.http_port)
    finally:
        root.ConvalloRemove(convallo)
        print("Disconnected")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
