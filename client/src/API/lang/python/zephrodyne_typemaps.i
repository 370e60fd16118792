// The calling rules that every wrapper of the module shares: how arguments are unpacked and
// tested, how failures are reported, and which objects a method may act on.
//
// Include this file before the library containers and before any declaration, so that its
// %exception and typemaps reach every wrapper, the iterator and container ones included.

%{
#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "core/CountedInstance.h"
#include "core/ServedObjects.h"
#include "SetPythonException.h"
#include "core/TextUtilities.h"
%}

%header %{
namespace Zephrodyne {
namespace Python {

// Argument tuples are taken as they are when they have an allowed number of arguments (each
// argument one object, as the format "O" gives it). Any other count goes to the interpreter's
// tuple parser with one "O" per argument and the wrapper's name ("OO:ZephrodynePort_MDLSet"),
// so that it raises the interpreter's own TypeError. Same signature as the interpreter's
// PyArg_UnpackTuple, which it stands in for.
static int ParseArguments(PyObject* args, const char* name, Py_ssize_t min, Py_ssize_t max, ...) {
    if (PyTuple_Check(args)) {
        const Py_ssize_t count = PyTuple_GET_SIZE(args);
        if (count >= min && count <= max) {
            va_list objects;
            va_start(objects, max);
            for (Py_ssize_t i = 0; i < count; ++i) *va_arg(objects, PyObject**) = PyTuple_GET_ITEM(args, i);
            va_end(objects);
            return 1;
        }
    }
    std::string format(static_cast<std::size_t>(min), 'O');
    if (max > min) {
        format += '|';
        format.append(static_cast<std::size_t>(max - min), 'O');
    }
    format += ':';
    format += name;
    va_list objects;
    va_start(objects, max);
    int ok = PyArg_VaParse(args, format.c_str(), objects);
    va_end(objects);
    return ok;
}

// Whether the wrapper named `name` destroys its first argument (a "delete_" function). Asked
// with the wrapper's name as a literal, so the compiler answers it.
constexpr bool IsDestructor(const char* name) {
    const char prefix[] = "delete_";
    for (int i = 0; prefix[i] != '\0'; ++i) {
        if (name[i] != prefix[i]) {
            return false;
        }
    }
    return true;
}

// Identity. An address names an API object only while that object lives: a new object may take
// the memory of a dead one. Every pointer object that names an API object therefore carries the
// object's serial (API::CountedInstance), and the pointer conversion hands the pointer out only
// while the object with that serial lives (patch_wrapper.py); otherwise it leaves a
// ReferenceError, which the argument's error keeps. Pointer objects are made with the serial by
// NewPointer, which every maker of a pointer object in this module goes through: the result
// typemaps below, the list elements (swig::traits_from_ptr, redirected by patch_wrapper.py) and
// the hand-written typemaps of the class files.
template <class T> constexpr bool IsCounted = std::is_class_v<T> && std::is_base_of_v<API::CountedInstance, T>;

// A class whose objects are parts of API objects without a place of their own in the register
// of live objects; a specialisation gives SerialOf, the serial of the API object that a live part
// belongs to (see Schedule.i).
template <class T> struct PartOfObject : std::false_type {};

// A serial no object has: the pointer object of a pointer whose object is already gone.
constexpr unsigned long long NoObject = ~0ULL;

bool SerialIsLive(unsigned long long serial) { return API::CountedInstance::IsLiveSerial(serial); }

// The serial that a pointer object of `pointer` carries: the object's, NoObject when the object
// is gone, 0 for a pointer that names no API object. Reads the object only once it is known to
// be alive.
template <class T> unsigned long long SerialOf(T* pointer) {
    using Plain = std::remove_cv_t<T>;
    if (pointer == nullptr) {
        return 0;
    }
    if constexpr (IsCounted<Plain>) {
        const API::CountedInstance* counted = pointer;
        return API::CountedInstance::IsLive(counted) ? counted->InstanceSerial() : NoObject;
    } else if constexpr (PartOfObject<Plain>::value) {
        return PartOfObject<Plain>::SerialOf(pointer);
    } else {
        return 0;
    }
}

// Lists of API objects that scripts own hold plain pointers. When one of those objects dies,
// its entries in every such list are replaced by a pointer that no object ever has, so a new
// object in the dead one's memory is never reached through a list either: the entry reads back
// as a handle that raises ReferenceError, and an API function refuses the list.
//
// The entries of a dying object are found through an index from each object in a held list to
// its places (list, position), so a death costs the same however many objects the script holds.
// Each held list keeps a shadow of what the index holds of it. The list's own operations that
// may change it mark it changed from the first position they may touch, before they run (so a
// failure half-way is covered as well); the next death first brings every changed list into the
// index, by comparing it with its shadow from that position. A list joins changed from position
// 0, and leaves with its pointer object.

// The entry of a dead object: the address of storage that no object lives in.
template <class U> U* NoObjectPointer() {
    alignas(U) static unsigned char storage[sizeof(U)];
    return reinterpret_cast<U*>(storage);
}

// Replaces the entries of `dying` in one list: the search of the whole list, for when the index
// cannot be had.
template <class List> void ScrubList(void* list, const API::CountedInstance* dying) {
    using Element = std::remove_pointer_t<typename List::value_type>;
    for (auto& entry : *static_cast<List*>(list)) {
        if (entry != nullptr && static_cast<const API::CountedInstance*>(entry) == dying) {
            entry = NoObjectPointer<Element>();
        }
    }
}

// What the index does with a list of one element type, without knowing the type.
struct ListAccess {
    std::size_t (*size)(const void* list);
    const API::CountedInstance* (*at)(const void* list, std::size_t i);
    void (*scrubAt)(void* list, std::size_t i);
    void (*scrub)(void* list, const API::CountedInstance* dying);
    const API::CountedInstance* noObject;
};

template <class List> const ListAccess* AccessOf() {
    using Element = std::remove_pointer_t<typename List::value_type>;
    static const ListAccess access = {
        [](const void* list) { return static_cast<const List*>(list)->size(); },
        [](const void* list, std::size_t i) -> const API::CountedInstance* { return (*static_cast<const List*>(list))[i]; },
        [](void* list, std::size_t i) { (*static_cast<List*>(list))[i] = NoObjectPointer<Element>(); },
        &ScrubList<List>,
        NoObjectPointer<Element>(),
    };
    return &access;
}

constexpr std::size_t NotChanged = ~std::size_t(0);
// A shadow entry: the list entry's address, with bit 0 set when the index holds it (an object
// is aligned beyond 1). Fill never equals a list entry.
constexpr std::uintptr_t Indexed = 1;
constexpr std::uintptr_t Fill = ~std::uintptr_t(0);

struct HeldList {
    SwigPyObject* owner;
    void* list;  // as the owner held it when it joined; the owner drops it when deleted
    const ListAccess* access;
    std::vector<std::uintptr_t> shadow;
    std::size_t changedFrom = NotChanged;
    std::size_t changedSlot = 0;  // its place in ChangedLists() while changed
    // Every element was found alive by the check of a list argument, and since then no operation
    // may have changed the list and no element was scrubbed: the elements are still usable.
    bool checked = false;

    bool Present() const { return owner->ptr == list; }
};

// Never destroyed: the register's watchers may run while the process exits.
inline std::unordered_map<SwigPyObject*, std::unique_ptr<HeldList>>& HeldLists() {
    static auto* lists = new std::unordered_map<SwigPyObject*, std::unique_ptr<HeldList>>();
    return *lists;
}

using HeldPlace = std::pair<HeldList*, std::size_t>;
inline std::unordered_multimap<const API::CountedInstance*, HeldPlace>& HeldPlaces() {
    static auto* places = new std::unordered_multimap<const API::CountedInstance*, HeldPlace>();
    return *places;
}

// The held lists by the list they hold; a list deleted by a destructor function may leave its
// entry until its pointer object goes, beside one of a new list at the same address.
inline std::unordered_multimap<const void*, HeldList*>& HeldListsByList() {
    static auto* lists = new std::unordered_multimap<const void*, HeldList*>();
    return *lists;
}

// The changed lists; its capacity is kept at the number of held lists, so marking never
// allocates.
inline std::vector<HeldList*>& ChangedLists() {
    static auto* lists = new std::vector<HeldList*>();
    return *lists;
}

inline void MarkChanged(HeldList& held, std::size_t from) noexcept {
    held.checked = false;
    if (held.changedFrom == NotChanged) {
        held.changedSlot = ChangedLists().size();
        ChangedLists().push_back(&held);
    }
    held.changedFrom = std::min(held.changedFrom, from);
}

inline void UnmarkChanged(HeldList& held) noexcept {
    std::vector<HeldList*>& changed = ChangedLists();
    HeldList* last = changed.back();
    changed[held.changedSlot] = last;
    last->changedSlot = held.changedSlot;
    changed.pop_back();
    held.changedFrom = NotChanged;
}

// Takes the index's places of shadow entries [from, to) out.
inline void Unindex(HeldList& held, std::size_t from, std::size_t to) noexcept {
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
inline void BringIn(HeldList& held) {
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

void ForgetHeldList(void* object) {
    const auto found = HeldLists().find(static_cast<SwigPyObject*>(object));
    if (found != HeldLists().end()) {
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
    static_cast<SwigPyObject*>(object)->listed = 0;
}

template <class T> struct ObjectList : std::false_type {};
template <class U, class A> struct ObjectList<std::vector<U*, A>> : std::bool_constant<IsCounted<std::remove_cv_t<U>>> {};

// Joins an owned list's pointer object to the held lists. Raises std::bad_alloc.
template <class List> void HoldList(SwigPyObject* object, List* list) {
    auto held = std::make_unique<HeldList>();
    held->owner = object;
    held->list = static_cast<void*>(const_cast<std::remove_cv_t<List>*>(list));
    held->access = AccessOf<std::remove_cv_t<List>>();
    ChangedLists().reserve(HeldLists().size() + 1);
    const auto byList = HeldListsByList().emplace(held->list, held.get());
    try {
        HeldLists().emplace(object, std::move(held));
    } catch (...) {
        HeldListsByList().erase(byList);
        throw;
    }
    MarkChanged(*byList->second, 0);
    object->listed = 1;
}

// What a list operation does to the list it is called on, by the name of its wrapper
// ("ZephrodynePortList_append"). Operations that only read are named here; any other may
// change the list anywhere.
enum class ListUse { Reads, Appends, TakesLast, Changes, ChangesOthers };

struct ListOperation {
    const char* name;
    ListUse use;
};

// Longer names before their suffixes ("pop_back" before "back").
constexpr ListOperation ListOperations[] = {
    {"push_back", ListUse::Appends},     {"append", ListUse::Appends},       {"pop_back", ListUse::TakesLast},
    {"pop", ListUse::TakesLast},         {"swap", ListUse::ChangesOthers},   {"__getitem__", ListUse::Reads},
    {"__getslice__", ListUse::Reads},    {"__len__", ListUse::Reads},        {"__bool__", ListUse::Reads},
    {"__nonzero__", ListUse::Reads},     {"size", ListUse::Reads},           {"empty", ListUse::Reads},
    {"capacity", ListUse::Reads},        {"front", ListUse::Reads},          {"back", ListUse::Reads},
    {"begin", ListUse::Reads},           {"end", ListUse::Reads},            {"rbegin", ListUse::Reads},
    {"rend", ListUse::Reads},            {"iterator", ListUse::Reads},       {"get_allocator", ListUse::Reads},
    {"reserve", ListUse::Reads},
};

constexpr bool NamesOperation(const char* symname, std::size_t length, const char* name) {
    std::size_t n = 0;
    while (name[n] != '\0') {
        ++n;
    }
    if (n + 1 > length || symname[length - n - 1] != '_') {
        return false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (symname[length - n + i] != name[i]) {
            return false;
        }
    }
    return true;
}

constexpr ListUse UseOf(const char* symname) {
    std::size_t length = 0;
    while (symname[length] != '\0') {
        ++length;
    }
    for (const ListOperation& operation : ListOperations) {
        if (NamesOperation(symname, length, operation.name)) {
            return operation.use;
        }
    }
    return ListUse::Changes;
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

// Before a method of a list of API objects runs on `list`: marks the held list changed from the
// first position the method may touch.
template <ListUse use, class T> inline void ListUsed(T* list) {
    if constexpr (ObjectList<std::remove_cv_t<T>>::value && use != ListUse::Reads) {
        if (list != nullptr) {
            const std::size_t size = list->size();
            const std::size_t from = use == ListUse::Appends ? size : use == ListUse::TakesLast && size > 0 ? size - 1 : 0;
            HeldListChanging(list, use, from);
        }
    } else {
        (void)list;
    }
}

// The serials of a list's objects, read before anything is allocated for the script: an
// allocation can run the garbage collector, whose callbacks and finalizers (script code) may
// destroy an object of the list and make another in its memory. Raises std::bad_alloc.
template <class U, class A> std::vector<unsigned long long> SerialsOf(const std::vector<U*, A>& objects) {
    std::vector<unsigned long long> serials;
    serials.reserve(objects.size());
    for (U* object : objects) {
        serials.push_back(SerialOf(object));
    }
    return serials;
}

template <class T> PyObject* NewPointer(T* pointer, swig_type_info* type, int flags) {
    if constexpr (ObjectList<std::remove_cv_t<T>>::value) {
        // An owned list joins the held lists once its pointer object exists; an object of the list
        // that died while that was made (see SerialsOf) is scrubbed from it here.
        const bool owned = pointer != nullptr && (flags & SWIG_POINTER_OWN);
        std::vector<unsigned long long> serials;
        try {
            if (owned) serials = SerialsOf(*pointer);
        } catch (...) {
            PyErr_NoMemory();
            return nullptr;
        }
        const std::uint64_t departures = API::CountedInstance::Departures();
        PyObject* made = SWIG_Python_NewIdentifiedPointerObj(NULL, const_cast<void*>(static_cast<const void*>(pointer)),
                                                             type, flags, SerialOf(pointer));
        SwigPyObject* object = made != nullptr && owned ? SWIG_Python_GetSwigThis(made) : nullptr;
        if (object != nullptr) {
            try {
                HoldList(object, pointer);
            } catch (...) {
                Py_DECREF(made);
                PyErr_NoMemory();
                return nullptr;
            }
            if (API::CountedInstance::Departures() != departures) {
                using List = std::remove_cv_t<T>;
                using Element = std::remove_pointer_t<typename List::value_type>;
                List& list = *const_cast<List*>(pointer);
                for (std::size_t i = 0; i < serials.size() && i < list.size(); ++i) {
                    if (serials[i] != 0 && !SerialIsLive(serials[i])) {
                        list[i] = NoObjectPointer<Element>();
                    }
                }
            }
        }
        return made;
    } else {
        return SWIG_Python_NewIdentifiedPointerObj(NULL, const_cast<void*>(static_cast<const void*>(pointer)), type,
                                                   flags, SerialOf(pointer));
    }
}

// A tuple of proxies of `objects` that the script does not own. Each carries the serial that its
// object had before the tuple was made (SerialsOf): one destroyed meanwhile raises
// ReferenceError, never names a new object. New reference, or null with the error set.
template <class U, class A> PyObject* ObjectTuple(const std::vector<U*, A>& objects, swig_type_info* type) {
    if (objects.size() > static_cast<std::size_t>(INT_MAX)) {
        PyErr_SetString(PyExc_OverflowError, "sequence size not valid in python");
        return nullptr;
    }
    std::vector<unsigned long long> serials;
    try {
        serials = SerialsOf(objects);
    } catch (...) {
        PyErr_NoMemory();
        return nullptr;
    }
    PyObject* tuple = PyTuple_New(static_cast<Py_ssize_t>(objects.size()));
    for (std::size_t i = 0; tuple != nullptr && i < objects.size(); ++i) {
        PyObject* item = SWIG_Python_NewIdentifiedPointerObj(
            NULL, const_cast<void*>(static_cast<const void*>(objects[i])), type, 0, serials[i]);
        if (item == nullptr) {
            Py_CLEAR(tuple);
        } else {
            PyTuple_SET_ITEM(tuple, static_cast<Py_ssize_t>(i), item);
        }
    }
    return tuple;
}

// After a destructor function: the pointer object holds nothing any more, so using it again
// (also deleting it again) raises instead of touching freed memory.
inline void ClearPointerObject(PyObject* object, const void* pointer) {
    for (SwigPyObject* link = SWIG_Python_GetSwigThis(object); link != nullptr;
         link = reinterpret_cast<SwigPyObject*>(link->next)) {
        if (link->ptr == pointer) {
            link->ptr = nullptr;
            link->own = 0;
        }
    }
}

// The held list that `list` is, while a script's pointer object holds it; null for any other
// list (a list of the API's, the wrapper's copy of a list taken by value).
template <class List> HeldList* HeldListOf(const List* list) noexcept {
    const auto range = HeldListsByList().equal_range(static_cast<const void*>(list));
    for (auto entry = range.first; entry != range.second; ++entry) {
        HeldList* held = entry->second;
        if (held->Present() && held->access == AccessOf<List>()) {
            return held;
        }
    }
    return nullptr;
}

// The elements of a list argument are checked before the API reads them. Raises ReferenceError
// naming the argument, the element's position and its class, and returns false, for the first
// element whose object was destroyed; any other argument passes.
//
// A held list whose elements all passed, and that neither changed nor lost an element since
// (both clear HeldList::checked), passes without looking at its elements again: an element that
// dies is scrubbed from it, so none of them can have died unseen.
template <class T> inline bool ElementsUsable(const T*, const char*, int, const char*) { return true; }

template <class T, class A>
inline bool ElementsUsable(const std::vector<T*, A>* list, const char* function, int argument, const char* declared) {
    if constexpr (IsCounted<std::remove_cv_t<T>>) {
        if (list == nullptr) {
            return true;
        }
        HeldList* held = HeldListOf(list);
        if (held != nullptr && held->checked) {
            return true;
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            const API::CountedInstance* counted = (*list)[i];
            if (counted != nullptr && !API::CountedInstance::IsLive(counted)) {
                const std::string element = API::Demangle(typeid(T).name());
                PyErr_Format(PyExc_ReferenceError,
                             "in method '%s', argument %d of type '%s': element %zu, of type '%s *', was destroyed",
                             function, argument, declared, i, element.c_str());
                return false;
            }
        }
        if (held != nullptr) {
            held->checked = true;
        }
    } else {
        (void)list, (void)function, (void)argument, (void)declared;
    }
    return true;
}

// The pointer object that the last pointer conversion handed out (null: none) and the serial it
// carried, set by the conversion (patch_wrapper.py) and read by the argument's `in` typemap right
// after it. Only code that holds the interpreter lock converts, so one pair serves every thread.
PyObject* gLastConvertedObject = nullptr;
unsigned long long gLastConvertedSerial = 0;

// What an argument's conversion recorded for its check (the `in` typemaps of pointers and
// references below): the serial that its pointer object carried, and the pointer object itself,
// held until the call ends, so that script code that later conversions run cannot release it
// (with the list or iterator that it owns). A pointer object that is being released (its
// destructor function runs) is not held.
struct Converted {
    unsigned long long serial = 0;
    PyObject* object = nullptr;

    Converted() = default;
    Converted(const Converted&) = delete;
    Converted& operator=(const Converted&) = delete;
    ~Converted() { Py_XDECREF(object); }

    void Record() {
        serial = gLastConvertedSerial;
        if (gLastConvertedObject != nullptr && Py_REFCNT(gLastConvertedObject) > 0) {
            object = gLastConvertedObject;
            Py_INCREF(object);
        }
    }
    // Whether a destructor function emptied the pointer object after the conversion.
    bool Emptied() const noexcept { return object != nullptr && reinterpret_cast<SwigPyObject*>(object)->ptr == nullptr; }
};
// An argument converted by another typemap (a list, a map, a text): nothing recorded.
struct NotConverted {};

// Names the API object behind `pointer` as one that the call acts on (core/ServedObjects.h): a
// signal handler that destroys it while the call waits ends the call with ReferenceError. False
// when the object died after its own conversion: the conversion of a later argument can run
// script code (a `this` property of the object passed, a sequence's `__len__`), which may destroy
// it, and make another object at its address; the serial recorded at the conversion tells the two
// apart, and a list or iterator that a destructor function deleted has left its pointer object
// empty.
template <class T> inline bool Serve(API::ServedObject& served, T* pointer, const Converted& converted) noexcept {
    if (converted.Emptied()) {
        return false;
    }
    const unsigned long long serial = SerialOf(pointer);
    if (serial == NoObject || (converted.serial != serial && converted.serial != 0 && !SerialIsLive(converted.serial))) {
        return false;
    }
    served.Serve(serial);
    return true;
}
template <class T> inline bool Serve(API::ServedObject& served, T* pointer, NotConverted) noexcept {
    return Serve(served, pointer, Converted());  // nothing recorded: only the object's life counts
}

// The API classes whose objects scripts create and own (see %zeph_script_owned below).
template <class T> struct ScriptOwned : std::false_type {};

// Whether a destructor function may delete the object. API objects belong to the object tree,
// whose owners alone release them, so for them only the null pointer passes; objects of the
// script-owned classes are the script's to delete.
template <class T> inline bool MayDelete(const T* pointer) {
    if constexpr ((IsCounted<T> || PartOfObject<std::remove_cv_t<T>>::value) && !ScriptOwned<std::remove_cv_t<T>>::value) {
        return pointer == nullptr;
    } else {
        (void)pointer;
        return true;
    }
}

// Raises a heap object that the translator made as the script class registered for its type.
void RaiseOwnedObject(void* copy, const char* typeName, void (*destroy)(void*)) {
    swig_type_info* type = SWIG_TypeQuery(typeName);
    if (type == nullptr) {
        destroy(copy);
        PyErr_Format(PyExc_SystemError, "no binding type '%s'", typeName);
        return;
    }
    PyObject* value = SWIG_NewPointerObj(copy, type, SWIG_POINTER_OWN);
    if (value == nullptr) {
        return;
    }
    // Takes the reference to the value over.
    SWIG_Python_Raise(value, typeName, type);
}

}  // namespace Python
}  // namespace Zephrodyne

#define PyArg_UnpackTuple Zephrodyne::Python::ParseArguments

namespace Zephrodyne {
namespace Python {

// Slice bounds as the interpreter's own lists read them: a bound beyond the index range (even
// beyond 64 bits) is clamped, not refused. A step of zero raises ValueError through the list
// code; any other failure of the slice's members leaves its interpreter error.
inline int SliceIndices(PyObject* slice, Py_ssize_t length, Py_ssize_t* start, Py_ssize_t* stop, Py_ssize_t* step) {
    if (PySlice_Unpack(slice, start, stop, step) < 0) {
        if (PyErr_ExceptionMatches(PyExc_ValueError)) {
            PyErr_Clear();
            throw std::invalid_argument("slice step cannot be zero");
        }
        throw InterpreterErrorSet();
    }
    PySlice_AdjustIndices(length, start, stop, *step);
    // A step as long as the list selects one element at most: a longer one would overflow the
    // list code's arithmetic. A step other than 1 stays one (an extended slice, whose assignment
    // needs as many elements as it selects), also over an empty or one-element list.
    const Py_ssize_t longest = length > 1 ? length : 2;
    if (*step > longest) {
        *step = longest;
    } else if (*step < -longest) {
        *step = -longest;
    }
    return 0;
}

// A slice argument as a slice of plain integers: its bounds are read (and their `__index__`
// run) while the arguments are converted, before the checks of the call's object, so that
// script code which deletes the list cannot run once the call acts on it. New reference, or
// null with the interpreter error set (a step of zero: ValueError).
inline PyObject* PlainSlice(PyObject* slice) {
    Py_ssize_t start = 0, stop = 0, step = 0;
    if (PySlice_Unpack(slice, &start, &stop, &step) < 0) {
        return nullptr;
    }
    PyObject* const bounds[3] = {PyLong_FromSsize_t(start), PyLong_FromSsize_t(stop), PyLong_FromSsize_t(step)};
    PyObject* plain = bounds[0] && bounds[1] && bounds[2] ? PySlice_New(bounds[0], bounds[1], bounds[2]) : nullptr;
    for (PyObject* bound : bounds) {
        Py_XDECREF(bound);
    }
    return plain;
}

}  // namespace Python
}  // namespace Zephrodyne

// The list types' slice operations read their bounds through SliceIndices.
#define PySlice_GetIndices(slice, length, start, stop, step) \
    Zephrodyne::Python::SliceIndices((PyObject*)(slice), (length), (start), (stop), (step))

// No overload fits: NotImplementedError with the prototype list alone.
#define SWIG_Python_RaiseOrModifyTypeError(message) PyErr_SetString(PyExc_NotImplementedError, (message))
%}

// Slice arguments of the list types (replacing the library's typemap of the same type, which
// takes the slice as it is).
%typemap(in, noblock=1) PySliceObject *slice (PyObject *plain = 0) {
  if (!PySlice_Check($input)) {
    %argument_fail(SWIG_TypeError, "$type", $symname, $argnum);
  }
  plain = Zephrodyne::Python::PlainSlice($input);
  if (!plain) {
    SWIG_fail;
  }
  $1 = (PySliceObject *) plain;
}
%typemap(freearg, noblock=1) PySliceObject *slice {
  Py_XDECREF(plain$argnum);
}

// Marks an API class whose objects scripts create with its new_ function and own: its delete_
// function (run when the owning script object is released) destroys the object. The
// live-object check still refuses an object that is gone.
%define %zeph_script_owned(TYPE)
%header %{
template <> struct Zephrodyne::Python::ScriptOwned< TYPE > : std::true_type {};
%}
%enddef

// Every native exception that leaves an API call goes to the one translator. An interpreter
// error that is set when the call returns (a Ctrl-C during a wait that the API itself handled)
// is raised rather than lost.
%exception {
    try {
        $action
    } catch (...) {
        SetPythonException();
        SWIG_fail;
    }
    if (PyErr_Occurred()) {
        SWIG_fail;
    }
}

// The object a method acts on must exist: None is refused with the null-reference message.
// A destructor accepts None and destroys nothing; it refuses an API object, which belongs to the
// object tree (its ownership flag is cleared all the same, so the proxy's death does not retry),
// and it leaves the pointer object of what it deletes holding nothing.
//
// Objects that the API has destroyed are refused by the pointer conversion itself (see
// NewPointer above). The elements of a list argument of API objects are checked here; the list
// types' own operations never read the objects of their elements and check nothing of them
// (see zephrodyne_containers.i).
%define %zeph_destroyed_argument(type, name, argn)
    PyErr_SetString(PyExc_ReferenceError, %argfail_fmt(type, name, argn) ": the object was destroyed");
    SWIG_fail;
%enddef

%define %zeph_refuse_destroyed_elements(pointer)
    if (!Zephrodyne::Python::ElementsUsable(pointer, "$symname", $argnum, "$type")) {
        SWIG_fail;
    }
%enddef

// Pointers and references: SWIG's conversions, which also record the pointer object and the
// serial it carried, for the checks below.
%typemap(in, noblock=1) SWIGTYPE * (void *argp = 0, int res = 0, Zephrodyne::Python::Converted converted) {
  Zephrodyne::Python::gLastConvertedObject = 0;
  Zephrodyne::Python::gLastConvertedSerial = 0;
  res = SWIG_ConvertPtr($input, &argp, $descriptor, $disown | %convertptr_flags);
  if (!SWIG_IsOK(res)) {
    %argument_fail(res, "$type", $symname, $argnum);
  }
  converted.Record();
  $1 = %reinterpret_cast(argp, $ltype);
}
%typemap(in, noblock=1) SWIGTYPE & (void *argp = 0, int res = 0, Zephrodyne::Python::Converted converted),
                        const SWIGTYPE & (void *argp = 0, int res = 0, Zephrodyne::Python::Converted converted) {
  Zephrodyne::Python::gLastConvertedObject = 0;
  Zephrodyne::Python::gLastConvertedSerial = 0;
  res = SWIG_ConvertPtr($input, &argp, $descriptor, %convertptr_flags);
  if (!SWIG_IsOK(res)) {
    %argument_fail(res, "$type", $symname, $argnum);
  }
  if (!argp) { %argument_nullref("$type", $symname, $argnum); }
  converted.Record();
  $1 = %reinterpret_cast(argp, $ltype);
}
// The checks read converted<N>, the local of the typemaps above; an argument that another
// typemap converted (a list, a map, a text) finds one of these instead, which record nothing.
// A wrapper with more arguments fails to compile here: add names.
%header %{
namespace {
constexpr Zephrodyne::Python::NotConverted converted1{}, converted2{}, converted3{}, converted4{},
    converted5{}, converted6{}, converted7{}, converted8{};
}
%}

%typemap(check, noblock=1) SWIGTYPE *self (API::ServedObject served) {
    if (!$1 && !Zephrodyne::Python::IsDestructor("$symname")) {
        %argument_nullref("$type", $symname, $argnum);
    }
    if (Zephrodyne::Python::IsDestructor("$symname")) {
        if (!Zephrodyne::Python::MayDelete($1)) {
            PyErr_SetString(PyExc_RuntimeError, "in method '" "$symname" "', argument " "$argnum" " of type '" "$type" "': the object belongs to the API's object tree and only its owner releases it");
            SWIG_fail;
        }
    } else if (!Zephrodyne::Python::Serve(served, $1, converted$argnum)) {
        %zeph_destroyed_argument("$type", $symname, $argnum)
    }
    Zephrodyne::Python::ListUsed<Zephrodyne::Python::UseOf("$symname")>($1);
}
%typemap(argout, noblock=1) SWIGTYPE *self {
    if (Zephrodyne::Python::IsDestructor("$symname")) {
        Zephrodyne::Python::ClearPointerObject($input, $1);
    }
}

%typemap(check, noblock=1) SWIGTYPE * (API::ServedObject served), SWIGTYPE & (API::ServedObject served) {
    %zeph_refuse_destroyed_elements($1)
    if (!Zephrodyne::Python::Serve(served, $1, converted$argnum)) {
        %zeph_destroyed_argument("$type", $symname, $argnum)
    }
}

// Lists taken by value: the wrapper's own copy.
%typemap(check, noblock=1) SWIGTYPE {
    %zeph_refuse_destroyed_elements(&$1)
}
%typemap(check) enum SWIGTYPE "";

// Results: pointer objects carry the serial of the API object they name; lists of API objects
// returned by value join the held lists.
%typemap(out, noblock=1) SWIGTYPE *, SWIGTYPE &, SWIGTYPE && {
  %set_output(Zephrodyne::Python::NewPointer($1, $descriptor, $owner | %newpointer_flags));
}
%typemap(out, noblock=1) SWIGTYPE {
  %set_output(Zephrodyne::Python::NewPointer(%new_copy($1, $ltype), $&descriptor, SWIG_POINTER_OWN | %newpointer_flags));
}
%typemap(out, noblock=1) SWIGTYPE *const& {
  %set_output(Zephrodyne::Python::NewPointer(*$1, $*descriptor, $owner | %newpointer_flags));
}

// Overload tests test the type only: a handle of a destroyed object passes, so that the overload
// it names is chosen and its conversion raises ReferenceError for it.
%typemap(typecheck, precedence=SWIG_TYPECHECK_POINTER, noblock=1) SWIGTYPE * {
    int res = SWIG_ConvertPtr($input, 0, $descriptor, 0);
    $1 = SWIG_CheckState(res);
}
%typemap(typecheck, precedence=SWIG_TYPECHECK_POINTER, noblock=1) SWIGTYPE *const& {
    int res = SWIG_ConvertPtr($input, 0, $*descriptor, 0);
    $1 = SWIG_CheckState(res);
}
%typemap(typecheck, precedence=SWIG_TYPECHECK_POINTER, noblock=1) SWIGTYPE && {
    int res = SWIG_ConvertPtr($input, 0, $descriptor, SWIG_POINTER_NO_NULL);
    $1 = SWIG_CheckState(res);
}

// Overload tests of references let None through, so that the overload it names is chosen and
// its conversion raises the null-reference error.
%typemap(typecheck, precedence=SWIG_TYPECHECK_POINTER, noblock=1) SWIGTYPE &, const SWIGTYPE & {
    int res = SWIG_ConvertPtr($input, 0, $descriptor, 0);
    $1 = SWIG_CheckState(res);
}

// Texts from scripts are encoded as UTF-8 with "surrogateescape", so a text that the module
// returned (undecodable bytes as lone surrogates) goes back as the same bytes; a text that cannot
// be encoded (a lone surrogate outside U+DC80..U+DCFF) fails the argument, or the overload test,
// without leaving the encoding error pending. Anything but a str (a char pointer object) is
// converted as the library converts it.
%fragment("ZephAsText", "header", fragment="SWIG_AsCharPtrAndSize") {
SWIGINTERN int ZephAsText(PyObject* obj, char** cptr, size_t* psize, int* alloc) {
    if (!PyUnicode_Check(obj)) {
        return SWIG_AsCharPtrAndSize(obj, cptr, psize, alloc);
    }
    if (!alloc && cptr) {
        return SWIG_RuntimeError;  // the text is a new copy: only a caller that frees it may have it
    }
    PyObject* bytes = PyUnicode_AsEncodedString(obj, "utf-8", "surrogateescape");
    char* text = nullptr;
    Py_ssize_t length = 0;
    if (!bytes || PyBytes_AsStringAndSize(bytes, &text, &length) == -1) {
        Py_XDECREF(bytes);
        PyErr_Clear();
        return SWIG_TypeError;
    }
    if (alloc) {
        *alloc = SWIG_NEWOBJ;
    }
    if (cptr) {
        *cptr = %new_copy_array(text, length + 1, char);
    }
    if (psize) {
        *psize = static_cast<size_t>(length) + 1;
    }
    Py_DECREF(bytes);
    return SWIG_OK;
}
}

// std::string parameters and list elements: the library's conversion, reading texts with the
// one above. The first definition of a fragment is the one used, and this file comes before the
// library's string file, whose own definition is then left out.
%include <typemaps/std_strings.swg>
%std_string_asptr(std::string, char, ZephAsText, "ZephAsText")

// char pointer parameters (the library's typemaps, with the conversion above). A text with a NUL
// before its end fails as one that cannot be encoded: the function would read only its start.
%fragment("ZephAsCharPointer", "header", fragment="ZephAsText") {
SWIGINTERN int ZephAsCharPointer(PyObject* obj, char** cptr, int* alloc) {
    char* text = nullptr;
    size_t size = 0;
    int newText = 0;
    int res = ZephAsText(obj, &text, &size, &newText);
    if (SWIG_IsOK(res) && text && size > 0 && std::strlen(text) + 1 != size) {
        if (newText == SWIG_NEWOBJ) {
            %delete_array(text);
        }
        return SWIG_TypeError;
    }
    if (SWIG_IsOK(res)) {
        if (cptr) {
            *cptr = text;
        } else if (newText == SWIG_NEWOBJ) {
            %delete_array(text);
        }
        if (alloc) {
            *alloc = newText;
        }
    }
    return res;
}
}

%typemap(in, noblock=1, fragment="ZephAsCharPointer") char * (int res, char *buf = 0, int alloc = 0),
                                                      const char * (int res, char *buf = 0, int alloc = 0) {
    res = ZephAsCharPointer($input, &buf, &alloc);
    if (!SWIG_IsOK(res)) {
        %argument_fail(res, "$type", $symname, $argnum);
    }
    $1 = %reinterpret_cast(buf, $1_ltype);
}
%typemap(typecheck, noblock=1, precedence=SWIG_TYPECHECK_STRING, fragment="ZephAsCharPointer") char *, const char * {
    int res = ZephAsCharPointer($input, 0, 0);
    $1 = SWIG_CheckState(res);
}

// The proxy file's initialisers attach the new pointer object themselves: the module's function
// table has no "_swiginit" functions (patch_wrapper.py points the initialisers here).
%pythoncode %{
def _swig_init(self, this):
    try:
        self.this.append(this)
    except __builtin__.Exception:
        self.this = this
%}

// The sample lists of a result history come back as a new tuple of proxies that do not own their
// samples, in the history's order, each carrying its sample's serial (a sample the history dropped
// is refused):  %zeph_sample_tuple(API::TCPResultData)
%define %zeph_sample_tuple(TYPE)
%typemap(out) std::vector<TYPE*> {
    $result = Zephrodyne::Python::ObjectTuple($1, $descriptor(TYPE *));
    if (!$result) {
        SWIG_fail;
    }
}
%enddef

// A 64-bit integer parameter whose C++ declaration names std::int64_t reports that type text in
// its errors (the binding reads int64_t as long long, which reports "int64_t" as declared):
//
//     %zeph_std_int64(timestamp)
//     Sample* SampleGetByTime(long long timestamp) const;
//     %clear long long timestamp;
%define %zeph_std_int64(NAME)
%typemap(in, noblock=1, fragment=SWIG_AsVal_frag(long long)) long long NAME (long long val, int ecode = 0) {
    ecode = SWIG_AsVal(long long)($input, &val);
    if (!SWIG_IsOK(ecode)) {
        %argument_fail(ecode, "std::int64_t", $symname, $argnum);
    }
    $1 = val;
}
%enddef

// Every module that holds lists of API objects keeps them clear of dead objects, until the
// interpreter is gone.
%init %{
    API::CountedInstance::AddDeathWatcher(&Zephrodyne::Python::ScrubHeldLists);
    Py_AtExit([] { API::CountedInstance::RemoveDeathWatcher(&Zephrodyne::Python::ScrubHeldLists); });
%}
