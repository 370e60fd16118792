#pragma once
// What the iterators over the list and map types share: the link to their container and the
// test that two iterators are of one kind.
//
// Wrapper only: included by the generated wrapper after SWIG's runtime and its iterator base
// (swig::SwigPyIterator, swig::SwigPtr_PyObject).

#include <Python.h>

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

}  // namespace Python
}  // namespace Zephrodyne
