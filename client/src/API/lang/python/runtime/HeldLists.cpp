#include "runtime/HeldLists.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace Zephrodyne {
namespace Python {
namespace {

constexpr std::size_t NotChanged = ~std::size_t(0);
// A shadow entry's address: the list entry's, with bit 0 set when the index holds it (an object
// is aligned beyond 1). Fill never equals a list entry.
constexpr std::uintptr_t Indexed = 1;
constexpr std::uintptr_t Fill = ~std::uintptr_t(0);

struct ShadowEntry {
    std::uintptr_t address;
    std::size_t number;  // while the index holds it: its place's number among its object's places
};

// A held list, known by its owner (the key of HeldLists()).
struct HeldList {
    void* const* slot;  // where the owner holds its pointer: `list` while the list is there
    void* list;         // as the owner held it when it joined
    const ListAccess* access;
    std::vector<ShadowEntry> shadow;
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

// The places of one object, numbered from 0. Most objects are held once: the first place is kept
// in the index's own entry, any others beside it. A place leaves by its number (its shadow entry
// keeps it), the last place taking that number, so that leaving costs the same however many
// places the object has.
class ObjectPlaces {
public:
    explicit ObjectPlaces(HeldPlace first) noexcept : first_(first) {}

    std::size_t Size() const noexcept { return rest_ == nullptr ? 1 : 1 + rest_->size(); }
    const HeldPlace& operator[](std::size_t number) const noexcept {
        return number == 0 ? first_ : (*rest_)[number - 1];
    }

    // Raises std::bad_alloc, adding nothing.
    void Add(HeldPlace place) {
        if (rest_ == nullptr) {
            rest_ = std::make_unique<std::vector<HeldPlace>>();
        }
        try {
            rest_->push_back(place);
        } catch (...) {
            if (rest_->empty()) {
                rest_.reset();
            }
            throw;
        }
    }

    // Takes place `number` out of an object with more than one; returns the place that now has
    // that number (the one that was last), or null when it was the last.
    const HeldPlace* Remove(std::size_t number) noexcept {
        const std::size_t last = Size() - 1;
        if (number != last) {
            At(number) = At(last);
        }
        rest_->pop_back();
        if (rest_->empty()) {
            rest_.reset();
        }
        return number != last ? &At(number) : nullptr;
    }

private:
    HeldPlace& At(std::size_t number) noexcept { return number == 0 ? first_ : (*rest_)[number - 1]; }

    HeldPlace first_;
    std::unique_ptr<std::vector<HeldPlace>> rest_;
};

std::unordered_map<const API::CountedInstance*, ObjectPlaces>& HeldPlaces() {
    static auto* places = new std::unordered_map<const API::CountedInstance*, ObjectPlaces>();
    return *places;
}

// Puts place i of `held`, whose list entry is `object`, into the index. Raises std::bad_alloc,
// putting nothing.
void Index(HeldList& held, std::size_t i, const API::CountedInstance* object) {
    ShadowEntry& entry = held.shadow[i];
    const auto added = HeldPlaces().try_emplace(object, HeldPlace(&held, i));
    if (added.second) {
        entry.number = 0;
    } else {
        ObjectPlaces& places = added.first->second;
        entry.number = places.Size();
        places.Add(HeldPlace(&held, i));
    }
    entry.address = reinterpret_cast<std::uintptr_t>(object) | Indexed;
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

// Takes the index's places of shadow entries [from, to) out, the last first: an object's places
// are numbered in the order they came in, so that, as a rule, none has to take another's number.
// Neighbouring entries often hold one object: its entry in the index is looked up once for them.
void Unindex(HeldList& held, std::size_t from, std::size_t to) noexcept {
    auto& index = HeldPlaces();
    auto found = index.end();
    for (std::size_t i = to; i-- > from;) {
        ShadowEntry& entry = held.shadow[i];
        if (entry.address == Fill || (entry.address & Indexed) == 0) {
            continue;
        }
        entry.address &= ~Indexed;
        const auto* object = reinterpret_cast<const API::CountedInstance*>(entry.address);
        if (found == index.end() || found->first != object) {
            found = index.find(object);
        }
        if (found->second.Size() == 1) {
            index.erase(found);
            found = index.end();
        } else if (const HeldPlace* moved = found->second.Remove(entry.number)) {
            moved->first->shadow[moved->second].number = entry.number;
        }
    }
}

// Brings a changed list into the index. Raises std::bad_alloc, leaving the index and the shadow
// in step with each other (entries not brought in are Fill).
void BringIn(HeldList& held) {
    std::vector<ShadowEntry>& shadow = held.shadow;
    if (!held.Present()) {
        Unindex(held, 0, shadow.size());
        shadow.clear();
        return;
    }
    const ListAccess& access = *held.access;
    const std::size_t size = access.size(held.list);
    const auto same = [&](std::size_t i) {
        return (shadow[i].address & ~Indexed) == reinterpret_cast<std::uintptr_t>(access.at(held.list, i));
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
    shadow.reserve(size);  // first: places that were taken out are put back below
    Unindex(held, first, oldEnd);
    shadow.resize(size, ShadowEntry{Fill, 0});
    std::size_t i = first;
    try {
        for (; i < newEnd; ++i) {
            const API::CountedInstance* entry = access.at(held.list, i);
            if (entry != nullptr && API::CountedInstance::IsLive(entry)) {
                Index(held, i, entry);
            } else {
                shadow[i].address = reinterpret_cast<std::uintptr_t>(entry);
            }
        }
    } catch (...) {
        std::fill(shadow.begin() + static_cast<std::ptrdiff_t>(i), shadow.begin() + static_cast<std::ptrdiff_t>(newEnd),
                  ShadowEntry{Fill, 0});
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
        auto& index = HeldPlaces();
        const auto found = index.find(dying);
        if (found == index.end()) {
            return;
        }
        const ObjectPlaces& places = found->second;
        for (std::size_t number = 0; number < places.Size(); ++number) {
            HeldList& held = *places[number].first;
            const std::size_t i = places[number].second;
            if (held.Present()) {
                held.access->scrubAt(held.list, i);
            }
            held.checked = false;
            held.shadow[i] = ShadowEntry{reinterpret_cast<std::uintptr_t>(held.access->noObject), 0};
        }
        index.erase(found);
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

std::size_t IndexedPlaces(const API::CountedInstance* object) {
    std::unordered_set<const HeldList*> lists;
    for (const auto& held : HeldLists()) {
        lists.insert(held.second.get());
    }
    std::size_t all = 0;
    std::size_t ofObject = 0;
    for (const auto& entry : HeldPlaces()) {
        const ObjectPlaces& places = entry.second;
        for (std::size_t number = 0; number < places.Size(); ++number) {
            const HeldList* held = places[number].first;
            const std::size_t i = places[number].second;
            if (lists.count(held) == 0 || i >= held->shadow.size() ||
                held->shadow[i].address != (reinterpret_cast<std::uintptr_t>(entry.first) | Indexed) ||
                held->shadow[i].number != number) {
                throw std::logic_error("a place of the held-list index is not in its list's shadow");
            }
        }
        all += places.Size();
        if (entry.first == object) {
            ofObject = places.Size();
        }
    }
    std::size_t shadowed = 0;
    for (const HeldList* held : lists) {
        for (const ShadowEntry& entry : held->shadow) {
            shadowed += entry.address != Fill && (entry.address & Indexed) != 0 ? 1 : 0;
        }
    }
    if (shadowed != all) {
        throw std::logic_error("a shadow entry of a held list is marked indexed but the index lacks its place");
    }
    return object == nullptr ? all : ofObject;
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
