#pragma once
// An owner's ordered list of children of one type, each owned by the list as an API::ChildObject
// handle would own it (Initialize when added; Finalize and delete when released, see
// ChildObject.h). Clearing the list, and destroying it, release the children from the last added
// to the first. The element type may be incomplete where the list is only cleared, destroyed or
// listed.
//
// Removing one child costs a binary search, not a scan and a shift of the entries after it
// (owners of tens of thousands of children remove them one by one): a removed entry leaves an
// empty slot, and the slots are closed up once they outnumber the children. The search looks for
// the object's serial (core/CountedInstance.h), which grows with every object built; children
// are built right before they are added, so the serials of a list ascend. A list whose objects
// are not counted, or were added out of that order, is searched from the front.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "core/ChildObject.h"
#include "core/CountedInstance.h"

namespace API {

template <class T> class ChildObjects {
public:
    ChildObjects() = default;
    ChildObjects(const ChildObjects&) = delete;
    ChildObjects& operator=(const ChildObjects&) = delete;
    ~ChildObjects() { clear(); }

    // Runs the object's Initialize and appends it; returns `object`. When Initialize raises,
    // the object is finalized and deleted and nothing is appended. Null appends nothing.
    T* Add(T* object) {
        if (object == nullptr) return nullptr;
        release_ = &ChildObject<T>::release;
        ChildObject<T>::initializeOrRelease(object);
        const std::uint64_t serial = serialOf(object);
        try {
            entries_.push_back(Entry{object, serial});
        } catch (...) {
            ChildObject<T>::release(object);
            throw;
        }
        if (serial == 0 || (entries_.size() > 1 && serial <= entries_[entries_.size() - 2].serial)) ordered_ = false;
        return object;
    }

    // Erases the entry holding `object` and releases it before returning; the entries after it
    // keep their order. An object that is not in the list changes nothing.
    void Remove(T& object) {
        const std::size_t i = slotOf(object);
        if (i == entries_.size()) return;
        entries_[i].object = nullptr;
        ++holes_;
        if (holes_ > 16 && holes_ * 2 > entries_.size()) compact();
        release_(&object);  // with the list already in order
    }

    // The objects in insertion order.
    std::vector<T*> Get() const {
        std::vector<T*> objects;
        objects.reserve(size());
        for (const Entry& entry : entries_)
            if (entry.object != nullptr) objects.push_back(entry.object);
        return objects;
    }

    // The object at `index` in insertion order; the index must be below size().
    T* at(std::size_t index) const noexcept {
        if (holes_ != 0) compact();
        return entries_[index].object;
    }

    // The first object in insertion order that `accept` (taking a T&) agrees to; null for none.
    template <class Predicate> T* Find(Predicate accept) const {
        for (const Entry& entry : entries_)
            if (entry.object != nullptr && accept(*entry.object)) return entry.object;
        return nullptr;
    }

    // Releases every child, the last added first.
    void clear() noexcept {
        while (!entries_.empty()) {
            T* object = entries_.back().object;
            entries_.pop_back();
            if (object == nullptr) {
                --holes_;
            } else {
                release_(object);
            }
        }
        holes_ = 0;
        ordered_ = true;
    }

    // As clear(), running `between()` before each release: what it raises leaves, and the
    // children not released yet stay listed in order. For a tear-down that the caller may end
    // part-way (between = Quorvane::RPC::PollWaitCheck).
    template <class Between> void clearStepwise(Between between) {
        while (!entries_.empty()) {
            if (entries_.back().object == nullptr) {
                entries_.pop_back();
                --holes_;
                continue;
            }
            between();
            // The check may have removed children (even every one left): the loop looks again.
            if (entries_.empty() || entries_.back().object == nullptr) continue;
            T* object = entries_.back().object;
            entries_.pop_back();
            release_(object);
        }
        holes_ = 0;
        ordered_ = true;
    }

    std::size_t size() const noexcept { return entries_.size() - holes_; }
    bool empty() const noexcept { return size() == 0; }

private:
    struct Entry {
        T* object;  // null: an empty slot
        std::uint64_t serial;
    };

    template <class U> static std::uint64_t serialOf(U* object) noexcept {
        if constexpr (std::is_base_of_v<CountedInstance, U>) {
            return object == nullptr ? 0 : static_cast<const CountedInstance*>(object)->InstanceSerial();
        } else {
            return 0;
        }
    }

    // The slot of `object`, or entries_.size() when the list does not hold it.
    std::size_t slotOf(T& object) const noexcept {
        if (ordered_) {
            const std::uint64_t serial = serialOf(&object);
            const auto it = std::lower_bound(entries_.begin(), entries_.end(), serial,
                                             [](const Entry& entry, std::uint64_t s) { return entry.serial < s; });
            const auto i = static_cast<std::size_t>(it - entries_.begin());
            return i < entries_.size() && entries_[i].object == &object ? i : entries_.size();
        }
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].object == &object) return i;
        return entries_.size();
    }

    // Closes up the empty slots, keeping the order.
    void compact() const noexcept {
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.object == nullptr; }),
                       entries_.end());
        holes_ = 0;
    }

    // Compacted from const readers (at): the empty slots are not part of the list's value.
    mutable std::vector<Entry> entries_;
    mutable std::size_t holes_ = 0;
    bool ordered_ = true;
    // How a child is released; set by add, where the element type is complete.
    void (*release_)(T*) noexcept = nullptr;
};

}  // namespace API
