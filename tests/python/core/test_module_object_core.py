"""The object core as scripts see it: descriptions and refresh of API objects, capabilities and
their values, the list types of these classes, and the protection of API objects that the
object tree owns (objects destroyed by the API, destructor functions, list elements)."""

import gc
import sys

import pytest

import _zephrodyne
import zephrodyne
import zephrodyne_probe as probe


def message(function, argument, declared):
    return "in method '%s', argument %d of type '%s'" % (function, argument, declared)


def destroyed(function, argument, declared):
    return message(function, argument, declared) + ": the object was destroyed"


@pytest.fixture
def tree():
    tree = probe.Tree()
    yield tree
    # Released now, not whenever the interpreter collects the proxy (perhaps never before exit,
    # where the objects would be reported as leaks).
    tree.Release()


# ---- the function table ---------------------------------------------------------------------

# Module functions of each class beyond its registration function; "new_" and "delete_" are
# listed where the class has them.
CLASS_FUNCTIONS = {
    "AbstractObject": {"DescriptionGet", "Refresh"},
    "AbstractRefreshableResult": {"delete_"},
    "Capability": {"NameGet", "CapabilityDescriptionGet", "VersionAddedGet", "ValueGet", "delete_"},
    "CapabilityValue": {"TypeGet", "BooleanGet", "IntegerGet", "StringGet"},
}

# The optional operations of each list type (the common ones are in every list type).
LIST_OPTIONS = {
    "AbstractObjectList": {"append", "size"},
    "AbstractRefreshableResultList": {"append", "size"},
    "CapabilityList": set(),
    "StreamList": {"empty", "size"},
    "FrameList": set(),
}
ALL_OPTIONS = {"append", "assign", "back", "begin", "capacity", "clear", "empty", "end", "erase", "front",
               "get_allocator", "insert", "pop", "pop_back", "push_back", "rbegin", "rend", "reserve",
               "resize", "size", "swap"}


def test_classes_have_exactly_their_functions():
    names = set(dir(_zephrodyne))
    for cls, expected in CLASS_FUNCTIONS.items():
        assert cls + "_swigregister" in names
        methods = {n[len(cls) + 1:] for n in names
                   if n.startswith(cls + "_") and not n.endswith("_swigregister") and "_Type_" not in n}
        assert methods == expected - {"delete_"}, cls
        assert ("delete_" + cls in names) == ("delete_" in expected), cls
        # API objects are made by the API alone.
        assert "new_" + cls not in names, cls
    assert {n for n in names if n.startswith("CapabilityValue_Type_")} == {
        "CapabilityValue_Type_BOOLEAN", "CapabilityValue_Type_INTEGER", "CapabilityValue_Type_STRING"}
    assert (_zephrodyne.CapabilityValue_Type_BOOLEAN, _zephrodyne.CapabilityValue_Type_INTEGER,
            _zephrodyne.CapabilityValue_Type_STRING) == (0, 1, 2)
    assert "__lshift__" in names
    # No script function for the capability's type number or the parent.
    assert "Capability_TypeGet" not in names and "AbstractObject_ParentGet" not in names


@pytest.mark.parametrize("name, options", sorted(LIST_OPTIONS.items()))
def test_list_types_have_their_options(name, options):
    names = set(dir(_zephrodyne))
    for operation in ("new_" + name, "delete_" + name, name + "_swigregister", name + "___getitem__",
                      name + "___setslice__", name + "_iterator"):
        assert operation in names
    assert {o for o in ALL_OPTIONS if name + "_" + o in names} == options


# ---- descriptions and refresh ---------------------------------------------------------------

CAPABILITY_TEXT = (
    "Capability: {\n"
    "  Description: True when IPv4 traffic is supported\n"
    "  Name: IPv4\n"
    "  Version Added: 0.0.0\n"
    "  Capability.Value: {\n"
    "    Type: Boolean\n"
    "    Value: yes\n"
    "  }\n"
    "}\n")

BRANCH_TEXT = (
    "Probe.Branch: {\n"
    "  Label: node Probe.Branch\n"
    "  Note: (empty)\n"
    "  Sizes: 1, 2, 3\n"
    "  Probe.Leaf: {\n"
    "    Label: node Probe.Leaf\n"
    "    Note: (empty)\n"
    "    Sizes: 1, 2, 3\n"
    "  }\n"
    "}\n")


def test_descriptions_byte_for_byte(tree):
    capability = tree.CapabilityGet("IPv4")
    assert capability.DescriptionGet() == CAPABILITY_TEXT
    assert tree.BranchGet().DescriptionGet() == BRANCH_TEXT
    # Every format value prints the same text, through the method and the module function.
    for call in (lambda: capability.DescriptionGet(zephrodyne.DescriptionFormat_PlainText),
                 lambda: capability.DescriptionGet(5),
                 lambda: _zephrodyne.AbstractObject_DescriptionGet(capability, -1)):
        assert call() == CAPABILITY_TEXT
    # A capability's value is an object of its own.
    value_text = capability.ValueGet().DescriptionGet()
    assert value_text == "Capability.Value: {\n  Type: Boolean\n  Value: yes\n}\n"


def test_root_description_lists_the_subtree_in_order(tree):
    lines = tree.RootGet().DescriptionGet().splitlines()
    blocks = [line for line in lines if line.endswith("{")]
    assert blocks == ["Probe.Root: {"] + ["  Capability: {", "    Capability.Value: {"] * 4 + [
        "  Probe.Branch: {", "    Probe.Leaf: {", "  Probe.Result: {"]
    assert lines[1:4] == ["  Label: node Probe.Root", "  Note: (empty)", "  Sizes: 1, 2, 3"]
    assert "    Name: UNKNOWN" in lines and "      Value: (empty)" in lines
    assert lines[-1] == "}"


def test_description_and_refresh_refresh_the_subtree(tree):
    result, root = tree.ResultGet(), tree.RootGet()
    assert result.DescriptionGet() == "Probe.Result: {\n  Refreshes: 1\n}\n"
    assert root.Refresh() is None
    assert _zephrodyne.AbstractObject_Refresh(root) is None
    assert "  Refreshes: 4\n" in root.DescriptionGet()
    # A result proxy is an AbstractObject to scripts.
    assert isinstance(result, zephrodyne.AbstractRefreshableResult)
    assert isinstance(result, zephrodyne.AbstractObject)


def test_failing_refresh_raises_its_api_exception(tree):
    tree.ResultFailingSet(True)
    for call in (tree.RootGet().DescriptionGet, tree.ResultGet().Refresh):
        with pytest.raises(zephrodyne.ConfigError) as raised:
            call()
        assert type(raised.value) is zephrodyne.ConfigError
        assert str(raised.value) == probe.MessageOf("InvalidConfig", "refresh refused")
        assert raised.value.getInfo() == "refresh refused"


DESCRIPTION_PROTOTYPES = (
    "Wrong number or type of arguments for overloaded function 'AbstractObject_DescriptionGet'.\n"
    "  Possible C/C++ prototypes are:\n"
    "    API::AbstractObject::DescriptionGet(API::DescriptionFormat)\n"
    "    API::AbstractObject::DescriptionGet()\n")


def test_description_arguments_that_fit_no_overload(tree):
    root = tree.RootGet()
    for args in [(), (probe.Scalars(),), (zephrodyne.IntegerList(),), (root, "x"), (root, 2 ** 31),
                 (root, 1.0), (root, 0, 0)]:
        with pytest.raises(NotImplementedError) as raised:
            _zephrodyne.AbstractObject_DescriptionGet(*args)
        assert str(raised.value) == DESCRIPTION_PROTOTYPES
    # None passes the pointer test and is refused as a null object.
    with pytest.raises(ValueError) as raised:
        _zephrodyne.AbstractObject_DescriptionGet(None)
    assert str(raised.value) == "invalid null reference " + message(
        "AbstractObject_DescriptionGet", 1, "API::AbstractObject *")
    with pytest.raises(TypeError) as raised:
        _zephrodyne.AbstractObject_Refresh(probe.Scalars())
    assert str(raised.value) == message("AbstractObject_Refresh", 1, "API::AbstractObject *")


# ---- capabilities -----------------------------------------------------------------------------

NOT_BOOLEAN = ("BadCastException", "Capability value is not a boolean!")
NOT_STRING = ("BadCastException", "Capability value is not a string!")
NOT_INTEGER = ("BadCastException", None)  # its info is not fixed

# name, (description, version added), value type, BooleanGet, IntegerGet, StringGet; an error is
# the pair of its message key and info.
CAPABILITIES = [
    ("IPv4", ("True when IPv4 traffic is supported", "0.0.0"), 0, True, 1, NOT_STRING),
    ("Tx.Latency", ("True when Latency tagging in streams is supported", "1.2.0"), 1, NOT_BOOLEAN, 0, NOT_STRING),
    ("PacketDump", ("True when bidirectional capturing on the interface is supported", "1.4.0"), 2,
     NOT_BOOLEAN, NOT_INTEGER, "pcap"),
    ("UNKNOWN", ("Unknown capability", "2.0.0"), 2, NOT_BOOLEAN, NOT_INTEGER, ""),
]


def read(getter, expected):
    if isinstance(expected, tuple):
        with pytest.raises(zephrodyne.TechnicalError) as raised:
            getter()
        assert type(raised.value) is zephrodyne.TechnicalError
        key, info = expected
        if info is not None:
            assert str(raised.value) == probe.MessageOf(key, info)
    else:
        value = getter()
        assert type(value) is type(expected) and value == expected


@pytest.mark.parametrize("name, texts, kind, boolean, integer, string", CAPABILITIES)
def test_capability_reads(tree, name, texts, kind, boolean, integer, string):
    capability = tree.CapabilityGet(name)
    assert type(capability) is zephrodyne.Capability
    assert (capability.NameGet(), capability.CapabilityDescriptionGet(), capability.VersionAddedGet()) == (
        (name,) + texts)
    value = capability.ValueGet()
    assert type(value) is zephrodyne.CapabilityValue
    assert value.TypeGet() == kind
    read(value.BooleanGet, boolean)
    read(value.IntegerGet, integer)
    read(value.StringGet, string)


def test_update_keeps_the_objects_that_scripts_hold(tree):
    capability = tree.CapabilityGet("Tx.Latency")
    value = capability.ValueGet()
    tree.CapabilityUpdate("Tx.Latency", 4, "changed")
    assert (capability.NameGet(), capability.CapabilityDescriptionGet(), capability.VersionAddedGet()) == (
        "Tx.Latency", "changed", "9.9.9")
    assert value.IntegerGet() == 4
    assert int(capability.ValueGet().this) == int(value.this)


@pytest.mark.parametrize("function, argument, declared", [
    ("Capability_NameGet", probe.Scalars, "API::Capability const *"),
    ("Capability_ValueGet", lambda t: t.CapabilityGet("IPv4").ValueGet(), "API::Capability const *"),
    ("Capability_VersionAddedGet", lambda t: t.RootGet(), "API::Capability const *"),
    ("CapabilityValue_IntegerGet", lambda t: t.CapabilityGet("IPv4"), "API::CapabilityValue const *"),
    ("CapabilityValue_TypeGet", lambda t: zephrodyne.CapabilityList(), "API::CapabilityValue const *"),
])
def test_capability_functions_refuse_other_objects(tree, function, argument, declared):
    other = argument() if argument is probe.Scalars else argument(tree)
    with pytest.raises(TypeError) as raised:
        getattr(_zephrodyne, function)(other)
    assert str(raised.value) == message(function, 1, declared)


@pytest.mark.parametrize("function, declared", [
    ("AbstractObject_Refresh", "API::AbstractObject *"),
    ("Capability_NameGet", "API::Capability const *"),
    ("Capability_CapabilityDescriptionGet", "API::Capability const *"),
    ("Capability_VersionAddedGet", "API::Capability const *"),
    ("Capability_ValueGet", "API::Capability const *"),
    ("CapabilityValue_TypeGet", "API::CapabilityValue const *"),
    ("CapabilityValue_BooleanGet", "API::CapabilityValue const *"),
    ("CapabilityValue_IntegerGet", "API::CapabilityValue const *"),
    ("CapabilityValue_StringGet", "API::CapabilityValue const *"),
])
def test_none_as_the_object_is_refused(function, declared):
    with pytest.raises(ValueError) as raised:
        getattr(_zephrodyne, function)(None)
    assert str(raised.value) == "invalid null reference " + message(function, 1, declared)


def test_type_text_onto_a_stream():
    stream = probe.Stream()
    target = stream.Get()
    for kind in (_zephrodyne.CapabilityValue_Type_BOOLEAN, zephrodyne.CapabilityValue.Type_INTEGER,
                 _zephrodyne.CapabilityValue_Type_STRING):
        returned = zephrodyne.__lshift__(target, kind)
        assert returned == target and not returned.own()
    assert stream.Text() == "BooleanIntegerString"


@pytest.mark.parametrize("args, error, text", [
    ((probe.Scalars(), 0), TypeError, message("__lshift__", 1, "std::ostream &")),
    (("text", 0), TypeError, message("__lshift__", 1, "std::ostream &")),
    ((None, 0), ValueError, "invalid null reference " + message("__lshift__", 1, "std::ostream &")),
    ((probe.Stream().Get(), "Boolean"), TypeError, message("__lshift__", 2, "API::CapabilityValue::Type")),
    ((probe.Stream().Get(), 2 ** 31), OverflowError, message("__lshift__", 2, "API::CapabilityValue::Type")),
])
def test_type_text_argument_errors(args, error, text):
    with pytest.raises(error) as raised:
        zephrodyne.__lshift__(*args)
    assert str(raised.value) == text


# ---- ownership ----------------------------------------------------------------------------------

def test_api_objects_come_back_unowned_and_lists_owned(tree):
    capability = tree.CapabilityGet("IPv4")
    value = capability.ValueGet()
    assert not capability.thisown and not value.thisown
    capabilities = tree.CapabilitiesGet()
    assert type(capabilities) is zephrodyne.CapabilityList and capabilities.thisown
    assert [c.NameGet() for c in capabilities] == ["IPv4", "Tx.Latency", "PacketDump", "UNKNOWN"]
    assert not capabilities[0].thisown
    # Dropping proxies and lists leaves the API objects alone.
    del capability, value, capabilities
    gc.collect()
    assert tree.CapabilityGet("IPv4").ValueGet().BooleanGet() is True


def test_result_proxies_are_made_with_empty_arguments(tree, monkeypatch):
    calls = []

    def new(cls, *args, **kwargs):
        calls.append((cls, args, kwargs))
        return object.__new__(cls)

    monkeypatch.setattr(zephrodyne.CapabilityValue, "__new__", new)
    value = tree.CapabilityGet("IPv4").ValueGet()
    assert calls == [(zephrodyne.CapabilityValue, (), {})]
    assert value.TypeGet() == 0


@pytest.mark.parametrize("function, target, declared, name", [
    ("delete_Capability", lambda t: t.CapabilityGet("IPv4"), "API::Capability *", "Capability"),
    ("delete_AbstractRefreshableResult", lambda t: t.ResultGet(), "API::AbstractRefreshableResult *",
     "Probe.Result"),
])
def test_destructor_functions_refuse_objects_of_the_tree(tree, function, target, declared, name):
    obj = target(tree)
    with pytest.raises(RuntimeError) as raised:
        getattr(_zephrodyne, function)(obj)
    assert str(raised.value) == (message(function, 1, declared)
                                 + ": the object belongs to the API's object tree and only its owner releases it")
    assert not obj.thisown
    # Still alive and still in its tree.
    assert probe.NameOf(obj) == name
    assert obj.DescriptionGet().startswith(name + ": {\n")
    assert getattr(_zephrodyne, function)(None) is None


def test_an_owned_proxy_dying_does_not_free_its_object(tree, monkeypatch):
    reports = []
    monkeypatch.setattr(sys, "unraisablehook", reports.append)
    capability = tree.CapabilityGet("IPv4")
    capability.thisown = True
    del capability
    gc.collect()
    assert [type(r.exc_value) for r in reports] == [RuntimeError]
    assert tree.CapabilityGet("IPv4").DescriptionGet() == CAPABILITY_TEXT


# ---- objects that the API destroyed -------------------------------------------------------------

def test_objects_of_a_released_tree_are_refused(tree):
    capability = tree.CapabilityGet("IPv4")
    value, root, result = capability.ValueGet(), tree.RootGet(), tree.ResultGet()
    tree.Release()
    for call, function, declared in [
        (capability.NameGet, "Capability_NameGet", "API::Capability const *"),
        (capability.ValueGet, "Capability_ValueGet", "API::Capability const *"),
        (value.IntegerGet, "CapabilityValue_IntegerGet", "API::CapabilityValue const *"),
        (root.DescriptionGet, "AbstractObject_DescriptionGet", "API::AbstractObject *"),
        (result.Refresh, "AbstractObject_Refresh", "API::AbstractObject *"),
        (lambda: _zephrodyne.delete_Capability(capability), "delete_Capability", "API::Capability *"),
        (lambda: probe.NameOf(root), "NameOf", "API::AbstractObject *"),
    ]:
        with pytest.raises(ReferenceError) as raised:
            call()
        assert str(raised.value) == destroyed(function, 1, declared)


def test_a_removed_capability_is_refused_and_the_others_stay(tree):
    capability = tree.CapabilityGet("PacketDump")
    value = capability.ValueGet()
    tree.CapabilityRemove(capability)
    with pytest.raises(ReferenceError):
        capability.CapabilityDescriptionGet()
    with pytest.raises(ReferenceError):
        value.StringGet()
    assert [c.NameGet() for c in tree.CapabilitiesGet()] == ["IPv4", "Tx.Latency", "UNKNOWN"]
    assert "PacketDump" not in tree.RootGet().DescriptionGet()


def element_destroyed(function, declared, index, element):
    return "%s: element %d, of type '%s *', was destroyed" % (message(function, 1, declared), index, element)


def test_list_arguments_with_destroyed_elements_are_refused(tree):
    ipv4, dump, result = tree.CapabilityGet("IPv4"), tree.CapabilityGet("PacketDump"), tree.ResultGet()
    objects = zephrodyne.AbstractObjectList([tree.RootGet(), None, ipv4, dump])
    capabilities = tree.CapabilitiesGet()
    results = zephrodyne.AbstractRefreshableResultList([result])
    assert list(probe.NamesOf(objects)) == ["Probe.Root", "None", "Capability", "Capability"]
    assert list(probe.CapabilityNames(capabilities)) == ["IPv4", "Tx.Latency", "PacketDump", "UNKNOWN"]
    assert probe.RefreshAll(results) == 1

    tree.CapabilityRemove(dump)
    vector = "std::vector< API::%s *,std::allocator< API::%s * > >"
    cases = [
        (lambda: probe.NamesOf(objects), "NamesOf", (vector % (("AbstractObject",) * 2)) + " const &", 3,
         "API::AbstractObject"),
        # Taken by value: the wrapper's copy is checked.
        (lambda: probe.CapabilityNames(capabilities), "CapabilityNames", vector % (("Capability",) * 2), 2,
         "API::Capability"),
    ]
    for call, function, declared, index, element in cases:
        with pytest.raises(ReferenceError) as raised:
            call()
        assert str(raised.value) == element_destroyed(function, declared, index, element)

    tree.Release()
    with pytest.raises(ReferenceError) as raised:
        probe.RefreshAll(results)
    assert str(raised.value) == element_destroyed(
        "RefreshAll", (vector % (("AbstractRefreshableResult",) * 2)) + " &", 0, "API::AbstractRefreshableResult")


def test_list_operations_accept_destroyed_elements(tree):
    capabilities = tree.CapabilitiesGet()
    tree.Release()
    # The lists only hold the pointers: copying, slicing and reading them touches no object.
    copy = zephrodyne.CapabilityList(capabilities)
    assert len(copy) == 4 and len(capabilities[1:3]) == 2
    copy[0:2] = capabilities[2:4]
    stale = copy[0]
    assert type(stale) is zephrodyne.Capability
    with pytest.raises(ReferenceError):
        stale.NameGet()
    assert len([c for c in capabilities]) == 4


# ---- list types ---------------------------------------------------------------------------------

def test_object_lists_take_objects_of_their_class_or_below(tree):
    root, ipv4, result = tree.RootGet(), tree.CapabilityGet("IPv4"), tree.ResultGet()
    objects = zephrodyne.AbstractObjectList()
    for obj in (root, ipv4, ipv4.ValueGet(), result):
        objects.append(obj)
    assert objects.size() == 4
    # Elements come back as proxies of the list's element class.
    assert [type(o) for o in objects] == [zephrodyne.AbstractObject] * 4
    assert [int(o.this) for o in objects][1] == int(ipv4.this)

    results = zephrodyne.AbstractRefreshableResultList()
    results.append(result)
    with pytest.raises(TypeError) as raised:
        results.append(ipv4)
    assert str(raised.value) == message("AbstractRefreshableResultList_append", 2,
                                        "std::vector< API::AbstractRefreshableResult * >::value_type")
    with pytest.raises(NotImplementedError):
        zephrodyne.CapabilityList([ipv4, root])
    capabilities = zephrodyne.CapabilityList([ipv4, None])
    assert capabilities[0].NameGet() == "IPv4" and capabilities[-1] is None
