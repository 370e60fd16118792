#pragma once
// The arguments of a wrapper: how its argument tuple is unpacked, what the pointer conversions
// record for the checks that follow (ArgumentChecks.h), and the error of a list argument that
// names a destroyed object.
//
// Needs the interpreter.

#include <Python.h>

#include <cstddef>
#include <typeinfo>

namespace Zephrodyne {
namespace Python {

// Argument tuples are taken as they are when they have an allowed number of arguments (each
// argument one object, as the format "O" gives it). Any other count goes to the interpreter's
// tuple parser with one "O" per argument and the wrapper's name ("OO:ZephrodynePort_MDLSet"),
// so that it raises the interpreter's own TypeError. Same signature as the interpreter's
// PyArg_UnpackTuple, which zephrodyne_typemaps.i redirects here: the `max` trailing arguments are
// PyObject**.
int ParseArguments(PyObject* args, const char* name, Py_ssize_t min, Py_ssize_t max, ...);

// The pointer object that the last pointer conversion handed out (null: none) and the serial it
// carried, set by the conversion (patch_wrapper.py) and read by the argument's `in` typemap right
// after it. Only code that holds the interpreter lock converts, so one pair serves every thread.
extern PyObject* gLastConvertedObject;
extern unsigned long long gLastConvertedSerial;

// Sets ReferenceError "in method '<function>', argument <argument> of type '<declared>': element
// <index>, of type '<element> *', was destroyed".
void RaiseDestroyedElement(const char* function, int argument, const char* declared, std::size_t index,
                           const std::type_info& element);

}  // namespace Python
}  // namespace Zephrodyne
