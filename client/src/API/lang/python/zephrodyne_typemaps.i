// The calling rules that every wrapper of the module shares: how arguments are unpacked and
// tested, how failures are reported, and which objects a method may act on.
//
// Include this file before the library containers and before any declaration, so that its
// %exception and typemaps reach every wrapper, the iterator and container ones included.

// The binding's runtime: the C++ that these rules call, compiled beside the module (runtime/;
// the README lists its files). Its wrapper-only headers use SWIG's runtime, which comes first.
%header %{
#include "SetPythonException.h"
#include "runtime/ArgumentChecks.h"
#include "runtime/Arguments.h"
#include "runtime/HeldLists.h"
#include "runtime/Identity.h"
#include "runtime/Ownership.h"
#include "runtime/PointerObjects.h"
#include "runtime/Slices.h"
#include "runtime/WrapperNames.h"

// Raises a heap object that the translator made as the script class registered for its type.
void Zephrodyne::Python::RaiseOwnedObject(void* copy, const char* typeName, void (*destroy)(void*)) {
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

// Argument tuples are unpacked by ParseArguments, and the list types' slice operations read
// their bounds through SliceIndices.
#define PyArg_UnpackTuple Zephrodyne::Python::ParseArguments
#define PySlice_GetIndices(slice, length, start, stop, step) \
    Zephrodyne::Python::SliceIndices((PyObject*)(slice), (length), (start), (stop), (step))

// No overload fits: NotImplementedError with the prototype list alone.
#define SWIG_Python_RaiseOrModifyTypeError(message) PyErr_SetString(PyExc_NotImplementedError, (message))
%}

// Slice arguments of the list types (replacing the library's typemap of the same type, which
// takes the slice as it is).
%typemap(in, noblock=1) PySliceObject *slice (PyObject *plain = 0) {
  if (!PySlice_Check($input)) {
    %argument_fail(SWIG_TypeError, "$type", $symname, $argnum);
  }
  plain = Zephrodyne::Python::PlainSlice($input);
  if (!plain) {
    SWIG_fail;
  }
  $1 = (PySliceObject *) plain;
}
%typemap(freearg, noblock=1) PySliceObject *slice {
  Py_XDECREF(plain$argnum);
}

// Marks an API class whose objects scripts create with its new_ function and own: its delete_
// function (run when the owning script object is released) destroys the object. The
// live-object check still refuses an object that is gone.
%define %zeph_script_owned(TYPE)
%header %{
template <> struct Zephrodyne::Python::ScriptOwned< TYPE > : std::true_type {};
%}
%enddef

// Every native exception that leaves an API call goes to the one translator. An interpreter
// error that is set when the call returns (a Ctrl-C during a wait that the API itself handled)
// is raised rather than lost.
%exception {
    try {
        $action
    } catch (...) {
        SetPythonException();
        SWIG_fail;
    }
    if (PyErr_Occurred()) {
        SWIG_fail;
    }
}

// The object a method acts on must exist: None is refused with the null-reference message.
// A destructor accepts None and destroys nothing; it refuses an API object, which belongs to the
// object tree (its ownership flag is cleared all the same, so the proxy's death does not retry),
// and it leaves the pointer object of what it deletes holding nothing.
//
// Objects that the API has destroyed are refused by the pointer conversion itself (see
// runtime/Identity.h). The elements of a list argument of API objects are checked here; the list
// types' own operations never read the objects of their elements and check nothing of them
// (see zephrodyne_containers.i).
%define %zeph_destroyed_argument(type, name, argn)
    PyErr_SetString(PyExc_ReferenceError, %argfail_fmt(type, name, argn) ": the object was destroyed");
    SWIG_fail;
%enddef

%define %zeph_refuse_destroyed_elements(pointer)
    if (!Zephrodyne::Python::ElementsUsable(pointer, "$symname", $argnum, "$type")) {
        SWIG_fail;
    }
%enddef

// Pointers and references: SWIG's conversions, which also record the pointer object and the
// serial it carried, for the checks below.
%typemap(in, noblock=1) SWIGTYPE * (void *argp = 0, int res = 0, Zephrodyne::Python::Converted converted) {
  Zephrodyne::Python::gLastConvertedObject = 0;
  Zephrodyne::Python::gLastConvertedSerial = 0;
  res = SWIG_ConvertPtr($input, &argp, $descriptor, $disown | %convertptr_flags);
  if (!SWIG_IsOK(res)) {
    %argument_fail(res, "$type", $symname, $argnum);
  }
  converted.Record();
  $1 = %reinterpret_cast(argp, $ltype);
}
%typemap(in, noblock=1) SWIGTYPE & (void *argp = 0, int res = 0, Zephrodyne::Python::Converted converted),
                        const SWIGTYPE & (void *argp = 0, int res = 0, Zephrodyne::Python::Converted converted) {
  Zephrodyne::Python::gLastConvertedObject = 0;
  Zephrodyne::Python::gLastConvertedSerial = 0;
  res = SWIG_ConvertPtr($input, &argp, $descriptor, %convertptr_flags);
  if (!SWIG_IsOK(res)) {
    %argument_fail(res, "$type", $symname, $argnum);
  }
  if (!argp) { %argument_nullref("$type", $symname, $argnum); }
  converted.Record();
  $1 = %reinterpret_cast(argp, $ltype);
}
// The checks read converted<N>, the local of the typemaps above; an argument that another
// typemap converted (a list, a map, a text) finds one of these instead, which record nothing.
// A wrapper with more arguments fails to compile here: add names.
%header %{
namespace {
[[maybe_unused]] constexpr Zephrodyne::Python::NotConverted converted1{}, converted2{}, converted3{}, converted4{},
    converted5{}, converted6{}, converted7{}, converted8{};
}
%}

%typemap(check, noblock=1) SWIGTYPE *self (API::ServedObject served) {
    if (!$1 && !Zephrodyne::Python::IsDestructor("$symname")) {
        %argument_nullref("$type", $symname, $argnum);
    }
    if (Zephrodyne::Python::IsDestructor("$symname")) {
        if (!Zephrodyne::Python::MayDelete($1)) {
            PyErr_SetString(PyExc_RuntimeError, "in method '" "$symname" "', argument " "$argnum" " of type '" "$type" "': the object belongs to the API's object tree and only its owner releases it");
            SWIG_fail;
        }
    } else if (!Zephrodyne::Python::Serve(served, $1, converted$argnum)) {
        %zeph_destroyed_argument("$type", $symname, $argnum)
    }
    Zephrodyne::Python::ListUsed<Zephrodyne::Python::UseOf("$symname")>($1);
}
%typemap(argout, noblock=1) SWIGTYPE *self {
    if (Zephrodyne::Python::IsDestructor("$symname")) {
        Zephrodyne::Python::ClearPointerObject($input, $1);
    }
}

%typemap(check, noblock=1) SWIGTYPE * (API::ServedObject served), SWIGTYPE & (API::ServedObject served) {
    %zeph_refuse_destroyed_elements($1)
    if (!Zephrodyne::Python::Serve(served, $1, converted$argnum)) {
        %zeph_destroyed_argument("$type", $symname, $argnum)
    }
}

// Lists taken by value: the wrapper's own copy.
%typemap(check, noblock=1) SWIGTYPE {
    %zeph_refuse_destroyed_elements(&$1)
}
%typemap(check) enum SWIGTYPE "";

// Results: pointer objects carry the serial of the API object they name; lists of API objects
// returned by value join the held lists.
%typemap(out, noblock=1) SWIGTYPE *, SWIGTYPE &, SWIGTYPE && {
  %set_output(Zephrodyne::Python::NewPointer($1, $descriptor, $owner | %newpointer_flags));
}
%typemap(out, noblock=1) SWIGTYPE {
  %set_output(Zephrodyne::Python::NewPointer(%new_copy($1, $ltype), $&descriptor, SWIG_POINTER_OWN | %newpointer_flags));
}
%typemap(out, noblock=1) SWIGTYPE *const& {
  %set_output(Zephrodyne::Python::NewPointer(*$1, $*descriptor, $owner | %newpointer_flags));
}

// Overload tests test the type only: a handle of a destroyed object passes, so that the overload
// it names is chosen and its conversion raises ReferenceError for it.
%typemap(typecheck, precedence=SWIG_TYPECHECK_POINTER, noblock=1) SWIGTYPE * {
    int res = SWIG_ConvertPtr($input, 0, $descriptor, 0);
    $1 = SWIG_CheckState(res);
}
%typemap(typecheck, precedence=SWIG_TYPECHECK_POINTER, noblock=1) SWIGTYPE *const& {
    int res = SWIG_ConvertPtr($input, 0, $*descriptor, 0);
    $1 = SWIG_CheckState(res);
}
%typemap(typecheck, precedence=SWIG_TYPECHECK_POINTER, noblock=1) SWIGTYPE && {
    int res = SWIG_ConvertPtr($input, 0, $descriptor, SWIG_POINTER_NO_NULL);
    $1 = SWIG_CheckState(res);
}

// Overload tests of references let None through, so that the overload it names is chosen and
// its conversion raises the null-reference error.
%typemap(typecheck, precedence=SWIG_TYPECHECK_POINTER, noblock=1) SWIGTYPE &, const SWIGTYPE & {
    int res = SWIG_ConvertPtr($input, 0, $descriptor, 0);
    $1 = SWIG_CheckState(res);
}

// Texts from scripts are encoded as UTF-8 with "surrogateescape", so a text that the module
// returned goes back as the same bytes (runtime/Texts.h).
%fragment("ZephAsText", "header", fragment="SWIG_AsCharPtrAndSize") %{
#include "runtime/Texts.h"
%}

// std::string parameters and list elements: the library's conversion, reading texts with the
// one above. The first definition of a fragment is the one used, and this file comes before the
// library's string file, whose own definition is then left out.
%include <typemaps/std_strings.swg>
%std_string_asptr(std::string, char, Zephrodyne::Python::AsText, "ZephAsText")

// char pointer parameters (the library's typemaps, with the conversion above, which refuses a
// text with a NUL before its end).
%typemap(in, noblock=1, fragment="ZephAsText") char * (int res, char *buf = 0, int alloc = 0),
                                               const char * (int res, char *buf = 0, int alloc = 0) {
    res = Zephrodyne::Python::AsCharPointer($input, &buf, &alloc);
    if (!SWIG_IsOK(res)) {
        %argument_fail(res, "$type", $symname, $argnum);
    }
    $1 = %reinterpret_cast(buf, $1_ltype);
}
%typemap(typecheck, noblock=1, precedence=SWIG_TYPECHECK_STRING, fragment="ZephAsText") char *, const char * {
    int res = Zephrodyne::Python::AsCharPointer($input, 0, 0);
    $1 = SWIG_CheckState(res);
}

// The proxy file's initialisers attach the new pointer object themselves: the module's function
// table has no "_swiginit" functions (patch_wrapper.py points the initialisers here).
%pythoncode %{
def _swig_init(self, this):
    try:
        self.this.append(this)
    except __builtin__.Exception:
        self.this = this
%}

// The sample lists of a result history come back as a new tuple of proxies that do not own their
// samples, in the history's order, each carrying its sample's serial (a sample the history dropped
// is refused):  %zeph_sample_tuple(API::TCPResultData)
%define %zeph_sample_tuple(TYPE)
%typemap(out) std::vector<TYPE*> {
    $result = Zephrodyne::Python::ObjectTuple($1, $descriptor(TYPE *));
    if (!$result) {
        SWIG_fail;
    }
}
%enddef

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

// Every module that holds lists of API objects keeps them clear of dead objects, until the
// interpreter is gone.
%init %{
    API::CountedInstance::AddDeathWatcher(&Zephrodyne::Python::ScrubHeldLists);
    Py_AtExit([] { API::CountedInstance::RemoveDeathWatcher(&Zephrodyne::Python::ScrubHeldLists); });
%}
