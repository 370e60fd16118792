"""Scripts that misuse the module's own objects: each case runs in a process of its own and must
end with an interpreter exception (or the interpreter's list result), never with a signal or a
hang. Deleted objects and iterators over deleted containers, iterators moved by hostile counts,
dicts whose items() misbehave, lists and pairs read and written at their edges, lists larger than
memory, pointer objects linked into cycles, and lists and iterators deleted by script code that
the conversion of a later argument runs."""

import os
import subprocess
import sys
import textwrap

import pytest

from paths import BUILD

PRELUDE = """
import sys
import _zephrodyne, zephrodyne
from zephrodyne import IntegerList, Int64List, StringList, Int64StringMap, Int64Pair

def outcome(run):
    try:
        value = run()
    except BaseException as exc:
        return type(exc).__name__
    return repr(value)
"""

# (case, statements that end with `result = <expression>`, expected outcome: the exception's
# class name, or the repr of the result)
CASES = [
    # A deleted object: any use raises, a second delete raises, nothing is freed twice.
    ("map used after delete",
     "m = Int64StringMap({1: 'a'}); _zephrodyne.delete_Int64StringMap(m); result = m.items()",
     "ReferenceError"),
    ("list deleted twice",
     "l = IntegerList([1]); _zephrodyne.delete_IntegerList(l); result = _zephrodyne.delete_IntegerList(l)",
     "ReferenceError"),
    ("list read after delete",
     "l = IntegerList([1, 2]); _zephrodyne.delete_IntegerList(l); result = l[0]",
     "ReferenceError"),
    ("exception text after delete",
     "e = zephrodyne.TechnicalError('x'); _zephrodyne.delete_TechnicalError(e); result = e.getMessage()",
     "ReferenceError"),
    ("deleted list as an argument",
     "b = IntegerList([2]); _zephrodyne.delete_IntegerList(b); result = IntegerList(b)",
     "ReferenceError"),
    ("deleted map as an argument",
     "a = Int64StringMap(); b = Int64StringMap(); _zephrodyne.delete_Int64StringMap(b); result = a.swap(b)",
     "ReferenceError"),
    # An iterator whose container a destructor function deleted refuses to read or move.
    ("list iterator read after delete",
     "l = StringList(['a', 'b']); it = l.iterator(); _zephrodyne.delete_StringList(l); result = it.next()",
     "ReferenceError"),
    ("list iterator moved back after delete",
     "l = IntegerList([1, 2]); it = l.iterator(); it.next(); _zephrodyne.delete_IntegerList(l)\n"
     "result = it.previous()", "ReferenceError"),
    ("flat value of an iterator after delete",
     "l = Int64List([1]); it = l.iterator(); _zephrodyne.delete_Int64List(l)\n"
     "result = _zephrodyne.SwigPyIterator_value(it)", "ReferenceError"),
    ("map iterator after delete",
     "m = Int64StringMap({1: 'a', 2: 'b'}); it = m.iterator(); _zephrodyne.delete_Int64StringMap(m)\n"
     "result = it.next()", "ReferenceError"),
    ("map iterator moved far after delete",
     "m = Int64StringMap({1: 'a'}); it = m.key_iterator(); _zephrodyne.delete_Int64StringMap(m)\n"
     "result = _zephrodyne.SwigPyIterator_incr(it, 2**64 - 1)", "ReferenceError"),
    ("iterators compared after one list is deleted",
     "a = zephrodyne.PAPProtocolList(2); b = a.begin(); e = a.end(); _zephrodyne.delete_PAPProtocolList(a)\n"
     "result = b.distance(e)", "ReferenceError"),
    ("erase with the iterator of a deleted list",
     "a = zephrodyne.PAPProtocolList(2); it = a.begin(); _zephrodyne.delete_PAPProtocolList(a)\n"
     "b = zephrodyne.PAPProtocolList(2); result = (outcome(lambda: b.erase(it)), len(b))",
     "('ReferenceError', 2)"),
    # Moving an iterator gives back the same script object: no second one owns the iterator.
    ("iterator moved in place and its alias kept",
     "l = IntegerList([1, 2, 3]); it = l.iterator(); alias = it; it += 1; del it; result = alias.value()", "2"),
    ("iterator moved back in place and its alias kept",
     "l = zephrodyne.PAPProtocolList(3); it = l.end(); alias = it; it -= 1; del it; result = alias.value()",
     "None"),
    ("result of incr outlives its temporary",
     "l = IntegerList([1, 2, 3]); moved = l.iterator().incr(); result = (moved.value(), moved.next())", "(2, 2)"),
    ("result of advance and decr",
     "l = IntegerList([1, 2, 3]); it = l.iterator(); same = (it.advance(2) is it, it.decr() is it)\n"
     "result = (same, it.value())", "((True, True), 2)"),
    # Step counts at the edges of their types end at once.
    ("advance by the most negative count",
     "it = IntegerList([1]).iterator(); result = _zephrodyne.SwigPyIterator_advance(it, -2**63)", "StopIteration"),
    ("in-place subtraction of the most negative count",
     "it = IntegerList([1]).iterator(); result = _zephrodyne.SwigPyIterator___isub__(it, -2**63)", "StopIteration"),
    ("map iterator moved back by the largest count",
     "it = Int64StringMap({1: 'a'}).iterator(); it.next(); result = _zephrodyne.SwigPyIterator_decr(it, 2**64 - 1)",
     "StopIteration"),
    # A list larger than the process may hold: the allocation's error, as RuntimeError, without
    # touching the memory first.
    ("buffer beyond the memory limit",
     "import resource; resource.setrlimit(resource.RLIMIT_AS, (4 << 30, 4 << 30))\n"
     "result = _zephrodyne.new_Buffer(2**34)", "RuntimeError"),
    ("object list resized beyond the memory limit",
     "import resource; resource.setrlimit(resource.RLIMIT_AS, (4 << 30, 4 << 30))\n"
     "l = zephrodyne.PAPProtocolList(); result = l.resize(2**31)", "RuntimeError"),
    # Dicts whose items() misbehave fit no overload of the map's constructor.
    ("items() returns no sequence",
     "D = type('D', (dict,), {'items': lambda s: 5}); result = Int64StringMap(D({1: 'a'}))",
     "NotImplementedError"),
    ("items() raises",
     "D = type('D', (dict,), {'items': lambda s: 1 // 0}); result = Int64StringMap(D({1: 'a'}))",
     "NotImplementedError"),
    # A sequence whose item lookup raises fits no overload; one that raises only when the
    # conversion reads the items again, after the overload test passed, fails the argument.
    ("sequence whose items raise",
     "class S:\n    def __len__(self): return 1\n    def __getitem__(self, i): raise KeyError(i)\n"
     "result = IntegerList(S())", "NotImplementedError"),
    ("sequence whose items raise when read again",
     "class S:\n    reads = 0\n    def __len__(self): return 1\n"
     "    def __getitem__(self, i):\n        S.reads += 1\n"
     "        if S.reads > 1: raise KeyError(i)\n        return 'a'\n"
     "l = StringList(); result = (outcome(lambda: l.__setitem__(slice(0, 0), S())), S.reads, list(l))",
     "('TypeError', 2, [])"),
    # Slice assignment from the list itself reads a copy.
    ("reversed into itself", "l = Int64List([1, 2, 3]); l[::-1] = l; result = list(l)", "[3, 2, 1]"),
    ("text list into its own slice",
     "l = StringList(['a', 'b', 'c']); l[1:2] = l; result = list(l)", "['a', 'a', 'b', 'c', 'c']"),
    # Slice bounds beyond 64 bits are clamped, as for the interpreter's lists.
    ("start beyond 64 bits", "result = list(IntegerList([1, 2])[2**70:])", "[]"),
    ("stop below -2**64", "result = list(IntegerList([1, 2])[:-2**70])", "[]"),
    ("step beyond 64 bits", "result = list(IntegerList([1, 2, 3])[::-2**70])", "[3]"),
    ("assignment beyond 64 bits",
     "l = IntegerList([1, 2]); l[2**70:] = IntegerList([3]); result = list(l)", "[1, 2, 3]"),
    ("deletion beyond 64 bits", "l = IntegerList([1, 2]); del l[-2**70:1]; result = list(l)", "[2]"),
    ("zero step", "result = IntegerList([1, 2])[::0]", "ValueError"),
    # A pair has two items.
    ("pair unpacked", "a, b = Int64Pair(1, 2); result = (a, b)", "(1, 2)"),
    ("pair listed", "result = list(Int64Pair(1, 2))", "[1, 2]"),
    ("pair index 2", "result = Int64Pair(1, 2)[2]", "IndexError"),
    ("pair member beyond 64 bits", "result = Int64Pair((1, 2**63))", "NotImplementedError"),
    # Pointer objects in a cycle.
    ("pointer object appended to itself", "t = IntegerList([1]).this; t.append(t); result = repr(t)",
     "ValueError"),
    ("pointer object appended twice",
     "a = IntegerList([1]).this; b = IntegerList([2]).this; a.append(b); a.append(b); result = repr(a)",
     "ValueError"),
    ("links that would close a cycle",
     "a = IntegerList([1]).this; b = IntegerList([2]).this; a.append(b); b.append(a)\n"
     "result = (repr(a).count('Swig Object'), repr(b).count('Swig Object'))", "(1, 2)"),
    ("object that is its own this",
     "class X: pass\nx = X(); x.this = x; result = IntegerList(x)", "NotImplementedError"),
    ("two objects in a this cycle",
     "class X: pass\nx, y = X(), X(); x.this = y; y.this = x; result = _zephrodyne.IntegerList___len__(x)",
     "TypeError"),
    # Script code that a later argument's conversion runs deletes the list or iterator that the
    # call acts on, and makes another in its memory: the call is refused, the other untouched.
    ("list deleted by the length of the value assigned to its slice",
     "lst = IntegerList([1, 2, 3]); other = []; calls = [0]\n"
     "class Source:\n"
     "    def __len__(self):  # first read by the overload test, then by the conversion\n"
     "        calls[0] += 1\n"
     "        if calls[0] == 2:\n"
     "            _zephrodyne.delete_IntegerList(lst); other.append(IntegerList())\n"
     "        return 3\n"
     "    def __getitem__(self, i):\n"
     "        if i >= 3: raise IndexError\n"
     "        return 7\n"
     "result = (outcome(lambda: lst.__setitem__(slice(0, 3), Source())), list(other[0]))",
     "('ReferenceError', [])"),
    ("list deleted by a slice bound",
     "lst = IntegerList([1, 2, 3]); other = []\n"
     "class Bound:\n"
     "    def __index__(self):\n"
     "        if not other:\n"
     "            _zephrodyne.delete_IntegerList(lst); other.append(IntegerList([4, 5, 6]))\n"
     "        return 0\n"
     "result = (outcome(lambda: lst.__delitem__(slice(Bound(), 2))), list(other[0]))",
     "('ReferenceError', [4, 5, 6])"),
    ("list of objects deleted by the element appended",
     "root = zephrodyne.QX(); frame = zephrodyne.CapturedFrame(root, 7, zephrodyne.Buffer([7]))\n"
     "lst = zephrodyne.AbstractObjectList(); other = []\n"
     "class Element:\n"
     "    @property\n"
     "    def this(self):\n"
     "        _zephrodyne.delete_AbstractObjectList(lst); other.append(zephrodyne.AbstractObjectList())\n"
     "        return frame.this\n"
     "result = (outcome(lambda: lst.append(Element())), len(other[0]))",
     "('ReferenceError', 0)"),
    ("iterator deleted by its argument",
     "lst = IntegerList([1, 2, 3]); it = lst.iterator(); other = lst.iterator(); kept = []\n"
     "class Other:\n"
     "    @property\n"
     "    def this(self):\n"
     "        _zephrodyne.delete_SwigPyIterator(it)\n"
     "        kept.extend(IntegerList([9] * 8) for _ in range(20))\n"
     "        return other.this\n"
     "result = it.distance(Other())",
     "ReferenceError"),
    ("list built from a sequence whose later element destroys an earlier one",
     "root = zephrodyne.QX(); made = []\n"
     "first = zephrodyne.CapturedFrame(root, 1, zephrodyne.Buffer([1]))\n"
     "second = zephrodyne.CapturedFrame(root, 2, zephrodyne.Buffer([2]))\n"
     "class Second:\n"
     "    @property\n"
     "    def this(self):\n"
     "        _zephrodyne.delete_CapturedFrame(first)\n"
     "        made.append(zephrodyne.CapturedFrame(root, 3, zephrodyne.Buffer([3])))\n"
     "        return second.this\n"
     "result = zephrodyne.CapturedFrameList([first, Second()])[0].TimestampGet()",
     "ReferenceError"),
    # The garbage collector's callbacks run script code at an allocation: here while the proxy of
    # a slice (a new list of frames) is made, before the list joins the held lists.
    ("list element destroyed while the proxy of the list is made",
     "import gc\n"
     "root = zephrodyne.QX(); made, armed, seen, doomed = [], [False], [], []\n"
     "def collected(phase, info):\n"
     "    if phase == 'start' and armed[0]:\n"
     "        armed[0] = False\n"
     "        _zephrodyne.delete_CapturedFrame(doomed[-1])\n"
     "        made.extend(zephrodyne.CapturedFrame(root, 1000 + k, zephrodyne.Buffer([7] * 4)) for k in range(50))\n"
     "gc.callbacks.append(collected)\n"
     "for k in range(1, 7):  # the collector runs at the k-th allocation of the slice\n"
     "    frames = [zephrodyne.CapturedFrame(root, i, zephrodyne.Buffer([i] * 4)) for i in range(10)]\n"
     "    getslice = zephrodyne.CapturedFrameList(frames).__getitem__; doomed.append(frames[0])\n"
     "    gc.disable(); gc.collect(); gc.set_threshold(gc.get_count()[0] + k, 1000, 1000); armed[0] = True; gc.enable()\n"
     "    part = getslice(slice(0, 10))\n"
     "    gc.set_threshold(700, 10, 10)\n"
     "    if not armed[0]: seen.append(outcome(lambda: part[0].TimestampGet()))\n"
     "    armed[0] = False\n"
     "gc.callbacks.remove(collected)\n"
     "result = sorted(set(seen))",
     "['ReferenceError']"),
    ("map emptied by the collector while its items are made",
     "import gc\n"
     "m = Int64StringMap({k: 'v%d' % k for k in range(2000)}); runs = [0]; junk = []\n"
     "def collected(phase, info):\n"
     "    if phase == 'start' and runs[0] >= 0:\n"
     "        runs[0] += 1\n"
     "        if runs[0] == 3:\n"
     "            runs[0] = -1\n"
     "            for k in range(2000): del m[k]\n"
     "            junk.extend('x' * 40 + str(i) for i in range(20000))\n"
     "gc.collect(); gc.callbacks.append(collected); gc.set_threshold(1, 1, 1)\n"
     "items = outcome(lambda: m.items())\n"
     "gc.set_threshold(700, 10, 10); gc.callbacks.remove(collected)\n"
     "result = (len(eval(items)), runs[0])",
     "(2000, -1)"),
    ("this made afresh on each lookup",
     "class X:\n    this = property(lambda s: IntegerList([1, 2]).this)\n"
     "result = _zephrodyne.IntegerList___len__(X())", "TypeError"),
]


def run_case(code, timeout=20):
    script = PRELUDE + "\ndef case():\n" + textwrap.indent(code, "    ") + "\n    return result\n" + \
        "print(outcome(case))\n"
    env = dict(os.environ, PYTHONPATH=os.path.join(BUILD, "python"))
    return subprocess.run([sys.executable, "-c", script], env=env, capture_output=True, text=True,
                          timeout=timeout)


@pytest.mark.parametrize("name, code, expected", CASES, ids=[c[0] for c in CASES])
def test_misuse_ends_in_an_exception_not_a_crash(name, code, expected):
    done = run_case(code)
    assert done.returncode == 0, "%s: ended by %s\n%s" % (name, done.returncode, done.stderr)
    assert done.stdout.strip() == expected, done.stderr


def test_a_long_chain_of_pointer_objects_is_bounded_prints_and_dies_in_a_loop():
    done = run_case(
        "t = IntegerList([1]).this\n"
        "for _ in range(4095):\n"
        "    t.append(IntegerList([2]).this)\n"
        "text = repr(t)\n"
        "refused = outcome(lambda: t.append(IntegerList([3]).this))\n"
        "del t\n"
        "result = (text.count('<Swig Object'), refused)")
    assert (done.returncode, done.stdout.strip()) == (0, "(4096, 'ValueError')"), done.stderr


@pytest.mark.parametrize("take", ["r.thisown = True", "r.this.own(True)", "r.this.acquire()"])
def test_ownership_taken_of_an_object_the_script_did_not_make_leaves_the_module_whole(take):
    # The root is the module's; a script that takes it over and lets it go must not free the
    # module's type data with it: every later call reads that data.
    done = run_case(
        "r = zephrodyne.QX()\n" + take + "\ndel r\n"
        "result = [outcome(lambda: zephrodyne.ConvertLogLevelFromString('x')) for _ in range(3)]")
    assert (done.returncode, done.stdout.strip().splitlines()[-1:]) == \
        (0, ["['ConfigError', 'ConfigError', 'ConfigError']"]), done.stderr
