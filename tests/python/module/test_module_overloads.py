"""Overloaded module functions choose an overload only when every argument fits it, the object
acted on included: a wrong object, a wrong further argument or a wrong count raises
NotImplementedError with the function's prototype list, and a call that fits runs its overload,
whose own conversion errors apply. Every overloaded function of the module has its rows here."""

import types

import pytest

import _zephrodyne
import zephrodyne
import zephrodyne_probe as probe
from addressing_support import start_addressing_server
from coordination_support import agent_of, start_coordination_server
from port_support import root  # noqa: F401

SCHEDULE_COMMANDS = ["Schedule.SetInitialTimeToWait", "Schedule.Prepare", "Schedule.Start", "Schedule.Stop",
                     "Schedule.Destroy", "ScheduleGroup.Prepare", "ScheduleGroup.Start", "ScheduleGroup.Stop"]


def overload_error(function, prototypes):
    return ("Wrong number or type of arguments for overloaded function '%s'.\n"
            "  Possible C/C++ prototypes are:\n" % function + "".join("    %s\n" % p for p in prototypes))


def null_reference(function, argument, declared):
    return (ValueError,
            "invalid null reference in method '%s', argument %d of type '%s'" % (function, argument, declared))


def exception_constructor(name):
    refused = null_reference("new_" + name, 1, "std::string const &")
    return ("new_" + name, ["API::%s::%s()" % (name, name), "API::%s::%s(std::string const &)" % (name, name)],
            [lambda o: (), lambda o: ("text",), lambda o: (None, refused)])


EXCEPTIONS = ["TechnicalError", "DomainError", "ConfigError", "InitializationError", "InProgressError",
              "AddressResolutionFailed", "DHCPFailed", "RouterRequired", "RouterSolicitationFailed",
              "TCPAlreadyConnected", "TCPConnectionRefused", "TCPConnectionTimeout", "TCPConnectionResetByPeer",
              "TCPConnectionAborted", "PortNumberAlreadyUsed", "ZephrodyneServerUnreachable", "ConvalloUnreachable",
              "ZephrodyneServerIncompatible", "UnsupportedFeature", "ResponseTimeout"]


def server_add(kind, default_port):
    """Zephrodyne_ServerAdd or Zephrodyne_ConvalloAdd: the forms with a port (the short form
    would connect to the default port, which no test server listens on)."""
    name = "Zephrodyne_%sAdd" % kind
    function = "API::Zephrodyne::%sAdd" % kind
    server = "traffic" if kind == "Server" else "coordination"
    return (name, ["%s(std::string const &,int,int64_t)" % function, "%s(std::string const &,int)" % function,
                   "%s(std::string const &)" % function],
            [lambda o: (o.root, getattr(o, server).host, getattr(o, server).port),
             lambda o: (o.root, getattr(o, server).host, getattr(o, server).port, 10 ** 9),
             lambda o: (o.root, None, default_port, null_reference(name, 2, "std::string const &"))])


def size_snapshot(kind):
    name = "%sResultSnapshot_PacketCountGet" % kind
    return (name, ["API::%sResultSnapshot::PacketCountGet() const" % kind,
                   "API::%sResultSnapshot::PacketCountGet(int32_t) const" % kind],
            [lambda o: (getattr(o, kind),) + o.unread[kind], lambda o: (getattr(o, kind), 64)])


# function, its prototypes in declaration order, and calls that fit: each makes the arguments
# from the objects, with the outcome last when the call raises.
API_FUNCTIONS = [exception_constructor(name) for name in EXCEPTIONS] + [
    server_add("Server", 9002),
    server_add("Convallo", 9101),
    ("AbstractObject_DescriptionGet", ["API::AbstractObject::DescriptionGet(API::DescriptionFormat)",
                                       "API::AbstractObject::DescriptionGet()"],
     [lambda o: (o.port,), lambda o: (o.port, 0)]),
    ("PPPProtocol_PortGet", ["API::PPPProtocol::PortGet() const", "API::PPPProtocol::PortGet()"],
     [lambda o: (o.ppp,)]),
    ("PAPProtocol_GetPPPProtocol", ["API::PAPProtocol::GetPPPProtocol() const", "API::PAPProtocol::GetPPPProtocol()"],
     [lambda o: (o.pap,)]),
    ("CHAPProtocol_GetPPPProtocol", ["API::CHAPProtocol::GetPPPProtocol() const",
                                     "API::CHAPProtocol::GetPPPProtocol()"],
     [lambda o: (o.chap,)]),
    ("ZephrodyneServer_PortCreate", ["API::ZephrodyneServer::PortCreate(std::string const &)",
                                     "API::ZephrodyneServer::PortCreate(API::ZephrodyneInterface &)",
                                     "API::ZephrodyneServer::PortCreate(API::PhysicalInterface &,int)"],
     [lambda o: (o.server, "nontrunk-1"), lambda o: (o.server, o.interface), lambda o: (o.server, o.trunk, 2),
      lambda o: (o.server, None, null_reference("ZephrodyneServer_PortCreate", 2, "API::ZephrodyneInterface &")),
      lambda o: (o.server, None, 2, null_reference("ZephrodyneServer_PortCreate", 2, "API::PhysicalInterface &"))]),
    ("ZephrodyneServer_PacketDumpCreate", ["API::ZephrodyneServer::PacketDumpCreate(std::string const &)",
                                           "API::ZephrodyneServer::PacketDumpCreate(API::ZephrodyneInterface &)"],
     [lambda o: (o.server, "nontrunk-1"), lambda o: (o.server, o.interface)]),
    ("ZephrodyneServer_InterfaceMonitorCreate",
     ["API::ZephrodyneServer::InterfaceMonitorCreate(std::string const &)",
      "API::ZephrodyneServer::InterfaceMonitorCreate(API::ZephrodyneInterface &)"],
     [lambda o: (o.server, "nontrunk-1"), lambda o: (o.server, o.interface)]),
    size_snapshot("FrameSizeModifier"),
    size_snapshot("TriggerSizeDistribution"),
    ("ScheduleGroup_MembersAdd", ["API::ScheduleGroup::MembersAdd(API::%s &)" % t
                                  for t in ("Schedule", "HTTPClient", "Stream")],
     [lambda o: (o.group, o.schedule), lambda o: (o.group, o.client), lambda o: (o.group, o.stream),
      lambda o: (o.group, None, null_reference("ScheduleGroup_MembersAdd", 2, "API::Schedule &"))]),
    ("ScheduleGroup_MembersRemove", ["API::ScheduleGroup::MembersRemove(API::%s &)" % t
                                     for t in ("Schedule", "HTTPClient", "Stream", "GroupSchedulableObject")],
     [lambda o: (o.group, o.schedule), lambda o: (o.group, o.client), lambda o: (o.group, o.stream)]),
    ("IGMPProtocol_SessionDestroy", ["API::IGMPProtocol::SessionDestroy(API::IGMPv%dMemberSession &)" % v
                                     for v in (1, 2, 3)],
     [lambda o: (o.igmp, o.igmp.SessionV1Add("239.0.0.1")), lambda o: (o.igmp, o.igmp.SessionV2Add("239.0.0.2")),
      lambda o: (o.igmp, o.igmp.SessionV3Add("232.0.0.1")),
      lambda o: (o.igmp, None, null_reference("IGMPProtocol_SessionDestroy", 2, "API::IGMPv1MemberSession &"))]),
    ("MLDProtocol_SessionDestroy", ["API::MLDProtocol::SessionDestroy(API::MLDv%dMulticastListenerSession &)" % v
                                    for v in (1, 2)],
     [lambda o: (o.mld, o.mld.SessionV1Add("ff3e::1")), lambda o: (o.mld, o.mld.SessionV2Add("ff3e::2"))]),
    ("new_IGMPJoin", ["API::IGMPJoin::IGMPJoin(API::IGMPv1MemberSession &)",
                      "API::IGMPJoin::IGMPJoin(API::IGMPv2MemberSession &)"],
     [lambda o: (o.igmp.SessionV1Add("239.0.1.1"),), lambda o: (o.igmp.SessionV2Add("239.0.1.2"),)]),
    ("new_IGMPLeave", ["API::IGMPLeave::IGMPLeave(API::IGMPv1MemberSession &)",
                       "API::IGMPLeave::IGMPLeave(API::IGMPv2MemberSession &)"],
     [lambda o: (o.igmp.SessionV1Add("239.0.2.1"),), lambda o: (o.igmp.SessionV2Add("239.0.2.2"),)]),
    ("ICMPProtocol_SessionAdd", ["API::ICMPProtocol::SessionAdd()", "API::ICMPProtocol::SessionAdd(int32_t)"],
     [lambda o: (o.icmp,), lambda o: (o.icmp, 7)]),
    ("ICMPv6Protocol_SessionAdd", ["API::ICMPv6Protocol::SessionAdd()", "API::ICMPv6Protocol::SessionAdd(int32_t)"],
     [lambda o: (o.icmpv6,), lambda o: (o.icmpv6, 7)]),
    ("HTTPClient_HttpMethodSet", ["API::HTTPClient::HttpMethodSet(API::HTTPRequestMethod)",
                                  "API::HTTPClient::HttpMethodSet(std::string const &)"],
     [lambda o: (o.client, 1), lambda o: (o.client, "POST"),
      lambda o: (o.client, None, null_reference("HTTPClient_HttpMethodSet", 2, "std::string const &"))]),
    ("HTTPClient_CaptureEnable", ["API::HTTPClient::CaptureEnable(bool)", "API::HTTPClient::CaptureEnable()"],
     [lambda o: (o.client,), lambda o: (o.client, False)]),
    ("HTTPClient_LatencyEnable", ["API::HTTPClient::LatencyEnable(bool)", "API::HTTPClient::LatencyEnable()"],
     [lambda o: (o.client,), lambda o: (o.client, False)]),
    ("HTTPMultiClient_HttpMethodSet", ["API::HTTPMultiClient::HttpMethodSet(API::HTTPRequestMethod)",
                                       "API::HTTPMultiClient::HttpMethodSet(std::string const &)"],
     [lambda o: (o.multi, 1), lambda o: (o.multi, "POST")]),
    ("HTTPClientMobile_HttpMethodSet", ["API::HTTPClientMobile::HttpMethodSet(API::HTTPRequestMethod)",
                                        "API::HTTPClientMobile::HttpMethodSet(std::string const &)"],
     [lambda o: (o.mobile, 1), lambda o: (o.mobile, "POST")]),
    ("HTTPClientMobile_LatencyEnable", ["API::HTTPClientMobile::LatencyEnable(bool)",
                                        "API::HTTPClientMobile::LatencyEnable()"],
     [lambda o: (o.mobile,), lambda o: (o.mobile, False)]),
]


def with_iterator(cls, *more):
    values = cls(1)
    return (values, values.iterator()) + more


def moved_iterator():
    iterator = zephrodyne.IntegerList([1, 2]).iterator()
    iterator.incr()
    return iterator


def container_rows(name):
    """The rows of an overloaded function of the list, map, pair and iterator types. Their texts
    name the library's container types; the rows take each one from the function itself (the
    container tests check them word for word)."""
    if name in ("SwigPyIterator_incr", "SwigPyIterator_decr"):
        return [lambda o: (moved_iterator(),), lambda o: (moved_iterator(), 1)]
    if name == "new_Int64StringMap":
        return [lambda o: (), lambda o: ({1: "a"},), lambda o: (zephrodyne.Int64StringMap(),)]
    if name == "Int64StringMap___setitem__":
        return [lambda o: (zephrodyne.Int64StringMap({1: "a"}), 1),
                lambda o: (zephrodyne.Int64StringMap(), 1, "a")]
    if name == "new_Int64Pair":
        return [lambda o: (), lambda o: (1, 2), lambda o: ((1, 2),)]
    if name.startswith("new_"):
        cls = getattr(zephrodyne, name[len("new_"):])
        element = cls(1)[0]
        return [lambda o: (), lambda o: (cls(),), lambda o: ([],), lambda o: (0,), lambda o: (1, element)]
    list_name, operation = name.split("_", 1)
    cls = getattr(zephrodyne, list_name)
    element = cls(1)[0]
    return {
        "__getitem__": [lambda o: (cls(1), slice(0, 1)), lambda o: (cls(1), 0)],
        "__setitem__": [lambda o: (cls(1), slice(0, 0), []), lambda o: (cls(1), slice(0, 1)),
                        lambda o: (cls(1), 0, element)],
        "__delitem__": [lambda o: (cls(1), slice(0, 1)), lambda o: (cls(1), 0)],
        "__setslice__": [lambda o: (cls(1), 0, 1), lambda o: (cls(1), 0, 1, [])],
        "erase": [lambda o: with_iterator(cls)],
        "insert": [lambda o: with_iterator(cls, element), lambda o: with_iterator(cls, 1, element)],
        "resize": [lambda o: (cls(1), 0), lambda o: (cls(1), 2, element)],
    }[operation]


def overloaded_functions():
    """The module's overloaded functions: given more arguments than any overload takes, they name
    their prototypes, where a plain function reports the count."""
    found = {}
    for name in dir(_zephrodyne):
        function = getattr(_zephrodyne, name)
        if name.startswith("_") or not callable(function) or isinstance(function, type):
            continue
        try:
            function(*[None] * 9)
        except NotImplementedError as error:
            found[name] = str(error)
        except Exception:
            pass
    return found


@pytest.fixture
def objects(root, fake_servers):
    traffic = start_addressing_server(fake_servers)
    traffic.add_commands(*SCHEDULE_COMMANDS)
    traffic.on("HTTP.Client.CreatePageRequestSchedule", "41L", "42L", then="default")
    coordination = start_coordination_server(fake_servers)
    server = root.ServerAdd(traffic.host, traffic.port)
    o = types.SimpleNamespace(root=root, traffic=traffic, coordination=coordination, server=server)
    o.port = server.PortCreate("nontrunk-1")
    o.port.Layer2EthIISet()
    ipv4 = o.port.Layer3IPv4Set()
    o.igmp, o.icmp = ipv4.ProtocolIgmpGet(), ipv4.ProtocolIcmpGet()
    port6 = server.PortCreate("nontrunk-1")
    port6.Layer2EthIISet()
    ipv6 = port6.Layer3IPv6Set()
    o.mld, o.icmpv6 = ipv6.ProtocolMldGet(), ipv6.ProtocolIcmpGet()
    access = server.PortCreate("nontrunk-1")
    access.Layer2EthIISet()
    o.ppp = access.Layer25PPPoEAdd().PppGet()
    o.pap, o.chap = o.ppp.AuthProtocolPapAdd(), o.ppp.AuthProtocolChapAdd()
    o.interface = server.InterfaceGetByName("usb-1")
    o.trunk = server.PhysicalInterfacesGet()[0]
    o.stream = o.port.TxStreamAdd()
    o.FrameSizeModifier = o.stream.FrameAdd().ModifierSizeGrowingSet().ResultGet()
    o.TriggerSizeDistribution = o.port.RxTriggerSizeDistributionAdd().ResultGet()
    # What the snapshots answer before any reading.
    o.unread = {"FrameSizeModifier": ((zephrodyne.DomainError, "The counter PacketCount is unavailable"),),
                "TriggerSizeDistribution": ()}
    o.client = o.port.ProtocolHttpClientAdd()
    o.client.RequestStartTypeSet(_zephrodyne.HTTPClient_RequestStartType_Scheduled)
    o.schedule, = o.client.ScheduleGet()
    o.multi = o.port.ProtocolHttpMultiClientAdd()
    o.group = root.ScheduleGroupCreate()
    o.mobile = agent_of(root.ConvalloAdd(coordination.host, coordination.port), "phone-a").ProtocolHttpClientAdd()
    return o


def outcome(function, args):
    try:
        getattr(_zephrodyne, function)(*args)
    except Exception as error:
        return type(error), str(error)
    return None


def test_every_overloaded_function_checks_every_argument_before_it_chooses(objects):
    found = overloaded_functions()
    rows = {name: (overload_error(name, prototypes), calls) for name, prototypes, calls in API_FUNCTIONS}
    assert set(rows) <= set(found), "no longer overloaded: %s" % sorted(set(rows) - set(found))
    for name in set(found) - set(rows):
        rows[name] = (found[name], container_rows(name))
    wrong = probe.Unrelated()
    mismatches = []
    for name, (text, calls) in sorted(rows.items()):
        refused = (NotImplementedError, text)
        if found[name] != text:
            mismatches.append("%s with too many arguments: %r" % (name, found[name]))
        for make in calls:
            made = make(objects)
            expected = made[-1] if made and isinstance(made[-1], tuple) and isinstance(made[-1][0], type) else None
            args = made[:-1] if expected else made
            # A wrong object, then a wrong second argument: neither reaches the API.
            variants = [(args[:i] + (wrong,) + args[i + 1:], refused) for i in range(min(len(args), 2))]
            for given, want in variants + [(args, expected)]:
                got = outcome(name, given)
                if got != want:
                    mismatches.append("%s%r: %r" % (name, given, got))
    assert mismatches == [], "\n".join(mismatches)


def test_a_protocol_of_another_class_fits_no_overload(objects):
    """The object decides as much as the other arguments: an echo protocol given where a
    membership protocol is expected names the prototypes, whatever session comes with it."""
    session = objects.igmp.SessionV1Add("239.0.0.9")
    with pytest.raises(NotImplementedError) as raised:
        _zephrodyne.IGMPProtocol_SessionDestroy(objects.icmp, session)
    assert str(raised.value) == overload_error("IGMPProtocol_SessionDestroy", [
        "API::IGMPProtocol::SessionDestroy(API::IGMPv%dMemberSession &)" % v for v in (1, 2, 3)])
    objects.igmp.SessionDestroy(session)
