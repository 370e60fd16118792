"""The TCP enumerations from scripts: their constants, converters and parsers."""

import pytest

import _zephrodyne
import zephrodyne
from port_support import message

STATES = ["CLOSED", "LISTEN", "SYN_RECEIVED", "SYN_SENT", "ESTABLISHED", "FIN_WAIT_1", "FIN_WAIT_2", "CLOSING",
          "CLOSE_WAIT", "LAST_ACK", "TIME_WAIT"]
ALGORITHMS = ["_None", "NewReno", "NewRenoWithCubic", "Sack", "SackWithCubic"]


def test_constants_and_round_trips():
    for number, name in enumerate(STATES, start=1):
        assert getattr(zephrodyne, "TCPConnectionState_" + name) == number
        assert zephrodyne.ConvertTCPConnectionStateToString(number) == name
        assert zephrodyne.ParseTCPConnectionStateFromString(name) == number
    for number, name in enumerate(ALGORITHMS):
        assert getattr(zephrodyne, "TCPCongestionAvoidanceAlgorithm_" + name) == number
        text = zephrodyne.ConvertTCPCongestionAvoidanceAlgorithmToString(number)
        assert zephrodyne.ParseTCPCongestionAvoidanceAlgorithmFromString(text.upper()) == number
    assert zephrodyne.ConvertTCPCongestionAvoidanceAlgorithmToString(2) == "newreno-with-cubic"


CONVERT_STATE = message("ConvertTCPConnectionStateToString", 1, "API::TCPConnectionState")
PARSE_STATE = message("ParseTCPConnectionStateFromString", 1, "std::string const &")
PARSE_ALGORITHM = message("ParseTCPCongestionAvoidanceAlgorithmFromString", 1, "std::string")


@pytest.mark.parametrize("function, argument, exception, text", [
    ("ConvertTCPConnectionStateToString", 0, RuntimeError,
     "API::InvalidEnumException<API::TCPConnectionState>: "),
    ("ConvertTCPConnectionStateToString", 2 ** 31, OverflowError, CONVERT_STATE),
    ("ConvertTCPConnectionStateToString", "CLOSED", TypeError, CONVERT_STATE),
    ("ConvertTCPCongestionAvoidanceAlgorithmToString", 5, RuntimeError,
     "API::InvalidEnumException<API::TCPCongestionAvoidanceAlgorithm>: "),
    ("ParseTCPConnectionStateFromString", "time_wait", zephrodyne.ConfigError,
     "Failed to parse enum string: time_wait"),
    ("ParseTCPConnectionStateFromString", None, ValueError, "invalid null reference " + PARSE_STATE),
    ("ParseTCPConnectionStateFromString", 5, TypeError, PARSE_STATE),
    ("ParseTCPCongestionAvoidanceAlgorithmFromString", "cubic", zephrodyne.ConfigError,
     "Invalid TCP congestion avoidance algorithm: cubic"),
    ("ParseTCPCongestionAvoidanceAlgorithmFromString", None, TypeError, PARSE_ALGORITHM),
    ("ParseTCPCongestionAvoidanceAlgorithmFromString", 5, TypeError, PARSE_ALGORITHM),
])
def test_conversion_errors(function, argument, exception, text):
    with pytest.raises(exception) as raised:
        getattr(_zephrodyne, function)(argument)
    assert str(raised.value).startswith(text)
