"""A port's Ethernet layer from scripts: the encoding constants and their texts, the MAC address
as it is sent and remembered, and the errors of the layer's script functions."""

import pytest

import _zephrodyne
import zephrodyne
from fakeserver import error
from addressing_support import eth_port, port_id, start_addressing_server, traffic  # noqa: F401
from port_support import message, port, root  # noqa: F401

ETH = "API::EthernetConfiguration *"


def test_encoding_constants_and_texts():
    assert (zephrodyne.EthernetEncoding_SNAP, zephrodyne.EthernetEncoding_DIX) == (0, 1)
    assert [zephrodyne.ConvertEthernetEncodingToString(v) for v in (0, 1)] == ["SNAP", "DIX"]


@pytest.mark.parametrize("text, value", [("DIX", 1), ("dix", 1), ("Dix", 1), ("SNAP", 0), ("snap", 0)])
def test_parse_encoding_ignores_case(text, value):
    assert zephrodyne.ParseEthernetEncoding(text) == value


@pytest.mark.parametrize("text", ["802.3", "", "DIX "])
def test_parse_encoding_refuses_unknown_texts(text):
    with pytest.raises(zephrodyne.ConfigError) as raised:
        zephrodyne.ParseEthernetEncoding(text)
    assert "EthernetEncoding: " + text in str(raised.value)


@pytest.mark.parametrize("call, value, exception, expected", [
    ("convert", 2, RuntimeError, None),
    ("convert", 2 ** 31, OverflowError, message("ConvertEthernetEncodingToString", 1, "API::EthernetEncoding")),
    ("convert", "DIX", TypeError, message("ConvertEthernetEncodingToString", 1, "API::EthernetEncoding")),
    ("parse", 1, TypeError, message("ParseEthernetEncoding", 1, "std::string")),
    ("parse", None, TypeError, message("ParseEthernetEncoding", 1, "std::string")),
])
def test_encoding_converter_errors(call, value, exception, expected):
    function = zephrodyne.ConvertEthernetEncodingToString if call == "convert" else zephrodyne.ParseEthernetEncoding
    with pytest.raises(exception) as raised:
        function(value)
    # An integer that names no encoding is no API error: it reaches scripts as a plain runtime error.
    assert not isinstance(raised.value, zephrodyne.ZephrodyneAPIException)
    if expected is not None:
        assert str(raised.value) == expected


def test_encoding_is_kept_on_the_client_unchecked(eth_port, traffic):
    eth = eth_port.Layer2EthIIGet()
    assert isinstance(eth, zephrodyne.EthernetConfiguration)
    assert eth.TypeGet() == zephrodyne.EthernetEncoding_DIX
    eth.TypeSet(zephrodyne.EthernetEncoding_SNAP)
    assert eth.TypeGet() == zephrodyne.EthernetEncoding_SNAP
    eth.TypeSet(7)
    assert eth.TypeGet() == 7
    with pytest.raises(RuntimeError):
        zephrodyne.ConvertEthernetEncodingToString(eth.TypeGet())
    for value, exception in ((2 ** 31, OverflowError), (-2 ** 31 - 1, OverflowError), ("SNAP", TypeError)):
        with pytest.raises(exception) as raised:
            eth.TypeSet(value)
        assert str(raised.value) == message("EthernetConfiguration_TypeSet", 2, "API::EthernetEncoding")
    assert eth.TypeGet() == 7
    assert traffic.requests() == []


def test_mac_is_sent_as_given_and_remembered_on_success(eth_port, traffic):
    pid = port_id(traffic, eth_port)
    eth = eth_port.Layer2EthIIGet()
    assert eth.MacGet() == ""
    # Sent unchanged: no normalisation of case or separators.
    eth.MacSet("00:1A:2b:3C:4d:5E")
    assert traffic.requests("Port.SetMAC")[-1].args == '[%s, "00:1A:2b:3C:4d:5E"]' % pid
    assert eth.MacGet() == "00:1A:2b:3C:4d:5E"

    # Refused by the server: the error reaches the script and the last good address stays.
    traffic.on("Port.SetMAC", error(["DomainError", "ConfigError"], "bad MAC"))
    with pytest.raises(zephrodyne.ConfigError):
        eth.MacSet("00:11:22:33:44")
    assert eth.MacGet() == "00:1A:2b:3C:4d:5E"
    # The layer reports the same address in its description.
    assert "00:1A:2b:3C:4d:5E" in eth.DescriptionGet()


@pytest.mark.parametrize("value, exception, prefix", [(None, ValueError, "invalid null reference "),
                                                     (5, TypeError, ""), (b"00:11", TypeError, "")])
def test_mac_set_argument_errors_send_nothing(eth_port, traffic, value, exception, prefix):
    eth = eth_port.Layer2EthIIGet()
    traffic.clear_log()
    with pytest.raises(exception) as raised:
        eth.MacSet(value)
    assert str(raised.value) == prefix + message("EthernetConfiguration_MacSet", 2, "std::string const &")
    assert traffic.requests("Port.SetMAC") == []


@pytest.mark.parametrize("text, valid", [
    ("00:1a:2b:3c:4d:5e", True),
    ("00:1A:2B:3C:4D:5E", True),
    ("00:1a:2b:3c:4d", False),
    ("00:1a:2b:3c:4d:5e:6f", False),
    ("00:1a:2b:3c:4d:5g", False),
    ("", False),
    ("00:1a:2b:3c:4d:5e\x00", False),            # judged whole, not up to the NUL byte
    ("001a2b3c4d5e\x00ff", False),
])
def test_is_valid_mac_address_needs_no_object(text, valid):
    # A static function: called on the module, with no port or server anywhere.
    assert _zephrodyne.EthernetConfiguration_IsValidMacAddress(text) is valid
    assert zephrodyne.EthernetConfiguration.IsValidMacAddress(text) is valid


def test_ethernet_layer_errors(port, traffic):
    with pytest.raises(zephrodyne.ConfigError):
        port.Layer2EthIIGet()
    eth = port.Layer2EthIISet()
    assert isinstance(eth, zephrodyne.Layer2Configuration)
    with pytest.raises(zephrodyne.ConfigError):
        port.Layer2EthIISet()
    with pytest.raises(TypeError) as raised:
        _zephrodyne.EthernetConfiguration_MacGet(port)
    assert str(raised.value) == message("EthernetConfiguration_MacGet", 1, "API::EthernetConfiguration const *")
    # The layer is the port's: scripts can neither make nor delete one.
    names = set(dir(_zephrodyne))
    assert {"new_EthernetConfiguration", "delete_EthernetConfiguration"} & names == set()


def test_only_the_script_functions_are_wrapped(eth_port):
    names = set(dir(_zephrodyne))
    assert {n for n in names if n.startswith("EthernetConfiguration_")} == {"EthernetConfiguration_" + n for n in (
        "TypeGet", "TypeSet", "MacSet", "MacGet", "IsValidMacAddress", "swigregister")}
    assert {n for n in names if n.startswith("VLANTag_")} == {"VLANTag_" + n for n in (
        "ProtocolIDGet", "ProtocolIDSet", "IDSet", "IDGet", "PrioritySet", "PriorityGet", "DropEligibleSet",
        "DropEligibleGet", "swigregister")}
    for cls in ("EthernetConfiguration", "VLANTag", "IPv4Configuration", "IPv6Configuration"):
        assert {"new_" + cls, "delete_" + cls} & names == set()
        with pytest.raises(TypeError):
            getattr(_zephrodyne, cls + "_swigregister")()
    # The port keeps owning its layer: the proxy does not.
    assert eth_port.Layer2EthIIGet().thisown is False
