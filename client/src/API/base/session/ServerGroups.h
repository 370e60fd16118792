#pragma once
// Grouping the root's arguments by their traffic server, for the operations that send one request
// per server (the root's port and schedule operations), and the walk over those groups.

#include <cstdint>
#include <map>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/PrivateExceptions.h"
#include "core/ServedObjects.h"
#include "core/TextUtilities.h"
#include "session/ZephrodyneServer.h"

namespace API {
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

// Runs `send(server, members)` once per server of `objects`, grouped as above, each turn by
// StepWhileLive (core/ServedObjects.h): script code that a wait of an earlier server's request
// runs may remove servers and destroy members. A server removed before or during its turn is
// passed over, and so is a member destroyed before its server's turn; a server left without
// members sends nothing.
template <class T, class ServerOf, class Send>
void EachServerGroup(const std::vector<T*>& objects, ServerOf serverOf, Send send) {
    struct Group {
        ZephrodyneServer* server;
        std::uint64_t serial;
        std::vector<std::pair<T*, std::uint64_t>> members;
    };
    std::vector<Group> groups;
    for (auto& [server, members] : GroupByServer(objects, serverOf)) {
        Group& group = groups.emplace_back(Group{server, server->InstanceSerial(), {}});
        for (T* member : members) group.members.emplace_back(member, member->InstanceSerial());
    }
    for (const Group& group : groups) {
        std::vector<T*> live;
        for (const auto& [member, serial] : group.members)
            if (CountedInstance::IsLiveSerial(serial)) live.push_back(member);
        if (!live.empty()) StepWhileLive(group.serial, [&send, &group, &live] { send(*group.server, live); });
    }
}

}  // namespace Detail
}  // namespace API
