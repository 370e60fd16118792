"""An endpoint agent's device information, network information and network monitors from
scripts: the device getters, the choice of the network query, interfaces matched by name, the
SSID rule, incomplete records, the monitor's samples and their insert rule, look-ups, the sampling
interval and batched refresh."""

import pytest

import _zephrodyne
import zephrodyne
from coordination_support import (PHONE, agent_of, connect_without, convallo, coordination, extended,  # noqa: F401
                                  interface, link, message, monitor_reply, phone, plain, root, sample)

MAP_AT = "std::out_of_range: map::at:  key not found"     # a record without a property it needs


def same(objects):
    """The addresses of API objects: proxies of one object compare equal by them."""
    return [int(o.this) for o in objects]


def interfaces(network):
    return [(i.NameGet(), list(i.IPv4Get())) for i in network.InterfaceGet()]


# ---- Device information ------------------------------------------------------------------------------

@pytest.mark.parametrize("wire, os_type, text", [
    (100, zephrodyne.DeviceOsType_iOS, "iOS"), (200, zephrodyne.DeviceOsType_Android, "Android"),
    (300, zephrodyne.DeviceOsType_OSx, "OSx"), (400, zephrodyne.DeviceOsType_Linux, "Linux"),
    (500, zephrodyne.DeviceOsType_Windows, "Windows"), (900, zephrodyne.DeviceOsType_Unknown, "Unknown"),
])
def test_operating_systems(phone, coordination, wire, os_type, text):
    coordination.store(PHONE, "DeviceOsType", str(wire))
    assert phone.DeviceInfoGet().OsTypeGet() == os_type
    assert "DeviceOsType: %s" % text in phone.DeviceInfoGet().DescriptionGet()


@pytest.mark.parametrize("wire", [0, 600])
def test_operating_systems_outside_the_table(phone, coordination, wire):
    coordination.store(PHONE, "DeviceOsType", str(wire))
    with pytest.raises(RuntimeError) as raised:
        phone.DeviceInfoGet().OsTypeGet()
    assert str(raised.value).endswith("Quorvane::Communication::MobileDevice::OsType: %d" % wire)


def test_device_values_are_asked_every_time(phone, coordination):
    device = phone.DeviceInfoGet()
    assert device.BatteryLevelGet() == device.BatteryLevelGet() == 87
    assert len(coordination.requests("MobileDevice.DeviceBatteryLevelGet")) == 2
    assert (device.TypeGet(), device.GivenNameGet(), device.OsVersionGet()) == ("Pixel 8", "Alice's phone", "14")
    coordination.clear_log()
    lines = device.DescriptionGet().splitlines()
    assert [line.strip().split(":")[0] for line in lines[1:6]] == [
        "DeviceBatteryLevel", "DeviceGivenName", "DeviceOsType", "DeviceOsVersion", "DeviceType"]
    assert sorted(r.name for r in coordination.requests() if r.name.startswith("MobileDevice.Device")) == [
        "MobileDevice.DeviceBatteryLevelGet", "MobileDevice.DeviceGivenNameGet", "MobileDevice.DeviceOsTypeGet",
        "MobileDevice.DeviceOsVersionGet", "MobileDevice.DeviceTypeGet"]


# ---- Network information -----------------------------------------------------------------------------

@pytest.mark.parametrize("unlisted, command", [
    ((), "MobileDevice.NetworkInfoExtendGet"),
    (("MobileDevice.NetworkInfoExtendGet",), "MobileDevice.NetworkInfoGet"),
    (("MobileDevice.NetworkInfoExtendGet", "MobileDevice.NetworkInfoGet"), "MobileDevice.DeviceIPv4Get"),
])
def test_the_newest_listed_query_is_used(root, fake_servers, unlisted, command):
    coordination, convallo = connect_without(root, fake_servers, *unlisted)
    coordination.store(PHONE, "NetworkInfo", plain("", "", ("eth9", ["198.51.100.9"]), ("lo", ["127.0.0.2"])))
    network = agent_of(convallo, "phone-a").DeviceInfoGet().NetworkInfoGet()
    coordination.clear_log()
    network.Refresh()
    network.Refresh()
    assert [r.name for r in coordination.requests()] == [command] * 2
    expected = {
        "MobileDevice.NetworkInfoExtendGet": [("wlan0", ["192.0.2.21"]), ("lo", ["127.0.0.1"])],
        "MobileDevice.NetworkInfoGet": [("eth9", ["198.51.100.9"]), ("lo", ["127.0.0.2"])],
        # The IPv4 address alone: one interface with an empty name.
        "MobileDevice.DeviceIPv4Get": [("", ["192.0.2.21"])],
    }[command]
    assert interfaces(network) == expected
    # The plain report's SSID stands, empty or not; the address alone leaves it empty.
    assert network.SSIDGet() == ("lab-5g" if command == "MobileDevice.NetworkInfoExtendGet" else "")


def test_interfaces_are_matched_by_name_and_never_removed(phone, coordination):
    network = phone.DeviceInfoGet().NetworkInfoGet()
    wlan, loopback = network.InterfaceGet()
    coordination.store(PHONE, "NetworkInfoExtend", extended(
        interface("wlan0", ipv4=["192.0.2.50"]), interface("wlan0", ipv4=["192.0.2.51"])))
    network.Refresh()
    assert same(network.InterfaceGet()[:1]) == same([wlan])
    assert interfaces(network) == [("wlan0", ["192.0.2.51"]), ("lo", ["127.0.0.1"])]
    assert loopback.TypeGet() == zephrodyne.NetworkInterfaceType_Loopback
    # An extended update rebuilds the links.
    assert len(wlan.WiFiLinkGet()) == 0


def test_the_ssid_is_that_of_the_first_connected_wifi_interface(phone, coordination):
    network = phone.DeviceInfoGet().NetworkInfoGet()
    coordination.store(PHONE, "NetworkInfoExtend", extended(
        interface("eth0", kind=200, ssid="wired?", bssid="00:00:00:00:00:01"),
        interface("wlan0", ssid="", bssid="00:00:00:00:00:02"),
        interface("wlan1", ssid="second", bssid="00:00:00:00:00:03"),
        interface("wlan2", ssid="third", bssid="00:00:00:00:00:04")))
    network.Refresh()
    assert (network.SSIDGet(), network.BSSIDGet()) == ("second", "00:00:00:00:00:03")
    # A report without a connected Wi-Fi interface keeps them.
    coordination.store(PHONE, "NetworkInfoExtend", extended(interface("wlan1", ssid="", bssid="")))
    network.Refresh()
    assert (network.SSIDGet(), network.BSSIDGet()) == ("second", "00:00:00:00:00:03")


@pytest.mark.parametrize("record", [
    interface("wlan7", strings=((101, "bssid only"),)),
    interface("wlan7", strings=((100, "ssid only"),)),
    interface("wlan7", links=[link(1, numbers=((100, -40),))]),
])
def test_an_incomplete_record_changes_nothing(phone, coordination, record):
    network = phone.DeviceInfoGet().NetworkInfoGet()
    coordination.store(PHONE, "NetworkInfoExtend", extended(interface("wlan0", ssid="new", bssid="new",
                                                                      ipv4=["192.0.2.77"]), record))
    with pytest.raises(RuntimeError) as raised:
        network.Refresh()
    assert str(raised.value) == MAP_AT
    assert interfaces(network) == [("wlan0", ["192.0.2.21"]), ("lo", ["127.0.0.1"])]
    assert network.SSIDGet() == "lab-5g"
    assert len(network.InterfaceGet()[0].WiFiLinkGet()) == 1


def test_addresses_over_all_interfaces(phone, coordination):
    network = phone.DeviceInfoGet().NetworkInfoGet()
    coordination.store(PHONE, "NetworkInfoExtend", extended(
        interface("a", ipv6_global=["2001:db8::a"], ipv6_link_local=["fe80::a"]),
        interface("b", ipv6_global=["2001:db8::b", "2001:db8::c"])))
    network.Refresh()
    assert list(network.IPv6GlobalGet()) == ["2001:db8::a1", "2001:db8::a", "2001:db8::b", "2001:db8::c"]
    assert list(network.IPv6LinkLocalGet()) == ["fe80::a1", "::1", "fe80::a"]
    coordination.clear_log()
    assert network.IPv4Get() == network.IPv4Get() == "192.0.2.21"
    assert len(coordination.requests("MobileDevice.DeviceIPv4Get")) == 2
    assert len(network.InterfaceGet()) == 4


def test_wifi_links_and_interface_values(phone):
    wlan = phone.DeviceInfoGet().NetworkInfoGet().InterfaceGet()[0]
    assert (wlan.WiFiSsidGet(), wlan.WiFiBssidGet(), wlan.WiFiRssiGet(), wlan.WiFiTxRateGet(), wlan.WiFiRxRateGet(),
            wlan.WiFiChannelGet(), wlan.SpeedGet(), wlan.MacGet()) == \
        ("lab-5g", "02:00:5e:00:53:ff", -48, 433000000, 390000000, 36, 433000000, "02:00:5e:00:53:a1")
    only = wlan.WiFiLinkGet()[0]
    assert (only.LinkIdGet(), only.StaMacGet(), only.ApMacGet(), only.RssiGet(), only.TxLinkSpeedGet(),
            only.RxLinkSpeedGet(), only.ChannelGet(), only.FrequencyGet(), only.FrequencyBandGet(), only.StateGet()) == \
        (0, "02:00:5e:00:53:a1", "02:00:5e:00:53:ff", -48, 433000000, 390000000, 36, 5180000000,
         zephrodyne.WiFiBand_Band_5_GHz, zephrodyne.WiFiLinkState_Active)
    # Links belong to their interface: a script cannot delete one.
    with pytest.raises(RuntimeError):
        _zephrodyne.delete_WiFiLink(only)
    assert _zephrodyne.delete_WiFiLink(None) is None
    assert only.StateGet() == zephrodyne.WiFiLinkState_Active


def test_enumeration_constants_and_texts():
    assert [zephrodyne.NetworkInterfaceTypeToString(v) for v in range(5)] == \
        ["Unknown", "Loopback", "Ethernet", "WiFi", "unknown"]
    assert (zephrodyne.WiFiBand_Unknown, zephrodyne.WiFiBand_Band_2_4_GHz, zephrodyne.WiFiBand_Band_60_GHz,
            zephrodyne.WiFiLinkState_Invalid, zephrodyne.WiFiLinkState_Active, zephrodyne.DeviceOsType_Android,
            zephrodyne.DeviceOsType_Unknown) == (0, 1, 4, 1, 4, 0, 5)
    for value, exception in ((2 ** 31, OverflowError), ("WiFi", TypeError)):
        with pytest.raises(exception) as raised:
            zephrodyne.NetworkInterfaceTypeToString(value)
        assert str(raised.value) == message("NetworkInterfaceTypeToString", 1, "API::NetworkInterfaceType")


# ---- Network monitors --------------------------------------------------------------------------------

@pytest.fixture
def monitor(phone, coordination):
    """A monitor of the phone (remote id 1) whose samples come from the stored value of its id."""
    coordination.reset("MobileDevice.NetworkInfoMonitorHistoryGet")
    coordination.reset("MobileDevice.NetworkInfoMonitorIntervalDurationGet")
    return phone.DeviceInfoGet().NetworkInfoMonitorAdd()


def samples(history):
    return [(s.TimestampGet(), s.IntervalDurationGet()) for s in history.IntervalGet()]


def test_a_new_history_is_empty_and_sent_nothing(phone, coordination):
    coordination.clear_log()
    history = phone.DeviceInfoGet().NetworkInfoMonitorAdd().ResultHistoryGet()
    assert [r.name for r in coordination.requests()] == ["MobileDevice.NetworkInfoMonitorCreate"]
    assert coordination.requests()[0].args == "[101L]"
    assert (history.IntervalLengthGet(), history.IntervalGet(), history.RefreshTimestampGet()) == (0, (), 0)
    for lookup in (history.IntervalLatestGet, lambda: history.IntervalGetByIndex(0),
                   lambda: history.IntervalGetByTime(0)):
        with pytest.raises(zephrodyne.ConfigError) as raised:
            lookup()
        assert str(raised.value) == "Value outside of allowed range"


def test_samples_merge_by_the_insert_rule(monitor, coordination):
    history = monitor.ResultHistoryGet()
    coordination.store(1, "NetworkInfoMonitorHistory", monitor_reply(
        100, sample(10, interface("a", ipv4=["192.0.2.1"]), interface("b")), sample(20), sample(30)))
    history.Refresh()
    assert samples(history) == [(10, 1000000000), (20, 1000000000), (30, 1000000000)]
    assert history.IntervalLatestGet().TimestampGet() == 20
    assert history.RefreshTimestampGet() == 100
    first, third = history.IntervalGetByIndex(0), history.IntervalGetByIndex(2)
    held_a = first.InterfaceGet()[0]

    # A held time stamp updates its sample in place; older ones not held are dropped.
    coordination.store(1, "NetworkInfoMonitorHistory", monitor_reply(
        200, sample(30, duration=7), sample(40), sample(10, interface("a", ipv4=["192.0.2.2"])), sample(15)))
    history.Refresh()
    assert samples(history) == [(10, 1000000000), (20, 1000000000), (30, 7), (40, 1000000000)]
    assert same([history.IntervalGetByIndex(2), history.IntervalGetByIndex(0)]) == same([third, first])
    assert same(first.InterfaceGet()[:1]) == same([held_a]) and list(held_a.IPv4Get()) == ["192.0.2.2"]
    assert [i.NameGet() for i in first.InterfaceGet()] == ["a", "b"]
    assert history.IntervalGetByTime(40).TimestampGet() == 40
    assert history.RefreshTimestampGet() == 200

    # A reply without samples changes the refresh time only.
    coordination.store(1, "NetworkInfoMonitorHistory", monitor_reply(300))
    history.Refresh()
    assert (history.IntervalLengthGet(), history.RefreshTimestampGet()) == (4, 300)

    history.Clear()
    coordination.store(1, "NetworkInfoMonitorHistory", monitor_reply(400, sample(50)))
    history.Refresh()
    assert history.IntervalLatestGet().TimestampGet() == 50


def test_an_incomplete_sample_leaves_the_history_as_it_was(monitor, coordination):
    history = monitor.ResultHistoryGet()
    coordination.store(1, "NetworkInfoMonitorHistory", monitor_reply(100, sample(10, interface("a"))))
    history.Refresh()
    coordination.store(1, "NetworkInfoMonitorHistory", monitor_reply(
        200, sample(10, interface("a", ipv4=["192.0.2.9"])), sample(20),
        sample(30, interface("c", links=[link(1, numbers=())]))))
    with pytest.raises(RuntimeError) as raised:
        history.Refresh()
    assert str(raised.value) == MAP_AT
    assert (samples(history), history.RefreshTimestampGet()) == ([(10, 1000000000)], 100)
    assert list(history.IntervalGetByIndex(0).InterfaceGet()[0].IPv4Get()) == []


def test_the_sampling_interval_is_asked_once_and_a_new_one_empties_the_history(monitor, coordination):
    history = monitor.ResultHistoryGet()
    coordination.store(1, "NetworkInfoMonitorIntervalDuration", "2000000000L")
    assert history.SamplingIntervalDurationGet() == history.SamplingIntervalDurationGet() == 2000000000
    assert len(coordination.requests("MobileDevice.NetworkInfoMonitorIntervalDurationGet")) == 1
    coordination.store(1, "NetworkInfoMonitorHistory", monitor_reply(100, sample(10)))
    history.Refresh()
    history.SamplingIntervalDurationSet(5000000000)
    assert coordination.requests("MobileDevice.NetworkInfoMonitorIntervalDurationSet")[0].args == "[1L, 5000000000L]"
    assert (history.SamplingIntervalDurationGet(), history.IntervalLengthGet()) == (5000000000, 0)
    assert len(coordination.requests("MobileDevice.NetworkInfoMonitorIntervalDurationGet")) == 1
    text = history.DescriptionGet()
    assert "Refresh.Timestamp: 100.00ns" in text and "Sampling.IntervalDuration: 5.00s" in text


@pytest.mark.parametrize("batched", [True, False])
def test_histories_refresh_together(root, fake_servers, batched):
    unlisted = () if batched else ("MobileDevice.NetworkInfoMonitorHistoryGet/Batch",)
    coordination, convallo = connect_without(root, fake_servers, *unlisted)
    phone = agent_of(convallo, "phone-a")
    coordination.reset("MobileDevice.NetworkInfoMonitorHistoryGet")
    device = phone.DeviceInfoGet()
    first, second = device.NetworkInfoMonitorAdd(), device.NetworkInfoMonitorAdd()
    coordination.store(1, "NetworkInfoMonitorHistory", monitor_reply(100, sample(10)))
    coordination.store(2, "NetworkInfoMonitorHistory", monitor_reply(200, sample(20), sample(30)))
    coordination.clear_log()
    results = zephrodyne.AbstractRefreshableResultList()
    results.append(second.ResultHistoryGet())
    results.append(first.ResultHistoryGet())
    root.ResultsRefresh(results)
    if batched:
        assert [(r.name, r.args) for r in coordination.requests()] == [
            ("MobileDevice.NetworkInfoMonitorHistoryGet/Batch", "[i64(2, 1)]")]
    else:
        assert [r.args for r in coordination.requests("MobileDevice.NetworkInfoMonitorHistoryGet")] == ["[2L]", "[1L]"]
    assert samples(first.ResultHistoryGet()) == [(10, 1000000000)]
    assert [s for s, _ in samples(second.ResultHistoryGet())] == [20, 30]
    phone.ConvalloGet().ResultsRefreshAll()
    assert first.ResultHistoryGet().IntervalLengthGet() == 1


def test_a_batched_reply_is_checked_whole_before_any_history_takes_it(root, phone, coordination):
    coordination.reset("MobileDevice.NetworkInfoMonitorHistoryGet")
    device = phone.DeviceInfoGet()
    first, second = device.NetworkInfoMonitorAdd(), device.NetworkInfoMonitorAdd()
    coordination.store(1, "NetworkInfoMonitorHistory", monitor_reply(100, sample(10)))
    coordination.store(2, "NetworkInfoMonitorHistory", monitor_reply(200, sample(20, interface("x", strings=()))))
    with pytest.raises(RuntimeError) as raised:
        phone.ConvalloGet().ResultsRefreshAll()
    assert str(raised.value) == MAP_AT
    assert [h.ResultHistoryGet().IntervalLengthGet() for h in (first, second)] == [0, 0]


def test_monitors_are_listed_and_removed(phone, coordination, fake_servers, root):
    device = phone.DeviceInfoGet()
    first, second = device.NetworkInfoMonitorAdd(), device.NetworkInfoMonitorAdd()
    listed = device.NetworkInfoMonitorGet()
    assert same(listed) == same([first, second])
    del listed[:]
    assert len(device.NetworkInfoMonitorGet()) == 2

    laptop = [a for a in phone.ConvalloGet().DeviceListGet() if a.DeviceIdentifierGet() == "laptop-b"][0]
    laptop.DeviceInfoGet().NetworkInfoMonitorRemove(first)
    assert same(device.NetworkInfoMonitorGet()) == same([first, second])
    coordination.clear_log()
    device.NetworkInfoMonitorRemove(first)
    assert coordination.wait_for("MobileDevice.NetworkInfoMonitorDestroy").args == "[1L]"
    assert same(device.NetworkInfoMonitorGet()) == same([second])
    with pytest.raises(ReferenceError):
        first.ResultHistoryGet()

    for value, exception, prefix in ((None, ValueError, "invalid null reference "),
                                     (phone.DeviceInfoGet().NetworkInfoGet(), TypeError, "")):
        with pytest.raises(exception) as raised:
            device.NetworkInfoMonitorRemove(value)
        assert str(raised.value) == prefix + message("DeviceInfo_NetworkInfoMonitorRemove", 2,
                                                     "API::NetworkInfoMonitor &")


@pytest.mark.parametrize("function, argument, exception, declared", [
    ("NetworkInfoMonitorResultHistory_IntervalGetByIndex", -1, OverflowError, "size_t"),
    ("NetworkInfoMonitorResultHistory_IntervalGetByIndex", "0", TypeError, "size_t"),
    ("NetworkInfoMonitorResultHistory_IntervalGetByTime", 1.0, TypeError, "std::int64_t"),
    ("NetworkInfoMonitorResultHistory_SamplingIntervalDurationSet", 2 ** 63, OverflowError, "int64_t"),
])
def test_history_argument_errors(monitor, coordination, function, argument, exception, declared):
    coordination.clear_log()
    with pytest.raises(exception) as raised:
        getattr(_zephrodyne, function)(monitor.ResultHistoryGet(), argument)
    assert str(raised.value) == message(function, 2, declared)
    assert coordination.requests() == []
