"""Frame captures on a port: creation and its failures, the filter, the remote file name, the
order of Start, and removal."""

import pytest

import zephrodyne
from capture_support import capture, names, sent  # noqa: F401
from fakeserver import error
from port_support import port, root, traffic  # noqa: F401


def test_a_new_capture_is_added_then_gets_the_empty_filter(port, traffic):
    traffic.clear_log()
    capture = port.RxCaptureBasicAdd()
    assert names(traffic, "Capture.") == ["Capture.Add", "Capture.SetFilter"]
    assert sent(traffic, "Capture.SetFilter")[0][1].endswith(', ""]')
    assert capture.FilterGet() == ""
    assert [c.FileNameRemoteGet() for c in port.RxCaptureBasicGet()] == [capture.FileNameRemoteGet()]


@pytest.mark.parametrize("reply, name", [("7L", "Capture_7.out"), ('"x"', "Capture_x.out")])
def test_the_remote_file_name_carries_the_id_and_asks_nothing(port, traffic, reply, name):
    traffic.on("Capture.Add", reply)
    capture = port.RxCaptureBasicAdd()
    traffic.clear_log()
    assert capture.FileNameRemoteGet() == name
    assert zephrodyne.Capture.FileNameRemoteGet(capture) == name
    assert traffic.names() == []


def test_a_refused_filter_keeps_the_previous_one(capture, traffic):
    capture.FilterSet("tcp port 80")
    traffic.on("Capture.SetFilter", error(["DomainError", "ConfigError", "BadFilter"], "syntax"))
    with pytest.raises(zephrodyne.ConfigError):
        capture.FilterSet("tcp port")
    assert capture.FilterGet() == "tcp port 80"


def test_a_refused_first_filter_destroys_the_new_capture(port, traffic):
    traffic.on("Capture.SetFilter", error(["DomainError", "ConfigError", "BadFilter"], "no"))
    traffic.clear_log()
    with pytest.raises(zephrodyne.ConfigError):
        port.RxCaptureBasicAdd()
    traffic.wait_for("Capture.Destroy")
    assert names(traffic, "Capture.") == ["Capture.Add", "Capture.SetFilter", "Capture.Destroy"]
    assert list(port.RxCaptureBasicGet()) == []


def test_a_refused_add_adds_nothing(port, traffic):
    traffic.on("Capture.Add", error(["DomainError", "ConfigError", "UnsupportedConfig"], "busy"))
    with pytest.raises(zephrodyne.ConfigError):
        port.RxCaptureBasicAdd()
    assert list(port.RxCaptureBasicGet()) == []
    assert "Capture.Destroy" not in traffic.names()


def test_start_clears_an_existing_result_before_the_capture_starts(capture, traffic):
    capture.Start()
    capture.Stop()
    assert names(traffic, "Capture.") == ["Capture.Start", "Capture.Stop"]

    traffic.capture_source(int(capture.FileNameRemoteGet()[8:-4]), frames=[(5, b"\x01\x02")], timestamp=77)
    result = capture.ResultGet()
    result.PcapSave("/dev/null")
    traffic.clear_log()
    capture.Start()
    assert names(traffic, "Capture.") == ["Capture.Clear", "Capture.Start"]
    assert list(result.FramesGet()) == []
    with pytest.raises(zephrodyne.DomainError):
        result.PacketCountGet()
    assert (result.RefreshTimestampGet(), result.PcapLastFileNameGet()) == (77, "/dev/null")
    assert capture.ResultGet() is not None and names(traffic, "Capture.Get") == []


def test_a_failed_clear_does_not_start(capture, traffic):
    capture.ResultGet()
    traffic.on("Capture.Clear", error(["TechnicalError"], "disk"))
    traffic.clear_log()
    with pytest.raises(zephrodyne.TechnicalError):
        capture.Start()
    assert names(traffic, "Capture.") == ["Capture.Clear"]


@pytest.mark.parametrize("with_result, expected", [
    (False, ["Capture.Destroy"]),
    (True, ["Capture.Clear", "Capture.Destroy"]),
])
def test_removal_clears_the_server_frames_then_destroys(port, capture, traffic, with_result, expected):
    if with_result:
        result = capture.ResultGet()
        traffic.clear_log()
    port.RxCaptureBasicRemove(capture)
    traffic.wait_for("Capture.Destroy")
    assert names(traffic, "Capture.") == expected
    assert list(port.RxCaptureBasicGet()) == []
    with pytest.raises(ReferenceError):
        capture.FilterGet()
    if with_result:
        with pytest.raises(ReferenceError):
            result.FramesGet()
