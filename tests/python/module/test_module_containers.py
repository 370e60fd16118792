"""The list, map and pair types: construction, indexing, slices, iteration, copies, their errors
and who owns what."""

import copy
import ctypes
import gc
import weakref

import pytest

import _zephrodyne
import _zephrodyne_probe
import zephrodyne
import zephrodyne_probe as probe

OPTIONAL = {"append", "assign", "back", "begin", "capacity", "clear", "empty", "end", "erase", "front",
            "get_allocator", "insert", "pop", "pop_back", "push_back", "rbegin", "rend", "reserve",
            "resize", "size", "swap"}


def prototypes(function, *signatures):
    return ("Wrong number or type of arguments for overloaded function '%s'.\n"
            "  Possible C/C++ prototypes are:\n" % function
            + "".join("    %s\n" % s for s in signatures))


@pytest.fixture
def ports():
    """An object list holding three elements."""
    return probe.ProbeList([probe.Element(i) for i in range(3)])


def ids(values):
    return [None if v is None else int(v.this) for v in values]


@pytest.mark.parametrize("cls, options", [
    (zephrodyne.IntegerList, set()),
    (zephrodyne.Int64List, set()),
    (zephrodyne.Buffer, set()),
    (zephrodyne.StringList, {"append", "clear", "size"}),
    (probe.ProbeList, OPTIONAL),
    (probe.UnrelatedList, {"erase", "begin", "front", "size"}),
])
def test_each_list_type_has_its_operations(cls, options):
    common = {"iterator", "__bool__", "__nonzero__", "__len__", "__getitem__", "__setitem__", "__delitem__",
              "__getslice__", "__setslice__", "__delslice__"}
    present = {name for name in OPTIONAL | common if hasattr(cls, name)}
    assert present == options | common


@pytest.mark.parametrize("args, expected", [
    ((), []),
    (([1, 2, 3],), [1, 2, 3]),
    (((1, 2),), [1, 2]),
    ((zephrodyne.IntegerList([4, 5]),), [4, 5]),
    ((2,), [0, 0]),
    ((2, 7), [7, 7]),
])
def test_list_construction(args, expected):
    assert list(zephrodyne.IntegerList(*args)) == expected


def test_list_construction_of_other_element_types():
    assert list(zephrodyne.StringList("ab")) == ["a", "b"]
    assert list(zephrodyne.Int64List([-2 ** 63, 2 ** 63 - 1])) == [-2 ** 63, 2 ** 63 - 1]
    assert list(zephrodyne.Buffer([0, 255])) == [0, 255]
    assert list(probe.ProbeList(2)) == [None, None]
    made = probe.ProbeList([probe.Element(0), None])
    assert ids(made) == ids([probe.Element(0), None])


@pytest.mark.parametrize("cls, args, signatures", [
    (probe.ProbeList, ([probe.Element(0), "x"],), None),
    (probe.ProbeList, (-1,), None),
    (zephrodyne.IntegerList, ([1, 2 ** 40],), None),
    (zephrodyne.Buffer, ([256],), None),
])
def test_list_construction_refusals(cls, args, signatures):
    with pytest.raises(NotImplementedError) as raised:
        cls(*args)
    text = str(raised.value)
    assert text.startswith("Wrong number or type of arguments for overloaded function 'new_%s'." % cls.__name__)
    assert text.count("\n    std::vector< ") == 4


class MallInfo2(ctypes.Structure):
    _fields_ = [(name, ctypes.c_size_t) for name in
                ("arena", "ordblks", "smblks", "hblks", "hblkhd", "usmblks", "fsmblks", "uordblks", "fordblks",
                 "keepcost")]


LIBC = ctypes.CDLL(None)
LIBC.mallinfo2.restype = MallInfo2


def heap_in_use():
    """The bytes that the C library's allocator has handed out and not had back."""
    info = LIBC.mallinfo2()
    return info.uordblks + info.hblkhd


@pytest.mark.parametrize("make", [
    lambda: zephrodyne.StringList(["x" * 64] * 500 + [5]),
    lambda: zephrodyne.IntegerList([1] * 5000 + [2 ** 40]),
    lambda: zephrodyne.Int64StringMap(dict([(i, "x" * 64) for i in range(500)] + [(500, 5)])),
    lambda: probe.ProbeList([probe.Element(0)] * 5000 + ["x"]),
], ids=["texts", "integers", "map", "objects"])
def test_a_sequence_refused_at_its_last_element_keeps_no_partial_list(make):
    # Each refusal builds tens of kilobytes of list before it meets the bad element.
    for _ in range(5):
        with pytest.raises(NotImplementedError):
            make()
    gc.collect()
    before = heap_in_use()
    for _ in range(100):
        with pytest.raises(NotImplementedError):
            make()
    gc.collect()
    assert (heap_in_use() - before) / 100 < 1000


def test_none_is_a_null_list():
    with pytest.raises(ValueError) as raised:
        zephrodyne.IntegerList(None)
    assert str(raised.value) == ("invalid null reference in method 'new_IntegerList', "
                                 "argument 1 of type 'std::vector< int > const &'")


def test_index_access(ports):
    assert ids([ports[-1]]) == ids([probe.Element(2)])
    for index in (3, -4):
        with pytest.raises(IndexError, match=r"^index out of range$"):
            ports[index]
        with pytest.raises(IndexError, match=r"^index out of range$"):
            ports[index] = None
        with pytest.raises(IndexError, match=r"^index out of range$"):
            del ports[index]
    ports[0] = None
    del ports[-1]
    assert ids(ports) == ids([None, probe.Element(1)])


@pytest.mark.parametrize("key, expected", [
    (slice(3, None), []),
    (slice(5, 10), []),
    (slice(0, 10), [0, 1, 2]),
    (slice(None, None, -1), [2, 1, 0]),
    (slice(-2, None), [1, 2]),
    (slice(-10, 2), [0, 1]),
    (slice(None, None, 2), [0, 2]),
    (slice(10, None, -2), [2, 0]),
    (slice(1, -10, -1), [1, 0]),
    (slice(2, 1), []),
])
def test_slice_reading(key, expected):
    values = zephrodyne.IntegerList([0, 1, 2])
    selected = values[key]
    assert type(selected) is zephrodyne.IntegerList and selected.thisown
    assert list(selected) == expected
    assert list(values) == [0, 1, 2]


def test_slice_reading_of_object_lists(ports):
    assert ids(ports[::-1]) == ids([probe.Element(2), probe.Element(1), probe.Element(0)])
    assert ids(ports[3:]) == []


@pytest.mark.parametrize("key, given, expected", [
    (slice(1, 2), [7, 8], [0, 7, 8, 2]),
    (slice(None, None, 2), [7, 8], [7, 1, 8]),
    (slice(5, None), [7], [0, 1, 2, 7]),
    (slice(0, 0), (9,), [9, 0, 1, 2]),
    (slice(None, None, -1), [7, 8, 9], [9, 8, 7]),
])
def test_slice_assignment(key, given, expected):
    values = zephrodyne.IntegerList([0, 1, 2])
    values[key] = given
    assert list(values) == expected


@pytest.mark.parametrize("key, expected", [
    (slice(5, None), [0, 1, 2]),
    (slice(1, None), [0]),
    (slice(None, None, 2), [1]),
    (slice(None, None, -1), []),
])
def test_slice_deletion(key, expected):
    values = zephrodyne.IntegerList([0, 1, 2])
    del values[key]
    assert list(values) == expected


def test_slice_errors():
    values = zephrodyne.IntegerList([0, 1, 2])
    with pytest.raises(ValueError, match=r"^attempt to assign sequence of size 3 to extended slice of size 2$"):
        values[::2] = [7, 8, 9]
    for operation in (lambda: values[::0], lambda: values.__setitem__(slice(None, None, 0), [1]),
                      lambda: values.__delitem__(slice(None, None, 0))):
        with pytest.raises(ValueError, match=r"^slice step cannot be zero$"):
            operation()
    assert list(values) == [0, 1, 2]


# Every list type of the module, and the probe's list with every operation.
LIST_TYPES = sorted((c for c in vars(zephrodyne).values() if isinstance(c, type) and hasattr(c, "__getslice__")),
                    key=lambda c: c.__name__) + [probe.ProbeList]
VALUE_LISTS = (zephrodyne.IntegerList, zephrodyne.Int64List, zephrodyne.Buffer)


def elements(cls, count, first=0):
    """Elements that a list of that type holds: numbers, texts, or None for object lists."""
    if cls in VALUE_LISTS:
        return [first + i for i in range(count)]
    if cls is zephrodyne.StringList:
        return [str(first + i) for i in range(count)]
    return [None] * count


def outcome(operation, values):
    try:
        operation()
    except Exception as error:
        return type(error).__name__, str(error)
    return list(values)


# Slices over lists of 0, 1 and 3 elements, with steps 1 and other, and 0 to 2 given elements.
SLICE_ASSIGNMENTS = [(length, slice(start, stop, step), given)
                     for length in (0, 1, 3) for start in (None, 0, 2, 5, -1, -5) for stop in (None, 0, 2, -1, -5)
                     for step in (None, 2, 3, 7, -1, -2, -7) for given in (0, 1, 2)]


def test_every_list_type_is_in_the_tables():
    assert len(LIST_TYPES) == 64


@pytest.mark.parametrize("cls", LIST_TYPES, ids=lambda c: c.__name__)
def test_slice_assignment_follows_the_interpreters_lists(cls):
    wrong = []
    for length, key, given in SLICE_ASSIGNMENTS:
        expected = elements(cls, length)
        made = cls(elements(cls, length))
        values = elements(cls, given, 100)
        wanted = outcome(lambda: expected.__setitem__(key, values), expected)
        got = outcome(lambda: made.__setitem__(key, values), made)
        if got != wanted:
            wrong.append((length, key, given, got, wanted))
    assert wrong == []


@pytest.mark.parametrize("values, key, given", [
    (zephrodyne.IntegerList([]), slice(None, None, 2), [231]),
    (zephrodyne.Buffer([1]), slice(5, None, 3), [7]),
    (zephrodyne.StringList(["a"]), slice(0, 0, -2), ["x"]),
])
def test_extended_slice_assignment_to_an_empty_selection_raises(values, key, given):
    before = list(values)
    with pytest.raises(ValueError, match=r"^attempt to assign sequence of size 1 to extended slice of size 0$"):
        values[key] = given
    assert list(values) == before


def size_message(function, argument, declared):
    return "in method '%s', argument %d of type '%s::size_type'" % (function, argument, declared)


def refused_for_its_size(raised):
    """Whether a list operation failed as the translator raises a list that cannot be had: more
    elements than the list type holds, or more memory than the process gets."""
    text = str(raised.value)
    return type(raised.value) is RuntimeError and (text.startswith("std::length_error: ") or
                                                  text == "std::bad_alloc: std::bad_alloc")


@pytest.mark.parametrize("cls", LIST_TYPES, ids=lambda c: c.__name__)
def test_absurd_sizes_are_taken_as_sizes_and_fail_in_the_list(cls):
    element = elements(cls, 1)[0]
    for args in [(2 ** 62,), (2 ** 62, element), (2 ** 63,), (2 ** 64 - 1, element)]:
        with pytest.raises(Exception) as raised:
            cls(*args)
        assert refused_for_its_size(raised), (args, type(raised.value), str(raised.value))
    # A size beyond the size type fits no overload.
    with pytest.raises(NotImplementedError) as raised:
        cls(2 ** 64, element)
    assert str(raised.value).startswith("Wrong number or type of arguments for overloaded function 'new_%s'."
                                        % cls.__name__)


@pytest.mark.parametrize("cls", [zephrodyne.PAPProtocolList, zephrodyne.LatencyBasicMobileList, probe.ProbeList],
                         ids=lambda c: c.__name__)
def test_absurd_counts_of_the_list_operations(cls):
    values = cls(2)
    name = cls.__name__
    declared = {zephrodyne.PAPProtocolList: "std::vector< API::PAPProtocol * >",
                zephrodyne.LatencyBasicMobileList: "std::vector< API::LatencyBasicMobile * >",
                probe.ProbeList: "std::vector< Probe::Scalars * >"}[cls]
    for operation in (lambda: values.resize(2 ** 62), lambda: values.resize(2 ** 63, None),
                      lambda: values.reserve(2 ** 63), lambda: values.assign(2 ** 64 - 1, None),
                      lambda: values.insert(values.begin(), 2 ** 62, None)):
        with pytest.raises(Exception) as raised:
            operation()
        assert refused_for_its_size(raised), (type(raised.value), str(raised.value))
    with pytest.raises(OverflowError) as raised:
        values.reserve(-1)
    assert str(raised.value) == size_message("%s_reserve" % name, 2, declared)
    # Overloaded operations: a count beyond the size type fits no overload.
    for operation, function in [(lambda: values.resize(2 ** 64), "resize"),
                                (lambda: values.insert(values.begin(), 2 ** 64, None), "insert")]:
        with pytest.raises(NotImplementedError) as raised:
            operation()
        assert str(raised.value).startswith(
            "Wrong number or type of arguments for overloaded function '%s_%s'." % (name, function))
    assert list(values) == [None, None]


def test_explicit_slice_functions_do_not_count_from_the_end():
    values = zephrodyne.IntegerList([0, 1, 2, 3])
    assert list(values.__getslice__(-1, 2)) == [0, 1]
    values.__setslice__(1, 3, [9])
    assert list(values) == [0, 9, 3]
    values.__delslice__(-5, 1)
    assert list(values) == [9, 3]


def test_element_and_overload_errors():
    values = zephrodyne.IntegerList([0])
    with pytest.raises(NotImplementedError) as raised:
        values[0] = "x"
    assert str(raised.value).count("\n    std::vector< int >::__setitem__(") == 3
    with pytest.raises(TypeError) as raised:
        zephrodyne.StringList().append(1)
    assert str(raised.value) == ("in method 'StringList_append', argument 2 of type "
                                 "'std::vector< std::string >::value_type const &'")
    with pytest.raises(TypeError) as raised:
        probe.ProbeList().append("x")
    assert str(raised.value) == ("in method 'ProbeList_append', argument 2 of type "
                                 "'std::vector< Probe::Scalars * >::value_type'")
    buffer = zephrodyne.Buffer([0])
    for value in (256, -1):
        with pytest.raises(OverflowError):
            buffer[0] = value
    assert list(buffer) == [0]


def test_optional_operations(ports):
    assert ports.size() == 3 and not ports.empty()
    assert ids([ports.front(), ports.back()]) == ids([probe.Element(0), probe.Element(2)])
    assert ids([ports.pop()]) == ids([probe.Element(2)])
    ports.pop_back()
    ports.push_back(None)
    ports.resize(4, probe.Element(5))
    assert ids(ports) == ids([probe.Element(0), None, probe.Element(5), probe.Element(5)])
    other = probe.ProbeList()
    ports.swap(other)
    assert len(ports) == 0 and len(other) == 4
    with pytest.raises(ValueError, match=r"^invalid null reference in method 'ProbeList_swap', argument 2"):
        ports.swap(None)
    other.clear()
    other.assign(2, None)
    assert list(other) == [None, None]


@pytest.mark.parametrize("cls", [zephrodyne.PAPProtocolList, zephrodyne.LatencyBasicMobileList, probe.ProbeList])
def test_allocators_handed_out_are_owned_copies_that_leave_nothing_behind(cls, capfd):
    made = cls()
    # Bare pointer objects of the allocator type, each owning a copy of its own.
    first, second = made.get_allocator(), made.get_allocator()
    assert type(first).__name__ == "SwigPyObject"
    assert repr(first).startswith("<Swig Object of type 'std::allocator< ")
    assert first.own() and second.own()
    assert int(first) != int(second)
    del first, second
    for _ in range(5):
        made.get_allocator()
    gc.collect()
    before = heap_in_use()
    for _ in range(1000):
        made.get_allocator()
    gc.collect()
    assert heap_in_use() - before < 4000
    LIBC.fflush(None)
    assert capfd.readouterr().out == ""


def test_selected_checked_operations():
    element = probe.Unrelated()
    unrelated = probe.UnrelatedList([element, None])
    assert unrelated.front() is not None
    assert unrelated.erase(unrelated.begin()).value() is None
    assert unrelated.size() == 1
    with pytest.raises(IndexError, match=r"^front of empty container$"):
        probe.UnrelatedList().front()


def test_operations_on_an_empty_list_raise():
    empty = probe.ProbeList()
    for operation, text in [(empty.pop, "pop from empty container"), (empty.pop_back, "pop from empty container"),
                            (empty.front, "front of empty container"), (empty.back, "back of empty container")]:
        with pytest.raises(IndexError, match="^%s$" % text):
            operation()
    with pytest.raises(IndexError, match=r"^iterator out of range$"):
        empty.begin().value()
    with pytest.raises(IndexError, match=r"^iterator out of range$"):
        empty.erase(empty.end())


def test_erase_and_insert_by_iterator(ports):
    after = ports.erase(ports.begin())
    assert ids([after.value()]) == ids([probe.Element(1)])
    at = ports.insert(ports.end(), probe.Element(6))
    assert ids([at.value()]) == ids([probe.Element(6)])
    ports.insert(ports.begin(), 2, None)
    assert ids(ports) == ids([None, None, probe.Element(1), probe.Element(2), probe.Element(6)])
    first = ports.begin()
    last = first + 2
    assert ids([ports.erase(first, last).value()]) == ids([probe.Element(1)])
    assert len(ports) == 3


def test_iterators_of_another_list_or_kind_are_refused(ports):
    other = probe.ProbeList([probe.Element(4)])
    for operation in (lambda: ports.erase(other.begin()), lambda: ports.insert(other.begin(), None),
                      lambda: ports.erase(ports.begin(), other.end()), lambda: ports.erase(ports.rbegin()),
                      lambda: ports.erase(ports.end(), ports.begin())):
        with pytest.raises(ValueError):
            operation()
    with pytest.raises(NotImplementedError) as raised:
        ports.erase(1)
    assert str(raised.value) == prototypes(
        "ProbeList_erase", "std::vector< Probe::Scalars * >::erase(swig::SwigPyIterator const &)",
        "std::vector< Probe::Scalars * >::erase(swig::SwigPyIterator const &,swig::SwigPyIterator const &)")
    with pytest.raises(ValueError, match=r"^invalid null reference"):
        ports.erase(None)
    assert len(ports) == 3 and len(other) == 1


@pytest.mark.parametrize("compare, error, text", [
    (lambda a, b: a.begin().distance(b.begin()), ValueError, "iterators of different containers"),
    (lambda a, b: a.begin() == b.end(), ValueError, "iterators of different containers"),
    (lambda a, b: a.begin().distance(a.rbegin()), RuntimeError, "iterators of different kinds"),
    (lambda a, b: a.begin() == a.rbegin(), RuntimeError, "iterators of different kinds"),
    (lambda a, b: a.begin() != zephrodyne.IntegerList([1]).iterator(), RuntimeError, "iterators of different kinds"),
    (lambda a, b: zephrodyne.Int64StringMap({1: "a"}).iterator().distance(zephrodyne.Int64StringMap().iterator()),
     ValueError, "iterators of different containers"),
    (lambda a, b: zephrodyne.Int64StringMap().iterator() == zephrodyne.Int64StringMap().key_iterator(),
     RuntimeError, "iterators of different kinds"),
])
def test_iterators_compared_across_containers_or_kinds_raise_and_leak_nothing(ports, capfd, compare, error, text):
    other = probe.ProbeList([probe.Element(4)])
    with pytest.raises(Exception) as raised:
        compare(ports, other)
    assert (type(raised.value), str(raised.value)) == (error, text)
    del raised
    gc.collect()
    assert capfd.readouterr().err == ""


def test_distances_within_one_container():
    options = zephrodyne.Int64StringMap({1: "a", 2: "b", 5: "e"})
    first, found = options.iterator(), options.find(5)
    assert (first.distance(found), found.distance(first), found.distance(options.find(7))) == (2, -2, 1)
    values = probe.ProbeList(3)
    assert (values.begin().distance(values.end()), values.rend().distance(values.rbegin())) == (3, -3)


def test_iteration_and_iterators_moving():
    values = zephrodyne.IntegerList([1, 2, 3])
    assert list(values) == [1, 2, 3]
    it = values.iterator()
    assert (it.next(), it.next(), it.next()) == (1, 2, 3)
    with pytest.raises(StopIteration) as raised:
        it.next()
    assert raised.value.value is None
    with pytest.raises(StopIteration):
        it.value()
    assert it.previous() == 3
    with pytest.raises(StopIteration):
        it.decr(5)
    reverse = probe.ProbeList([probe.Element(0), probe.Element(1)]).rbegin()
    assert ids([reverse.value(), reverse.next(), reverse.value()]) == ids([probe.Element(1)] * 2 + [probe.Element(0)])
    with pytest.raises(StopIteration):
        reverse.incr(2)


def test_iterators_keep_their_list_alive_and_survive_changes():
    values = zephrodyne.IntegerList([1, 2, 3])
    alive = weakref.ref(values)
    it = values.iterator()
    del values
    gc.collect()
    assert alive() is not None
    assert it.next() == 1
    del alive()[:]
    with pytest.raises(StopIteration):
        it.next()
    # A list that grows under its iterator reallocates; the iterator still reads inside it.
    growing = zephrodyne.IntegerList([0])
    seen = []
    for value in growing:
        seen.append(value)
        if len(growing) < 100:
            growing[len(growing):] = [value + 1]
    assert seen == list(range(100))
    ports = probe.ProbeList([probe.Element(0)])
    end = ports.end()
    del ports
    gc.collect()
    assert end.previous() is not None


@pytest.mark.parametrize("move", [
    lambda it: it.incr(), lambda it: it.decr(), lambda it: it.advance(1), lambda it: it.__iadd__(1),
    lambda it: it.__isub__(-1), lambda it: _zephrodyne.SwigPyIterator_incr(it, 1),
])
def test_moving_an_iterator_gives_back_the_same_object(move):
    values = zephrodyne.IntegerList([1, 2, 3])
    it = values.iterator()
    it.next()
    moved = move(it)
    assert moved is it and it.thisown
    it = values.iterator()
    alias = it
    it += 2
    it -= 1
    assert it is alias and alias.value() == 2


@pytest.mark.parametrize("make", [
    lambda: zephrodyne.IntegerList([1, 2, 3]),
    lambda: probe.ProbeList(2),
    lambda: zephrodyne.Int64StringMap({1: "a", 2: "b"}),
])
@pytest.mark.parametrize("move, operator", [
    (lambda it: it + 5, "+"), (lambda it: it - 1, "-"), (lambda it: it + -2 ** 63, "+"), (lambda it: it - -2 ** 63, "-"),
])
def test_a_failed_move_of_a_copy_leaves_nothing_behind(make, move, operator):
    # A copy left behind would keep its container alive.
    container = make()
    alive = weakref.ref(container)
    it = container.iterator()
    with pytest.raises(TypeError) as raised:
        move(it)
    assert str(raised.value) == "unsupported operand type(s) for %s: 'SwigPyIterator' and 'int'" % operator
    assert container.iterator().distance(it) == 0 and (it + 1).distance(it) == -1
    del it, container, raised
    gc.collect()
    assert alive() is None


def delete(container):
    """Deletes the container with its class's destructor function."""
    module = _zephrodyne_probe if type(container) is probe.ProbeList else _zephrodyne
    getattr(module, "delete_" + type(container).__name__)(container)


@pytest.mark.parametrize("make, read", [
    (lambda: zephrodyne.StringList(["a"]), lambda it: it.next()),
    (lambda: zephrodyne.Buffer([1, 2]), lambda it: it.value()),
    (lambda: probe.ProbeList(2), lambda it: it.previous()),
    (lambda: probe.ProbeList(2), lambda it: it.incr(1)),
    (lambda: probe.ProbeList(2), lambda it: it.copy().value()),
    (lambda: zephrodyne.Int64StringMap({1: "a"}), lambda it: it.next()),
    (lambda: zephrodyne.Int64StringMap({1: "a"}), lambda it: it.decr()),
    (lambda: zephrodyne.Int64StringMap({1: "a"}), lambda it: it == it.copy()),
])
def test_iterators_of_a_deleted_container_raise_reference_error(make, read):
    container = make()
    it = container.iterator() if not hasattr(container, "end") else container.end()
    delete(container)
    with pytest.raises(ReferenceError, match=r"^the container of the iterator was destroyed$"):
        read(it)


def test_erase_and_insert_refuse_an_iterator_of_a_deleted_list():
    gone = probe.ProbeList(2)
    it = gone.begin()
    delete(gone)
    values = probe.ProbeList(2)
    for operation in (lambda: values.erase(it), lambda: values.insert(it, None), lambda: values.insert(it, 2, None)):
        with pytest.raises(ReferenceError):
            operation()
    assert len(values) == 2


def contents(values):
    return list(values.items()) if isinstance(values, zephrodyne.Int64StringMap) else ids(values) \
        if isinstance(values, probe.ProbeList) else list(values)


# (a value of the type, a change of it)
COPIED = [
    (lambda: zephrodyne.IntegerList([1, 2]), lambda c: c.__setitem__(0, 7)),
    (lambda: zephrodyne.Buffer([1, 2]), lambda c: c.__delitem__(0)),
    (lambda: zephrodyne.StringList(["a"]), lambda c: c.append("b")),
    (lambda: probe.ProbeList([probe.Element(1)]), lambda c: c.append(None)),
    (lambda: zephrodyne.Int64StringMap({1: "a"}), lambda c: c.__setitem__(2, "b")),
    (lambda: zephrodyne.Int64Pair(1, 2), lambda c: c.__setitem__(0, 5)),
]


@pytest.mark.parametrize("make, change", COPIED)
def test_a_copy_is_a_value_of_its_own(make, change):
    original = make()
    before = contents(original)
    copied = copy.copy(original)
    assert type(copied) is type(original) and copied.thisown and contents(copied) == before
    change(copied)
    assert contents(original) == before != contents(copied)
    del original
    gc.collect()
    assert contents(copied) != before


@pytest.mark.parametrize("make", [
    lambda: iter(zephrodyne.IntegerList([1, 2, 3])),
    lambda: zephrodyne.Int64StringMap({1: "a", 2: "b", 3: "c"}).key_iterator(),
])
def test_a_copied_iterator_moves_on_its_own(make):
    it = make()
    assert next(it) == 1
    copied = copy.copy(it)
    assert (next(copied), next(copied)) == (2, 3)
    assert next(it) == 2


def test_deleting_a_list_leaves_its_elements():
    listed = probe.ProbeList([probe.Element(3)])
    element = listed[0]
    del listed
    gc.collect()
    assert element.MDLSet(5) == 5
    assert probe.Element(3).MDLSet(6) == 6


def test_map_protocol():
    options = zephrodyne.Int64StringMap({3: "c", -1: "a", 2: "b"})
    assert options.keys() == [-1, 2, 3]
    assert options.values() == ["a", "b", "c"]
    assert options.items() == [(-1, "a"), (2, "b"), (3, "c")]
    assert options.asdict() == {-1: "a", 2: "b", 3: "c"}
    assert list(options) == list(options.key_iterator()) == [-1, 2, 3]
    assert list(options.iterator()) == options.items()
    assert list(options.value_iterator()) == ["a", "b", "c"]
    assert len(options) == 3 and options and 2 in options and options.has_key(-1) and 5 not in options
    options[5] = "e"
    options[5] = "f"
    assert options[5] == "f"
    del options[5]
    options.__setitem__(2)
    options.__setitem__(2)
    assert options.keys() == [-1, 3]
    for operation in (lambda: options[4], lambda: options.__delitem__(4)):
        with pytest.raises(IndexError, match=r"^key not found$"):
            operation()
    assert not zephrodyne.Int64StringMap()


def test_map_searches_and_their_iterators():
    options = zephrodyne.Int64StringMap({1: "a", 3: "c"})
    assert options.find(3).value() == (3, "c")
    assert options.lower_bound(2).value() == (3, "c")
    assert options.upper_bound(1).value() == (3, "c")
    missing = options.find(2)
    with pytest.raises(IndexError, match=r"^iterator out of range$"):
        missing.value()
    with pytest.raises(StopIteration):
        missing.incr()
    # Iterators go by key, so entries removed meanwhile are skipped, never read after their end.
    it = options.iterator()
    del options[1]
    assert it.next() == (3, "c")
    alive = weakref.ref(options)
    del options
    gc.collect()
    assert alive() is not None
    with pytest.raises(StopIteration):
        it.next()


def test_map_construction():
    copy = zephrodyne.Int64StringMap(zephrodyne.Int64StringMap({1: "a"}))
    assert copy.items() == [(1, "a")]

    class Options(dict):
        pass

    assert zephrodyne.Int64StringMap(Options({2: "b"})).items() == [(2, "b")]
    signatures = ("std::map< int64_t,std::string >::map(std::less< long long > const &)",
                  "std::map< int64_t,std::string >::map()",
                  "std::map< int64_t,std::string >::map(std::map< int64_t,std::string > const &)")
    for args in (([(1, "a")],), ({1: 2},), ({"k": "v"},), (1, 2)):
        with pytest.raises(NotImplementedError) as raised:
            zephrodyne.Int64StringMap(*args)
        assert str(raised.value) == prototypes("new_Int64StringMap", *signatures)
    with pytest.raises(ValueError) as raised:
        zephrodyne.Int64StringMap(None)
    assert str(raised.value) == ("invalid null reference in method 'new_Int64StringMap', "
                                 "argument 1 of type 'std::less< long long > const &'")


def test_map_key_errors():
    options = zephrodyne.Int64StringMap()
    with pytest.raises(NotImplementedError) as raised:
        options["k"] = "v"
    assert str(raised.value) == prototypes(
        "Int64StringMap___setitem__",
        "std::map< int64_t,std::string >::__setitem__(std::map< long long,std::string >::key_type const &)",
        "std::map< int64_t,std::string >::__setitem__(std::map< long long,std::string >::key_type const &,"
        "std::map< long long,std::string >::mapped_type const &)")
    key_message = "in method 'Int64StringMap___getitem__', argument 2 of type 'std::map< long long,std::string >::key_type'"
    with pytest.raises(TypeError) as raised:
        options["k"]
    assert str(raised.value) == key_message
    with pytest.raises(OverflowError) as raised:
        options[2 ** 63]
    assert str(raised.value) == key_message
    with pytest.raises(ValueError) as raised:
        options.swap(None)
    assert str(raised.value) == ("invalid null reference in method 'Int64StringMap_swap', "
                                 "argument 2 of type 'std::map< int64_t,std::string > &'")


def test_map_values_with_undecodable_bytes():
    options = probe.Scalars().Options()
    assert options[1] == "ok\udcff\udcfe"
    options[7] = options[1]
    assert probe.Scalars().TextSet(options[7]) == "6f6bfffe"


@pytest.mark.parametrize("args, expected", [
    ((), (0, 0)),
    ((1, 2), (1, 2)),
    (((1, 2),), (1, 2)),
    (([1, 2],), (1, 2)),
    ((zephrodyne.Int64Pair(-3, 4),), (-3, 4)),
    ((-2 ** 63, 2 ** 63 - 1), (-2 ** 63, 2 ** 63 - 1)),
])
def test_pair_construction(args, expected):
    pair = zephrodyne.Int64Pair(*args)
    assert (pair.first, pair.second) == expected


@pytest.mark.parametrize("args", [((1, 2, 3),), ((1, "x"),), ([1],), ("ab",), (1,), (1, "x"),
                                  ((2 ** 63, 1),), ([1, -2 ** 63 - 1],)])
def test_pair_construction_refusals(args):
    with pytest.raises(NotImplementedError) as raised:
        zephrodyne.Int64Pair(*args)
    assert str(raised.value) == prototypes("new_Int64Pair", "std::pair< int64,int64 >::pair()",
                                           "std::pair< int64,int64 >::pair(long long,long long)",
                                           "std::pair< int64,int64 >::pair(std::pair< int64,int64 > const &)")


def test_pair_fields_and_errors():
    pair = zephrodyne.Int64Pair()
    pair.first = 5
    pair.second = -5
    assert (pair.first, pair.second) == (5, -5)
    with pytest.raises(ValueError) as raised:
        zephrodyne.Int64Pair(None)
    assert str(raised.value) == ("invalid null reference in method 'new_Int64Pair', "
                                 "argument 1 of type 'std::pair< int64,int64 > const &'")
    with pytest.raises(TypeError, match=r"^in method 'Int64Pair_first_set', argument 2 of type 'long long'$"):
        pair.first = "x"
    with pytest.raises(OverflowError, match=r"^in method 'Int64Pair_second_set', argument 2 of type 'long long'$"):
        pair.second = 2 ** 63
