#pragma once
// Slice arguments of the list types: read as the interpreter's own lists read them.
//
// Needs the interpreter.

#include <Python.h>

namespace Zephrodyne {
namespace Python {

// The bounds of `slice` over `length` elements, as the interpreter's lists read them: a bound
// beyond the index range (even beyond 64 bits) is clamped, not refused, and the step is bounded
// (BoundedStep, SliceBounds.h). Same signature as the interpreter's PySlice_GetIndices, which
// the list code calls and zephrodyne_typemaps.i redirects here. A step of zero raises
// std::invalid_argument "slice step cannot be zero" (ValueError for scripts); any other failure of
// the slice's members raises InterpreterErrorSet, leaving its interpreter error set.
int SliceIndices(PyObject* slice, Py_ssize_t length, Py_ssize_t* start, Py_ssize_t* stop, Py_ssize_t* step);

// A slice argument as a slice of plain integers: its bounds are read (and their `__index__` run)
// while the arguments are converted, before the checks of the call's object, so that script code
// which deletes the list cannot run once the call acts on it. New reference, or null with the
// interpreter error set (a step of zero: ValueError).
PyObject* PlainSlice(PyObject* slice);

}  // namespace Python
}  // namespace Zephrodyne
