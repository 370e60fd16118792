"""The script surface of the access protocols: argument errors of their functions, the overload
texts, the deletion functions of the protocol bases, and the functions the module holds."""

import pytest

import _zephrodyne
import zephrodyne
from access_support import (dhcpv4, dhcpv6, eth_port, message, port, ppp, pppoe, root, sent,  # noqa: F401
                            traffic)


def overload_text(function, cls, method):
    return ("Wrong number or type of arguments for overloaded function '%s'.\n"
            "  Possible C/C++ prototypes are:\n"
            "    API::%s::%s() const\n"
            "    API::%s::%s()\n" % (function, cls, method, cls, method))


# (function, fixture of argument 1, further arguments, exception, type text of the refused argument)
ARGUMENTS = [
    ("DHCPv4Protocol_BroadcastFlagEnable", "dhcpv4", (1,), TypeError, "bool"),
    ("DHCPv4Protocol_ReleaseEnable", "dhcpv4", (0,), TypeError, "bool"),
    ("DHCPv6Protocol_ReleaseEnable", "dhcpv6", (1,), TypeError, "bool"),
    ("DHCPv4Protocol_DiscoverMaxRetriesSet", "dhcpv4", (2 ** 31,), OverflowError, "int32_t"),
    ("DHCPv4Protocol_RequestMaxRetriesSet", "dhcpv4", ("3",), TypeError, "int32_t"),
    ("DHCPv6Protocol_SolicitMaxRetriesSet", "dhcpv6", (-2 ** 31 - 1,), OverflowError, "int32_t"),
    ("DHCPv4Protocol_DiscoverInitialTimeoutSet", "dhcpv4", (2 ** 63,), OverflowError, "int64_t"),
    ("DHCPv4Protocol_RequestInitialTimeoutSet", "dhcpv4", (1.5,), TypeError, "int64_t"),
    ("DHCPv6Protocol_InformMaxDurationSet", "dhcpv6", (2 ** 63,), OverflowError, "int64_t"),
    ("DHCPv4Protocol_RetransmissionPolicySet", "dhcpv4", (2 ** 31,), OverflowError, "API::RetransmissionPolicy"),
    ("DHCPv6Protocol_RetransmissionPolicySet", "dhcpv6", ("FixedTiming",), TypeError, "API::RetransmissionPolicy"),
    ("PPPoEClient_ServiceNameSet", "pppoe", (5,), TypeError, "std::string const &"),
]


@pytest.mark.parametrize("function, fixture, args, exception, declared", ARGUMENTS, ids=[a[0] for a in ARGUMENTS])
def test_argument_errors_send_nothing(request, traffic, function, fixture, args, exception, declared):
    target = request.getfixturevalue(fixture)
    traffic.clear_log()
    with pytest.raises(exception) as raised:
        getattr(_zephrodyne, function)(target, *args)
    assert str(raised.value) == message(function, 2, declared)
    assert traffic.requests() == []


@pytest.mark.parametrize("value, exception", [(2 ** 31, OverflowError), ("3", TypeError)])
def test_status_text_argument(value, exception):
    with pytest.raises(exception) as raised:
        zephrodyne.ConvertPPPoEStatusToString(value)
    assert str(raised.value) == message("ConvertPPPoEStatusToString", 1, "API::PPPoEStatus")


# (function, type text of argument 1)
OBJECTS = [
    ("DHCPv4Protocol_Perform", "API::DHCPv4Protocol *"),
    ("DHCPv4Protocol_BroadcastFlagIsEnabled", "API::DHCPv4Protocol const *"),
    ("DHCPv4SessionInfo_RxGet", "API::DHCPv4SessionInfo const *"),
    ("DHCPv6Protocol_SolicitMaxRetriesGet", "API::DHCPv6Protocol const *"),
    ("DHCPv6Protocol_PerformAsync", "API::DHCPv6Protocol *"),
    ("DHCPv6SessionInfo_TxGet", "API::DHCPv6SessionInfo const *"),
    ("PPPoEClient_Start", "API::PPPoEClient *"),
    ("PPPoEClient_StatusGet", "API::PPPoEClient const *"),
    ("PPPProtocol_AuthProtocolPapAdd", "API::PPPProtocol *"),
    ("PAPProtocol_PasswordGet", "API::PAPProtocol const *"),
    ("CHAPProtocol_SecretSet", "API::CHAPProtocol *"),
    ("IPv4CPProtocol_Open", "API::IPv4CPProtocol *"),
    ("IPv6CPProtocol_InterfaceIdentifierGet", "API::IPv6CPProtocol const *"),
]


@pytest.mark.parametrize("function, declared", OBJECTS, ids=[o[0] for o in OBJECTS])
def test_an_object_of_another_class_is_refused(eth_port, function, declared):
    args = ("x",) if function.endswith("Set") else ()
    with pytest.raises(TypeError) as raised:
        getattr(_zephrodyne, function)(eth_port, *args)
    assert str(raised.value) == message(function, 1, declared)
    with pytest.raises(ValueError) as raised:
        getattr(_zephrodyne, function)(None, *args)
    assert str(raised.value) == "invalid null reference " + message(function, 1, declared)


@pytest.mark.parametrize("cls, method", [("PPPProtocol", "PortGet"), ("PAPProtocol", "GetPPPProtocol"),
                                         ("CHAPProtocol", "GetPPPProtocol")])
def test_const_overloads_dispatch_and_name_both_prototypes(ppp, eth_port, cls, method):
    made = {"PPPProtocol": ppp, "PAPProtocol": ppp.AuthProtocolPapAdd(), "CHAPProtocol": ppp.AuthProtocolChapAdd()}
    function = getattr(_zephrodyne, "%s_%s" % (cls, method))
    expected = eth_port if cls == "PPPProtocol" else ppp
    assert int(function(made[cls]).this) == int(expected.this)
    for wrong in ((eth_port,), (made[cls], 1)):
        with pytest.raises(NotImplementedError) as raised:
            function(*wrong)
        assert str(raised.value) == overload_text("%s_%s" % (cls, method), cls, method)


def test_protocol_objects_cannot_be_deleted_by_scripts(ppp):
    pap, ipcp = ppp.AuthProtocolPapAdd(), ppp.NcpIpcpAdd()
    for delete, target, declared in (("delete_PPPAuthProtocol", pap, "API::PPPAuthProtocol *"),
                                     ("delete_PPPNetworkControlProtocol", ipcp, "API::PPPNetworkControlProtocol *")):
        with pytest.raises(RuntimeError) as raised:
            getattr(_zephrodyne, delete)(target)
        assert str(raised.value).startswith(message(delete, 1, declared))
    pap.PeerIDSet("still here")
    assert pap.PeerIDGet() == "still here" and len(ppp.NcpIpcpGet()) == 1


def test_the_module_holds_the_script_functions():
    table = [n for n in vars(_zephrodyne) if n.startswith("DHCPv6Protocol_")]
    timers = ["%s%s%s" % (kind, setting, verb) for kind in ("Solicit", "Request", "Confirm", "Renew", "Inform")
              for setting in ("InitialTimeout", "MaxTimeout", "MaxRetries", "MaxDuration") for verb in ("Set", "Get")]
    assert table == ["DHCPv6Protocol_" + n for n in
                     ["PerformAsync", "Perform", "Release", "ReleaseEnable", "ReleaseIsEnabled"] + timers +
                     ["RetransmissionPolicyGet", "RetransmissionPolicySet", "DHCPv6SessionInfoGet", "swigregister"]]
    expected = {
        "DHCPv4Protocol": {"Perform", "PerformAsync", "Release", "BroadcastFlagEnable", "BroadcastFlagIsEnabled",
                           "ReleaseEnable", "ReleaseIsEnabled", "RetransmissionPolicyGet", "RetransmissionPolicySet",
                           "DiscoverInitialTimeoutGet", "DiscoverInitialTimeoutSet", "DiscoverMaxRetriesGet",
                           "DiscoverMaxRetriesSet", "RequestInitialTimeoutGet", "RequestInitialTimeoutSet",
                           "RequestMaxRetriesGet", "RequestMaxRetriesSet", "DHCPv4SessionInfoGet"},
        "DHCPv4SessionInfo": {"RxGet", "TxGet", "DiscoverTimestampLastGet", "OfferTimestampLastGet",
                              "RequestTimestampLastGet", "AckTimestampLastGet", "RefreshTimestampGet", "SiAddrGet",
                              "GiAddrGet", "DHCPServerAddrGet", "DHCPOptionGet", "LeaseTimeGet", "TransactionIDGet"},
        "DHCPv6SessionInfo": {"RxGet", "TxGet", "SolicitTimestampLastGet", "AdvertiseTimestampLastGet",
                              "RequestTimestampLastGet", "ReplyTimestampLastGet", "RefreshTimestampGet"},
        "PPPoEClient": {"PppGet", "ServiceNameSet", "ServiceNameGet", "SessionIdGet", "Start", "StartAsync",
                        "Terminate", "StatusGet", "ServerGet"},
        "PPPProtocol": {"PortGet", "AuthProtocolPapAdd", "AuthProtocolPapGet", "AuthProtocolChapAdd",
                        "AuthProtocolChapGet", "NcpIpcpAdd", "NcpIpcpGet", "NcpIpv6cpAdd", "NcpIpv6cpGet"},
        "PPPAuthProtocol": set(),
        "PAPProtocol": {"GetPPPProtocol", "PeerIDGet", "PeerIDSet", "PasswordGet", "PasswordSet"},
        "CHAPProtocol": {"GetPPPProtocol", "SecretSet", "SecretGet"},
        "PPPNetworkControlProtocol": set(),
        "IPv4CPProtocol": {"IpAddressGet", "IpAddressSet", "IpAddressRemoteGet", "IpAddressPeerProvided", "Open",
                           "Close"},
        "IPv6CPProtocol": {"InterfaceIdentifierGet", "InterfaceIdentifierRemoteGet", "Open", "Close"},
    }
    names = set(dir(_zephrodyne))
    for cls, functions in expected.items():
        assert {n for n in names if n.startswith(cls + "_")} == {"%s_%s" % (cls, f) for f in functions | {"swigregister"}}
        assert "new_" + cls not in names
        assert ("delete_" + cls in names) == (cls in ("PPPAuthProtocol", "PPPNetworkControlProtocol"))
    assert [getattr(zephrodyne, "RetransmissionPolicy_" + n) for n in ("Unknown", "RfcSuggested", "FixedTiming")] \
        == [0, 1, 2]
    assert [getattr(zephrodyne, "PPPoEStatus_" + n) for n in
            ("Initial", "Discovering", "Requesting", "SessionActive", "Terminated")] == [0, 1, 2, 3, 4]
    assert not any(n.startswith("ConvertRetransmissionPolicy") for n in names)
