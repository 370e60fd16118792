#pragma once
// What a wrapper does, read from its name. The typemaps ask with the wrapper's name as a literal
// ("$symname"), so the compiler answers and a wrapper carries only the code its answer needs:
//
//     if (IsDestructor("delete_ZephrodynePortList")) ...
//     ListUsed<UseOf("ZephrodynePortList_append")>(list);   // HeldLists.h
//
// Needs no interpreter.

#include <cstddef>

namespace Zephrodyne {
namespace Python {

// Whether the wrapper named `name` destroys its first argument (a "delete_" function).
constexpr bool IsDestructor(const char* name) {
    const char prefix[] = "delete_";
    for (int i = 0; prefix[i] != '\0'; ++i) {
        if (name[i] != prefix[i]) {
            return false;
        }
    }
    return true;
}

// What a list operation does to the list it is called on.
enum class ListUse {
    Reads,          // reads only
    Appends,        // may add at the end, changes nothing before
    TakesLast,      // may remove the last element, changes nothing before
    Changes,        // may change the list anywhere
    ChangesOthers,  // may change this list and another one (swap)
};

struct ListOperation {
    const char* name;
    ListUse use;
};

// The operations that do not change the list anywhere, by the end of their wrapper's name
// ("ZephrodynePortList_append"). Longer names before their suffixes ("pop_back" before "back").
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

// Whether the wrapper name `symname` (of `length` characters) ends with "_" and `name`.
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

// What the wrapper named `symname` does to its list; Changes for any name not listed above.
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

}  // namespace Python
}  // namespace Zephrodyne
