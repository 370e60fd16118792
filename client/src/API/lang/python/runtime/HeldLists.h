#pragma once
// The held lists: lists of API objects that scripts own, kept clear of dead objects.
//
// Such a list holds plain pointers. When one of its objects dies, its entries in every held list
// are replaced by a pointer that no object ever has (NoObjectPointer), so a new object in the dead
// one's memory is never reached through a list either: the entry reads back as a handle that
// raises ReferenceError, and an API function refuses the list.
//
// The entries of a dying object are found through an index from each object in a held list to
// its places (list, position), so a death costs the same however many objects the script holds.
// Each held list keeps a shadow of what the index holds of it, where each entry also keeps its
// place's number among its object's places: one place leaves the index at the same cost however
// often its object is held, so that a death, a list's release and the bringing in of a changed
// list each cost in proportion to the entries they touch. The list's own operations that may
// change it mark it changed from the first position they may touch, before they run
// (HeldListChanging, ListUsed), so a failure half-way is covered as well; the next death first
// brings every changed list into the index, by comparing it with its shadow from that position.
// A list joins changed from position 0, and leaves with its pointer object.
//
//     HoldList(owner, &ownerPointer, list);          // a new pointer object owns `list`
//     ListUsed<ListUse::Appends>(list);              // before append runs on it
//     API::CountedInstance::AddDeathWatcher(&ScrubHeldLists);
//     ForgetHeldList(owner);                         // the pointer object goes
//
// A held list is known by its owner (the pointer object, an opaque key here) and read through the
// owner's pointer slot: the list is there only while the slot still holds it (a destructor
// function that deleted the list emptied the slot). Used on the interpreter's thread only; takes
// no lock. Needs no interpreter.

#include <cstddef>
#include <type_traits>
#include <vector>

#include "core/CountedInstance.h"
#include "runtime/Identity.h"
#include "runtime/WrapperNames.h"

namespace Zephrodyne {
namespace Python {

// The entry of a dead object: the address of storage that no object lives in.
template <class U> U* NoObjectPointer() {
    alignas(U) static unsigned char storage[sizeof(U)];
    return reinterpret_cast<U*>(storage);
}

// What the index does with a list of one element type, without knowing the type.
struct ListAccess {
    std::size_t (*size)(const void* list);
    const API::CountedInstance* (*at)(const void* list, std::size_t i);
    void (*scrubAt)(void* list, std::size_t i);                        // puts the dead entry at i
    void (*scrub)(void* list, const API::CountedInstance* dying);     // the same for every entry of `dying`
    const API::CountedInstance* noObject;                              // the dead entry
};

// A list of API objects: std::vector of pointers to a class of the register of live objects.
template <class T> struct ObjectList : std::false_type {};
template <class U, class A>
struct ObjectList<std::vector<U*, A>> : std::bool_constant<IsCounted<std::remove_cv_t<U>>> {};

// The access of one list type; the same object for every call, so the index tells list types
// apart by it.
template <class List> const ListAccess* AccessOf() {
    using Element = std::remove_pointer_t<typename List::value_type>;
    static const ListAccess access = {
        [](const void* list) { return static_cast<const List*>(list)->size(); },
        [](const void* list, std::size_t i) -> const API::CountedInstance* { return (*static_cast<const List*>(list))[i]; },
        [](void* list, std::size_t i) { (*static_cast<List*>(list))[i] = NoObjectPointer<Element>(); },
        [](void* list, const API::CountedInstance* dying) {
            for (auto& entry : *static_cast<List*>(list)) {
                if (entry != nullptr && static_cast<const API::CountedInstance*>(entry) == dying) {
                    entry = NoObjectPointer<Element>();
                }
            }
        },
        NoObjectPointer<Element>(),
    };
    return &access;
}

// Joins `list` to the held lists, owned by `owner`, which holds its pointer at `slot`. Raises
// std::bad_alloc, joining nothing. An owner holds one list at most.
void HoldList(const void* owner, void* const* slot, void* list, const ListAccess* access);

template <class List> void HoldList(const void* owner, void* const* slot, List* list) {
    using Plain = std::remove_cv_t<List>;
    HoldList(owner, slot, const_cast<Plain*>(list), AccessOf<Plain>());
}

// The owner goes: its list leaves the held lists (nothing happens for an owner of none).
void ForgetHeldList(void* owner);

// The death watcher: replaces the entries of `dying` in every held list. Raises nothing; without
// memory for the index it searches every held list instead.
void ScrubHeldLists(const API::CountedInstance* dying);

// Before an operation with that use changes `list` from position `from` on: marks the held list
// that `list` is (if any) changed.
void HeldListChanging(const void* list, ListUse use, std::size_t from) noexcept;

// Before a method of a list of API objects runs on `list`: marks the held list changed from the
// first position the method may touch. Anything else is no list of the index.
template <ListUse use, class T> inline void ListUsed(T* list) {
    if constexpr (ObjectList<std::remove_cv_t<T>>::value && use != ListUse::Reads) {
        if (list != nullptr) {
            const std::size_t size = list->size();
            const std::size_t from = use == ListUse::Appends                ? size
                                     : use == ListUse::TakesLast && size > 0 ? size - 1
                                                                             : 0;
            HeldListChanging(list, use, from);
        }
    } else {
        (void)list;
    }
}

// The places (list, position) that the index holds of `object`, of every object for null. Checks
// the whole index against the shadows first (each place is its shadow entry's, and each entry
// marked as indexed has its place), raising std::logic_error when they disagree.
std::size_t IndexedPlaces(const API::CountedInstance* object = nullptr);

constexpr std::size_t NoElement = ~std::size_t(0);

// The position of the first element of `list` whose object was destroyed (the entry of a dead
// object included); NoElement when every element lives. A held list whose elements all passed,
// and that neither changed nor lost an element since, passes without its elements being looked
// at again: an element that dies is scrubbed from it, so none of them can have died unseen.
std::size_t FirstDestroyedElement(const void* list, const ListAccess* access);

template <class U, class A> std::size_t FirstDestroyedElement(const std::vector<U*, A>& list) {
    return FirstDestroyedElement(&list, AccessOf<std::vector<U*, A>>());
}

// Puts the dead entry at each position of `list` whose object, of serial `serials[i]` when the
// list was read, died since.
template <class U, class A> void ScrubDeparted(std::vector<U*, A>& list, const std::vector<unsigned long long>& serials) {
    for (std::size_t i = 0; i < serials.size() && i < list.size(); ++i) {
        if (serials[i] != 0 && !SerialIsLive(serials[i])) {
            list[i] = NoObjectPointer<U>();
        }
    }
}

}  // namespace Python
}  // namespace Zephrodyne
