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
namespace swig {
template <>
inline void slice_adjust<Py_ssize_t>(Py_ssize_t i, Py_ssize_t j, Py_ssize_t step, size_t size, Py_ssize_t& ii,
                                     Py_ssize_t& jj, bool) {
    const Py_ssize_t n = static_cast<Py_ssize_t>(size);
    if (step == 0) {
        throw std::invalid_argument("slice step cannot be zero");
    } else if (step > 0) {
        ii = i < 0 ? 0 : (i < n ? i : n);
        jj = j < 0 ? 0 : (j < n ? j : n);
        if (jj < ii) {
            jj = ii;
        }
    } else {
        ii = i < -1 ? -1 : (i < n ? i : n - 1);
        jj = j < -1 ? -1 : (j < n ? j : n - 1);
        if (ii < jj) {
            ii = jj;
        }
    }
}

// Assigning a list to a slice of itself reads a copy of it: the source would change while it is
// written.
template <class T, class A, class Difference>
inline void setslice(std::vector<T, A>* self, Difference i, Difference j, Py_ssize_t step, const std::vector<T, A>& is) {
    typedef std::vector<T, A> List;
    if (&is == self) {
        const List copy(is);
        swig::setslice<List, Difference, List>(self, i, j, step, copy);
    } else {
        swig::setslice<List, Difference, List>(self, i, j, step, is);
    }
}
}  // namespace swig
%}
%fragment("ZephSliceAdjust");

// Allocators are no classes of the module, so no class registers a destroy function for their
// type; the pointer object of an owned copy would free nothing when it dies and print SWIG's
// memory leak line instead. The first copy handed out gives its type a destroy function of its
// own, called as a class's delete_ function is (with a non-owning pointer object of the copy).
// The type has no script class: its pointer objects are made bare (SWIG_POINTER_NOSHADOW).
%fragment("ZephAllocators", "header") %{
#include <cstdlib>

namespace Zephrodyne {
namespace Python {

template <class Allocator> PyObject* DestroyAllocator(PyObject*, PyObject* args) {
    PyObject* pointerObject = nullptr;
    if (!PyArg_UnpackTuple(args, "destroy allocator", 1, 1, &pointerObject)) {
        return nullptr;
    }
    SwigPyObject* object = SWIG_Python_GetSwigThis(pointerObject);
    if (object != nullptr) {
        delete static_cast<Allocator*>(object->ptr);
    }
    Py_RETURN_NONE;
}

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
%}

%fragment("ZephIterators", "header", fragment="SwigPyIterator", fragment="SwigPySequence_Base") %{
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

    // ReferenceError unless the container is there.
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

// Comparing or measuring two iterators: RuntimeError for iterators of different kinds (forward
// and reverse, list and map, other element types), ValueError for two of one kind over different
// containers, ReferenceError when a container is gone.
template <class Iterator> const Iterator& SameKind(const swig::SwigPyIterator& other) {
    const Iterator* it = dynamic_cast<const Iterator*>(&other);
    if (it == nullptr) {
        RaiseFromIterator(PyExc_RuntimeError, "iterators of different kinds");
    }
    return *it;
}

// An iterator over a list by position. Forward iterators stand at an element or at the end;
// reverse ones at the element before their position. The list object stays alive as long as
// the iterator. Iterators made for a script's for-loop are "closed": reading past the end stops
// the loop. Others raise IndexError when read outside the list.
template <class List> class ListIterator : public swig::SwigPyIterator {
public:
    ListIterator(List* list, std::ptrdiff_t position, bool reverse, bool closed, PyObject* owner)
        : swig::SwigPyIterator(owner), link_(list, owner), list_(list), position_(position), reverse_(reverse),
          closed_(closed) {}

    // A forward iterator at `position` of the list that `from` walks.
    ListIterator(const ListIterator& from, std::ptrdiff_t position)
        : swig::SwigPyIterator(from.link_.Owner()), link_(from.link_), list_(from.list_), position_(position),
          reverse_(false), closed_(false) {}

    PyObject* value() const override {
        link_.Require();
        const std::ptrdiff_t index = reverse_ ? position_ - 1 : position_;
        if (index < 0 || index >= Size()) {
            if (closed_) {
                throw swig::stop_iteration();
            }
            PyErr_SetString(PyExc_IndexError, "iterator out of range");
            return nullptr;
        }
        return swig::from(static_cast<const typename List::value_type&>((*list_)[index]));
    }

    swig::SwigPyIterator* incr(size_t n = 1) override { return Move(reverse_ ? -Steps(n) : Steps(n)); }
    swig::SwigPyIterator* decr(size_t n = 1) override { return Move(reverse_ ? Steps(n) : -Steps(n)); }

    std::ptrdiff_t distance(const swig::SwigPyIterator& other) const override {
        const ListIterator& o = Same(other);
        return reverse_ ? position_ - o.position_ : o.position_ - position_;
    }

    bool equal(const swig::SwigPyIterator& other) const override { return position_ == Same(other).position_; }

    swig::SwigPyIterator* copy() const override { return new ListIterator(*this); }

    // The index of the element a forward iterator of `list` stands at, from 0 to the size;
    // std::invalid_argument for an iterator of another list or kind, std::out_of_range for one
    // outside the list, ReferenceError for one whose list is gone.
    static const ListIterator& In(const swig::SwigPyIterator& iterator, const List* list) {
        const ListIterator* it = dynamic_cast<const ListIterator*>(&iterator);
        if (it == nullptr || it->reverse_) {
            throw std::invalid_argument("iterator of another container");
        }
        it->link_.Require();
        if (it->list_ != list) {
            throw std::invalid_argument("iterator of another container");
        }
        if (it->position_ > it->Size()) {
            throw std::out_of_range("iterator out of range");
        }
        return *it;
    }
    std::ptrdiff_t Position() const { return position_; }

private:
    std::ptrdiff_t Size() const { return static_cast<std::ptrdiff_t>(list_->size()); }

    static std::ptrdiff_t Steps(size_t n) {
        if (n > static_cast<size_t>(PY_SSIZE_T_MAX)) {
            throw swig::stop_iteration();
        }
        return static_cast<std::ptrdiff_t>(n);
    }

    swig::SwigPyIterator* Move(std::ptrdiff_t by) {
        link_.Require();
        const std::ptrdiff_t low = 0;
        const std::ptrdiff_t high = Size();
        if ((by > 0 && by > high - position_) || (by < 0 && -by > position_ - low)) {
            throw swig::stop_iteration();
        }
        position_ += by;
        return this;
    }

    const ListIterator& Same(const swig::SwigPyIterator& other) const {
        const ListIterator& it = SameKind<ListIterator>(other);
        if (it.reverse_ != reverse_) {
            RaiseFromIterator(PyExc_RuntimeError, "iterators of different kinds");
        }
        link_.Require();
        it.link_.Require();
        if (it.list_ != list_) {
            RaiseFromIterator(PyExc_ValueError, "iterators of different containers");
        }
        return it;
    }

    ContainerLink link_;
    List* list_;
    std::ptrdiff_t position_;
    bool reverse_;
    bool closed_;
};

// What an iterator over a map yields.
enum class MapPart { Item, Key, Value };

// An iterator over a map by key: it stands at the first entry whose key is not less than its
// key (or at the end), so entries added or removed meanwhile are simply seen or skipped. The
// map object stays alive as long as the iterator.
template <class Map> class MapIterator : public swig::SwigPyIterator {
public:
    typedef typename Map::key_type key_type;

    MapIterator(Map* map, typename Map::const_iterator at, MapPart part, bool closed, PyObject* owner)
        : swig::SwigPyIterator(owner), link_(map, owner), map_(map), atEnd_(at == map->end()), key_(), part_(part),
          closed_(closed) {
        if (!atEnd_) {
            key_ = at->first;
        }
    }

    PyObject* value() const override {
        typename Map::const_iterator at = Current();
        if (at == map_->end()) {
            if (closed_) {
                throw swig::stop_iteration();
            }
            PyErr_SetString(PyExc_IndexError, "iterator out of range");
            return nullptr;
        }
        switch (part_) {
        case MapPart::Key:
            return swig::from(at->first);
        case MapPart::Value:
            return swig::from(at->second);
        case MapPart::Item:
            break;
        }
        // Copied first: making the pair can run the garbage collector, whose callbacks may change
        // or delete the map.
        const typename Map::value_type item = *at;
        return swig::from(item);
    }

    swig::SwigPyIterator* incr(size_t n = 1) override {
        while (n--) {
            typename Map::const_iterator at = Current();
            if (at == map_->end()) {
                throw swig::stop_iteration();
            }
            ++at;
            Stand(at);
        }
        return this;
    }

    swig::SwigPyIterator* decr(size_t n = 1) override {
        while (n--) {
            typename Map::const_iterator at = Current();
            if (at == map_->begin()) {
                throw swig::stop_iteration();
            }
            --at;
            Stand(at);
        }
        return this;
    }

    // The number of entries from this iterator to `other` (negative when `other` comes first).
    std::ptrdiff_t distance(const swig::SwigPyIterator& other) const override {
        const MapIterator& o = Same(other);
        typename Map::const_iterator from = Current();
        typename Map::const_iterator to = o.Current();
        const bool forward = from == map_->end() ? to == map_->end()
                             : to == map_->end() ? true
                                                 : !map_->key_comp()(to->first, from->first);
        return forward ? std::distance(from, to) : -std::distance(to, from);
    }

    bool equal(const swig::SwigPyIterator& other) const override { return Current() == Same(other).Current(); }

    swig::SwigPyIterator* copy() const override { return new MapIterator(*this); }

private:
    typename Map::const_iterator Current() const {
        link_.Require();
        return atEnd_ ? map_->end() : static_cast<const Map*>(map_)->lower_bound(key_);
    }

    void Stand(typename Map::const_iterator at) {
        atEnd_ = at == map_->end();
        if (!atEnd_) {
            key_ = at->first;
        }
    }

    const MapIterator& Same(const swig::SwigPyIterator& other) const {
        const MapIterator& it = SameKind<MapIterator>(other);
        if (it.part_ != part_) {
            RaiseFromIterator(PyExc_RuntimeError, "iterators of different kinds");
        }
        link_.Require();
        it.link_.Require();
        if (it.map_ != map_) {
            RaiseFromIterator(PyExc_ValueError, "iterators of different containers");
        }
        return it;
    }

    ContainerLink link_;
    Map* map_;
    bool atEnd_;
    key_type key_;
    MapPart part_;
    bool closed_;
};

}  // namespace Python
}  // namespace Zephrodyne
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
        return new Zephrodyne::Python::ListIterator< std::vector< T > >($self, 0, false, true, *PYTHON_SELF);
    }
    const value_type& zeph_front() const throw(std::out_of_range) {
        if ($self->empty()) {
            throw std::out_of_range("front of empty container");
        }
        return $self->front();
    }
    const value_type& zeph_back() const throw(std::out_of_range) {
        if ($self->empty()) {
            throw std::out_of_range("back of empty container");
        }
        return $self->back();
    }
    void zeph_pop_back() throw(std::out_of_range) {
        if ($self->empty()) {
            throw std::out_of_range("pop from empty container");
        }
        $self->pop_back();
    }
    swig::SwigPyIterator* zeph_begin(PyObject** PYTHON_SELF) {
        return new Zephrodyne::Python::ListIterator< std::vector< T > >($self, 0, false, false, *PYTHON_SELF);
    }
    swig::SwigPyIterator* zeph_end(PyObject** PYTHON_SELF) {
        return new Zephrodyne::Python::ListIterator< std::vector< T > >(
            $self, static_cast<std::ptrdiff_t>($self->size()), false, false, *PYTHON_SELF);
    }
    swig::SwigPyIterator* zeph_rbegin(PyObject** PYTHON_SELF) {
        return new Zephrodyne::Python::ListIterator< std::vector< T > >(
            $self, static_cast<std::ptrdiff_t>($self->size()), true, false, *PYTHON_SELF);
    }
    swig::SwigPyIterator* zeph_rend(PyObject** PYTHON_SELF) {
        return new Zephrodyne::Python::ListIterator< std::vector< T > >($self, 0, true, false, *PYTHON_SELF);
    }
    swig::SwigPyIterator* erase(const swig::SwigPyIterator& position) throw(std::out_of_range, std::invalid_argument) {
        typedef Zephrodyne::Python::ListIterator< std::vector< T > > It;
        const It& at = It::In(position, $self);
        const std::ptrdiff_t index = at.Position();
        if (index >= static_cast<std::ptrdiff_t>($self->size())) {
            throw std::out_of_range("iterator out of range");
        }
        $self->erase($self->begin() + index);
        return new It(at, index);
    }
    swig::SwigPyIterator* erase(const swig::SwigPyIterator& first, const swig::SwigPyIterator& last)
        throw(std::out_of_range, std::invalid_argument) {
        typedef Zephrodyne::Python::ListIterator< std::vector< T > > It;
        const It& from = It::In(first, $self);
        const std::ptrdiff_t to = It::In(last, $self).Position();
        if (to < from.Position()) {
            throw std::invalid_argument("iterators in the wrong order");
        }
        $self->erase($self->begin() + from.Position(), $self->begin() + to);
        return new It(from, from.Position());
    }
    swig::SwigPyIterator* insert(const swig::SwigPyIterator& position, const value_type& x)
        throw(std::out_of_range, std::invalid_argument) {
        typedef Zephrodyne::Python::ListIterator< std::vector< T > > It;
        const It& at = It::In(position, $self);
        const std::ptrdiff_t index = at.Position();
        $self->insert($self->begin() + index, x);
        return new It(at, index);
    }
    void insert(const swig::SwigPyIterator& position, size_type n, const value_type& x)
        throw(std::out_of_range, std::invalid_argument) {
        typedef Zephrodyne::Python::ListIterator< std::vector< T > > It;
        const std::ptrdiff_t index = It::In(position, $self).Position();
        $self->insert($self->begin() + index, n, x);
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
