"""The bytes an HTTP client captured: fetched once by the client's CaptureGet, each call replacing
the object before; their size, the bytes to scripts, their save into a file and its errors, and
the script functions of both sides."""

import os
import signal
import time

import pytest

import _zephrodyne
import zephrodyne
from child_support import WAIT, ChildScript
from fakeserver import error
from http_support import http_client, message, port, root, start_traffic_server, traffic  # noqa: F401

DATA = "API::CapturedHTTPData *"
CONST_DATA = "API::CapturedHTTPData const *"
CLIENT = "API::HTTPClient *"
# Bytes that are neither text nor free of zero bytes, and their tree literal.
RAW = b"HTTP/1.1 200 OK\r\n\r\n\x00\x01\xff\xfe\x00"
RAW_LITERAL = '"HTTP/1.1 200 OK\\r\\n\\r\\n\\0\\x01\\xff\\xfe\\0"'


@pytest.mark.parametrize("reply, expected", [('""', b""), (RAW_LITERAL, RAW)])
def test_the_bytes_are_fetched_once_and_saved_unchanged(http_client, traffic, tmp_path, reply, expected):
    http_client.CaptureEnable(False)
    traffic.on("HTTP.Client.GetCapture", reply)
    data = http_client.CaptureGet()
    fetch, = traffic.requests("HTTP.Client.GetCapture")
    assert str(fetch.args) == "[%s]" % traffic.requests("HTTP.Client.SetCaptureEnabled")[0].args[0]
    traffic.clear_log()
    traffic.on("HTTP.Client.GetCapture", '"newer"')
    data.Refresh()
    assert (data.HttpSizeGet(), data.HttpBytesGet()) == (len(expected), expected.decode("utf-8", "surrogateescape"))
    assert "Size: %d B" % len(expected) in data.DescriptionGet()
    path = tmp_path / "http.bin"
    path.write_bytes(b"older and longer than the capture")
    data.HttpBytesSave(str(path))
    assert path.read_bytes() == expected
    assert traffic.requests() == []


def test_save_errors_name_the_file(http_client, traffic, tmp_path):
    traffic.on("HTTP.Client.GetCapture", RAW_LITERAL)
    data = http_client.CaptureGet()
    missing = str(tmp_path / "missing" / "http.bin")
    for path, text in [(missing, "Invalid argument: Could not open " + missing),
                       ("/dev/full", "System error: Could not write /dev/full: No space left on device")]:
        with pytest.raises(zephrodyne.ConfigError) as raised:
            data.HttpBytesSave(path)
        assert str(raised.value) == text
    assert data.HttpSizeGet() == len(RAW)


# A save into a pipe whose reader does not read: the file takes what the pipe holds, and Ctrl-C
# ends the wait for the rest.
STALLED_READER = """
import zephrodyne
data = zephrodyne.QX().ServerAdd("127.0.0.1", PORT).PortCreate("nontrunk-1").ProtocolHttpClientAdd().CaptureGet()
print("saving", data.HttpSizeGet(), flush=True)
try:
    data.HttpBytesSave(FIFO)
except KeyboardInterrupt:
    print("interrupted", flush=True)
"""


def test_ctrl_c_ends_a_save_that_waits_for_the_reader_to_read(fake_servers, tmp_path):
    traffic = start_traffic_server(fake_servers)
    traffic.on("HTTP.Client.GetCapture", '"%s"' % ("x" * 100000))
    fifo = str(tmp_path / "never read")
    os.mkfifo(fifo)
    reader = os.open(fifo, os.O_RDONLY | os.O_NONBLOCK)
    try:
        with ChildScript(STALLED_READER.replace("PORT", str(traffic.port)).replace("FIFO", repr(fifo))) as child:
            assert child.line() == "saving 100000\n", child.errors()
            time.sleep(0.5)
            child.process.send_signal(signal.SIGINT)
            assert child.line() == "interrupted\n", child.errors()
            assert child.wait(timeout=WAIT) == 0, child.errors()
        assert len(os.read(reader, 100000)) == 65536
    finally:
        os.close(reader)


def test_each_capture_get_replaces_the_object_before_and_a_failed_one_keeps_it(port, http_client, traffic):
    traffic.on("HTTP.Client.GetCapture", '"first"', '"second"',
               error(["DomainError", "ConfigError", "InvalidConfig"], "no capture"), '"third"')
    first = http_client.CaptureGet()
    second = http_client.CaptureGet()
    with pytest.raises(ReferenceError):
        first.HttpBytesGet()
    with pytest.raises(zephrodyne.ConfigError) as raised:
        http_client.CaptureGet()
    assert str(raised.value) == "Invalid config: no capture"
    assert second.HttpBytesGet() == "second"
    assert http_client.DescriptionGet().count("CapturedHTTPData") == 1
    traffic.clear_log()
    http_client.CaptureClear()
    http_client.CaptureClear()                                             # none left: nothing happens
    assert traffic.requests() == []
    with pytest.raises(ReferenceError):
        second.HttpSizeGet()
    assert "CapturedHTTPData" not in http_client.DescriptionGet()
    traffic.clear_log()
    third = http_client.CaptureGet()
    port.ProtocolHttpClientRemove(http_client)
    traffic.wait_for("HTTP.Client.Destroy")
    assert traffic.names() == ["HTTP.Client.GetCapture", "HTTP.Client.Destroy"]
    with pytest.raises(ReferenceError):
        third.HttpSizeGet()


def test_script_functions(port, http_client):
    data = http_client.CaptureGet()
    assert isinstance(data, zephrodyne.CapturedHTTPData) and isinstance(data, zephrodyne.AbstractObject)
    for function, declared in [("CapturedHTTPData_HttpSizeGet", CONST_DATA),
                               ("CapturedHTTPData_HttpBytesGet", CONST_DATA), ("HTTPClient_CaptureGet", CLIENT),
                               ("HTTPClient_CaptureClear", CLIENT)]:
        with pytest.raises(TypeError) as raised:
            getattr(_zephrodyne, function)(port)
        assert str(raised.value) == message(function, 1, declared)
        with pytest.raises(ValueError) as raised:
            getattr(_zephrodyne, function)(None)
        assert str(raised.value) == "invalid null reference " + message(function, 1, declared)
    with pytest.raises(TypeError) as raised:
        _zephrodyne.CapturedHTTPData_HttpBytesSave(data, 5)
    assert str(raised.value) == message("CapturedHTTPData_HttpBytesSave", 2, "std::string const &")
    with pytest.raises(ValueError) as raised:
        _zephrodyne.CapturedHTTPData_HttpBytesSave(data, None)
    assert str(raised.value) == "invalid null reference " + message("CapturedHTTPData_HttpBytesSave", 2,
                                                                    "std::string const &")
    functions = sorted(n for n in dir(_zephrodyne) if "CapturedHTTPData" in n)
    assert functions == ["CapturedHTTPData_HttpBytesGet", "CapturedHTTPData_HttpBytesSave",
                         "CapturedHTTPData_HttpSizeGet", "CapturedHTTPData_swigregister"]
