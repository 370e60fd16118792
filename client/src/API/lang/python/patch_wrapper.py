"""Adjusts the files that SWIG generated for the module, in place.

usage: patch_wrapper.py <wrapper.cxx> <module.py> <module name>

Each change names the exact text it replaces and fails the build when that text is missing, so
a SWIG version that generates different code is noticed at once.

Wrapper:
- the map is declared to SWIG with int64_t keys, which its messages print as written, while
  SWIG reads int64_t as long long; in the code (outside the message texts) the map's type is
  therefore written with long long, as its other code already does. For the compiler int64_t
  is long, a different type of the same size;
- pointer objects compare equal only with pointer objects; any other operand gives
  NotImplemented instead of being read as a pointer object;
- texts from scripts are encoded as UTF-8 with "surrogateescape", so a text that the module
  returned (undecodable bytes as lone surrogates) goes back as the same bytes; a text that
  cannot be encoded still fails the argument, without leaving the encoding error pending.
- checked, not changed: the proxy that a wrapper makes for a result is allocated by its class
  with an empty argument tuple and an empty keyword dict, never with None for them (a class
  whose allocation reads its arguments would fail or crash on None).

Proxy file:
- the module has no "_swiginit" functions and no SWIG_PyStaticMethod_New: a proxy's
  initialiser attaches the new pointer object itself, and static methods are made with the
  interpreter's staticmethod.
"""

import re
import sys


def replace_once(text, old, new, what):
    count = text.count(old)
    if count != 1:
        sys.exit("patch_wrapper.py: expected one %s, found %d" % (what, count))
    return text.replace(old, new)


LITERAL = re.compile(r'("(?:\\.|[^"\\\n])*")')


def replace_in_code(text, old, new):
    """Replaces `old` outside the string literals of C++ code."""
    parts = LITERAL.split(text)
    for i in range(0, len(parts), 2):
        parts[i] = parts[i].replace(old, new)
    return "".join(parts)


def require_once(text, snippet, what):
    count = text.count(snippet)
    if count != 1:
        sys.exit("patch_wrapper.py: expected one %s, found %d" % (what, count))


def patch_wrapper(text):
    require_once(
        text,
        "inst = ((PyTypeObject *)data->newargs)->tp_new((PyTypeObject *)data->newargs, empty_args, empty_kwargs);",
        "proxy allocation with empty arguments",
    )
    if "Py_None, Py_None" in text:
        sys.exit("patch_wrapper.py: an allocation with None arguments is left")
    text = replace_in_code(text, "std::map< int64_t,std::string >", "std::map< long long,std::string >")
    text = replace_once(
        text,
        """SWIGRUNTIME PyObject*
SwigPyObject_richcompare(SwigPyObject *v, SwigPyObject *w, int op)
{
  PyObject* res;
  if( op != Py_EQ && op != Py_NE ) {""",
        """SWIGRUNTIMEINLINE int SwigPyObject_Check(PyObject *op);

SWIGRUNTIME PyObject*
SwigPyObject_richcompare(SwigPyObject *v, SwigPyObject *w, int op)
{
  PyObject* res;
  if( (op != Py_EQ && op != Py_NE) || !SwigPyObject_Check((PyObject *)w) ) {""",
        "pointer object comparison",
    )
    text = replace_once(
        text,
        """    obj = PyUnicode_AsUTF8String(obj);
    if (!obj)
      return SWIG_TypeError;
    if (alloc)
      *alloc = SWIG_NEWOBJ;""",
        """    obj = PyUnicode_AsEncodedString(obj, "utf-8", "surrogateescape");
    if (!obj) {
      PyErr_Clear();
      return SWIG_TypeError;
    }
    if (alloc)
      *alloc = SWIG_NEWOBJ;""",
        "text conversion",
    )
    return text


def patch_proxy(text, module):
    text = replace_once(
        text,
        "_swig_new_static_method = %s.SWIG_PyStaticMethod_New\n" % module,
        """_swig_new_static_method = staticmethod


def _swig_init(self, this):
    try:
        self.this.append(this)
    except __builtin__.Exception:
        self.this = this
""",
        "static method maker",
    )
    text, count = re.subn(r"\b%s\.\w+_swiginit\(self, " % re.escape(module), "_swig_init(self, ", text)
    if count == 0:
        sys.exit("patch_wrapper.py: no proxy initialiser found")
    if "_swiginit" in text:
        sys.exit("patch_wrapper.py: a proxy still calls a _swiginit function")
    return text


def main():
    wrapper, proxy, module = sys.argv[1:4]
    with open(wrapper, encoding="utf-8") as f:
        text = f.read()
    with open(wrapper, "w", encoding="utf-8") as f:
        f.write(patch_wrapper(text))
    with open(proxy, encoding="utf-8") as f:
        text = f.read()
    with open(proxy, "w", encoding="utf-8") as f:
        f.write(patch_proxy(text, module))


if __name__ == "__main__":
    main()
