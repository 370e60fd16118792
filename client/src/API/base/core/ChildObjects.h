#pragma once
// An owner's ordered list of children of one type, each held by an API::ChildObject handle.
// Clearing the list, and destroying it, release the children from the last added to the first.
// The element type may be incomplete where the list is only cleared, destroyed or listed.

#include <cstddef>
#include <utility>
#include <vector>

#include "core/ChildObject.h"

namespace API {

template <class T> class ChildObjects {
public:
    ChildObjects() = default;
    ChildObjects(const ChildObjects&) = delete;
    ChildObjects& operator=(const ChildObjects&) = delete;
    ~ChildObjects() { clear(); }

    // Wraps `object` in a handle (running its Initialize) and appends it; returns `object`.
    // When Initialize raises, the object is finalized and deleted and nothing is appended.
    T* Add(T* object) {
        ChildObject<T> handle(object);
        handles_.push_back(std::move(handle));
        return object;
    }

    // Erases the first entry holding `object` and releases it before returning; the entries
    // after it keep their order. An object that is not in the list changes nothing.
    void Remove(T& object) {
        for (auto it = handles_.begin(); it != handles_.end(); ++it) {
            if (it->GetIfSet() != &object) continue;
            ChildObject<T> released = std::move(*it);
            handles_.erase(it);
            return;  // `released` goes here, with the list already in order
        }
    }

    // The objects in insertion order.
    std::vector<T*> Get() const {
        std::vector<T*> objects;
        objects.reserve(handles_.size());
        for (const ChildObject<T>& handle : handles_) objects.push_back(handle.GetIfSet());
        return objects;
    }

    // The object at `index` in insertion order; the index must be below size().
    T* At(std::size_t index) const noexcept { return handles_[index].GetIfSet(); }

    // The first object in insertion order that `accept` (taking a T&) agrees to; null for none.
    template <class Predicate> T* Find(Predicate accept) const {
        for (const ChildObject<T>& handle : handles_)
            if (T* object = handle.GetIfSet(); object != nullptr && accept(*object)) return object;
        return nullptr;
    }

    // Releases every child, the last added first.
    void clear() noexcept {
        while (!handles_.empty()) {
            ChildObject<T> released = std::move(handles_.back());
            handles_.pop_back();
        }
    }

    // As clear(), running `between()` before each release: what it raises leaves, and the
    // children not released yet stay listed in order. For a tear-down that the caller may end
    // part-way (between = Quorvane::RPC::PollWaitCheck).
    template <class Between> void clearStepwise(Between between) {
        while (!handles_.empty()) {
            between();
            ChildObject<T> released = std::move(handles_.back());
            handles_.pop_back();
        }
    }

    std::size_t size() const noexcept { return handles_.size(); }
    bool empty() const noexcept { return handles_.empty(); }

private:
    std::vector<ChildObject<T>> handles_;
};

}  // namespace API
