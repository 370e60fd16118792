#include "results/RefreshResults.h"

#include <stdexcept>
#include <typeinfo>

#include "results/AbstractRefreshableResult.h"
#include "core/TextUtilities.h"

namespace API {
namespace Detail {

std::unordered_map<std::type_index, RefreshFunction>& RefreshFunctions() {
    static auto* functions = new std::unordered_map<std::type_index, RefreshFunction>();
    return *functions;
}

void RegisterRefreshFunction(std::type_index type, RefreshFunction function) { RefreshFunctions()[type] = function; }

std::vector<std::shared_ptr<AbstractAsyncResult>> RefreshResults(const Quorvane::RPC::Client& client,
                                                                 const std::vector<AbstractRefreshableResult*>& objects) {
    std::vector<std::type_index> order;
    std::unordered_map<std::type_index, std::vector<AbstractRefreshableResult*>> groups;
    // Neighbours are mostly of one class: its group is kept at hand (hashing a class costs more
    // than the rest of the grouping).
    const std::type_info* lastType = nullptr;
    std::vector<AbstractRefreshableResult*>* lastGroup = nullptr;
    for (AbstractRefreshableResult* object : objects) {
        const std::type_info& type = typeid(*object);  // std::bad_typeid for a null entry
        if (&type != lastType) {
            auto [group, added] = groups.try_emplace(std::type_index(type));
            if (added) {
                // Mostly the only class: its group takes every object without regrowing.
                if (order.empty()) group->second.reserve(objects.size());
                order.push_back(std::type_index(type));
            }
            lastType = &type;
            lastGroup = &group->second;
        }
        lastGroup->push_back(object);
    }

    std::vector<std::shared_ptr<AbstractAsyncResult>> pending;
    pending.reserve(order.size());
    for (const std::type_index& type : order) {
        const auto function = RefreshFunctions().find(type);
        if (function == RefreshFunctions().end())
            throw std::logic_error("RefreshResults: no refresh function for " + Demangle(type.name()));
        pending.push_back(function->second(client, groups.at(type)));
    }
    return pending;
}

}  // namespace Detail
}  // namespace API
