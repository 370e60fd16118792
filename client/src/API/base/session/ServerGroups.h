#pragma once
// Grouping the root's arguments by their traffic server, for the operations that send one request
// per server (the root's port and schedule operations).

#include <map>
#include <typeinfo>
#include <vector>

#include "core/PrivateExceptions.h"
#include "core/TextUtilities.h"

namespace API {

class ZephrodyneServer;

namespace Detail {

// Groups by the server (by address) and keeps the given order within each group; a null entry
// raises NullPointerException "<T>".
template <class T, class ServerOf>
std::map<ZephrodyneServer*, std::vector<T*>> GroupByServer(const std::vector<T*>& objects, ServerOf serverOf) {
    std::map<ZephrodyneServer*, std::vector<T*>> groups;
    for (T* object : objects) {
        if (object == nullptr) throw PrivateExceptions::NullPointerException(Demangle(typeid(T).name()));
        groups[serverOf(*object)].push_back(object);
    }
    return groups;
}

}  // namespace Detail
}  // namespace API
