// The calling rules that every wrapper of the module shares: how arguments are unpacked and
// tested, how failures are reported, and which objects a method may act on.
//
// Include this file before the library containers and before any declaration, so that its
// %exception and typemaps reach every wrapper, the iterator and container ones included.

%{
#include <cstdarg>
#include <cstring>
#include <string>
#include <type_traits>

#include "CountedInstance.h"
#include "SetPythonException.h"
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
template <class T> inline bool IsUsable(const T* pointer) {
    if constexpr (std::is_class_v<T> && std::is_base_of_v<API::CountedInstance, T>) {
        return pointer == nullptr || API::CountedInstance::LiveAs<T>(pointer) != nullptr;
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
// A destructor accepts None and destroys nothing.
//
// Every pointer and reference argument of a class that has a place in the register of live
// objects is checked against it here, so an object that the API has destroyed is refused
// before it is touched. This is the one place where that check lives.
%define %zeph_refuse_destroyed(pointer)
    if (!Zephrodyne::Python::IsUsable(pointer)) {
        PyErr_SetString(PyExc_ReferenceError, "in method '" "$symname" "', argument " "$argnum" " of type '" "$type" "': the object was destroyed");
        SWIG_fail;
    }
%enddef

%typemap(check, noblock=1) SWIGTYPE *self {
    if (!$1 && !Zephrodyne::Python::IsDestructor("$symname")) {
        %argument_nullref("$type", $symname, $argnum);
    }
    %zeph_refuse_destroyed($1)
}

%typemap(check, noblock=1) SWIGTYPE *, SWIGTYPE & {
    %zeph_refuse_destroyed($1)
}

// Overload tests of references let None through, so that the overload it names is chosen and
// its conversion raises the null-reference error.
%typemap(typecheck, precedence=SWIG_TYPECHECK_POINTER, noblock=1) SWIGTYPE &, const SWIGTYPE & {
    void* vptr = 0;
    int res = SWIG_ConvertPtr($input, &vptr, $descriptor, 0);
    $1 = SWIG_CheckState(res);
}
