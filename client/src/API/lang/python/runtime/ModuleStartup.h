#pragma once
// What the scripting module sets up when it is imported, after SWIG's own start-up (its %init
// code in zephrodyne.i calls StartModule). The test probe module does none of it.
//
// Needs the interpreter.

#include <Python.h>

namespace Zephrodyne {
namespace Python {

// Starts the module `module`, whose dictionary is `dict`, whose function table is `methods` and
// whose table of the proxies' documented entries is `proxyDocs` (both ending in an entry with no
// function):
//
// - a wait of the library that the script interrupts (Ctrl-C) ends with the interpreter's pending
//   error; a call that waits for a server lets Ctrl-C through (SetPythonException.h); once the
//   interpreter is gone, connections closed at process exit wait unchecked, and the awaited
//   Destroys of the objects still held wait for their replies for 4 seconds in all (as long as a
//   close may take), so that a server that holds a reply cannot keep the process from ending;
// - the module offers SWIG_PyInstanceMethod_New as a function that finds a method's documented
//   entry in an index by name, built here (see ModuleStartup.cpp);
// - the function table holds only the kinds that scripts call: the proxies set `this` themselves
//   and make static methods with the interpreter's staticmethod, so the "_swiginit" functions and
//   SWIG_PyStaticMethod_New go.
//
// False, with the interpreter error set, when the module cannot start.
bool StartModule(PyObject* module, PyObject* dict, PyMethodDef* methods, PyMethodDef* proxyDocs);

}  // namespace Python
}  // namespace Zephrodyne
