"""The multi-client and multi-server on their port: adding, listing and removing them, start and
stop with the client's reported and the server's own status, the method and algorithm texts, the
multi-server's port check, and their descriptions."""

import pytest

import _zephrodyne
import zephrodyne
from fakeserver import error
from httpmulti_support import CLIENT, SERVER, ids, port, root, traffic  # noqa: F401


@pytest.mark.parametrize("wire, status", [(100, 0), (110, 1), (120, 2), (130, 3), (140, 4)])
def test_client_status_maps_the_wire_numbers(port, traffic, wire, status):
    mc = port.ProtocolHttpMultiClientAdd()
    traffic.on(CLIENT + "GetStatus", str(wire))
    assert mc.StatusGet() == status


@pytest.mark.parametrize("wire", [105, 150, 0])
def test_client_status_outside_the_table_raises(port, traffic, wire):
    mc = port.ProtocolHttpMultiClientAdd()
    traffic.on(CLIENT + "GetStatus", str(wire))
    with pytest.raises(RuntimeError) as raised:
        mc.StatusGet()
    assert "Quorvane::Communication::HTTP::MultiClient::Status: %d" % wire in str(raised.value)


def test_client_status_texts():
    texts = [zephrodyne.ConvertHTTPMultiClientStatusToString(n) for n in range(5)]
    assert texts == ["Configuration", "Scheduled", "Running", "Finished", "Stopped"]
    assert zephrodyne.HTTPMultiClientStatus_Stopped == 4 and zephrodyne.HTTPMultiServerStatus_Started == 1
    with pytest.raises(RuntimeError, match="HTTPMultiClientStatus: 5"):
        zephrodyne.ConvertHTTPMultiClientStatusToString(5)
    with pytest.raises(TypeError, match="argument 1 of type 'API::HTTPMultiClientStatus'"):
        zephrodyne.ConvertHTTPMultiClientStatusToString("3")


def test_client_start_and_stop_keep_no_state(port, traffic):
    mc = port.ProtocolHttpMultiClientAdd()
    traffic.on(CLIENT + "GetStatus", "120", "140")
    mc.Start()
    assert mc.StatusGet() == zephrodyne.HTTPMultiClientStatus_Running
    mc.Stop()
    assert mc.StatusGet() == zephrodyne.HTTPMultiClientStatus_Stopped
    traffic.on(CLIENT + "Start", error(["DomainError", "ConfigError"], "incomplete"))
    with pytest.raises(zephrodyne.ConfigError):
        mc.Start()
    assert [r.name for r in traffic.requests() if r.name.startswith(CLIENT + "St")] == [
        CLIENT + "Start", CLIENT + "Stop", CLIENT + "Start"]


def test_server_status_is_its_own(port, traffic):
    ms = port.ProtocolHttpMultiServerAdd()
    traffic.clear_log()
    assert ms.StatusGet() == zephrodyne.HTTPMultiServerStatus_Stopped
    ms.Start()
    assert ms.StatusGet() == zephrodyne.HTTPMultiServerStatus_Started
    assert "Started" in [line for line in ms.DescriptionGet().splitlines() if "Status" in line][0]
    ms.Stop()
    assert ms.StatusGet() == zephrodyne.HTTPMultiServerStatus_Stopped
    traffic.on(SERVER + "Start", error(["DomainError", "ConfigError"], "busy"))
    with pytest.raises(zephrodyne.ConfigError):
        ms.Start()
    assert ms.StatusGet() == zephrodyne.HTTPMultiServerStatus_Stopped
    assert [r.name for r in traffic.requests()] == [SERVER + "Start", SERVER + "GetPort", SERVER + "Stop",
                                                    SERVER + "Start"]


@pytest.mark.parametrize("value, sent", [(2, '"GET"'), ("get", '"GET"'), ("Delete", '"DELETE"'),
                                         (zephrodyne.HTTPRequestMethod_Trace, '"TRACE"')])
def test_method_travels_as_its_canonical_text(port, traffic, value, sent):
    mc = port.ProtocolHttpMultiClientAdd()
    mc.HttpMethodSet(value)
    request, = traffic.requests(CLIENT + "SetHTTPMethod")
    assert request.args[1] == sent
    traffic.clear_log()
    assert mc.HttpMethodGet() == (value if isinstance(value, int) else
                                  getattr(zephrodyne, "HTTPRequestMethod_" + value.capitalize()))
    assert not traffic.requests()


@pytest.mark.parametrize("value, exception", [("fetch", zephrodyne.ConfigError), (8, RuntimeError)])
def test_a_bad_method_sends_nothing(port, traffic, value, exception):
    mc = port.ProtocolHttpMultiClientAdd()
    with pytest.raises(exception):
        mc.HttpMethodSet(value)
    assert not traffic.requests(CLIENT + "SetHTTPMethod")


@pytest.mark.parametrize("make", ["ProtocolHttpMultiClientAdd", "ProtocolHttpMultiServerAdd"])
def test_algorithm_texts_both_ways(port, traffic, make):
    obj = getattr(port, make)()
    area = CLIENT if "Client" in make else SERVER
    for number, text in enumerate(["none", "newreno", "newreno-with-cubic", "sack", "sack-with-cubic"]):
        obj.TcpCongestionAvoidanceAlgorithmSet(number)
        assert traffic.requests(area + "SetCongestionAvoidanceAlgorithm")[-1].args[1] == '"%s"' % text
    traffic.clear_log()
    with pytest.raises(RuntimeError, match="TCPCongestionAvoidanceAlgorithm: 7"):
        obj.TcpCongestionAvoidanceAlgorithmSet(7)
    assert not traffic.requests()
    fresh = getattr(port, make)()
    traffic.on(area + "GetCongestionAvoidanceAlgorithm", '"Sack-With-Cubic"')
    assert fresh.TcpCongestionAvoidanceAlgorithmGet() == zephrodyne.TCPCongestionAvoidanceAlgorithm_SackWithCubic
    other = getattr(port, make)()
    traffic.on(area + "GetCongestionAvoidanceAlgorithm", '"vegas"')
    with pytest.raises(zephrodyne.ConfigError, match="vegas"):
        other.TcpCongestionAvoidanceAlgorithmGet()


@pytest.mark.parametrize("value", [0, -5])
def test_server_port_below_one_is_refused_unsent(port, traffic, value):
    ms = port.ProtocolHttpMultiServerAdd()
    with pytest.raises(zephrodyne.ConfigError, match="Invalid config: %d" % value):
        ms.PortSet(value)
    assert not traffic.requests(SERVER + "SetPort")
    ms.PortSet(80)
    assert traffic.requests(SERVER + "SetPort")[0].args[1] == "80"
    traffic.clear_log()
    assert ms.PortGet() == 80 and not traffic.requests()


def test_a_foreign_multi_client_is_ignored(root, port, traffic):
    other_port = port.ServerGet().PortCreate("trunk-1-1")
    foreign = other_port.ProtocolHttpMultiClientAdd()
    port.ProtocolHttpMultiClientRemove(foreign)
    assert ids(*other_port.ProtocolHttpMultiClientGet()) == ids(foreign) and not traffic.requests(CLIENT + "Destroy")


def test_port_lists_and_removal(port, traffic):
    clients = [port.ProtocolHttpMultiClientAdd() for _ in range(3)]
    servers = [port.ProtocolHttpMultiServerAdd() for _ in range(2)]
    assert ids(*port.ProtocolHttpMultiClientGet()) == ids(*clients)
    assert isinstance(port.ProtocolHttpMultiServerGet(), zephrodyne.HTTPMultiServerList)
    assert ids(*port.ProtocolHttpMultiServerGet()) == ids(*servers)
    traffic.clear_log()
    port.ProtocolHttpMultiClientRemove(clients[1])
    port.ProtocolHttpMultiServerRemove(servers[0])
    traffic.wait_for(SERVER + "Destroy")  # sent one-way
    assert [r.name for r in traffic.requests()] == [CLIENT + "Destroy", SERVER + "Destroy"]
    assert ids(*port.ProtocolHttpMultiClientGet()) == ids(clients[0], clients[2])
    with pytest.raises(ReferenceError):
        clients[1].DurationGet()
    with pytest.raises(ReferenceError):
        servers[0].StatusGet()


def test_removal_reports_no_error_of_its_destroy(port, traffic):
    mc = port.ProtocolHttpMultiClientAdd()
    mc.ResultGet()
    mc.ResultHistoryGet()
    ms = port.ProtocolHttpMultiServerAdd()
    traffic.on(CLIENT + "Destroy", error(["TechnicalError"], "gone"))
    traffic.on(SERVER + "Destroy", error(["TechnicalError"], "gone"))
    port.ProtocolHttpMultiClientRemove(mc)
    port.ProtocolHttpMultiServerRemove(ms)
    assert not list(port.ProtocolHttpMultiClientGet()) and not list(port.ProtocolHttpMultiServerGet())
    # With the connection lost, a removal still reports nothing.
    other = port.ProtocolHttpMultiClientAdd()
    traffic.disconnect()
    port.ProtocolHttpMultiClientRemove(other)
    assert not list(port.ProtocolHttpMultiClientGet())


def test_none_and_foreign_objects_are_refused(port, traffic):
    mc = port.ProtocolHttpMultiClientAdd()
    with pytest.raises(ValueError, match="invalid null reference"):
        _zephrodyne.HTTPMultiClient_Start(None)
    with pytest.raises(TypeError, match="argument 1 of type 'API::HTTPMultiServer \\*'"):
        _zephrodyne.HTTPMultiServer_Start(mc)
