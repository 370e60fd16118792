#include "Quorvane/RPC/ServerObject.h"

#include <stdexcept>

namespace Quorvane {
namespace RPC {

std::mutex& ServerObjectInterface::getMutex() {
    static std::mutex fMutex;
    return fMutex;
}

ServerObjectInterface::Registry& ServerObjectInterface::getRegisteredObjects(std::lock_guard<std::mutex>&) {
    static Registry registered;
    return registered;
}

ServerObjectInterface* ServerObjectInterface::findInterfaceById(const RemoteId& id) {
    std::lock_guard<std::mutex> lock(getMutex());
    Registry& registered = getRegisteredObjects(lock);
    const auto entry = registered.find(id);
    return entry == registered.end() ? nullptr : entry->second;
}

ServerObjectInterface* ServerObjectInterface::getInterfaceById(const RemoteId& id) {
    ServerObjectInterface* object = findInterfaceById(id);
    if (object == nullptr) throw std::runtime_error("Remote object not found: " + id.toString());
    return object;
}

}  // namespace RPC
}  // namespace Quorvane
