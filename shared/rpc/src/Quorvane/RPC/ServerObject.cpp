/*
 * Keeps the process-wide map from remote ids to server objects and looks objects up under one
 * mutex. Both are function-local statics, created on first use, so they do not depend on the
 * initialisation order of source files.
 */
#include "Quorvane/RPC/ServerObject.h"

#include <stdexcept>

namespace Quorvane {
namespace RPC {

std::mutex& ServerObjectInterface::GetMutex() {
    static std::mutex fMutex;
    return fMutex;
}

ServerObjectInterface::Registry& ServerObjectInterface::GetRegisteredObjects(std::lock_guard<std::mutex>&) {
    static Registry registered;
    return registered;
}

ServerObjectInterface* ServerObjectInterface::FindInterfaceById(const RemoteId& id) {
    // The lock covers the lookup alone; the caller must make sure the returned object stays alive.
    std::lock_guard<std::mutex> lock(GetMutex());
    Registry& registered = GetRegisteredObjects(lock);
    const auto entry = registered.find(id);
    return entry == registered.end() ? nullptr : entry->second;
}

ServerObjectInterface* ServerObjectInterface::GetInterfaceById(const RemoteId& id) {
    // Locks the mutex itself, so do not call this while holding GetMutex(): std::mutex is not
    // recursive.
    ServerObjectInterface* object = FindInterfaceById(id);
    if (object == nullptr) throw std::runtime_error("Remote object not found: " + id.toString());
    return object;
}

}  // namespace RPC
}  // namespace Quorvane
