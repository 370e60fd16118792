#pragma once
// Identity: which API object a pointer that the binding hands out names.
//
// An address names an API object only while that object lives: a new object may take the memory
// of a dead one. Every pointer object that names an API object therefore carries the object's
// serial (API::CountedInstance), and the pointer conversion hands the pointer out only while the
// object with that serial lives; otherwise it leaves a ReferenceError, which the argument's error
// keeps (patch_wrapper.py). Pointer objects get the serial from NewPointer (PointerObjects.h),
// which every maker of a pointer object in the module goes through.
//
// Needs no interpreter: reads only the register of live objects.

#include <cstdint>
#include <type_traits>
#include <vector>

#include "core/CountedInstance.h"

namespace Zephrodyne {
namespace Python {

// The classes whose objects are in the register of live objects.
template <class T> constexpr bool IsCounted = std::is_class_v<T> && std::is_base_of_v<API::CountedInstance, T>;

// A class whose objects are parts of API objects without a place of their own in the register;
// a specialisation gives SerialOf, the serial of the API object that a live part belongs to (see
// core/Schedule.i).
template <class T> struct PartOfObject : std::false_type {};

// A serial no object has: the pointer object of a pointer whose object is already gone.
constexpr unsigned long long NoObject = ~0ULL;

// Whether the object with that serial lives. Declared for the patched pointer conversion too.
bool SerialIsLive(unsigned long long serial);

// The serial that a pointer object of `pointer` carries: the object's, NoObject when the object
// is gone, 0 for a pointer that names no API object (a null one, a list, a value). Reads the
// object only once it is known to be alive, so `pointer` may dangle.
template <class T> unsigned long long SerialOf(T* pointer) {
    using Plain = std::remove_cv_t<T>;
    if (pointer == nullptr) {
        return 0;
    }
    if constexpr (IsCounted<Plain>) {
        const API::CountedInstance* counted = pointer;
        return API::CountedInstance::IsLive(counted) ? counted->InstanceSerial() : NoObject;
    } else if constexpr (PartOfObject<Plain>::value) {
        return PartOfObject<Plain>::SerialOf(pointer);
    } else {
        return 0;
    }
}

// The serials of a list's objects, in its order. Read before anything is allocated for the
// script: an allocation can run the garbage collector, whose callbacks and finalizers (script
// code) may destroy an object of the list and make another in its memory. Raises std::bad_alloc.
template <class U, class A> std::vector<unsigned long long> SerialsOf(const std::vector<U*, A>& objects) {
    std::vector<unsigned long long> serials;
    serials.reserve(objects.size());
    for (U* object : objects) {
        serials.push_back(SerialOf(object));
    }
    return serials;
}

}  // namespace Python
}  // namespace Zephrodyne
