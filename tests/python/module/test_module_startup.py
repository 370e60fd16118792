"""Import of the scripting module: constants, build flags, the read-only globals and the shared
type table."""

import importlib
import os
import re
import subprocess
import sys

import pytest

import _zephrodyne
import zephrodyne


CONSTANTS = {
    "ResultDataType_Cumulative": 0,
    "ResultDataType_Interval": 1,
    "TimeUnit_Seconds": 0,
    "TimeUnit_Milliseconds": 1,
    "TimeUnit_Microseconds": 2,
    "TimeUnit_Nanoseconds": 3,
    "DescriptionFormat_PlainText": 0,
    "QUORVANE_ARCHLIB_HAVE_COMPAT_WARNINGS": 0,
    "QUORVANE_COMPAT_HAS_CXX0X": 0,
    "QUORVANE_COMPAT_HAS_CPP0X": 0,
    "QUORVANE_COMPAT_HAS_CXX11": 0,
}

# Constants of a class: module integers named after the class, and attributes of its proxy class.
CLASS_CONSTANTS = {
    ("FrameSizeModifier", "DEFAULT_MIN_SIZE"): 60,
    ("FrameSizeModifier", "DEFAULT_MAX_SIZE"): 1514,
    ("FrameSizeModifierGrowing", "DEFAULT_ITERATION"): 1,
    ("FrameSizeModifierGrowing", "DEFAULT_STEP_SIZE"): 1,
}

LIMITS = {
    "MAX_U_INT16": 65535,
    "MAX_U_INT32": 4294967295,
    "MAX_U_INT64": 18446744073709551615,
    "MAX_INT16": 65535,
    "MAX_INT32": 2147483647,
    "MAX_INT64": 9223372036854775807,
}


def test_constants_are_module_integers():
    for name, value in CONSTANTS.items():
        constant = getattr(_zephrodyne, name)
        assert type(constant) is int and constant == value, name
        assert getattr(zephrodyne, name) == value, name
    for (cls, name), value in CLASS_CONSTANTS.items():
        constant = getattr(_zephrodyne, cls + "_" + name)
        assert type(constant) is int and constant == value, name
        assert getattr(getattr(zephrodyne, cls), name) == value, name
    # Unscoped enumerators are not constants of their own.
    assert not hasattr(_zephrodyne, "Seconds")
    assert not hasattr(_zephrodyne, "Cumulative")


def test_cvar_reads_its_limits():
    cvar = _zephrodyne.cvar
    assert type(cvar).__name__ == "swigvarlink"
    for name, value in LIMITS.items():
        read = getattr(cvar, name)
        assert type(read) is int and read == value, name
    assert str(cvar) == "(MAX_INT64, MAX_INT32, MAX_INT16, MAX_U_INT64, MAX_U_INT32, MAX_U_INT16)"
    assert repr(cvar) == "<Swig global variables>"


@pytest.mark.parametrize("name", sorted(LIMITS))
def test_cvar_limits_are_read_only(name):
    cvar = _zephrodyne.cvar
    with pytest.raises(AttributeError, match=r"^Variable %s is read-only\.$" % name):
        setattr(cvar, name, 1)
    with pytest.raises(AttributeError, match=r"^Variable %s is read-only\.$" % name):
        delattr(cvar, name)
    assert getattr(cvar, name) == LIMITS[name]


def test_cvar_unknown_names():
    with pytest.raises(AttributeError, match=r"^Unknown C global variable 'FOO'$"):
        _zephrodyne.cvar.FOO
    with pytest.raises(AttributeError, match=r"^Unknown C global variable 'FOO'$"):
        _zephrodyne.cvar.FOO = 1


def test_second_import_returns_the_cached_module():
    again = importlib.import_module("_zephrodyne")
    assert again is _zephrodyne
    assert again.TimeUnit_Nanoseconds == 3


def test_module_docstring_describes_the_module_with_names_it_has():
    doc = zephrodyne.__doc__
    assert doc and doc.strip().startswith("Scripting interface of the Zephrodyne client library.")
    assert "automatically generated" not in doc
    # The entry points the text names are the module's own.
    assert callable(zephrodyne.QX)
    assert hasattr(zephrodyne.Zephrodyne, "ServerAdd") and hasattr(zephrodyne.Zephrodyne, "ConvalloAdd")
    assert issubclass(zephrodyne.DomainError, zephrodyne.ZephrodyneAPIException)


def test_type_table_is_shared_through_the_capsule():
    holder = sys.modules["swig_runtime_data4"]
    capsule = holder.type_pointer_capsule
    assert type(capsule).__name__ == "PyCapsule"
    assert repr(capsule).startswith('<capsule object "swig_runtime_data4.type_pointer_capsule"')


def test_function_table_holds_only_script_functions():
    functions = [n for n in dir(_zephrodyne) if callable(getattr(_zephrodyne, n)) and n != "cvar"]
    assert "SWIG_PyInstanceMethod_New" in functions
    assert "SWIG_PyStaticMethod_New" not in functions
    assert [n for n in functions if n.endswith("_swiginit")] == []
    # Every class has its registration function; constructors and destructors are named after it.
    for cls in ("ZephrodyneAPIException", "TechnicalError", "DataRate", "IntegerList", "Int64StringMap",
                "Int64Pair", "SwigPyIterator"):
        assert cls + "_swigregister" in functions
        assert "delete_" + cls in functions
    assert "new_SwigPyIterator" not in functions
    for name in ("Demangle", "ConvertTimeUnitToString", "ParseTimeUnitFromString", "ToNanoseconds"):
        assert name in functions


def test_methods_made_for_the_proxy_file_hold_no_extra_reference():
    # The proxy file makes each method of its classes with SWIG_PyInstanceMethod_New on import: a
    # function of the module becomes a method of its entry with the proxy's docstring, anything
    # else a method of itself; the method holds the only reference to what it made.
    made = _zephrodyne.SWIG_PyInstanceMethod_New(_zephrodyne.VLANTag_IDGet)
    function = made.__func__
    assert (function.__name__, function.__self__) == ("VLANTag_IDGet", _zephrodyne)
    assert function.__doc__ == zephrodyne.VLANTag.IDGet.__doc__
    del made
    assert sys.getrefcount(function) == 2

    def plain(self):
        return self
    assert _zephrodyne.SWIG_PyInstanceMethod_New(plain).__func__ is plain


def test_import_starts_no_thread():
    code = ("import os, threading, zephrodyne; "
            "print(threading.active_count(), len(os.listdir('/proc/self/task')))")
    env = dict(os.environ, PYTHONPATH=os.pathsep.join(sys.path))
    output = subprocess.run([sys.executable, "-c", code], env=env, check=True, capture_output=True, text=True)
    assert output.stdout.split() == ["1", "1"]
    assert output.stderr == ""


# A method with several forms has one docstring, which help() shows: it names every form's
# parameters and types, not those of one form alone.
@pytest.mark.parametrize("method, fragments", [
    (zephrodyne.Zephrodyne.ServerAdd, [":param host:", ":param port:", ":param timeout:", "9002", "10 s"]),
    (zephrodyne.Zephrodyne.ConvalloAdd, [":param host:", ":param port:", ":param timeout:", "9101", "10 s"]),
    (zephrodyne.ZephrodyneServer.PortCreate, [":param name:", "ZephrodyneInterface", "PhysicalInterface",
                                              ":param index:"]),
    (zephrodyne.ZephrodyneServer.PacketDumpCreate, [":param name:", "ZephrodyneInterface"]),
    (zephrodyne.ZephrodyneServer.InterfaceMonitorCreate, [":param name:", "ZephrodyneInterface"]),
    (zephrodyne.ICMPProtocol.SessionAdd, ["next echo identifier", ":param identifier:"]),
    (zephrodyne.ICMPv6Protocol.SessionAdd, ["next echo identifier", ":param identifier:"]),
    (zephrodyne.ScheduleGroup.MembersRemove, ["Schedule", "HTTPClient", "Stream", "GroupSchedulableObject"]),
])
def test_the_docstring_of_an_overloaded_method_covers_every_form(method, fragments):
    assert [fragment for fragment in fragments if fragment not in method.__doc__] == [], method.__doc__


def constant_named_in_docs(reference):
    """Whether a name that a docstring gives in double back quotes (a constant, or with a
    trailing "_" the prefix of a family of them) is there as written: a module constant, or
    Class.constant."""
    owner, _, name = reference.rpartition(".")
    scope = getattr(zephrodyne, owner, None) if owner else zephrodyne
    return scope is not None and any(
        n == name or (name.endswith("_") and n.startswith(name)) for n in dir(scope))


def test_the_constants_that_docstrings_name_are_there_as_written():
    documented = set()
    for name in dir(zephrodyne):
        member = getattr(zephrodyne, name)
        docs = [getattr(member, "__doc__", None)]
        if isinstance(member, type):
            docs += [getattr(attribute, "__doc__", None) for attribute in vars(member).values() if callable(attribute)]
        for doc in filter(None, docs):
            documented.update(ref for ref in re.findall(r"``([A-Za-z][\w.]*_\w*)``", doc) if "_" in ref)
    assert documented
    assert sorted(ref for ref in documented if not constant_named_in_docs(ref)) == []
