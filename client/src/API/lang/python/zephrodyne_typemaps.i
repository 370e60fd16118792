// The calling rules that every wrapper of the module shares: how arguments are unpacked and
// tested, how failures are reported, and which objects a method may act on.
//
// Include this file before the library containers and before any declaration, so that its
// %exception and typemaps reach every wrapper, the iterator and container ones included.

%{
#include <cstdarg>
#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/CountedInstance.h"
#include "SetPythonException.h"
#include "core/TextUtilities.h"
%}

%header %{
namespace Zephrodyne {
namespace Python {

// Argument tuples are parsed by the interpreter's tuple parser with one "O" per argument and the
// wrapper's name ("OO:ZephrodynePort_MDLSet"), so a wrong count raises the interpreter's own
// TypeError. Same signature as the interpreter's PyArg_UnpackTuple, which it stands in for.
static int ParseArguments(PyObject* args, const char* name, Py_ssize_t min, Py_ssize_t max, ...) {
    std::string format(static_cast<std::size_t>(min), 'O');
    if (max > min) {
        format += '|';
        format.append(static_cast<std::size_t>(max - min), 'O');
    }
    format += ':';
    format += name;
    va_list objects;
    va_start(objects, max);
    int ok = PyArg_VaParse(args, format.c_str(), objects);
    va_end(objects);
    return ok;
}

// Whether the wrapper named `name` destroys its first argument (a "delete_" function).
inline bool IsDestructor(const char* name) { return std::strncmp(name, "delete_", 7) == 0; }

// Whether a pointer that a script handed in may be used: a pointer to an API object that the
// API has destroyed since is refused. Only classes with a place in the register of live objects
// can be asked; for all other types every pointer passes.
template <class T> constexpr bool IsCounted = std::is_class_v<T> && std::is_base_of_v<API::CountedInstance, T>;

template <class T> inline bool IsUsable(const T* pointer) {
    if constexpr (IsCounted<T>) {
        return pointer == nullptr || API::CountedInstance::LiveAs<T>(pointer) != nullptr;
    } else {
        (void)pointer;
        return true;
    }
}

// The elements of a list argument pass the same test before the API reads them. Raises
// ReferenceError naming the argument, the element's position and its class, and returns false,
// for the first element whose object was destroyed; any other argument passes.
template <class T> inline bool ElementsUsable(const T*, const char*, int, const char*) { return true; }

template <class T, class A>
inline bool ElementsUsable(const std::vector<T*, A>* list, const char* function, int argument, const char* declared) {
    if constexpr (IsCounted<T>) {
        if (list == nullptr) {
            return true;
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            if (!IsUsable((*list)[i])) {
                const std::string element = API::Demangle(typeid(T).name());
                PyErr_Format(PyExc_ReferenceError,
                             "in method '%s', argument %d of type '%s': element %zu, of type '%s *', was destroyed",
                             function, argument, declared, i, element.c_str());
                return false;
            }
        }
    } else {
        (void)list, (void)function, (void)argument, (void)declared;
    }
    return true;
}

// The API classes whose objects scripts create and own (see %zeph_script_owned below).
template <class T> struct ScriptOwned : std::false_type {};

// Whether a destructor function may delete the object. API objects belong to the object tree,
// whose owners alone release them, so for them only the null pointer passes; objects of the
// script-owned classes are the script's to delete.
template <class T> inline bool MayDelete(const T* pointer) {
    if constexpr (IsCounted<T> && !ScriptOwned<T>::value) {
        return pointer == nullptr;
    } else {
        (void)pointer;
        return true;
    }
}

// Raises a heap object that the translator made as the script class registered for its type.
void RaiseOwnedObject(void* copy, const char* typeName, void (*destroy)(void*)) {
    swig_type_info* type = SWIG_TypeQuery(typeName);
    if (type == nullptr) {
        destroy(copy);
        PyErr_Format(PyExc_SystemError, "no binding type '%s'", typeName);
        return;
    }
    PyObject* value = SWIG_NewPointerObj(copy, type, SWIG_POINTER_OWN);
    if (value == nullptr) {
        return;
    }
    // Takes the reference to the value over.
    SWIG_Python_Raise(value, typeName, type);
}

}  // namespace Python
}  // namespace Zephrodyne

#define PyArg_UnpackTuple Zephrodyne::Python::ParseArguments

// No overload fits: NotImplementedError with the prototype list alone.
#define SWIG_Python_RaiseOrModifyTypeError(message) PyErr_SetString(PyExc_NotImplementedError, (message))
%}

// Marks an API class whose objects scripts create with its new_ function and own: its delete_
// function (run when the owning script object is released) destroys the object. The
// live-object check still refuses an object that is gone.
%define %zeph_script_owned(TYPE)
%header %{
template <> struct Zephrodyne::Python::ScriptOwned< TYPE > : std::true_type {};
%}
%enddef

// Every native exception that leaves an API call goes to the one translator.
%exception {
    try {
        $action
    } catch (...) {
        SetPythonException();
        SWIG_fail;
    }
}

// The object a method acts on must exist: None is refused with the null-reference message.
// A destructor accepts None and destroys nothing; it refuses an API object, which belongs to the
// object tree (its ownership flag is cleared all the same, so the proxy's death does not retry).
//
// Every pointer and reference argument of a class that has a place in the register of live
// objects is checked against it here, so an object that the API has destroyed is refused
// before it is touched; so is every element of a list argument of such a class. This is the
// one place where that check lives. (The list types' own operations never read the objects of
// their elements, and check nothing of them: see zephrodyne_containers.i.)
%define %zeph_refuse_destroyed(pointer)
    if (!Zephrodyne::Python::IsUsable(pointer)) {
        PyErr_SetString(PyExc_ReferenceError, "in method '" "$symname" "', argument " "$argnum" " of type '" "$type" "': the object was destroyed");
        SWIG_fail;
    }
%enddef

%define %zeph_refuse_destroyed_elements(pointer)
    if (!Zephrodyne::Python::ElementsUsable(pointer, "$symname", $argnum, "$type")) {
        SWIG_fail;
    }
%enddef

%typemap(check, noblock=1) SWIGTYPE *self {
    if (!$1 && !Zephrodyne::Python::IsDestructor("$symname")) {
        %argument_nullref("$type", $symname, $argnum);
    }
    %zeph_refuse_destroyed($1)
    if (Zephrodyne::Python::IsDestructor("$symname") && !Zephrodyne::Python::MayDelete($1)) {
        PyErr_SetString(PyExc_RuntimeError, "in method '" "$symname" "', argument " "$argnum" " of type '" "$type" "': the object belongs to the API's object tree and only its owner releases it");
        SWIG_fail;
    }
}

%typemap(check, noblock=1) SWIGTYPE *, SWIGTYPE & {
    %zeph_refuse_destroyed($1)
    %zeph_refuse_destroyed_elements($1)
}

// Lists taken by value: the wrapper's own copy.
%typemap(check, noblock=1) SWIGTYPE {
    %zeph_refuse_destroyed_elements(&$1)
}
%typemap(check) enum SWIGTYPE "";

// Overload tests of references let None through, so that the overload it names is chosen and
// its conversion raises the null-reference error.
%typemap(typecheck, precedence=SWIG_TYPECHECK_POINTER, noblock=1) SWIGTYPE &, const SWIGTYPE & {
    void* vptr = 0;
    int res = SWIG_ConvertPtr($input, &vptr, $descriptor, 0);
    $1 = SWIG_CheckState(res);
}

// A 64-bit integer parameter whose C++ declaration names std::int64_t reports that type text in
// its errors (the binding reads int64_t as long long, which reports "int64_t" as declared):
//
//     %zeph_std_int64(timestamp)
//     Sample* SampleGetByTime(long long timestamp) const;
//     %clear long long timestamp;
%define %zeph_std_int64(NAME)
%typemap(in, noblock=1, fragment=SWIG_AsVal_frag(long long)) long long NAME (long long val, int ecode = 0) {
    ecode = SWIG_AsVal(long long)($input, &val);
    if (!SWIG_IsOK(ecode)) {
        %argument_fail(ecode, "std::int64_t", $symname, $argnum);
    }
    $1 = val;
}
%enddef
