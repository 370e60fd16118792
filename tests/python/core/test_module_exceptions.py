"""Native exceptions as script exceptions, and the script surface of the exception classes."""

import pytest

import _zephrodyne
import zephrodyne
import zephrodyne_probe as probe


PUBLIC = list(probe.PublicExceptionNames())
PRIVATE = list(probe.PrivateExceptionNames())

BASES = {
    "TechnicalError": "ZephrodyneAPIException", "DomainError": "ZephrodyneAPIException",
    "ConfigError": "DomainError", "InitializationError": "DomainError", "InProgressError": "DomainError",
    "AddressResolutionFailed": "InitializationError", "DHCPFailed": "InitializationError",
    "RouterRequired": "InitializationError", "RouterSolicitationFailed": "InitializationError",
    "TCPAlreadyConnected": "InitializationError", "TCPConnectionRefused": "InitializationError",
    "TCPConnectionTimeout": "InitializationError", "TCPConnectionResetByPeer": "DomainError",
    "TCPConnectionAborted": "DomainError", "PortNumberAlreadyUsed": "ConfigError",
    "ZephrodyneServerUnreachable": "DomainError", "ConvalloUnreachable": "DomainError",
    "ZephrodyneServerIncompatible": "DomainError", "UnsupportedFeature": "DomainError",
    "ResponseTimeout": "DomainError",
}


def raised_by(name, info="", server=""):
    with pytest.raises(Exception) as raised:
        probe.ThrowApiException(name, info, server)
    return raised.value


def test_every_public_class_has_a_script_class():
    assert sorted(PUBLIC) == sorted(BASES)
    for name, base in BASES.items():
        cls = getattr(zephrodyne, name)
        assert cls.__bases__ == (getattr(zephrodyne, base),), name
    assert zephrodyne.ZephrodyneAPIException.__bases__ == (Exception,)


@pytest.mark.parametrize("name", PUBLIC)
def test_public_exception_is_raised_as_its_class(name):
    error = raised_by(name, "the info", "server7")
    assert type(error) is getattr(zephrodyne, name)
    assert error.thisown
    assert error.getInfo() == "the info"
    assert error.getMessage() == error.what() == str(error) == probe.MessageOf(name, "the info")


@pytest.mark.parametrize("name", PRIVATE)
def test_private_exception_is_raised_as_its_public_class_with_its_own_text(name):
    error = raised_by(name, "why")
    assert type(error) is getattr(zephrodyne, probe.PublicNameOf(name, "why"))
    assert error.getInfo() == "why"
    assert error.getMessage() == probe.MessageOf(name, "why")


def test_private_exception_keeps_its_key():
    error = raised_by("InvalidArgumentException", "negative count")
    assert type(error) is zephrodyne.ConfigError
    assert error.getMessage() == "Invalid argument: negative count"
    with pytest.raises(zephrodyne.ConfigError) as raised:
        zephrodyne.ParseTimeUnitFromString("Us")
    assert raised.value.getInfo() == "Failed to parse TimeUnit: Us. Valid units are: s, ms, us and ns."
    assert raised.value.getMessage() == "Failed to parse enum string: " + raised.value.getInfo()


def test_exceptions_are_caught_by_their_bases():
    with pytest.raises(zephrodyne.InitializationError):
        probe.ThrowApiException("DHCPFailed", "", "")
    with pytest.raises(zephrodyne.DomainError):
        probe.ThrowApiException("PortNumberAlreadyUsed", "", "")
    with pytest.raises(zephrodyne.ZephrodyneAPIException):
        probe.ThrowApiException("TechnicalError", "", "")
    # The TCP reset and abort sit directly below DomainError.
    assert not isinstance(raised_by("TCPConnectionResetByPeer"), zephrodyne.InitializationError)


@pytest.mark.parametrize("kind, text, expected", [
    ("runtime", "QX Instance already destroyed.", "std::runtime_error: QX Instance already destroyed."),
    ("out_of_range", "too far", "std::out_of_range: too far"),
    ("invalid_argument", "bad", "std::invalid_argument: bad"),
    ("root", "x", "API::Exception: localhost\tx"),
    # An error of the RPC layer says its type: its what() is the type's name, its message is left out.
    ("remote", "no interfaces today", "Quorvane::RPC::Exception: ConfigError"),
    ("unknown_command", "Server.GetInterfaces", "Quorvane::RPC::UnknownCommand: UnknownCommand"),
    ("int", "", "C++ anonymous exception"),
])
def test_other_failures_are_runtime_errors(kind, text, expected):
    with pytest.raises(RuntimeError) as raised:
        probe.ThrowOther(kind, text)
    assert type(raised.value) is RuntimeError
    assert str(raised.value) == expected


def test_enum_value_outside_its_table():
    with pytest.raises(RuntimeError) as raised:
        zephrodyne.ToNanoseconds(4)
    assert str(raised.value) == ("API::InvalidEnumException<API::TimeUnit>: "
                                 "localhost\tInvalidEnumException\tAPI::TimeUnit: 4")
    with pytest.raises(RuntimeError, match=r"^API::InvalidEnumException<API::TimeUnit>: .*API::TimeUnit: -1$"):
        zephrodyne.ConvertTimeUnitToString(-1)


def test_constructors():
    error = zephrodyne.TechnicalError()
    assert (error.getMessage(), error.getInfo()) == ("Technical error", "")
    error = zephrodyne.ConfigError("bad size")
    assert (error.getMessage(), error.getInfo()) == ("Config error: bad size", "bad size")
    assert zephrodyne.ZephrodyneServerIncompatible().getMessage() == probe.MessageOf("ZephrodyneServerIncompatible", "")
    assert "%s" not in zephrodyne.ZephrodyneServerIncompatible().getMessage()
    root = zephrodyne.ZephrodyneAPIException()
    assert (root.getInfo(), root.getMessage()) == ("", "localhost")
    with pytest.raises(zephrodyne.ConfigError) as raised:
        raise zephrodyne.ConfigError("mine")
    assert str(raised.value) == "Config error: mine"


@pytest.mark.parametrize("function, args", [
    ("new_DHCPFailed", (1,)),
    ("new_DomainError", ("a", "b")),
    ("new_TechnicalError", (b"x",)),
])
def test_constructor_overload_errors(function, args):
    name = function[len("new_"):]
    with pytest.raises(NotImplementedError) as raised:
        getattr(_zephrodyne, function)(*args)
    assert str(raised.value) == (
        "Wrong number or type of arguments for overloaded function '%s'.\n"
        "  Possible C/C++ prototypes are:\n"
        "    API::%s::%s()\n"
        "    API::%s::%s(std::string const &)\n" % (function, name, name, name, name))


def test_constructor_and_destructor_arguments():
    with pytest.raises(ValueError) as raised:
        _zephrodyne.new_TechnicalError(None)
    assert str(raised.value) == ("invalid null reference in method 'new_TechnicalError', "
                                 "argument 1 of type 'std::string const &'")
    with pytest.raises(TypeError) as raised:
        _zephrodyne.delete_TechnicalError(zephrodyne.DomainError())
    assert str(raised.value) == "in method 'delete_TechnicalError', argument 1 of type 'API::TechnicalError *'"
    pointer = _zephrodyne.new_TechnicalError("x")
    assert type(pointer).__name__ == "SwigPyObject" and pointer.own()
    assert _zephrodyne.delete_TechnicalError(pointer) is None
    assert not pointer.own()


def test_base_methods_accept_every_exception_class():
    error = zephrodyne.PortNumberAlreadyUsed("9002")
    assert _zephrodyne.ZephrodyneAPIException_getInfo(error) == "9002"
    assert _zephrodyne.ZephrodyneAPIException_what(error.this) == error.getMessage()
