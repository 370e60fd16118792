#!/usr/bin/env python3
"""Connects to a traffic server, prints its service information and its interface tree, creates a
traffic port on one interface, gives it a MAC and an IPv4 address, resolves a neighbour and pings
it once (printing the echo counters), prints the port's description and receive counters, joins
an IPv4 multicast group with IGMPv2, listens to an IPv6 multicast group from chosen sources with
MLDv2 on a second port, prints both sessions' counters, sends a stream of one UDP frame with a
time tag, growing from 64 to 128 bytes and sent in bursts, prints the stream's runtime status
before and after the start and the transmit counters of the stream and of its frame beside the
receive counters of a basic trigger (UDP frames only) and of a size distribution trigger on the
port with a few of its counts per frame size, obtains an
address by DHCPv4 and prints the DHCP session counters, opens a PPPoE session with PAP credentials
and prints its description, runs an HTTP server on the first port and an HTTP request to it from a
third port (printing the request's status, HTTP counters and TCP state), runs an HTTP load of
many sessions from a multi-client on the third port against a multi-server on the first (printing
the run's status and both sides' aggregate counters), captures the port's frames into a pcap file,
prints an interface monitor's counters, relays one line through a TCP tunnel on a free loopback
port and the port to a remote echo service (printing the echo), and disconnects.

usage: first_session.py HOST [PORT] [--interface NAME] [--mac MAC] [--address A/P] [--gateway G]
                        [--igmp-group G] [--mld-group G] [--mld-source S] [--service NAME]
                        [--pap-peer ID] [--client-interface NAME] [--client-mac MAC]
                        [--client-address A/P] [--pcap FILE] [--tunnel-remote ADDRESS:PORT]

The PAP password is read from the environment variable ZEPH_PAP_PASSWORD (a placeholder when it
is not set), so that it does not show in the process list; descriptions print it masked.

Steps that a server may not offer (addressing, ping, multicast, counters, stream, DHCP, PPPoE) say
so and the session goes on. A step that fails prints one line "step error: STEP: MESSAGE" on
standard error and the session goes on; the exit status is then 3. An interface name that the
server does not have ends it with the list of those it has (exit status 2).

The directory of the zephrodyne module must be on PYTHONPATH (<build>/python).
"""

import argparse
import os
import re
import socket
import sys
import tempfile
import time

import zephrodyne

LINK_STATUS = {zephrodyne.LinkStatus_Offline: "offline", zephrodyne.LinkStatus_Online: "online",
               zephrodyne.LinkStatus_Unplugged: "unplugged", zephrodyne.LinkStatus_Unknown: "unknown"}


def print_service_information(server):
    info = server.ServiceInfoGet()
    print("Server %s:%d (%s)" % (info.ConnectionHostGet(), info.ConnectionPortNumberGet(),
                                 info.ConnectionIPAddressGet()))
    print("  type:       %s" % info.TypeGet())
    print("  series:     %s" % info.SeriesGet())
    print("  version:    %s" % info.VersionGet())
    print("  machine id: %s" % info.MachineIDGet())
    print("  service id: %s" % info.ServiceIDGet())


def print_interface_tree(server):
    physicals = server.PhysicalInterfacesGet()
    print("Physical interfaces: %d" % len(physicals))
    for physical in physicals:
        print("  %s  %s  %s  link %s  (%s %s)" % (
            physical.NameGet(), zephrodyne.ConvertPhysicalInterfaceTypeToString(physical.TypeGet()),
            physical.MacAddressGet(), LINK_STATUS.get(physical.LinkStatusGet(), "?"),
            physical.VendorNameGet(), physical.ProductNameGet()))
        for interface in physical.ZephrodyneInterfaceGet():
            print("    interface %s  %d Mbit/s" % (interface.NameGet(), interface.SpeedGet() // 1000000))


COUNTERS = [("frames", "PacketCountGet"), ("bytes", "ByteCountGet"), ("bytes with CRC", "ByteCountWithCRCGet"),
            ("smallest frame", "FramesizeMinimumGet"), ("largest frame", "FramesizeMaximumGet")]


def counter_text(view, getter):
    try:
        return str(getattr(view, getter)())
    except zephrodyne.DomainError:      # the server did not report this counter
        return "-"


def ping_once(ipv4, destination):
    session = ipv4.ProtocolIcmpGet().SessionAdd()
    session.RemoteAddressSet(destination)
    session.EchoRequestSend()
    info = session.SessionInfoGet()     # read now; info.Refresh() reads again later
    print("Ping %s (echo identifier %d, %d data bytes), counters at server time %d ns:"
          % (session.RemoteAddressGet(), session.IdentifierGet(), session.DataSizeGet(), info.RefreshTimestampGet()))
    print("  requests sent %d, replies received %d, requests received %d, replies sent %d"
          % (info.TxEchoRequestsGet(), info.RxEchoRepliesGet(), info.RxEchoRequestsGet(), info.TxEchoRepliesGet()))


def session_counters(info, getters):
    """The counters of a multicast session's last reading; "-" for one the server did not report."""
    texts = []
    for label, getter in getters:
        try:
            texts.append("%s %d" % (label, getattr(info, getter)()))
        except RuntimeError:
            texts.append("%s -" % label)
    return ", ".join(texts)


def print_multicast(server, interface_name, ipv4, igmp_group, mld_group, mld_source):
    member = ipv4.ProtocolIgmpGet().SessionV2Add(igmp_group)
    member.Join()
    print("IGMPv%d member of %s" % (member.VersionGet(), member.MulticastAddressGet()))
    port6 = server.PortCreate(interface_name)
    try:
        port6.Layer2EthIISet()
        listener = port6.Layer3IPv6Set().ProtocolMldGet().SessionV2Add(mld_group)
        listener.MulticastListen(zephrodyne.MulticastSourceFilter_Include, zephrodyne.StringList([mld_source]))
        print("MLDv%d listener of %s, %s %s" % (
            listener.VersionGet(), listener.MulticastAddressGet(),
            zephrodyne.MulticastFilterToString(listener.SourceFilterModeGet()), ", ".join(listener.SourceListGet())))
        print("IGMP session counters: " + session_counters(member.SessionInfoGet(), [
            ("rx", "RxGet"), ("tx", "TxGet"), ("v2 reports sent", "TxVersion2ReportsGet")]))
        print("MLD session counters: " + session_counters(listener.SessionInfoGet(), [
            ("rx", "RxGet"), ("tx", "TxGet"), ("v2 reports sent", "TxVersion2ListenerReportsGet")]))
    finally:
        server.PortDestroy(port6)


def udp_frame(source_mac, destination_mac, source_ip, destination_ip, size=64):
    """An Ethernet II frame of `size` bytes (without its frame check sequence) carrying an IPv4
    UDP datagram from port 1024 to port 1024, as hexadecimal text. The checksums are left 0: the
    server fills them in."""
    def octets(text, separator, base):
        return "".join("%02x" % int(part, base) for part in text.split(separator))
    ip_length = size - 14
    ethernet = octets(destination_mac, ":", 16) + octets(source_mac, ":", 16) + "0800"
    ipv4 = "4500%04x" % ip_length + "00000000" + "4011" + "0000" + octets(source_ip, ".", 10) + \
        octets(destination_ip, ".", 10)
    udp = "0400" + "0400" + "%04x" % (ip_length - 20) + "0000"
    frame = ethernet + ipv4 + udp
    return frame + "00" * (size - len(frame) // 2)


STREAM_COUNTERS = [("frames", "PacketCountGet"), ("bytes", "ByteCountGet"), ("smallest frame", "FramesizeMinimumGet"),
                   ("largest frame", "FramesizeMaximumGet")]


def status_text(status):
    return "%s, error %s from %s" % (zephrodyne.ConvertRuntimeTransmitStatus(status.StatusGet()),
                                     zephrodyne.ConvertRuntimeTransmitErrorStatus(status.ErrorStatusGet()),
                                     zephrodyne.ConvertRuntimeTransmitErrorSource(status.ErrorSourceGet()))


def send_stream(root, port, frame_text, frames=1000, gap=100000):
    """Sends `frames` copies of one frame with a time tag, `gap` nanoseconds apart, its size growing
    from 64 to 128 bytes in bursts of 100 frames, prints the stream's runtime status before and
    after the start, and the transmit counters of the stream and of its frame beside the receive
    counters of a basic trigger that counts the port's UDP frames and of a size distribution
    trigger, refreshed with one request per kind, a few of the counts per frame size, and the
    latency of the frames with their counts per latency bucket."""
    stream = port.TxStreamAdd()
    frame = stream.FrameAdd()
    # A basic trigger counts the UDP frames that the port receives.
    trigger = port.RxTriggerBasicAdd()
    trigger.FilterSet("udp")
    # A size distribution trigger counts every received frame per frame size.
    sizes_seen = port.RxTriggerSizeDistributionAdd()
    # A latency distribution analyser sorts the latency of the received frames into buckets.
    latency = port.RxLatencyDistributionAdd()
    latency.RangeSet(0, 1000000)
    frame.BytesSet(frame_text)
    frame.L3AutoChecksumEnable(True)
    frame.L4AutoChecksumEnable(True)
    frame.FrameTagTimeGet().Enable(True)
    latency.FrameTagSet(frame.FrameTagTimeGet())
    stream.NumberOfFramesSet(frames)
    stream.InterFrameGapSet(gap)
    print("Stream: %d frames of %d bytes, %d ns apart, time tag %s"
          % (stream.NumberOfFramesGet(), len(frame.BytesGet()) // 2, stream.InterFrameGapGet(),
             "on" if frame.FrameTagTimeGet().IsEnabled() else "off"))
    # The size modifier writes its values into every frame the stream has: add it after the frames.
    sizes = stream.GrowingSizeModifierAdd()
    sizes.MinimumSet(64)
    sizes.MaximumSet(128)
    sizes.StepSet(16)
    bursts = stream.MultipleBurstModifierAdd()
    bursts.InterBurstGapSet(1000000)
    print("Sizes %d to %d bytes in steps of %d; bursts of %d frames, %d ns apart"
          % (sizes.MinimumGet(), sizes.MaximumGet(), sizes.StepGet(), bursts.BurstSizeGet(), bursts.InterBurstGapGet()))
    status = stream.StatusGet()
    print("Runtime status before start: %s" % status_text(status))
    port.Start()
    status.Refresh()
    print("Runtime status after start: %s" % status_text(status))
    time.sleep(min(2.0, frames * gap / 1e9 + 0.1))
    port.Stop()
    snapshots = [("stream", stream.ResultGet()), ("frame", frame.ResultGet()), ("trigger", trigger.ResultGet()),
                 ("sizes", sizes_seen.ResultGet())]
    root.ResultsRefresh(zephrodyne.AbstractRefreshableResultList([snapshot for _, snapshot in snapshots]))
    print("Transmit and receive counters (trigger filter %r):" % trigger.FilterGet())
    print("  %-15s %s" % ("", "".join("%15s" % name for name, _ in snapshots)))
    for label, getter in STREAM_COUNTERS:
        print("  %-15s %s" % (label, "".join("%15s" % counter_text(snapshot, getter) for _, snapshot in snapshots)))
    distribution = sizes_seen.ResultGet()
    print("Frames received per size: %s" % ", ".join("%d B: %d" % (size, distribution.PacketCountGet(size))
                                                      for size in (64, 80, 96, 112, 128)))
    result = latency.ResultGet()
    print("Latency (range %d to %d ns): minimum %s, average %s, maximum %s, jitter %s ns"
          % (latency.RangeMinimumGet(), latency.RangeMaximumGet(), counter_text(result, "LatencyMinimumGet"),
             counter_text(result, "LatencyAverageGet"), counter_text(result, "LatencyMaximumGet"),
             counter_text(result, "JitterGet")))
    print("Frames per latency bucket of %d ns: %s"
          % (latency.BucketWidthGet(), ", ".join(str(count) for count in result.PacketCountBucketsGet())))


def counter_line(info, getters):
    return ", ".join("%s %s" % (label, counter_text(info, getter)) for label, getter in getters)


def run_dhcp(ipv4):
    dhcp = ipv4.ProtocolDhcpGet()
    try:
        dhcp.Perform()
    except zephrodyne.InitializationError as exc:     # DHCPFailed: no lease
        print("DHCPv4: %s" % exc)
        return
    info = dhcp.DHCPv4SessionInfoGet()
    print("DHCPv4 lease from %s for %.0f s (server time %d ns):"
          % (info.DHCPServerAddrGet(), info.LeaseTimeGet() / 1e9, info.RefreshTimestampGet()))
    print("  messages: %s" % counter_line(info, [("received", "RxGet"), ("sent", "TxGet")]))
    print("  last:     %s" % counter_line(info, [("discover", "DiscoverTimestampLastGet"),
                                                 ("offer", "OfferTimestampLastGet"),
                                                 ("request", "RequestTimestampLastGet"),
                                                 ("ack", "AckTimestampLastGet")]))


def run_pppoe(port, service, peer, password):
    pppoe = port.Layer25PPPoEAdd()
    try:
        if service:
            pppoe.ServiceNameSet(service)
        pap = pppoe.PppGet().AuthProtocolPapAdd()
        pap.PeerIDSet(peer)
        pap.PasswordSet(password)
        try:
            print("PPPoE session %d opened" % pppoe.Start())
        except zephrodyne.DomainError as exc:         # discovery time-out, refused service name
            print("PPPoE: %s" % exc)
        for line in pppoe.DescriptionGet().splitlines():
            print("  | %s" % line)
    finally:
        port.Layer25PPPoERemove(pppoe)


# The steps that failed, in order; main() ends with exit status 3 when there is one.
FAILED_STEPS = []


def step_error(name, message):
    """Reports a failed step on standard error (one line) and remembers it."""
    sys.stdout.flush()
    print("step error: %s: %s" % (name, message), file=sys.stderr, flush=True)
    FAILED_STEPS.append(name)


def optional_step(name, step):
    """Runs one step that a server may not offer; says so and goes on when it does not."""
    try:
        step()
    except zephrodyne.UnsupportedFeature as exc:
        print("%s: not offered by this server (%s)" % (name, exc.getInfo()))
    except zephrodyne.ZephrodyneServerUnreachable:
        raise
    except zephrodyne.ZephrodyneAPIException as exc:
        step_error(name, exc)


def print_addressing(port, mac, address, gateway):
    ethernet = port.Layer2EthIISet()
    ethernet.MacSet(mac)
    ipv4 = port.Layer3IPv4Set()
    ipv4.IpSet(address)
    ipv4.GatewaySet(gateway)
    print("Addressing: MAC %s, IPv4 %s/%s, gateway %s" % (ethernet.MacGet(), ipv4.IpGet(), ipv4.NetmaskGet(),
                                                           ipv4.GatewayGet()))
    neighbour = ipv4.Resolve(gateway)
    print("Neighbour %s is at %s" % (gateway, neighbour))
    return ethernet, ipv4, neighbour


def print_counters(port):
    snapshot = port.ResultGet()
    print("Receive counters (server time %d ns, interval %s ns):"
          % (snapshot.RefreshTimestampGet(), counter_text(snapshot, "IntervalDurationGet")))
    views = [("unicast", snapshot.RxUnicastGet()), ("broadcast", snapshot.RxBroadcastGet()),
             ("all", snapshot.RxAllGet())]
    print("  %-15s %s" % ("", "".join("%15s" % name for name, _ in views)))
    for label, getter in COUNTERS:
        print("  %-15s %s" % (label, "".join("%15s" % counter_text(view, getter) for _, view in views)))


def print_capture(port, pcap):
    """Captures what the port receives, saves the frames as a pcap file and prints their count."""
    try:
        capture = port.RxCaptureBasicAdd()
    except zephrodyne.UnsupportedFeature as exc:
        print("Capture: not offered by the server (%s)" % exc)
        return
    try:
        capture.Start()
        capture.Stop()
        result = capture.ResultGet()
        result.PcapSave(pcap)
        print("Captured %d frames (capture %s), saved to %s" % (len(result.FramesGet()), counter_text(result, "StateNameGet"),
                                                                pcap))
    finally:
        port.RxCaptureBasicRemove(capture)


def print_monitor(server, interface_name):
    """Prints the counters of an interface monitor of the port's interface."""
    try:
        monitor = server.InterfaceMonitorCreate(interface_name)
    except zephrodyne.UnsupportedFeature as exc:
        print("Interface monitor: not offered by the server (%s)" % exc)
        return
    try:
        monitor.Start()
        counters = monitor.ResultGet()
        print("Interface monitor of %s (interval %d ns):" % (interface_name, counters.IntervalDurationGet()))
        for direction in ("Rx", "Tx"):
            print("  %s %d frames, %d bytes, frame sizes %d to %d" % tuple(
                [direction] + [getattr(counters, direction + name)() for name in
                               ("PacketCountGet", "ByteCountGet", "FramesizeMinimumGet", "FramesizeMaximumGet")]))
        monitor.Stop()
    finally:
        server.InterfaceMonitorDestroy(monitor)


REQUEST_STATUS = {zephrodyne.HTTPRequestStatus_Configuration: "configuration",
                  zephrodyne.HTTPRequestStatus_Scheduled: "scheduled",
                  zephrodyne.HTTPRequestStatus_Connecting: "connecting",
                  zephrodyne.HTTPRequestStatus_Running: "running", zephrodyne.HTTPRequestStatus_Finished: "finished",
                  zephrodyne.HTTPRequestStatus_Stopped: "stopped", zephrodyne.HTTPRequestStatus_Error: "error"}
SERVER_STATUS = {zephrodyne.HTTPServerStatus_Running: "running", zephrodyne.HTTPServerStatus_Stopped: "stopped",
                 zephrodyne.HTTPServerStatus_Error: "error", zephrodyne.HTTPServerStatus_Unknown: "unknown"}
HTTP_COUNTERS = [("received bytes", "RxByteCountTotalGet"), ("sent bytes", "TxByteCountTotalGet")]


def run_http_request(server, server_port, server_address, interface_name, mac, address, size=1048576):
    """An HTTP server on `server_port` and a GET of `size` bytes from a new port on `interface_name`."""
    http_server = server_port.ProtocolHttpServerAdd()
    http_server.PortSet(80)
    http_server.Start()
    print("HTTP server on %s port 80: %s" % (server_port.InterfaceNameGet(),
                                             SERVER_STATUS.get(http_server.StatusGet(), "?")))
    port = server.PortCreate(interface_name)
    try:
        port.Layer2EthIISet().MacSet(mac)
        port.Layer3IPv4Set().IpSet(address)
        client = port.ProtocolHttpClientAdd()
        client.RemoteAddressSet(server_address)
        client.RemotePortSet(80)
        client.HttpMethodSet("GET")
        client.RequestSizeSet(size)
        client.RequestStart()
        finished = client.WaitUntilFinished(10 * 1000000000)
        print("HTTP GET of %d bytes from %s: %s%s" % (size, port.InterfaceNameGet(),
                                                      REQUEST_STATUS.get(client.RequestStatusGet(), "?"),
                                                      "" if finished else " (still going after 10 s)"))
        snapshot = client.ResultGet()
        for label, getter in HTTP_COUNTERS:
            print("  %-15s %s" % (label, counter_text(snapshot, getter)))
        try:
            print("  %-15s %s" % ("average speed", snapshot.AverageDataSpeedGet().toString()))
        except zephrodyne.DomainError:
            print("  %-15s -" % "average speed")
        tcp = client.HttpSessionInfoGet().TcpSessionInfoGet()
        print("  %-15s %s" % ("TCP state", zephrodyne.ConvertTCPConnectionStateToString(tcp.ConnectionStateGet())))
        print("  %-15s %s" % ("TCP segments", counter_text(tcp.ResultGet(), "TxSegmentCountTotalGet")))
        print("Clients served by the HTTP server: %s" % ", ".join(http_server.ClientIdentifiersGet()))
    finally:
        server.PortDestroy(port)
        http_server.Stop()


LOAD_COUNTERS = [("connections", "ConnectionsEstablishedGet"), ("sessions", "SessionsFinishedGet"),
                 ("received bytes", "RxByteCountGet"), ("sent bytes", "TxByteCountGet")]


def run_http_load(server, server_port, server_address, interface_name, mac, address, poll_seconds=10):
    """A multi-server on `server_port` and a multi-client with small limits against it from a new
    port on `interface_name`: starts both, waits (bounded) until the run is finished, prints both
    snapshots and stops."""
    multi_server = server_port.ProtocolHttpMultiServerAdd()
    port = server.PortCreate(interface_name)
    try:
        multi_server.PortSet(8080)
        multi_server.Start()
        port.Layer2EthIISet().MacSet(mac)
        port.Layer3IPv4Set().IpSet(address)
        client = port.ProtocolHttpMultiClientAdd()
        client.RemoteAddressSet(server_address.split("/")[0])
        client.RemotePortSet(8080)
        client.HttpMethodSet("GET")
        client.MaximumConcurrentRequestsSet(4)
        client.CumulativeConnectionLimitSet(20)
        client.SessionSizeSet(65536)
        client.DurationSet(5 * 1000000000)
        client.Start()
        deadline = time.monotonic() + poll_seconds
        finished = client.FinishedGet()
        while not finished and time.monotonic() < deadline:
            time.sleep(0.1)
            finished = client.FinishedGet()
        print("HTTP load from %s to %s port 8080: %s%s" % (
            port.InterfaceNameGet(), server_port.InterfaceNameGet(),
            zephrodyne.ConvertHTTPMultiClientStatusToString(client.StatusGet()),
            "" if finished else " (still going after %d s)" % poll_seconds))
        for side, owner in (("client", client), ("server", multi_server)):
            snapshot = owner.ResultGet()
            print("  %-7s %s" % (side, ", ".join("%s %s" % (label, counter_text(snapshot, getter))
                                                  for label, getter in LOAD_COUNTERS)))
        client.Stop()
    finally:
        server.PortDestroy(port)
        multi_server.Stop()
        server_port.ProtocolHttpMultiServerRemove(multi_server)


def free_local_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def run_tunnel(port, remote):
    """One line through a TCP tunnel to an echo service at `remote` ("address:port")."""
    address, remote_port = remote.rsplit(":", 1)
    tunnel = port.TunnelTcpAdd()
    try:
        local = free_local_port()
        tunnel.LocalPortSet(local)
        tunnel.RemoteAddressSet(address)
        tunnel.RemotePortSet(int(remote_port))
        tunnel.Start()
        with socket.create_connection(("127.0.0.1", local), timeout=5) as relayed:
            relayed.sendall(b"hello through the tunnel\n")
            echoed = b""
            while not echoed.endswith(b"\n"):
                data = relayed.recv(4096)
                if not data:
                    break
                echoed += data
        print('Tunnel 127.0.0.1:%d -> %s: echo "%s"' % (local, remote, echoed.decode("utf-8", "replace").rstrip("\n")))
    except OSError as exc:
        step_error("Tunnel", "127.0.0.1 -> %s: %s" % (remote, exc))
    finally:
        tunnel.Stop()
        port.TunnelTcpRemove(tunnel)


def print_port(root, server, interface_name, mac, address, gateway, multicast, access, client, pcap,
               tunnel_remote):
    """False when the server has no interface of that name."""
    if interface_name not in server.InterfaceNamesGet():
        print("No interface %s on this server; its interfaces: %s"
              % (interface_name, ", ".join(server.InterfaceNamesGet()) or "none"), file=sys.stderr)
        return False
    port = server.PortCreate(interface_name)
    try:
        print("Port on %s" % port.InterfaceNameGet())
        for line in port.DescriptionGet().splitlines():
            print("  | %s" % line)
        addressed = []
        optional_step("Addressing", lambda: addressed.append(print_addressing(port, mac, address, gateway)))
        if addressed:
            ethernet, ipv4, neighbour = addressed[0]
            optional_step("Ping", lambda: ping_once(ipv4, gateway))
            optional_step("Multicast", lambda: print_multicast(server, interface_name, ipv4, *multicast))
        optional_step("Receive counters", lambda: print_counters(port))
        if addressed:
            optional_step("Stream", lambda: send_stream(root, port, udp_frame(ethernet.MacGet(), neighbour,
                                                                            ipv4.IpGet().split("/")[0], gateway)))
            optional_step("DHCPv4", lambda: run_dhcp(ipv4))
        optional_step("PPPoE", lambda: run_pppoe(port, *access))
        if addressed:
            optional_step("HTTP", lambda: run_http_request(server, port, ipv4.IpGet(), *client))
            optional_step("HTTP load", lambda: run_http_load(server, port, ipv4.IpGet(), *client))
        optional_step("Capture", lambda: print_capture(port, pcap))
        optional_step("Interface monitor", lambda: print_monitor(server, interface_name))
        optional_step("Tunnel", lambda: run_tunnel(port, tunnel_remote))
    finally:
        server.PortDestroy(port)
    return True


def mac_address(text):
    """A MAC address argument: six pairs of hexadecimal digits separated by colons."""
    if not re.fullmatch(r"[0-9A-Fa-f]{2}(:[0-9A-Fa-f]{2}){5}", text):
        raise argparse.ArgumentTypeError("%r is no MAC address (six pairs of hex digits, aa:bb:cc:dd:ee:ff)" % text)
    return text


def address_and_port(text):
    """An ADDRESS:PORT argument."""
    address, _, port = text.rpartition(":")
    if not address or not port.isdigit() or not 0 < int(port) < 65536:
        raise argparse.ArgumentTypeError("%r is not ADDRESS:PORT" % text)
    return text


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("host", help="host name or address of the traffic server")
    parser.add_argument("port", nargs="?", type=int, default=9002, help="TCP port (default 9002)")
    parser.add_argument("--interface", default="nontrunk-1", help="interface of the port (default nontrunk-1)")
    parser.add_argument("--mac", type=mac_address, default="00:00:5e:00:53:10", help="MAC address of the port")
    parser.add_argument("--address", default="192.0.2.10/24", help="IPv4 address of the port, with its prefix")
    parser.add_argument("--gateway", default="192.0.2.1", help="IPv4 gateway, resolved as the neighbour")
    parser.add_argument("--igmp-group", default="239.1.1.1", help="IPv4 group to join with IGMPv2")
    parser.add_argument("--mld-group", default="ff3e::8000:1", help="IPv6 group to listen to with MLDv2")
    parser.add_argument("--mld-source", default="2001:db8::5", help="the one source the MLDv2 listener includes")
    parser.add_argument("--service", default="", help="PPPoE service name to ask for (default: any)")
    parser.add_argument("--pap-peer", default="example-user", help="PAP peer id of the PPPoE session")
    parser.add_argument("--client-interface", default="trunk-1-1",
                        help="interface of the HTTP client's port (default trunk-1-1)")
    parser.add_argument("--client-mac", type=mac_address, default="00:00:5e:00:53:20", help="MAC address of the HTTP client's port")
    parser.add_argument("--client-address", default="192.0.2.20/24", help="IPv4 address of the HTTP client's port")
    parser.add_argument("--pcap", default=os.path.join(tempfile.gettempdir(), "first_session.pcap"),
                        help="file for the port's captured frames (default: first_session.pcap in the temporary folder)")
    parser.add_argument("--tunnel-remote", type=address_and_port, default="127.0.0.1:7",
                        help="echo service that the TCP tunnel relays to, ADDRESS:PORT (default 127.0.0.1:7)")
    parser.add_argument("--timeout", type=float, default=10.0, help="connection time-out in seconds")
    args = parser.parse_args(argv)

    root = zephrodyne.QX()
    print("Client library %s" % root.APIVersionGet())
    try:
        server = root.ServerAdd(args.host, args.port, int(args.timeout * 1e9))
    except zephrodyne.ZephrodyneAPIException as exc:
        print("Cannot connect to %s:%d: %s" % (args.host, args.port, exc), file=sys.stderr)
        return 1
    try:
        print_service_information(server)
        print_interface_tree(server)
        found = print_port(root, server, args.interface, args.mac, args.address, args.gateway,
                           (args.igmp_group, args.mld_group, args.mld_source),
                           (args.service, args.pap_peer, os.environ.get("ZEPH_PAP_PASSWORD", "example-password")),
                           (args.client_interface, args.client_mac, args.client_address), args.pcap,
                           args.tunnel_remote)
    finally:
        root.ServerRemove(server)
        print("Disconnected")
    if not found:
        return 2
    return 3 if FAILED_STEPS else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
