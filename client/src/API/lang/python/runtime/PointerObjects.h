#pragma once
// The pointer objects that the module hands to scripts, made with the identity of what they name.
//
// Wrapper only: included by the generated wrapper after SWIG's runtime, whose pointer object
// (SwigPyObject, with the fields patch_wrapper.py adds) and makers it uses.
//
// Every maker of a pointer object in the module goes through NewPointer: the result typemaps,
// the list elements (swig::traits_from_ptr, redirected by patch_wrapper.py) and the hand-written
// typemaps of the class files. The pointer object carries the serial of the API object it names
// (Identity.h); an owned list of API objects joins the held lists (HeldLists.h).

#include <Python.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "core/CountedInstance.h"
#include "runtime/HeldLists.h"
#include "runtime/Identity.h"

namespace Zephrodyne {
namespace Python {

// A new pointer object of `pointer` (of SWIG type `type`, with SWIG's flags), carrying the
// serial of the object it names. New reference, or null with the interpreter error set.
template <class T> PyObject* NewPointer(T* pointer, swig_type_info* type, int flags) {
    void* address = const_cast<void*>(static_cast<const void*>(pointer));
    if constexpr (ObjectList<std::remove_cv_t<T>>::value) {
        // An owned list joins the held lists once its pointer object exists; an object of the list
        // that died while that was made (see SerialsOf) is scrubbed from it here.
        const bool owned = pointer != nullptr && (flags & SWIG_POINTER_OWN);
        std::vector<unsigned long long> serials;
        try {
            if (owned) {
                serials = SerialsOf(*pointer);
            }
        } catch (...) {
            PyErr_NoMemory();
            return nullptr;
        }
        const std::uint64_t departures = API::CountedInstance::Departures();
        PyObject* made = SWIG_Python_NewIdentifiedPointerObj(nullptr, address, type, flags, SerialOf(pointer));
        SwigPyObject* object = made != nullptr && owned ? SWIG_Python_GetSwigThis(made) : nullptr;
        if (object != nullptr) {
            try {
                HoldList(object, &object->ptr, pointer);
            } catch (...) {
                Py_DECREF(made);
                PyErr_NoMemory();
                return nullptr;
            }
            object->listed = 1;
            if (API::CountedInstance::Departures() != departures) {
                ScrubDeparted(*const_cast<std::remove_cv_t<T>*>(pointer), serials);
            }
        }
        return made;
    } else {
        return SWIG_Python_NewIdentifiedPointerObj(nullptr, address, type, flags, SerialOf(pointer));
    }
}

// A tuple of proxies of `objects` that the script does not own. Each carries the serial that its
// object had before the tuple was made (SerialsOf): one destroyed meanwhile raises
// ReferenceError, never names a new object. More than INT_MAX objects: OverflowError "sequence
// size not valid in python". New reference, or null with the interpreter error set.
template <class U, class A> PyObject* ObjectTuple(const std::vector<U*, A>& objects, swig_type_info* type) {
    if (objects.size() > static_cast<std::size_t>(INT_MAX)) {
        PyErr_SetString(PyExc_OverflowError, "sequence size not valid in python");
        return nullptr;
    }
    std::vector<unsigned long long> serials;
    try {
        serials = SerialsOf(objects);
    } catch (...) {
        PyErr_NoMemory();
        return nullptr;
    }
    PyObject* tuple = PyTuple_New(static_cast<Py_ssize_t>(objects.size()));
    for (std::size_t i = 0; tuple != nullptr && i < objects.size(); ++i) {
        PyObject* item = SWIG_Python_NewIdentifiedPointerObj(
            nullptr, const_cast<void*>(static_cast<const void*>(objects[i])), type, 0, serials[i]);
        if (item == nullptr) {
            Py_CLEAR(tuple);
        } else {
            PyTuple_SET_ITEM(tuple, static_cast<Py_ssize_t>(i), item);
        }
    }
    return tuple;
}

// After a destructor function: every pointer object of `object`'s chain that held `pointer` holds
// nothing any more, so using it again (also deleting it again) raises instead of touching freed
// memory.
inline void ClearPointerObject(PyObject* object, const void* pointer) {
    for (SwigPyObject* link = SWIG_Python_GetSwigThis(object); link != nullptr;
         link = reinterpret_cast<SwigPyObject*>(link->next)) {
        if (link->ptr == pointer) {
            link->ptr = nullptr;
            link->own = 0;
        }
    }
}

}  // namespace Python
}  // namespace Zephrodyne
