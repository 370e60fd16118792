#pragma once
// The allocator of a list type handed to scripts (get_allocator): an owned copy that is released
// with its pointer object.
//
// Wrapper only: included by the generated wrapper after SWIG's runtime, whose type data
// (swig_type_info, SwigPyClientData) it extends.
//
// Allocators are no classes of the module, so no class registers a destroy function for their
// type; the pointer object of an owned copy would free nothing when it dies and print SWIG's
// memory leak line instead. The first copy handed out gives its type a destroy function of its
// own, called as a class's delete_ function is (with a non-owning pointer object of the copy).
// The type has no script class: its pointer objects are made bare (SWIG_POINTER_NOSHADOW).

#include <Python.h>

#include <cstdlib>

#include "runtime/Arguments.h"
#include "runtime/PointerObjects.h"

namespace Zephrodyne {
namespace Python {

template <class Allocator> PyObject* DestroyAllocator(PyObject*, PyObject* args) {
    PyObject* pointerObject = nullptr;
    if (!ParseArguments(args, "destroy allocator", 1, 1, &pointerObject)) {
        return nullptr;
    }
    SwigPyObject* object = SWIG_Python_GetSwigThis(pointerObject);
    if (object != nullptr) {
        delete static_cast<Allocator*>(object->ptr);
    }
    Py_RETURN_NONE;
}

// A new owned pointer object of a copy of `allocator`, of SWIG type `type`. New reference, or
// null with the interpreter error set.
template <class Allocator> PyObject* NewOwnedAllocator(const Allocator& allocator, swig_type_info* type) {
    if (type->clientdata == nullptr) {
        static PyMethodDef destroy = {"destroy_allocator", &DestroyAllocator<Allocator>, METH_VARARGS, nullptr};
        SwigPyClientData* data = static_cast<SwigPyClientData*>(std::calloc(1, sizeof(SwigPyClientData)));
        if (data == nullptr) {
            return PyErr_NoMemory();
        }
        data->destroy = PyCFunction_New(&destroy, nullptr);
        if (data->destroy == nullptr) {
            std::free(data);
            return nullptr;
        }
        data->delargs = 1;
        SWIG_TypeNewClientData(type, data);
    }
    Allocator* copy = nullptr;
    try {
        copy = new Allocator(allocator);
    } catch (...) {
        return PyErr_NoMemory();
    }
    PyObject* made = NewPointer(copy, type, SWIG_POINTER_OWN | SWIG_POINTER_NOSHADOW);
    if (made == nullptr) {
        delete copy;
    }
    return made;
}

}  // namespace Python
}  // namespace Zephrodyne
