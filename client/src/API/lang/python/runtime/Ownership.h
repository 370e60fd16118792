#pragma once
// Ownership: which objects a destructor function ("delete_<Class>") may delete.
//
// API objects belong to the object tree, whose owners alone release them: a script's destructor
// call of one is refused (only the null pointer passes, and destroys nothing). The classes whose
// objects scripts create with their new_ function are the script's to delete; %zeph_script_owned
// (zephrodyne_typemaps.i) marks them. A class file may specialise MayDelete where whether the
// script owns an object depends on the object (capture/CapturedFrame.i).
//
// Needs no interpreter.

#include <type_traits>

#include "runtime/Identity.h"

namespace Zephrodyne {
namespace Python {

// The API classes whose objects scripts create and own.
template <class T> struct ScriptOwned : std::false_type {};

template <class T> inline bool MayDelete(const T* pointer) {
    using Plain = std::remove_cv_t<T>;
    if constexpr ((IsCounted<Plain> || PartOfObject<Plain>::value) && !ScriptOwned<Plain>::value) {
        return pointer == nullptr;
    } else {
        (void)pointer;
        return true;
    }
}

}  // namespace Python
}  // namespace Zephrodyne
