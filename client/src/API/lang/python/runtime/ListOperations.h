#pragma once
// The operations of the list types that the library's containers leave unchecked, checked: they
// check their iterators and the list's size. %zeph_list_extend (zephrodyne_containers.i) declares
// them as the list types' methods.
//
// Wrapper only: included by the generated wrapper after SWIG's runtime and its iterator base.

#include <Python.h>

#include <cstddef>
#include <stdexcept>

#include "runtime/ListIterator.h"

namespace Zephrodyne {
namespace Python {

// The iterators of `list`, whose script object is `owner`: the one of a for-loop (closed: reading
// past the end stops the loop), and those at the begin or end, forward or reverse.
template <class List> swig::SwigPyIterator* ListLoopIterator(List* list, PyObject* owner) {
    return new ListIterator<List>(list, 0, false, true, owner);
}
template <class List> swig::SwigPyIterator* ListBegin(List* list, PyObject* owner) {
    return new ListIterator<List>(list, 0, false, false, owner);
}
template <class List> swig::SwigPyIterator* ListEnd(List* list, PyObject* owner) {
    return new ListIterator<List>(list, static_cast<std::ptrdiff_t>(list->size()), false, false, owner);
}
template <class List> swig::SwigPyIterator* ListReverseBegin(List* list, PyObject* owner) {
    return new ListIterator<List>(list, static_cast<std::ptrdiff_t>(list->size()), true, false, owner);
}
template <class List> swig::SwigPyIterator* ListReverseEnd(List* list, PyObject* owner) {
    return new ListIterator<List>(list, 0, true, false, owner);
}

// front, back and pop_back: std::out_of_range "front of empty container", "back of empty
// container", "pop from empty container" for an empty list.
template <class List> const typename List::value_type& ListFront(const List& list) {
    if (list.empty()) {
        throw std::out_of_range("front of empty container");
    }
    return list.front();
}
template <class List> const typename List::value_type& ListBack(const List& list) {
    if (list.empty()) {
        throw std::out_of_range("back of empty container");
    }
    return list.back();
}
template <class List> void ListPopBack(List& list) {
    if (list.empty()) {
        throw std::out_of_range("pop from empty container");
    }
    list.pop_back();
}

// erase and insert at iterators of the list (ListIterator::In says what it refuses). Each returns
// a new iterator at the first position it changed; erase(first, last) refuses `last` before
// `first` with std::invalid_argument "iterators in the wrong order", erase at the end with
// std::out_of_range "iterator out of range".
template <class List> swig::SwigPyIterator* ListErase(List& list, const swig::SwigPyIterator& position) {
    const ListIterator<List>& at = ListIterator<List>::In(position, &list);
    const std::ptrdiff_t index = at.Position();
    if (index >= static_cast<std::ptrdiff_t>(list.size())) {
        throw std::out_of_range("iterator out of range");
    }
    list.erase(list.begin() + index);
    return new ListIterator<List>(at, index);
}
template <class List>
swig::SwigPyIterator* ListErase(List& list, const swig::SwigPyIterator& first, const swig::SwigPyIterator& last) {
    const ListIterator<List>& from = ListIterator<List>::In(first, &list);
    const std::ptrdiff_t to = ListIterator<List>::In(last, &list).Position();
    if (to < from.Position()) {
        throw std::invalid_argument("iterators in the wrong order");
    }
    list.erase(list.begin() + from.Position(), list.begin() + to);
    return new ListIterator<List>(from, from.Position());
}
template <class List>
swig::SwigPyIterator* ListInsert(List& list, const swig::SwigPyIterator& position, const typename List::value_type& x) {
    const ListIterator<List>& at = ListIterator<List>::In(position, &list);
    const std::ptrdiff_t index = at.Position();
    list.insert(list.begin() + index, x);
    return new ListIterator<List>(at, index);
}
template <class List>
void ListInsert(List& list, const swig::SwigPyIterator& position, typename List::size_type n,
            const typename List::value_type& x) {
    const std::ptrdiff_t index = ListIterator<List>::In(position, &list).Position();
    list.insert(list.begin() + index, n, x);
}

}  // namespace Python
}  // namespace Zephrodyne
