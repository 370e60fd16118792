#pragma once
// What the iterators over the list and map types share: the link to their container, the test
// that two iterators are of one kind, and moving a copy (it + n, it - n).
//
// Wrapper only: included by the generated wrapper after SWIG's runtime and its iterator base
// (swig::SwigPyIterator, swig::SwigPtr_PyObject, swig::stop_iteration).

#include <Python.h>

#include <cstddef>
#include <limits>
#include <memory>

#include "SetPythonException.h"

namespace Zephrodyne {
namespace Python {

// Raises the interpreter error `type` with `text` from inside an iterator operation.
[[noreturn]] inline void RaiseFromIterator(PyObject* type, const char* text) {
    PyErr_SetString(type, text);
    throw InterpreterErrorSet();
}

// The container an iterator walks, and whether it is still there. The iterator keeps the
// script object it was made from alive (so the container is not released while the iterator
// lives) and holds the pointer object that owns the container: a destructor function that deletes
// the container leaves that pointer object holding nothing, and the iterator then refuses to
// read, with ReferenceError, instead of reaching freed memory.
class ContainerLink {
public:
    ContainerLink(const void* container, PyObject* owner) : owner_(owner), holder_(nullptr), container_(container) {
        for (SwigPyObject* link = SWIG_Python_GetSwigThis(owner); link != nullptr;
             link = reinterpret_cast<SwigPyObject*>(link->next)) {
            if (link->ptr == container) {
                holder_ = reinterpret_cast<PyObject*>(link);
                break;
            }
        }
    }

    PyObject* Owner() const { return owner_; }

    bool Live() const {
        return static_cast<PyObject*>(holder_) != nullptr &&
               reinterpret_cast<SwigPyObject*>(static_cast<PyObject*>(holder_))->ptr == container_;
    }

    // ReferenceError "the container of the iterator was destroyed" unless the container is there.
    void Require() const {
        if (!Live()) {
            RaiseFromIterator(PyExc_ReferenceError, "the container of the iterator was destroyed");
        }
    }

private:
    swig::SwigPtr_PyObject owner_;
    swig::SwigPtr_PyObject holder_;
    const void* container_;
};

// Comparing or measuring two iterators: RuntimeError "iterators of different kinds" for
// iterators of different kinds (forward and reverse, list and map, other element types). The
// iterator classes add ValueError "iterators of different containers" for two of one kind over
// different containers, and ReferenceError when a container is gone.
template <class Iterator> const Iterator& SameKind(const swig::SwigPyIterator& other) {
    const Iterator* it = dynamic_cast<const Iterator*>(&other);
    if (it == nullptr) {
        RaiseFromIterator(PyExc_RuntimeError, "iterators of different kinds");
    }
    return *it;
}

// A copy of `from` moved by `n` (it + n): a new iterator, or swig::stop_iteration when the move
// leaves the container, which leaves nothing behind. The library's operators moved the copy after
// making it and lost it when the move failed, together with the reference to the container that
// it held. A move by the lowest ptrdiff_t, which has no negation, leaves every container.
inline swig::SwigPyIterator* MovedCopy(const swig::SwigPyIterator& from, std::ptrdiff_t n) {
    if (n == std::numeric_limits<std::ptrdiff_t>::min()) {
        throw swig::stop_iteration();
    }
    std::unique_ptr<swig::SwigPyIterator> moved(from.copy());
    moved->advance(n);
    return moved.release();
}

// it - n, as MovedCopy.
inline swig::SwigPyIterator* MovedCopyBack(const swig::SwigPyIterator& from, std::ptrdiff_t n) {
    if (n == std::numeric_limits<std::ptrdiff_t>::min()) {
        throw swig::stop_iteration();
    }
    return MovedCopy(from, -n);
}

}  // namespace Python
}  // namespace Zephrodyne
