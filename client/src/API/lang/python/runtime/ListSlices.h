#pragma once
// The list code's slice bounds and self-assignment, in the library's own functions: a start at or
// beyond the end selects nothing when reading and appends when writing (ClampSlice,
// SliceBounds.h), and a list assigned to a slice of itself is read from a copy.
//
// Wrapper only: specialises and overloads functions of SWIG's sequence code (swig::slice_adjust,
// swig::setslice), and must follow it.

#include <Python.h>

#include <cstddef>
#include <vector>

#include "runtime/SliceBounds.h"

namespace swig {

template <>
inline void slice_adjust<Py_ssize_t>(Py_ssize_t i, Py_ssize_t j, Py_ssize_t step, size_t size, Py_ssize_t& ii,
                                     Py_ssize_t& jj, bool) {
    const Zephrodyne::Python::SliceRange range = Zephrodyne::Python::ClampSlice(i, j, step, size);
    ii = range.start;
    jj = range.stop;
}

// Assigning a list to a slice of itself reads a copy of it: the source would change while it is
// written.
template <class T, class A, class Difference>
inline void setslice(std::vector<T, A>* self, Difference i, Difference j, Py_ssize_t step, const std::vector<T, A>& is) {
    typedef std::vector<T, A> List;
    if (&is == self) {
        const List copy(is);
        swig::setslice<List, Difference, List>(self, i, j, step, copy);
    } else {
        swig::setslice<List, Difference, List>(self, i, j, step, is);
    }
}

}  // namespace swig
