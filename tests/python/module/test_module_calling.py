"""The calling rules of the wrappers: argument conversions and their errors, overloads, None as
the object acted on, texts, ownership and objects that the API destroyed."""

import gc

import pytest

import _zephrodyne
import zephrodyne
import zephrodyne_probe as probe
import _zephrodyne_probe


def message(function, argument, declared):
    return "in method '%s', argument %d of type '%s'" % (function, argument, declared)


@pytest.fixture
def scalars():
    return probe.Scalars()


# (call, argument, error, function, argument number, declared type)
CONVERSION_ERRORS = [
    ("MDLSet", -1, OverflowError, "Scalars_MDLSet", 2, "u_int32"),
    ("MDLSet", 4294967296, OverflowError, "Scalars_MDLSet", 2, "u_int32"),
    ("MDLSet", "1500", TypeError, "Scalars_MDLSet", 2, "u_int32"),
    ("MDLSet", 1.0, TypeError, "Scalars_MDLSet", 2, "u_int32"),
    ("IntSet", 2147483648, OverflowError, "Scalars_IntSet", 2, "int"),
    ("IntSet", -2147483649, OverflowError, "Scalars_IntSet", 2, "int"),
    ("IntSet", 2 ** 100, OverflowError, "Scalars_IntSet", 2, "int"),
    ("Int64Set", 2 ** 63, OverflowError, "Scalars_Int64Set", 2, "long long"),
    ("Int64Set", "1", TypeError, "Scalars_Int64Set", 2, "long long"),
    ("SizeSet", -1, OverflowError, "Scalars_SizeSet", 2, "std::size_t"),
    ("SizeSet", 2 ** 64, OverflowError, "Scalars_SizeSet", 2, "std::size_t"),
    ("BoolSet", 1, TypeError, "Scalars_BoolSet", 2, "bool"),
    ("BoolSet", 0, TypeError, "Scalars_BoolSet", 2, "bool"),
    ("BoolSet", None, TypeError, "Scalars_BoolSet", 2, "bool"),
    ("TextSet", b"bytes", TypeError, "Scalars_TextSet", 2, "std::string const &"),
    ("TextSet", 1, TypeError, "Scalars_TextSet", 2, "std::string const &"),
    ("TextSet", None, ValueError, "Scalars_TextSet", 2, "std::string const &"),
    ("TextSet", "\ud800", TypeError, "Scalars_TextSet", 2, "std::string const &"),
    ("TextByValueSet", None, TypeError, "Scalars_TextByValueSet", 2, "std::string"),
    ("CharsSet", b"bytes", TypeError, "Scalars_CharsSet", 2, "char const *"),
    ("CharsSet", "a\x00b", TypeError, "Scalars_CharsSet", 2, "char const *"),     # read only up to the NUL
    ("Sum", [1, 2], TypeError, "Scalars_Sum", 2, "std::vector< int,std::allocator< int > > const &"),
    ("Sum", zephrodyne.Int64List([1]), TypeError, "Scalars_Sum", 2,
     "std::vector< int,std::allocator< int > > const &"),
    ("Sum", None, ValueError, "Scalars_Sum", 2, "std::vector< int,std::allocator< int > > const &"),
]


@pytest.mark.parametrize("method, argument, error, function, number, declared", CONVERSION_ERRORS)
def test_conversion_errors(scalars, method, argument, error, function, number, declared):
    expected = message(function, number, declared)
    if error is ValueError:
        expected = "invalid null reference " + expected
    with pytest.raises(error) as raised:
        getattr(scalars, method)(argument)
    assert type(raised.value) is error
    assert str(raised.value) == expected
    # The interpreter's own conversion error does not stay pending behind the wrapper's.
    assert raised.value.__context__ is None


@pytest.mark.parametrize("call, error, declared", [
    (lambda: zephrodyne.Demangle(1), TypeError, ("Demangle", 1, "char const *")),
    (lambda: zephrodyne.Demangle(None), TypeError, ("Demangle", 1, "char const *")),
    (lambda: zephrodyne.Demangle("i\x00x"), TypeError, ("Demangle", 1, "char const *")),
    (lambda: zephrodyne.ToNanoseconds("s"), TypeError, ("ToNanoseconds", 1, "API::TimeUnit")),
    (lambda: zephrodyne.ToNanoseconds(2 ** 31), OverflowError, ("ToNanoseconds", 1, "API::TimeUnit")),
    (lambda: zephrodyne.ConvertTimeUnitToString(None), TypeError, ("ConvertTimeUnitToString", 1, "API::TimeUnit")),
    (lambda: zephrodyne.ParseTimeUnitFromString(1), TypeError,
     ("ParseTimeUnitFromString", 1, "std::string const &")),
    (lambda: zephrodyne.DataRate(1, 2), TypeError, ("new_DataRate", 1, "API::DataSize")),
    (lambda: _zephrodyne.DataRate_toString(probe.Scalars()), TypeError,
     ("DataRate_toString", 1, "API::DataRate const *")),
    (lambda: _zephrodyne.ZephrodyneAPIException_getMessage(zephrodyne.IntegerList()), TypeError,
     ("ZephrodyneAPIException_getMessage", 1, "API::Exception const *")),
])
def test_module_function_conversion_errors(call, error, declared):
    with pytest.raises(error) as raised:
        call()
    assert type(raised.value) is error
    assert str(raised.value) == message(*declared)


@pytest.mark.parametrize("method, argument", [
    ("MDLSet", 0), ("MDLSet", 4294967295), ("IntSet", -2147483648), ("IntSet", 2147483647),
    ("IntSet", True), ("Int64Set", -2 ** 63), ("Int64Set", 2 ** 63 - 1), ("SizeSet", 2 ** 64 - 1),
    ("BoolSet", True), ("BoolSet", False),
])
def test_values_at_the_limits_pass(scalars, method, argument):
    assert getattr(scalars, method)(argument) == argument


def test_texts_travel_as_utf8_and_come_back_with_surrogates(scalars):
    assert scalars.TextSet("aé") == "61c3a9"
    assert scalars.CharsSet(None) == "null"
    assert scalars.TextSet("a\x00b") == "610062"
    raw = probe.RawText()
    assert raw == "ok\udcff\udcfe"
    assert probe.RawChars() == "ok\udcff"
    assert probe.NoChars() is None
    # A text the module returned goes back as the same bytes.
    assert scalars.TextSet(raw) == "6f6bfffe"


def test_default_arguments_are_overloads(scalars):
    assert scalars.Connect("host") == "host:9002/10000000000"
    assert scalars.Connect("host", 1) == "host:1/10000000000"
    assert scalars.Connect("host", 1, 5) == "host:1/5"
    prototypes = ("Wrong number or type of arguments for overloaded function 'Scalars_Connect'.\n"
                  "  Possible C/C++ prototypes are:\n"
                  "    Probe::Scalars::Connect(std::string const &,int,long long)\n"
                  "    Probe::Scalars::Connect(std::string const &,int)\n"
                  "    Probe::Scalars::Connect(std::string const &)\n")
    for args in [(), ("host", "1"), ("host", 1, 2, 3), (1,)]:
        with pytest.raises(NotImplementedError) as raised:
            scalars.Connect(*args)
        assert str(raised.value) == prototypes


def test_argument_count_errors_are_the_interpreters():
    with pytest.raises(TypeError, match=r"^Scalars_MDLSet\(\) takes exactly 2 arguments \(1 given\)$"):
        _zephrodyne_probe.Scalars_MDLSet(probe.Scalars())
    with pytest.raises(TypeError, match=r"^new_ZephrodyneAPIException\(\) takes exactly 0 arguments \(1 given\)$"):
        _zephrodyne.new_ZephrodyneAPIException("x")
    with pytest.raises(TypeError, match=r"keyword arguments"):
        _zephrodyne.ToNanoseconds(unit=1)


def test_self_must_be_of_the_class_or_below():
    with pytest.raises(TypeError) as raised:
        _zephrodyne_probe.Scalars_MDLSet(probe.Unrelated(), 1)
    assert str(raised.value) == message("Scalars_MDLSet", 1, "Probe::Scalars *")
    assert _zephrodyne_probe.Scalars_MDLSet(probe.DerivedScalars(), 7) == 7
    # The pointer object itself is accepted as well as its proxy.
    assert _zephrodyne_probe.Scalars_MDLSet(probe.Scalars().this, 7) == 7


@pytest.mark.parametrize("function, args, declared", [
    (_zephrodyne_probe.Scalars_MDLSet, (1,), "Probe::Scalars *"),
    (_zephrodyne.ZephrodyneAPIException_getMessage, (), "API::Exception const *"),
    (_zephrodyne.DataRate_ByteRateGet, (), "API::DataRate const *"),
    (_zephrodyne.IntegerList___len__, (), "std::vector< int > const *"),
    (_zephrodyne.Int64StringMap_keys, (), "std::map< int64_t,std::string > *"),
    (_zephrodyne.Int64Pair_first_get, (), "std::pair< int64,int64 > *"),
    (_zephrodyne.SwigPyIterator_value, (), "swig::SwigPyIterator const *"),
])
def test_none_as_self_is_refused(function, args, declared):
    with pytest.raises(ValueError) as raised:
        function(None, *args)
    assert str(raised.value) == "invalid null reference " + message(function.__name__, 1, declared)


def test_destructors_accept_none():
    assert _zephrodyne.delete_TechnicalError(None) is None
    assert _zephrodyne.delete_IntegerList(None) is None


def test_results_by_value_are_owned_copies_and_api_pointers_are_not(scalars):
    values = scalars.Range(3)
    assert type(values) is zephrodyne.IntegerList and values.thisown
    assert list(values) == [0, 1, 2]
    options = scalars.Options()
    assert type(options) is zephrodyne.Int64StringMap and options.thisown
    bounds = scalars.Bounds()
    assert type(bounds) is zephrodyne.Int64Pair and bounds.thisown
    assert (bounds.first, bounds.second) == (-1, 1)
    rate = scalars.Rate(1000, 1000000000)
    assert type(rate) is zephrodyne.DataRate and rate.thisown
    element = probe.Element(0)
    assert type(element) is probe.Scalars and not element.thisown
    del element
    gc.collect()
    assert probe.Element(0).MDLSet(3) == 3


def test_object_destroyed_by_the_api_is_refused():
    counted = probe.Counted.Make()
    assert counted.Value() == 7
    probe.Counted.Destroy(counted)
    with pytest.raises(ReferenceError) as raised:
        counted.Value()
    assert str(raised.value) == (message("Counted_Value", 1, "Probe::Counted const *")
                                 + ": the object was destroyed")
    with pytest.raises(ReferenceError):
        probe.Counted.Destroy(counted)


def test_pointer_objects_compare_only_with_pointer_objects():
    values = zephrodyne.IntegerList()
    pointer = values.this
    assert pointer == values.this
    assert not pointer != values.this
    for other in (None, 0, int(pointer), "x", values, [pointer]):
        assert not pointer == other
        assert pointer != other
    with pytest.raises(TypeError):
        pointer < pointer


def test_data_rate_reads(scalars):
    rate = scalars.Rate(125 * 1000000, 1000000000)
    assert rate.toString() == "119.21 MiB/s"
    assert (rate.BitRateGet(), rate.MbpsGet(), rate.GbpsGet()) == (1000000000.0, 1000.0, 1.0)
    assert rate.bitrate() == rate.BitRateGet() and rate.byterate() == rate.ByteRateGet()
    unknown = scalars.Rate(1000, 0)
    assert (unknown.ByteRateGet(), unknown.KbpsGet(), unknown.toString()) == (1000.0, 8.0, "(unknown)")
