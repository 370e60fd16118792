#pragma once
// The iterator over the map type by key, and the map's entries as a list.
//
// Wrapper only: included by the generated wrapper after SWIG's runtime and its iterator base
// (swig::SwigPyIterator, swig::from, swig::stop_iteration).

#include <Python.h>

#include <climits>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

#include "runtime/Iterators.h"

namespace Zephrodyne {
namespace Python {

// What an iterator over a map yields.
enum class MapPart { Item, Key, Value };

// An iterator over a map by key: it stands at the first entry whose key is not less than its
// key (or at the end), so entries added or removed meanwhile are simply seen or skipped. The
// map object stays alive as long as the iterator. Closed iterators (a for-loop's) stop when read
// past the end; others raise IndexError "iterator out of range".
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

// The keys, values or items of `map` as a new list (keys(), values(), items()). The entries are
// copied before anything is made: the list and its items are allocations, which can run the
// garbage collector, whose callbacks and finalizers may change or delete the map. More than
// INT_MAX entries: OverflowError "map size not valid in python". New reference, or null with the
// interpreter error set.
template <class Map> PyObject* MapEntries(const Map& map, MapPart part) {
    const std::vector<std::pair<typename Map::key_type, typename Map::mapped_type>> entries(map.begin(), map.end());
    if (entries.size() > static_cast<std::size_t>(INT_MAX)) {
        PyErr_SetString(PyExc_OverflowError, "map size not valid in python");
        return nullptr;
    }
    PyObject* list = PyList_New(static_cast<Py_ssize_t>(entries.size()));
    for (std::size_t i = 0; list != nullptr && i < entries.size(); ++i) {
        PyObject* item = part == MapPart::Key     ? swig::from(entries[i].first)
                         : part == MapPart::Value ? swig::from(entries[i].second)
                                                  : swig::from(entries[i]);
        if (item == nullptr) {
            Py_CLEAR(list);
        } else {
            PyList_SET_ITEM(list, static_cast<Py_ssize_t>(i), item);
        }
    }
    return list;
}

}  // namespace Python
}  // namespace Zephrodyne
