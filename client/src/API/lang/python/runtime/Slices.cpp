/*
 * Reads Python slice objects through PySlice_Unpack, giving either bounds fitted to a length or a
 * new slice of plain integers.
 */
#include "runtime/Slices.h"

#include <stdexcept>

#include "SetPythonException.h"
#include "runtime/SliceBounds.h"

namespace Zephrodyne {
namespace Python {

int SliceIndices(PyObject* slice, Py_ssize_t length, Py_ssize_t* start, Py_ssize_t* stop, Py_ssize_t* step) {
    if (PySlice_Unpack(slice, start, stop, step) < 0) {
        if (PyErr_ExceptionMatches(PyExc_ValueError)) {
            PyErr_Clear();
            throw std::invalid_argument("slice step cannot be zero");
        }
        throw InterpreterErrorSet();
    }
    // The bounds depend only on the sign of the step, so bounding its size afterwards does not
    // move them.
    PySlice_AdjustIndices(length, start, stop, *step);
    *step = BoundedStep(*step, length);
    return 0;
}

PyObject* PlainSlice(PyObject* slice) {
    Py_ssize_t start = 0, stop = 0, step = 0;
    if (PySlice_Unpack(slice, &start, &stop, &step) < 0) {
        return nullptr;
    }
    PyObject* const bounds[3] = {PyLong_FromSsize_t(start), PyLong_FromSsize_t(stop), PyLong_FromSsize_t(step)};
    PyObject* plain = bounds[0] && bounds[1] && bounds[2] ? PySlice_New(bounds[0], bounds[1], bounds[2]) : nullptr;
    // PySlice_New takes references of its own, so these are released on success too; one that
    // could not be made is null.
    for (PyObject* bound : bounds) {
        Py_XDECREF(bound);
    }
    return plain;
}

}  // namespace Python
}  // namespace Zephrodyne
