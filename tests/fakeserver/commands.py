"""Command lists that a server reports unless a test sets its own.

The lists hold the commands a server needs to be added and to carry ports or
endpoint agents; tests of other areas add their own names with
FakeServer.add_commands() and drop optional ones with remove_commands().
"""

GET_COMMANDS = "RPC.Server.GetCommands"

TRAFFIC = (
    GET_COMMANDS,
    "Server.GetType",
    "Server.GetVersion",
    "Server.GetMachineId",
    "Server.GetServiceID",
    "Server.GetServiceType",
    "Server.GetSeries",
    "Server.GetInterfaces",
    "Server.GetCurrentTimestamp",
    "Server.GetUsers",
    "Server.StartPorts",
    "Server.StopPorts",
    "Interface.GetSpeed",
    "Interface.GetSwitchId",
    "Port.Create",
    "Port.Destroy",
    "Port.GetMDL",
    "Port.SetMDL",
    "Port.GetMaximumMDL",
    "Port.SetMAC",
    "Port.Start",
    "Port.Stop",
    "Port.ResetCounters",
    "Port.CapabilitiesGet",
    "Port.GetCounters",
    "Port.GetCounters/Batch",
    "Port.GetHistoryCounters",
    "Port.GetHistoryCounters/Batch",
    "Port.GetIntervalDuration",
    "Port.SetIntervalDuration",
    "Port.GetIntervalCount",
    "Port.SetIntervalCount",
    # Multicast membership: the IGMP and MLD objects of the IPv4 and IPv6 layers.
    "IGMP.Create",
    "IGMP.Destroy",
    "IGMP.CreateSession",
    "IGMP.DestroySession",
    "IGMP.Join",
    "IGMP.Leave",
    "IGMP.IPMulticastListen",
    "IGMP.CreateJoinSchedule",
    "IGMP.CreateLeaveSchedule",
    "IGMP.CreateIPMulticastListenSchedule",
    "IGMP.Schedule.SetFilterMode",
    "IGMP.Schedule.SetSourceList",
    "IGMP.ProtocolInfo.Create",
    "IGMP.ProtocolInfo.GetCumulativeSnapshot",
    "IGMP.ProtocolInfo.GetCumulativeSnapshot/Batch",
    "IGMP.ProtocolInfo.Destroy",
    "IGMP.SessionInfo.CreateMemberInfo",
    "IGMP.SessionInfo.GetCumulativeSnapshot",
    "IGMP.SessionInfo.GetCumulativeSnapshot/Batch",
    "IGMP.SessionInfo.Destroy",
    "MLD.Create",
    "MLD.Destroy",
    "MLD.CreateSession",
    "MLD.DestroySession",
    "MLD.StartListening",
    "MLD.StopListening",
    "MLD.IPv6MulticastListen",
    "MLD.CreateStartSchedule",
    "MLD.CreateStopSchedule",
    "MLD.CreateIPMulticastListenSchedule",
    "MLD.Schedule.SetFilterMode",
    "MLD.Schedule.SetSourceList",
    "MLD.ProtocolInfo.Create",
    "MLD.ProtocolInfo.GetCumulativeSnapshot",
    "MLD.ProtocolInfo.GetCumulativeSnapshot/Batch",
    "MLD.ProtocolInfo.Destroy",
    "MLD.SessionInfo.CreateSessionInfo",
    "MLD.SessionInfo.GetCumulativeSnapshot",
    "MLD.SessionInfo.GetCumulativeSnapshot/Batch",
    "MLD.SessionInfo.Destroy",
)

COORDINATION = (
    GET_COMMANDS,
    "CVDaemon.GetType",
    "CVDaemon.GetVersion",
    "CVDaemon.GetMachineId",
    "CVDaemon.GetServiceID",
    "CVDaemon.GetSeries",
    "CVDaemon.GetCurrentTimestamp",
    "CVDaemon.GetDevices",
    "CVDaemon.GetDeviceListSize",
    "CVDaemon.GetRegisteredDeviceIdentifiers",
    "CVDaemon.GetManagementIPAddresses",
    "CVDaemon.GetUsers",
    "CVDaemon.StartMobileDevices",
)


def default_commands(kind):
    if kind == "traffic":
        return list(TRAFFIC)
    if kind == "coordination":
        return list(COORDINATION)
    return [GET_COMMANDS]


def with_batch(*names):
    """The names followed by their batched forms."""
    return [n for name in names for n in (name, name + "/Batch")]
