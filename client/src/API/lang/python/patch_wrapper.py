"""Adjusts the files that SWIG generated for the module, in place.

usage: patch_wrapper.py <wrapper.cxx> <module.py> <module name>

Only what SWIG's own means (typemaps, fragments, %extend, %pythoncode, %init code) cannot
change is changed here; the binding's README says why each edit stays. Each change names the
exact text it replaces and fails the build when that text is missing; a change of several places
fails unless it finds as many as it expects. The containers' code (the map's type, the type tests
of a pair and a map) is expected in the module that wraps the containers, and none of it in a
module that imports them (the test probe). The texts are those of SWIG 4.1.0's output, the one
version that CMakeLists.txt accepts (ZEPH_SWIG_VERSION): another version is refused at configure
time, before any of this runs.

Wrapper:
- the map is declared to SWIG with int64_t keys, which its messages print as written, while
  SWIG reads int64_t as long long; in the code (outside the message texts) the map's type is
  therefore written with long long, as its other code already does. For the compiler int64_t
  is long, a different type of the same size;
- pointer objects compare equal only with pointer objects; any other operand gives
  NotImplemented instead of being read as a pointer object; two are equal when they hold the
  same address and the same serial (below), so a destroyed object's is not a new object's at
  its address;
- checked, not changed: the proxy that a wrapper makes for a result is allocated by its class
  with an empty argument tuple and an empty keyword dict, never with None for them (a class
  whose allocation reads its arguments would fail or crash on None);
- identity: a pointer object carries the serial of the API object it names (0 for other
  types), set when the typed helpers of the binding's runtime make it
  (runtime/PointerObjects.h), and a mark when it owns a list of API objects that the held lists
  know (it leaves them when it dies). A conversion that hands out the pointer (not a mere type
  test) refuses a pointer object whose object has died, or whose native object a destructor
  function deleted, with a pending ReferenceError; the argument error that follows keeps that
  class and names the argument. It records the pointer object it hands out and its serial,
  which the argument's check reads once every argument is converted (runtime/ArgumentChecks.h);
- an object that a script takes ownership of (`thisown`, `this.own(True)`, `this.acquire()`)
  takes a reference to the module's type data, as an object made owned does, since its release
  gives one back (without it, the release of such an object freed the type data that every
  later call reads);
- pointer objects never form a cycle: append refuses a link that would close one (and chains
  longer than 4096 links, so that the test stays cheap); following
  attribute `this` stops at an object met twice, at a chain deeper than 16, and at a `this`
  that nothing but the lookup holds (it would die in the caller's hands); representations and
  releases of long chains run in a loop, not in recursion;
- a list or map that a conversion builds from a sequence is deleted when one of its elements
  fails, instead of being left behind; a list of API objects also fails when an element's object
  died while later elements were converted (the serial that its pointer object carried);
- an item that a sequence does not give (its item lookup raises) fails the element's
  conversion, where the library's code read the missing item as an object (a crash).

Proxy file:
- the module has no "_swiginit" functions and no SWIG_PyStaticMethod_New (zephrodyne.i removes
  them at start-up), but the proxy file that SWIG writes reads the one on import and calls the
  others in every initialiser: static methods are made with the interpreter's staticmethod, and
  the initialisers call _swig_init (zephrodyne_typemaps.i), which attaches the new pointer object;
- every class shares one `thisown` property: SWIG writes one per class, each with two lambdas of
  its own, which made the import build 244 alike properties from 488 code objects of the
  bytecode (a sixth of the bytecode file).
"""

import re
import sys


def replace_once(text, old, new, what):
    count = text.count(old)
    if count != 1:
        sys.exit("patch_wrapper.py: expected one %s, found %d" % (what, count))
    return text.replace(old, new)


def replace_function(text, signature, new, what):
    """Replaces the function whose definition starts with `signature` (up to its closing brace
    at the start of a line) by `new`."""
    count = text.count(signature)
    if count != 1:
        sys.exit("patch_wrapper.py: expected one %s, found %d" % (what, count))
    start = text.index(signature)
    end = text.index("\n}\n", start) + 3
    return text[:start] + new + text[end:]


RUNTIME_DECLARATIONS = """
/* Identity of the API objects that pointer objects name (the binding's runtime, runtime/). */
extern "C++" {
namespace Zephrodyne {
namespace Python {
bool SerialIsLive(unsigned long long serial);
extern PyObject* gLastConvertedObject;
extern unsigned long long gLastConvertedSerial;
template <class T> PyObject* NewPointer(T* pointer, swig_type_info* type, int flags);
void ForgetHeldList(void* object);
}  // namespace Python
}  // namespace Zephrodyne
}

/* =============== SwigPyObject =====================*/
"""

GET_SWIG_THIS = """SWIG_Python_GetSwigThis(PyObject *pyobj)
{
  /* Follows attribute 'this' until a pointer object turns up. An object met twice on the way
     (x.this = x, or a longer cycle), a chain deeper than 16, and a 'this' that only the lookup
     holds (made afresh by each lookup, so it would die in the caller's hands) give none. */
  PyObject *seen[16];
  int depth;
  int i;
  for (depth = 0; depth < 16; ++depth) {
    PyObject *obj;
    if (SwigPyObject_Check(pyobj))
      return (SwigPyObject *) pyobj;
    for (i = 0; i < depth; ++i) {
      if (seen[i] == pyobj)
        return 0;
    }
    seen[depth] = pyobj;
    obj = PyObject_GetAttr(pyobj, SWIG_This());
    if (!obj) {
      if (PyErr_Occurred()) PyErr_Clear();
      return 0;
    }
    if (Py_REFCNT(obj) <= 1) {
      Py_DECREF(obj);
      return 0;
    }
    Py_DECREF(obj);
    pyobj = obj;
  }
  return 0;
}
"""

REPR = """SwigPyObject_repr(SwigPyObject *v)
{
  /* One text per link of the chain, joined; a loop, so a long chain cannot exhaust the stack. */
  PyObject *parts = PyList_New(0);
  PyObject *empty;
  PyObject *repr;
  SwigPyObject *at;
  if (!parts)
    return NULL;
  for (at = v; at; at = (SwigPyObject *) at->next) {
    const char *name = SWIG_TypePrettyName(at->ty);
    PyObject *part = SWIG_Python_str_FromFormat("<Swig Object of type '%s' at %p>", (name ? name : "unknown"), (void *)at);
    if (!part || PyList_Append(parts, part) != 0) {
      Py_XDECREF(part);
      Py_DECREF(parts);
      return NULL;
    }
    Py_DECREF(part);
  }
  empty = PyUnicode_FromString("");
  repr = empty ? PyUnicode_Join(empty, parts) : NULL;
  Py_XDECREF(empty);
  Py_DECREF(parts);
  return repr;
}
"""

APPEND = """SwigPyObject_append(PyObject* v, PyObject* next)
{
  SwigPyObject *sobj = (SwigPyObject *) v;
  SwigPyObject *at;
  PyObject *dropped;
  int length = 0;
  if (!SwigPyObject_Check(next)) {
    PyErr_SetString(PyExc_TypeError, "Attempt to append a non SwigPyObject");
    return NULL;
  }
  /* A link to this object or to one already in its chain would close a cycle. A chain holds the
     few handles of one proxy: it has at most 4096 links. */
  for (at = sobj; at; at = (SwigPyObject *) at->next) {
    if ((PyObject *) at == next) {
      PyErr_SetString(PyExc_ValueError, "Attempt to append a SwigPyObject that is already in the chain");
      return NULL;
    }
    if (++length >= 4096) {
      PyErr_SetString(PyExc_ValueError, "Attempt to append to a chain of 4096 SwigPyObjects");
      return NULL;
    }
  }
  dropped = ((SwigPyObject *)next)->next;
  ((SwigPyObject *)next)->next = sobj->next;
  sobj->next = next;
  Py_INCREF(next);
  Py_XDECREF(dropped);
  return SWIG_Py_Void();
}
"""

LITERAL = re.compile(r'("(?:\\.|[^"\\\n])*")')


def replace_every(text, old, new, what, expected, in_code=False):
    """Replaces every occurrence of `old` (with `in_code`, those outside the string literals of C++
    code); there must be `expected` of them, or at least one for None."""
    parts = LITERAL.split(text) if in_code else [text]
    count = sum(parts[i].count(old) for i in range(0, len(parts), 2))
    wrong = count == 0 if expected is None else count != expected
    if wrong:
        sys.exit("patch_wrapper.py: expected %s %s, found %d" % ("some" if expected is None else expected, what, count))
    for i in range(0, len(parts), 2):
        parts[i] = parts[i].replace(old, new)
    return "".join(parts)


# The module that wraps the lists, maps and pairs (zephrodyne_lists.i); another module (the test
# probe) imports them and has none of their code.
CONTAINER_MODULE = "_zephrodyne"


def require_once(text, snippet, what):
    count = text.count(snippet)
    if count != 1:
        sys.exit("patch_wrapper.py: expected one %s, found %d" % (what, count))


def patch_wrapper(text, module):
    containers = module == CONTAINER_MODULE
    require_once(
        text,
        "inst = ((PyTypeObject *)data->newargs)->tp_new((PyTypeObject *)data->newargs, empty_args, empty_kwargs);",
        "proxy allocation with empty arguments",
    )
    if "Py_None, Py_None" in text:
        sys.exit("patch_wrapper.py: an allocation with None arguments is left")
    # Its number follows the functions that name the map.
    text = replace_every(text, "std::map< int64_t,std::string >", "std::map< long long,std::string >",
                         "int64_t map types in the code", None if containers else 0, in_code=True)
    text = replace_once(
        text,
        """SWIGRUNTIME PyObject*
SwigPyObject_richcompare(SwigPyObject *v, SwigPyObject *w, int op)
{
  PyObject* res;
  if( op != Py_EQ && op != Py_NE ) {
    Py_INCREF(Py_NotImplemented);
    return Py_NotImplemented;
  }
  res = PyBool_FromLong( (SwigPyObject_compare(v, w)==0) == (op == Py_EQ) ? 1 : 0);""",
        """SWIGRUNTIMEINLINE int SwigPyObject_Check(PyObject *op);

SWIGRUNTIME PyObject*
SwigPyObject_richcompare(SwigPyObject *v, SwigPyObject *w, int op)
{
  PyObject* res;
  if( (op != Py_EQ && op != Py_NE) || !SwigPyObject_Check((PyObject *)w) ) {
    Py_INCREF(Py_NotImplemented);
    return Py_NotImplemented;
  }
  /* The same address names the same object only with the same serial: a destroyed object's
     pointer object is not the new object's at its address. */
  res = PyBool_FromLong( (SwigPyObject_compare(v, w)==0 && v->serial == w->serial) == (op == Py_EQ) ? 1 : 0);""",
        "pointer object comparison",
    )
    # A list or map built from a sequence whose element fails the conversion is deleted, not left
    # behind half-filled.
    text = replace_once(
        text,
        "\t    sequence *pseq = new sequence();\n"
        "\t    assign(swigpyseq, pseq);\n",
        "\t    sequence *pseq = new sequence();\n"
        "\t    try {\n"
        "\t      assign(swigpyseq, pseq);\n"
        "\t    } catch (...) {\n"
        "\t      delete pseq;  // the conversion's error goes on to the caller\n"
        "\t      throw;\n"
        "\t    }\n",
        "list built from a sequence")
    # A list of API objects built from a sequence refuses an element whose object died while later
    # elements were read: their conversion can run script code (a `this` property, the sequence's
    # own item lookup), which may destroy an earlier element and make another object in its memory.
    text = replace_once(
        text,
        """    typename SwigPySeq::const_iterator it = swigpyseq.begin();
    for (;it != swigpyseq.end(); ++it) {
      seq->insert(seq->end(),(value_type)(*it));
    }
  }""",
        """    typename SwigPySeq::const_iterator it = swigpyseq.begin();
    std::vector<unsigned long long> serials;  /* what each pointer element's pointer object carried */
    for (;it != swigpyseq.end(); ++it) {
      Zephrodyne::Python::gLastConvertedSerial = 0;
      value_type value = (value_type)(*it);
      if (std::is_pointer<value_type>::value)
        serials.push_back(Zephrodyne::Python::gLastConvertedSerial);
      seq->insert(seq->end(), value);
    }
    for (size_t i = 0; i < serials.size(); ++i) {
      if (serials[i] != 0 && !Zephrodyne::Python::SerialIsLive(serials[i])) {
        PyErr_SetString(PyExc_ReferenceError, "the object was destroyed");
        throw std::invalid_argument("the object was destroyed");
      }
    }
  }""",
        "elements of a list built from a sequence")
    # An item that the sequence does not give (its item lookup raises, also after the overload
    # test read it) fails the element, with the lookup's error pending; the library's code would
    # convert the missing item as an object and crash.
    text = replace_once(
        text,
        "      swig::SwigVar_PyObject item = PySequence_GetItem(_seq, _index);\n"
        "      try {\n"
        "\treturn swig::as<T>(item);\n",
        "      swig::SwigVar_PyObject item = PySequence_GetItem(_seq, _index);\n"
        "      try {\n"
        "\tif (!(PyObject *)item)\n"
        "\t  throw std::invalid_argument(\"no item\");\n"
        "\treturn swig::as<T>(item);\n",
        "sequence element read")
    text = patch_identity(text, containers)
    text = patch_chains(text)
    return text


def patch_identity(text, containers):
    text = replace_once(text, "\n/* =============== SwigPyObject =====================*/\n", RUNTIME_DECLARATIONS,
                        "pointer object section")
    text = replace_once(
        text,
        """  int own;
  PyObject *next;
#ifdef SWIGPYTHON_BUILTIN
  PyObject *dict;
#endif
} SwigPyObject;""",
        """  int own;
  PyObject *next;
#ifdef SWIGPYTHON_BUILTIN
  PyObject *dict;
#endif
  unsigned long long serial;  /* the API object's serial; 0: a pointer without identity */
  int listed;                 /* an owned list of API objects, known to the held lists */
} SwigPyObject;""",
        "pointer object layout",
    )
    text = replace_once(
        text,
        """    sobj->own  = own;
    sobj->next = 0;""",
        """    sobj->own  = own;
    sobj->next = 0;
    sobj->serial = 0;
    sobj->listed = 0;""",
        "pointer object set-up",
    )
    # Made with a serial: the typed helpers call the new function, every other caller the old one.
    text = replace_once(
        text,
        """SWIGRUNTIME PyObject *
SWIG_Python_NewPointerObj(PyObject *self, void *ptr, swig_type_info *type, int flags) {
  SwigPyClientData *clientdata;""",
        """SWIGRUNTIME PyObject *
SWIG_Python_NewIdentifiedPointerObj(PyObject *self, void *ptr, swig_type_info *type, int flags, unsigned long long serial);

SWIGRUNTIME PyObject *
SWIG_Python_NewPointerObj(PyObject *self, void *ptr, swig_type_info *type, int flags) {
  return SWIG_Python_NewIdentifiedPointerObj(self, ptr, type, flags, 0);
}

SWIGRUNTIME PyObject *
SWIG_Python_NewIdentifiedPointerObj(PyObject *self, void *ptr, swig_type_info *type, int flags, unsigned long long serial) {
  SwigPyClientData *clientdata;""",
        "pointer object maker",
    )
    text = replace_once(
        text,
        """      newobj->own = own;
      newobj->next = 0;
      return (PyObject*) newobj;""",
        """      newobj->own = own;
      newobj->next = 0;
      newobj->serial = serial;
      newobj->listed = 0;
      return (PyObject*) newobj;""",
        "built-in pointer object maker",
    )
    text = replace_once(
        text,
        """  robj = SwigPyObject_New(ptr, type, own);
  if (robj && clientdata && !(flags & SWIG_POINTER_NOSHADOW)) {""",
        """  robj = SwigPyObject_New(ptr, type, own);
  if (robj)
    ((SwigPyObject *) robj)->serial = serial;
  if (robj && clientdata && !(flags & SWIG_POINTER_NOSHADOW)) {""",
        "pointer object maker body",
    )
    # A conversion that hands the pointer out checks the identity; a type test does not.
    text = replace_once(
        text,
        """  if (sobj) {
    if (((flags & SWIG_POINTER_RELEASE) == SWIG_POINTER_RELEASE) && !sobj->own) {""",
        """  if (sobj && ptr && (!sobj->ptr || (sobj->serial && !Zephrodyne::Python::SerialIsLive(sobj->serial)))) {
    *ptr = 0;
    PyErr_SetString(PyExc_ReferenceError, "the object was destroyed");
    return SWIG_ERROR;
  }
  if (sobj && ptr) {
    Zephrodyne::Python::gLastConvertedObject = (PyObject *) sobj;
    Zephrodyne::Python::gLastConvertedSerial = sobj->serial;
  }
  if (sobj) {
    if (((flags & SWIG_POINTER_RELEASE) == SWIG_POINTER_RELEASE) && !sobj->own) {""",
        "pointer conversion",
    )
    # The container types' own type tests (a pair, a map, a list given as an object) test the
    # type only, as the overload tests do.
    text = replace_every(
        text,
        "\t  res = descriptor ? SWIG_ConvertPtr(obj, (void **)&p, descriptor, 0) : SWIG_ERROR;\n"
        "\t  if (SWIG_IsOK(res) && val)  *val = p;",
        "\t  res = descriptor ? SWIG_ConvertPtr(obj, val ? (void **)&p : 0, descriptor, 0) : SWIG_ERROR;\n"
        "\t  if (SWIG_IsOK(res) && val)  *val = p;",
        "type tests of a pair and a map", 2 if containers else 0)
    text = replace_once(
        text,
        "\tif (descriptor && SWIG_IsOK(::SWIG_ConvertPtr(obj, (void **)&p, descriptor, 0))) {\n"
        "\t  if (seq) *seq = p;",
        "\tif (descriptor && SWIG_IsOK(::SWIG_ConvertPtr(obj, seq ? (void **)&p : 0, descriptor, 0))) {\n"
        "\t  if (seq) *seq = p;",
        "list object test")
    # List elements come back with the serial of their object, as results do.
    text = replace_once(
        text,
        "      return SWIG_InternalNewPointerObj(val, type_info<Type>(), owner);",
        "      return Zephrodyne::Python::NewPointer(val, type_info<Type>(), owner);",
        "list element maker",
    )
    # An argument refused because its object is gone stays a ReferenceError.
    text = replace_once(
        text,
        """SWIG_Python_SetErrorMsg(PyObject *errtype, const char *msg) {
  SWIG_PYTHON_THREAD_BEGIN_BLOCK;
  PyErr_SetString(errtype, msg);
  SWIG_PYTHON_THREAD_END_BLOCK;
}""",
        """SWIG_Python_SetErrorMsg(PyObject *errtype, const char *msg) {
  SWIG_PYTHON_THREAD_BEGIN_BLOCK;
  if (PyErr_ExceptionMatches(PyExc_ReferenceError)) {
    PyErr_Clear();
    PyErr_Format(PyExc_ReferenceError, "%s: the object was destroyed", msg);
  } else {
    PyErr_SetString(errtype, msg);
  }
  SWIG_PYTHON_THREAD_END_BLOCK;
}""",
        "argument error",
    )
    # An object that a script takes ownership of holds the module's type data, as one made owned
    # does: its release gives that reference back.
    text = replace_once(
        text,
        """  SwigPyObject *sobj = (SwigPyObject *)v;
  sobj->own = SWIG_POINTER_OWN;
  return SWIG_Py_Void();""",
        """  SwigPyObject *sobj = (SwigPyObject *)v;
  if (sobj->own != SWIG_POINTER_OWN)
    Py_XINCREF(Swig_Capsule_global);
  sobj->own = SWIG_POINTER_OWN;
  return SWIG_Py_Void();""",
        "ownership taken by a script",
    )
    return text


def patch_chains(text):
    text = replace_function(text, "SWIG_Python_GetSwigThis(PyObject *pyobj) \n{", GET_SWIG_THIS, "attribute 'this' lookup")
    text = replace_function(text, "SwigPyObject_repr(SwigPyObject *v)\n{", REPR, "pointer object representation")
    text = replace_function(text, "SwigPyObject_append(PyObject* v, PyObject* next)\n{", APPEND, "pointer object append")
    text = replace_once(
        text,
        """  SwigPyObject *sobj = (SwigPyObject *) v;
  PyObject *next = sobj->next;
  if (sobj->own == SWIG_POINTER_OWN) {""",
        """  SwigPyObject *sobj = (SwigPyObject *) v;
  PyObject *next = sobj->next;
  if (sobj->listed)
    Zephrodyne::Python::ForgetHeldList(sobj);
  if (sobj->own == SWIG_POINTER_OWN) {""",
        "pointer object release of a held list",
    )
    text = replace_once(
        text,
        """    Py_XDECREF(Swig_Capsule_global);
  }
  Py_XDECREF(next);""",
        """    Py_XDECREF(Swig_Capsule_global);
  }
  /* The chain is released link by link: a long chain must not exhaust the stack. */
  while (next && Py_REFCNT(next) == 1 && SwigPyObject_Check(next)) {
    PyObject *after = ((SwigPyObject *) next)->next;
    ((SwigPyObject *) next)->next = 0;
    Py_DECREF(next);
    next = after;
  }
  Py_XDECREF(next);""",
        "pointer object release",
    )
    return text


def patch_proxy(text, module):
    text = replace_once(
        text,
        "_swig_new_static_method = %s.SWIG_PyStaticMethod_New\n" % module,
        "_swig_new_static_method = staticmethod\n",
        "static method maker",
    )
    text, count = re.subn(r"\b%s\.\w+_swiginit\(self, " % re.escape(module), "_swig_init(self, ", text)
    if count == 0:
        sys.exit("patch_wrapper.py: no proxy initialiser found")
    if "_swiginit" in text:
        sys.exit("patch_wrapper.py: a proxy still calls a _swiginit function")
    thisown = 'property(lambda x: x.this.own(), lambda x, v: x.this.own(v), doc="The membership flag")'
    text, count = re.subn(r"^    thisown = %s$" % re.escape(thisown), "    thisown = _swig_thisown", text, flags=re.M)
    if count == 0:
        sys.exit("patch_wrapper.py: no class's thisown property found")
    if "thisown = property(" in text:
        sys.exit("patch_wrapper.py: a class still makes a thisown property of its own")
    text = replace_once(text, "\ndef _swig_repr(self):",
                        "\n_swig_thisown = %s\n\n\ndef _swig_repr(self):" % thisown, "proxy representation")
    return text


def main():
    wrapper, proxy, module = sys.argv[1:4]
    with open(wrapper, encoding="utf-8") as f:
        text = patch_wrapper(f.read(), module)
    with open(wrapper, "w", encoding="utf-8") as f:
        f.write(text)
    with open(proxy, encoding="utf-8") as f:
        text = patch_proxy(f.read(), module)
    with open(proxy, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
