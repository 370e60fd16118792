// List, map and pair types.
//
// A list type is a std::vector instance with the common list protocol (construction from a list
// or any sequence, indexing, slices, len, truth, iteration) and a chosen set of optional
// operations. Declare one with
//
//     %zeph_list(ScheduleList, API::Schedule *)
//
// or, with optional operations (append, assign, back, begin, capacity, clear, empty, end, erase,
// front, get_allocator, insert, pop, pop_back, push_back, rbegin, rend, reserve, resize, size,
// swap),
//
//     %zeph_list_begin(API::ZephrodynePort *)
//     %zeph_list_option(API::ZephrodynePort *, append)
//     %zeph_list_option(API::ZephrodynePort *, size)
//     %zeph_list_end(ZephrodynePortList, API::ZephrodynePort *)
//
// or with all of them: %zeph_list_all(PAPProtocolList, API::PAPProtocol *).
//
// After its type is declared, API functions take a list only as that list type (never as an
// interpreter list) and return lists by value as new lists that the script owns. An API function
// refuses a list that names an API object destroyed since (ReferenceError, before the call); the
// list's own operations, which never read the objects, accept such elements.
//
// Iterators over lists and maps refer to their container by position (lists) or by key (maps)
// and keep it alive, so changing the container while an iterator is in use never reaches freed
// memory: an iterator past the end reads nothing. An iterator whose container a destructor
// function deleted raises ReferenceError. Each script object of an iterator owns its own native
// iterator: moving one gives back the same script object, copying makes a new one.
//
// Counts of elements (construction, resize, assign, reserve, insert) are sizes: every count that
// fits in 64 bits is taken. A list that cannot be had (more elements than the list type holds, or
// more memory than the process gets) fails in the operation, with the standard error that reaches
// scripts as every other: RuntimeError with the error's type and text.

%{
#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>
%}

// Comparing iterators of different kinds is an error, not an inequality.
%feature("python:maybecall", "0") swig::SwigPyIterator::operator==;
%feature("python:maybecall", "0") swig::SwigPyIterator::operator!=;

// Moving an iterator moves it in place and gives back the script object it was asked of: a
// method that returns the iterator it was called on returns the script object it was called on.
// The stock forms hand out a second script object of the one native iterator (owning it, for
// += and -=), which dies with whichever of the two goes first. The wrappers name their first
// argument obj0.
%feature("del", "0") swig::SwigPyIterator::operator+=;
%feature("new", "0") swig::SwigPyIterator::operator+=;
%feature("del", "0") swig::SwigPyIterator::operator-=;
%feature("new", "0") swig::SwigPyIterator::operator-=;
%typemap(out, noblock=1) swig::SwigPyIterator *, swig::SwigPyIterator & {
  if (static_cast<const void*>($1) == static_cast<const void*>(arg1)) {
    $result = obj0;
    Py_INCREF($result);
  } else {
    %set_output(Zephrodyne::Python::NewPointer($1, $descriptor, $owner | %newpointer_flags));
  }
}

// it + n and it - n move a copy of the iterator, which a move that fails drops (MovedCopy).
%feature("action") swig::SwigPyIterator::operator+(ptrdiff_t n) const {
    result = Zephrodyne::Python::MovedCopy(*arg1, arg2);
}
%feature("action") swig::SwigPyIterator::operator-(ptrdiff_t n) const {
    result = Zephrodyne::Python::MovedCopyBack(*arg1, arg2);
}

// A copy of an iterator (copy.copy) moves on its own, as a copy of the interpreter's list
// iterators does: it is the iterator's own copy, not a second script object of the same iterator.
namespace swig {
%extend SwigPyIterator {
%pythoncode %{
def __copy__(self):
    return self.copy()
%}
}
}

%include <std_string.i>
%include <std_vector.i>
%include <std_map.i>
%include <std_pair.i>

// Slices: a start at or beyond the end selects nothing when reading and appends when writing;
// bounds are read as the interpreter's lists read them (SliceIndices, zephrodyne_typemaps.i).
%fragment("ZephSliceAdjust", "header", fragment="SwigPySequence_Base") %{
#include "runtime/ListSlices.h"
%}
%fragment("ZephSliceAdjust");

// A list's allocator, handed out as an owned copy that its pointer object releases.
%fragment("ZephAllocators", "header") %{
#include "runtime/Allocators.h"
%}

// The iterators over lists by position and over maps by key, and the list operations at them.
%fragment("ZephIterators", "header", fragment="SwigPyIterator", fragment="SwigPySequence_Base") %{
#include "runtime/ListIterator.h"
#include "runtime/ListOperations.h"
#include "runtime/MapIterator.h"
%}
%fragment("ZephIterators");

// The operations of a list that stock containers leave unchecked are replaced by checked ones:
// they check their iterators and the list's size. erase and insert take the module's iterators
// and keep their names; the others are named zeph_<operation> and get the operation's name when
// a list type has the operation.
%define %zeph_list_checked_operations(T)
// get_allocator hands the script an owned copy of the list's allocator, released with its
// pointer object (NewOwnedAllocator gives the allocator type its destroy function).
%typemap(out, noblock=1, fragment="ZephAllocators") std::vector< T >::allocator_type get_allocator {
    %set_output(Zephrodyne::Python::NewOwnedAllocator(static_cast< const std::vector< T >::allocator_type& >($1),
                                                      $&descriptor));
}
// The list's own operations copy, swap and assign element pointers without reading their
// objects, so they take lists with elements of destroyed objects; API functions do not (their
// check is restored after the list type, in %zeph_list_end).
%typemap(check) const std::vector< T > &, std::vector< T > & "";
%ignore std::vector< T >::iterator(PyObject **PYTHON_SELF);
%ignore std::vector< T >::front() const;
%ignore std::vector< T >::back() const;
%ignore std::vector< T >::pop_back();
%ignore std::vector< T >::begin();
%ignore std::vector< T >::end();
%ignore std::vector< T >::rbegin();
%ignore std::vector< T >::rend();
%ignore std::vector< T >::erase(iterator);
%ignore std::vector< T >::erase(iterator, iterator);
%ignore std::vector< T >::insert(iterator, value_type const &);
%ignore std::vector< T >::insert(iterator, size_type, value_type const &);
%ignore std::vector< T >::insert(iterator, value_type);
%ignore std::vector< T >::insert(iterator, size_type, value_type);
%rename(iterator) std::vector< T >::zeph_iterator;
%newobject std::vector< T >::zeph_iterator;
%newobject std::vector< T >::zeph_begin;
%newobject std::vector< T >::zeph_end;
%newobject std::vector< T >::zeph_rbegin;
%newobject std::vector< T >::zeph_rend;
%newobject std::vector< T >::erase(const swig::SwigPyIterator &);
%newobject std::vector< T >::erase(const swig::SwigPyIterator &, const swig::SwigPyIterator &);
%newobject std::vector< T >::insert(const swig::SwigPyIterator &, const value_type &);
%enddef

// The checked operations themselves; after the directives that name and select them.
%define %zeph_list_extend(T)
%extend std::vector< T > {
    swig::SwigPyIterator* zeph_iterator(PyObject** PYTHON_SELF) {
        return Zephrodyne::Python::ListLoopIterator($self, *PYTHON_SELF);
    }
    const value_type& zeph_front() const throw(std::out_of_range) { return Zephrodyne::Python::ListFront(*$self); }
    const value_type& zeph_back() const throw(std::out_of_range) { return Zephrodyne::Python::ListBack(*$self); }
    void zeph_pop_back() throw(std::out_of_range) { Zephrodyne::Python::ListPopBack(*$self); }
    swig::SwigPyIterator* zeph_begin(PyObject** PYTHON_SELF) { return Zephrodyne::Python::ListBegin($self, *PYTHON_SELF); }
    swig::SwigPyIterator* zeph_end(PyObject** PYTHON_SELF) { return Zephrodyne::Python::ListEnd($self, *PYTHON_SELF); }
    swig::SwigPyIterator* zeph_rbegin(PyObject** PYTHON_SELF) {
        return Zephrodyne::Python::ListReverseBegin($self, *PYTHON_SELF);
    }
    swig::SwigPyIterator* zeph_rend(PyObject** PYTHON_SELF) {
        return Zephrodyne::Python::ListReverseEnd($self, *PYTHON_SELF);
    }
    swig::SwigPyIterator* erase(const swig::SwigPyIterator& position) throw(std::out_of_range, std::invalid_argument) {
        return Zephrodyne::Python::ListErase(*$self, position);
    }
    swig::SwigPyIterator* erase(const swig::SwigPyIterator& first, const swig::SwigPyIterator& last)
        throw(std::out_of_range, std::invalid_argument) {
        return Zephrodyne::Python::ListErase(*$self, first, last);
    }
    swig::SwigPyIterator* insert(const swig::SwigPyIterator& position, const value_type& x)
        throw(std::out_of_range, std::invalid_argument) {
        return Zephrodyne::Python::ListInsert(*$self, position, x);
    }
    void insert(const swig::SwigPyIterator& position, size_type n, const value_type& x)
        throw(std::out_of_range, std::invalid_argument) {
        Zephrodyne::Python::ListInsert(*$self, position, n, x);
    }
}
%enddef

// Every optional operation off; %zeph_list_option turns one back on.
%define %zeph_list_begin(T)
%zeph_list_checked_operations(T)
%ignore std::vector< T >::append;
%ignore std::vector< T >::assign;
%ignore std::vector< T >::capacity;
%ignore std::vector< T >::clear;
%ignore std::vector< T >::empty;
%ignore std::vector< T >::get_allocator;
%ignore std::vector< T >::pop;
%ignore std::vector< T >::push_back;
%ignore std::vector< T >::reserve;
%ignore std::vector< T >::resize;
%ignore std::vector< T >::size;
%ignore std::vector< T >::swap;
%ignore std::vector< T >::zeph_front;
%ignore std::vector< T >::zeph_back;
%ignore std::vector< T >::zeph_pop_back;
%ignore std::vector< T >::zeph_begin;
%ignore std::vector< T >::zeph_end;
%ignore std::vector< T >::zeph_rbegin;
%ignore std::vector< T >::zeph_rend;
%ignore std::vector< T >::erase;
%ignore std::vector< T >::insert;
%enddef

%define %zeph_list_option(T, Operation)
%rename("%s") std::vector< T >::Operation;
%rename(Operation) std::vector< T >::zeph_ ## Operation;
%enddef

// Inside the %extend of a value type (a list, a map, a pair): a copy (copy.copy) is a new value
// made by the type's copy constructor, as for the interpreter's lists, not a second proxy of the
// same value.
%define %zeph_copy_by_value(Name)
%pythoncode %{
def __copy__(self):
    return Name(self)
%}
%enddef

// The list type itself; from here on API functions take and return it as the list type only.
%define %zeph_list_end(Name, T)
%zeph_list_extend(T)
%extend std::vector< T > {
%zeph_copy_by_value(Name)
}
%template(Name) std::vector< T >;
%typemap(check) const std::vector< T > &;
%typemap(check) std::vector< T > &;
%apply const SWIGTYPE & { const std::vector< T > & };
%apply SWIGTYPE & { std::vector< T > & };
%apply SWIGTYPE * { std::vector< T > *, const std::vector< T > * };
%apply SWIGTYPE { std::vector< T > };
%enddef

%define %zeph_list(Name, T)
%zeph_list_begin(T)
%zeph_list_end(Name, T)
%enddef

%define %zeph_list_all(Name, T)
%zeph_list_checked_operations(T)
%rename(front) std::vector< T >::zeph_front;
%rename(back) std::vector< T >::zeph_back;
%rename(pop_back) std::vector< T >::zeph_pop_back;
%rename(begin) std::vector< T >::zeph_begin;
%rename(end) std::vector< T >::zeph_end;
%rename(rbegin) std::vector< T >::zeph_rbegin;
%rename(rend) std::vector< T >::zeph_rend;
%zeph_list_end(Name, T)
%enddef

// Map iterators by key, and the searches that return them.
%define %zeph_map_iterator(Name, Part, Closed)
    swig::SwigPyIterator* Name(PyObject** PYTHON_SELF) {
        return new Zephrodyne::Python::MapIterator< std::map< long long, std::string > >(
            $self, $self->begin(), Zephrodyne::Python::MapPart::Part, Closed, *PYTHON_SELF);
    }
%enddef

%define %zeph_map_search(Name, Search)
    swig::SwigPyIterator* Name(const key_type& key, PyObject** PYTHON_SELF) {
        return new Zephrodyne::Python::MapIterator< std::map< long long, std::string > >(
            $self, $self->Search(key), Zephrodyne::Python::MapPart::Item, false, *PYTHON_SELF);
    }
%enddef
