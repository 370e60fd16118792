#include "runtime/HeldLists.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>

namespace Zephrodyne {
namespace Python {
namespace {

constexpr std::size_t NotChanged = ~std::size_t(0);
// A shadow entry: the list entry's address, with bit 0 set when the index holds it (an object
// is aligned beyond 1). Fill never equals a list entry.
constexpr std::uintptr_t Indexed = 1;
constexpr std::uintptr_t Fill = ~std::uintptr_t(0);

// A held list, known by its owner (the key of HeldLists()).
struct HeldList {
    void* const* slot;  // where the owner holds its pointer: `list` while the list is there
    void* list;         // as the owner held it when it joined
    const ListAccess* access;
    std::vector<std::uintptr_t> shadow;
    std::size_t changedFrom = NotChanged;
    std::size_t changedSlot = 0;  // its place in ChangedLists() while changed
    // Every element was found alive by FirstDestroyedElement, and since then no operation may
    // have changed the list and no element was scrubbed: the elements are still usable.
    bool checked = false;

    bool Present() const { return *slot == list; }
};

// The tables below are never destroyed: the register's watchers may run while the process exits.
std::unordered_map<const void*, std::unique_ptr<HeldList>>& HeldLists() {
    static auto* lists = new std::unordered_map<const void*, std::unique_ptr<HeldList>>();
    return *lists;
}

using HeldPlace = std::pair<HeldList*, std::size_t>;
std::unordered_multimap<const API::CountedInstance*, HeldPlace>& HeldPlaces() {
    static auto* places = new std::unordered_multimap<const API::CountedInstance*, HeldPlace>();
    return *places;
}

// The held lists by the list they hold; a list deleted by a destructor function may leave its
// entry until its owner goes, beside one of a new list at the same address.
std::unordered_multimap<const void*, HeldList*>& HeldListsByList() {
    static auto* lists = new std::unordered_multimap<const void*, HeldList*>();
    return *lists;
}

// The changed lists; its capacity is kept at the number of held lists, so marking never
// allocates.
std::vector<HeldList*>& ChangedLists() {
    static auto* lists = new std::vector<HeldList*>();
    return *lists;
}

void MarkChanged(HeldList& held, std::size_t from) noexcept {
    held.checked = false;
    if (held.changedFrom == NotChanged) {
        held.changedSlot = ChangedLists().size();
        ChangedLists().push_back(&held);
    }
    held.changedFrom = std::min(held.changedFrom, from);
}

void UnmarkChanged(HeldList& held) noexcept {
    std::vector<HeldList*>& changed = ChangedLists();
    HeldList* last = changed.back();
    changed[held.changedSlot] = last;
    last->changedSlot = held.changedSlot;
    changed.pop_back();
    held.changedFrom = NotChanged;
}

// Takes the index's places of shadow entries [from, to) out.
void Unindex(HeldList& held, std::size_t from, std::size_t to) noexcept {
    auto& places = HeldPlaces();
    for (std::size_t i = from; i < to; ++i) {
        const std::uintptr_t entry = held.shadow[i];
        if (entry == Fill || (entry & Indexed) == 0) {
            continue;
        }
        const auto range = places.equal_range(reinterpret_cast<const API::CountedInstance*>(entry & ~Indexed));
        for (auto place = range.first; place != range.second; ++place) {
            if (place->second.first == &held && place->second.second == i) {
                places.erase(place);
                break;
            }
        }
        held.shadow[i] = entry & ~Indexed;
    }
}

// Brings a changed list into the index. Raises std::bad_alloc, leaving the index and the shadow
// in step with each other (entries not brought in are Fill).
void BringIn(HeldList& held) {
    std::vector<std::uintptr_t>& shadow = held.shadow;
    if (!held.Present()) {
        Unindex(held, 0, shadow.size());
        shadow.clear();
        return;
    }
    const ListAccess& access = *held.access;
    const std::size_t size = access.size(held.list);
    const auto same = [&](std::size_t i) {
        return (shadow[i] & ~Indexed) == reinterpret_cast<std::uintptr_t>(access.at(held.list, i));
    };
    std::size_t first = std::min({held.changedFrom, shadow.size(), size});
    while (first < shadow.size() && first < size && same(first)) {
        ++first;
    }
    std::size_t oldEnd = shadow.size();
    std::size_t newEnd = size;
    if (oldEnd == newEnd) {
        while (newEnd > first && same(newEnd - 1)) {
            --newEnd;
        }
        oldEnd = newEnd;
    }
    Unindex(held, first, oldEnd);
    shadow.resize(size, Fill);
    auto& places = HeldPlaces();
    std::size_t i = first;
    try {
        for (; i < newEnd; ++i) {
            const API::CountedInstance* entry = access.at(held.list, i);
            shadow[i] = reinterpret_cast<std::uintptr_t>(entry);
            if (entry != nullptr && API::CountedInstance::IsLive(entry)) {
                places.emplace(entry, HeldPlace(&held, i));
                shadow[i] |= Indexed;
            }
        }
    } catch (...) {
        std::fill(shadow.begin() + static_cast<std::ptrdiff_t>(i), shadow.begin() + static_cast<std::ptrdiff_t>(newEnd), Fill);
        throw;
    }
}

// The held list that `list` is, while its owner holds it; null for any other list (a list of
// the API's, the wrapper's copy of a list taken by value).
HeldList* HeldListOf(const void* list, const ListAccess* access) noexcept {
    const auto range = HeldListsByList().equal_range(list);
    for (auto entry = range.first; entry != range.second; ++entry) {
        HeldList* held = entry->second;
        if (held->Present() && held->access == access) {
            return held;
        }
    }
    return nullptr;
}

}  // namespace

void HoldList(const void* owner, void* const* slot, void* list, const ListAccess* access) {
    auto held = std::make_unique<HeldList>();
    held->slot = slot;
    held->list = list;
    held->access = access;
    ChangedLists().reserve(HeldLists().size() + 1);
    const auto byList = HeldListsByList().emplace(held->list, held.get());
    try {
        HeldLists().emplace(owner, std::move(held));
    } catch (...) {
        HeldListsByList().erase(byList);
        throw;
    }
    MarkChanged(*byList->second, 0);
}

void ForgetHeldList(void* owner) {
    const auto found = HeldLists().find(owner);
    if (found == HeldLists().end()) {
        return;
    }
    HeldList& held = *found->second;
    Unindex(held, 0, held.shadow.size());
    if (held.changedFrom != NotChanged) {
        UnmarkChanged(held);
    }
    const auto byList = HeldListsByList().equal_range(held.list);
    for (auto entry = byList.first; entry != byList.second; ++entry) {
        if (entry->second == &held) {
            HeldListsByList().erase(entry);
            break;
        }
    }
    HeldLists().erase(found);
}

void ScrubHeldLists(const API::CountedInstance* dying) {
    try {
        std::vector<HeldList*>& changed = ChangedLists();
        while (!changed.empty()) {
            HeldList& held = *changed.back();
            BringIn(held);
            UnmarkChanged(held);
        }
        auto& places = HeldPlaces();
        const auto range = places.equal_range(dying);
        for (auto place = range.first; place != range.second; ++place) {
            HeldList& held = *place->second.first;
            const std::size_t i = place->second.second;
            if (held.Present()) {
                held.access->scrubAt(held.list, i);
            }
            held.checked = false;
            held.shadow[i] = reinterpret_cast<std::uintptr_t>(held.access->noObject);
        }
        places.erase(range.first, range.second);
    } catch (...) {
        // No memory for the index: every held list is searched, and is brought in anew later.
        for (const auto& held : HeldLists()) {
            if (held.second->Present()) {
                held.second->access->scrub(held.second->list, dying);
            }
            MarkChanged(*held.second, 0);
        }
    }
}

void HeldListChanging(const void* list, ListUse use, std::size_t from) noexcept {
    const auto range = HeldListsByList().equal_range(list);
    for (auto entry = range.first; entry != range.second; ++entry) {
        if (!entry->second->Present()) {
            continue;
        }
        if (use == ListUse::ChangesOthers) {
            for (const auto& held : HeldLists()) {
                MarkChanged(*held.second, 0);
            }
            return;
        }
        MarkChanged(*entry->second, from);
    }
}

std::size_t FirstDestroyedElement(const void* list, const ListAccess* access) {
    HeldList* held = HeldListOf(list, access);
    if (held != nullptr && held->checked) {
        return NoElement;
    }
    const std::size_t size = access->size(list);
    for (std::size_t i = 0; i < size; ++i) {
        const API::CountedInstance* counted = access->at(list, i);
        if (counted != nullptr && !API::CountedInstance::IsLive(counted)) {
            return i;
        }
    }
    if (held != nullptr) {
        held->checked = true;
    }
    return NoElement;
}

}  // namespace Python
}  // namespace Zephrodyne
