#pragma once
// The checks of a wrapper's object arguments, once every argument is converted: the object a
// method acts on and its object arguments must still be the objects that their conversion found,
// and a list argument must name no destroyed object.
//
// Wrapper only: included by the generated wrapper after SWIG's runtime, whose pointer object
// (SwigPyObject) it reads. The typemaps of zephrodyne_typemaps.i use it:
//
//     Converted converted;                         // the `in` typemap's local
//     ... SWIG_ConvertPtr(...); converted.Record();
//     if (!ElementsUsable(list, "$symname", $argnum, "$type")) SWIG_fail;
//     if (!Serve(served, pointer, converted)) ...  // ReferenceError: the object was destroyed

#include <Python.h>

#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/ServedObjects.h"
#include "runtime/Arguments.h"
#include "runtime/HeldLists.h"
#include "runtime/Identity.h"

namespace Zephrodyne {
namespace Python {

// What an argument's conversion recorded for its check (the `in` typemaps of pointers and
// references): the serial that its pointer object carried, and the pointer object itself, held
// until the call ends, so that script code that later conversions run cannot release it (with
// the list or iterator that it owns). A pointer object that is being released (its destructor
// function runs) is not held.
struct Converted {
    unsigned long long serial = 0;
    PyObject* object = nullptr;

    Converted() = default;
    Converted(const Converted&) = delete;
    Converted& operator=(const Converted&) = delete;
    ~Converted() { Py_XDECREF(object); }

    void Record() {
        serial = gLastConvertedSerial;
        if (gLastConvertedObject != nullptr && Py_REFCNT(gLastConvertedObject) > 0) {
            object = gLastConvertedObject;
            Py_INCREF(object);
        }
    }
    // Whether a destructor function emptied the pointer object after the conversion.
    bool Emptied() const noexcept { return object != nullptr && reinterpret_cast<SwigPyObject*>(object)->ptr == nullptr; }
};

// An argument converted by another typemap (a list, a map, a text): nothing recorded.
struct NotConverted {};

// Names the API object behind `pointer` as one that the call acts on (core/ServedObjects.h): a
// signal handler that destroys it while the call waits ends the call with ReferenceError. False
// when the object died after its own conversion: the conversion of a later argument can run
// script code (a `this` property of the object passed, a sequence's `__len__`), which may destroy
// it, and make another object at its address; the serial recorded at the conversion tells the two
// apart, and a list or iterator that a destructor function deleted has left its pointer object
// empty.
template <class T> inline bool Serve(API::ServedObject& served, T* pointer, const Converted& converted) noexcept {
    if (converted.Emptied()) {
        return false;
    }
    const unsigned long long serial = SerialOf(pointer);
    if (serial == NoObject || (converted.serial != serial && converted.serial != 0 && !SerialIsLive(converted.serial))) {
        return false;
    }
    served.Serve(serial);
    return true;
}
template <class T> inline bool Serve(API::ServedObject& served, T* pointer, NotConverted) noexcept {
    return Serve(served, pointer, Converted());  // nothing recorded: only the object's life counts
}

// The elements of a list argument are checked before the API reads them: false, with
// ReferenceError naming the argument, the element's position and its class, for the first
// element whose object was destroyed (FirstDestroyedElement, HeldLists.h). Any other argument
// passes.
template <class T> inline bool ElementsUsable(const T*, const char*, int, const char*) { return true; }

template <class T, class A>
inline bool ElementsUsable(const std::vector<T*, A>* list, const char* function, int argument, const char* declared) {
    if constexpr (IsCounted<std::remove_cv_t<T>>) {
        if (list == nullptr) {
            return true;
        }
        const std::size_t destroyed = FirstDestroyedElement(*list);
        if (destroyed != NoElement) {
            RaiseDestroyedElement(function, argument, declared, destroyed, typeid(T));
            return false;
        }
    } else {
        (void)list, (void)function, (void)argument, (void)declared;
    }
    return true;
}

}  // namespace Python
}  // namespace Zephrodyne
