#pragma once
// The iterator over a list type by position.
//
// Wrapper only: included by the generated wrapper after SWIG's runtime and its iterator base
// (swig::SwigPyIterator, swig::from, swig::stop_iteration).

#include <Python.h>

#include <cstddef>
#include <stdexcept>

#include "runtime/Iterators.h"

namespace Zephrodyne {
namespace Python {

// An iterator over a list by position. Forward iterators stand at an element or at the end;
// reverse ones at the element before their position. The list object stays alive as long as
// the iterator. Iterators made for a script's for-loop are "closed": reading past the end stops
// the loop. Others raise IndexError "iterator out of range" when read outside the list. A move
// that would leave the list raises swig::stop_iteration and leaves the iterator where it was.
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

    // The forward iterator of `list` that `iterator` is, standing at an element or at the end:
    // std::invalid_argument "iterator of another container" for an iterator of another list or
    // kind, std::out_of_range "iterator out of range" for one outside the list, ReferenceError
    // for one whose list is gone.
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

}  // namespace Python
}  // namespace Zephrodyne
