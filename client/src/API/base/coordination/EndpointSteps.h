#pragma once
// The checks and the loop of an operation on a list of endpoint agents, shared by the
// coordination server's operations (DevicesStart, DevicesPrepare, ...) and the root's
// (AmbrovantsStart, AmbrovantsPrepare, ...).

#include <cstdint>
#include <utility>
#include <vector>

#include "coordination/Ambrovant.h"
#include "core/CountedInstance.h"
#include "core/PrivateExceptions.h"
#include "core/ServedObjects.h"

namespace API {
namespace Detail {

// A null entry raises the null-reference error before anything is sent.
inline void RequireEndpoints(const std::vector<Ambrovant*>& endpoints) {
    for (const Ambrovant* endpoint : endpoints)
        if (endpoint == nullptr) throw PrivateExceptions::NullPointerException("Ambrovant");
}

// Runs `step` on each agent in order; the first error ends the loop. Script code that a wait of a
// step runs (a signal handler) may destroy any agent of the list, the waiting one among them:
// each agent is named while its step runs (core/ServedObjects.h), and one that is dead by its
// turn ends the loop as ServedObjectDied before anything is sent for it.
template <class Step> void EachEndpoint(const std::vector<Ambrovant*>& endpoints, Step step) {
    RequireEndpoints(endpoints);
    // The agents and their serials as listed now: script code that a step's wait runs may change
    // or delete the list itself.
    std::vector<std::pair<Ambrovant*, std::uint64_t>> listed;
    listed.reserve(endpoints.size());
    for (Ambrovant* endpoint : endpoints) listed.emplace_back(endpoint, endpoint->InstanceSerial());
    for (const auto& [endpoint, serial] : listed) {
        if (!CountedInstance::IsLiveSerial(serial)) throw ServedObjectDied{serial};
        const ServedObject served(*endpoint);
        step(*endpoint);
    }
}

}  // namespace Detail
}  // namespace API
