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
