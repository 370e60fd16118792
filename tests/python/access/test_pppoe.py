"""The PPPoE clients of a port: adding (two commands, layer 2 required), the service name, starts
and the session id, termination, status, and the port's list."""

import pytest

import _zephrodyne
import zephrodyne
from fakeserver import error
from access_support import (PPP_ID, PPPOE_ID, eth_port, message, port, port_id, pppoe, root, sent,  # noqa: F401
                            traffic)


def test_adding_needs_layer_2(port, traffic):
    traffic.clear_log()
    with pytest.raises(zephrodyne.ConfigError) as raised:
        port.Layer25PPPoEAdd()
    assert str(raised.value) == "Layer 2 not set"
    assert sent(traffic, "PPPoE.", "PPP.") == [] and len(port.Layer25PPPoEGet()) == 0


def test_adding_sends_create_then_ppp_and_a_ppp_failure_adds_nothing(eth_port, traffic):
    pid = port_id(traffic, eth_port)
    traffic.on("PPPoE.Client.Create", "%dL" % PPPOE_ID)
    traffic.on("PPP.CreateOnTopOfPPPoE", error(["DomainError", "ConfigError"], "no PPP"), "%dL" % PPP_ID)
    traffic.clear_log()
    with pytest.raises(zephrodyne.ConfigError):
        eth_port.Layer25PPPoEAdd()
    assert len(eth_port.Layer25PPPoEGet()) == 0
    client = eth_port.Layer25PPPoEAdd()
    assert isinstance(client, zephrodyne.PPPoEClient) and isinstance(client, zephrodyne.Layer25Configuration)
    assert sent(traffic, "PPPoE.", "PPP.") == [("PPPoE.Client.Create", "[%s]" % pid),
                                               ("PPP.CreateOnTopOfPPPoE", "[%dL]" % PPPOE_ID)] * 2
    listed = eth_port.Layer25PPPoEGet()
    assert isinstance(listed, zephrodyne.Layer25PPPoEList) and [int(c.this) for c in listed] == [int(client.this)]
    assert int(client.ServerGet().this) == int(eth_port.ServerGet().this)
    assert int(client.PppGet().PortGet().this) == int(eth_port.this)


def test_service_name_is_kept_once_accepted(pppoe, traffic):
    assert pppoe.ServiceNameGet() == ""
    traffic.on("PPPoE.Client.SetServiceName", "[]", error(["DomainError", "ConfigError", "PPPoEServiceNameError"],
                                                          "no such service"), "[]")
    pppoe.ServiceNameSet("isp-1")
    with pytest.raises(zephrodyne.ConfigError) as raised:
        pppoe.ServiceNameSet("nowhere")
    assert str(raised.value) == "PPPoE service name error: no such service"
    assert pppoe.ServiceNameGet() == "isp-1"
    pppoe.ServiceNameSet("")
    assert pppoe.ServiceNameGet() == ""
    assert sent(traffic, "PPPoE.") == [("PPPoE.Client.SetServiceName", '[%dL, "%s"]' % (PPPOE_ID, name))
                                       for name in ("isp-1", "nowhere", "")]


def test_session_id_follows_successful_starts_only(pppoe, traffic):
    assert pppoe.SessionIdGet() == 0
    traffic.on("PPPoE.Client.Start", "17",
               error(["DomainError", "InitializationError", "PPPoEDiscoveryTimeout"], ""), "18")
    assert pppoe.Start() == 17 and pppoe.SessionIdGet() == 17
    with pytest.raises(zephrodyne.InitializationError) as raised:
        pppoe.Start()
    assert str(raised.value) == "PPPoE discovery timed out"
    assert pppoe.SessionIdGet() == 17
    pppoe.Terminate()
    assert pppoe.SessionIdGet() == 17
    assert pppoe.Start() == 18 and pppoe.SessionIdGet() == 18
    assert sent(traffic, "PPPoE.") == [("PPPoE.Client.Start", "[%dL]" % PPPOE_ID)] * 2 + [
        ("PPPoE.Client.Terminate", "[%dL]" % PPPOE_ID), ("PPPoE.Client.Start", "[%dL]" % PPPOE_ID)]


def test_status_is_asked_every_time(pppoe, traffic):
    traffic.on("PPPoE.Client.GetStatus", "0", "1", "2", "3", "4", "5", "-1")
    assert [pppoe.StatusGet() for _ in range(5)] == [
        zephrodyne.PPPoEStatus_Initial, zephrodyne.PPPoEStatus_Discovering, zephrodyne.PPPoEStatus_Requesting,
        zephrodyne.PPPoEStatus_SessionActive, zephrodyne.PPPoEStatus_Terminated]
    for value in (5, -1):
        with pytest.raises(RuntimeError) as raised:
            pppoe.StatusGet()
        assert str(raised.value).startswith(
            "API::InvalidEnumException<Quorvane::Communication::PPPoE::Client::Status>: ")
        assert str(raised.value).endswith("Quorvane::Communication::PPPoE::Client::Status: %d" % value)
    assert len(traffic.requests("PPPoE.Client.GetStatus")) == 7


def test_status_texts():
    assert [zephrodyne.ConvertPPPoEStatusToString(v) for v in range(5)] == [
        "Initial", "Discovering", "Requesting", "SessionActive", "Terminated"]
    with pytest.raises(RuntimeError, match=r"^API::InvalidEnumException<API::PPPoEStatus>: .*API::PPPoEStatus: 5$"):
        zephrodyne.ConvertPPPoEStatusToString(5)


def test_description(pppoe, traffic):
    traffic.on("PPPoE.Client.GetStatus", "3", "9")
    assert pppoe.DescriptionGet() == "PPPoEClient: {\n  ServiceName: (empty)\n  Status: SessionActive\n  PPP: {\n  }\n}\n"
    assert "  Status: (Caught exception: " in pppoe.DescriptionGet()


def test_removal_sends_nothing_and_keeps_the_others(eth_port, traffic):
    traffic.on("PPPoE.Client.Create", "1L", "2L", "3L")
    clients = [eth_port.Layer25PPPoEAdd() for _ in range(3)]
    traffic.clear_log()
    eth_port.Layer25PPPoERemove(clients[1])
    assert [int(c.this) for c in eth_port.Layer25PPPoEGet()] == [int(clients[0].this), int(clients[2].this)]
    with pytest.raises(ReferenceError):
        clients[1].SessionIdGet()
    assert traffic.requests() == []
    text = message("ZephrodynePort_Layer25PPPoERemove", 2, "API::PPPoEClient &")
    with pytest.raises(TypeError) as raised:
        eth_port.Layer25PPPoERemove(eth_port.Layer2EthIIGet())
    assert str(raised.value) == text
    with pytest.raises(ValueError) as raised:
        eth_port.Layer25PPPoERemove(None)
    assert str(raised.value) == "invalid null reference " + text
