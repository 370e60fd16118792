#include "results/RefreshResults.h"

#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "results/AbstractRefreshableResult.h"
#include "core/TextUtilities.h"

namespace API {
namespace Detail {

std::unordered_map<std::type_index, RefreshFunction>& RefreshFunctions() {
    static auto* functions = new std::unordered_map<std::type_index, RefreshFunction>();
    return *functions;
}

void RegisterRefreshFunction(std::type_index type, RefreshFunction function) { RefreshFunctions()[type] = function; }

std::shared_ptr<GroupRefresh> MakeGroupRefresh(std::type_index type, const Quorvane::RPC::Client& client,
                                               std::size_t expected) {
    const auto function = RefreshFunctions().find(type);
    if (function == RefreshFunctions().end())
        throw std::logic_error("RefreshResults: no refresh function for " + Demangle(type.name()));
    return function->second(client, expected);
}

std::vector<std::shared_ptr<AbstractAsyncResult>> RefreshResults(const Quorvane::RPC::Client& client,
                                                                 const std::vector<AbstractRefreshableResult*>& objects) {
    std::vector<std::pair<const std::type_info*, std::shared_ptr<GroupRefresh>>> groups;
    // Neighbours are mostly of one class: its group is kept at hand.
    const std::type_info* lastType = nullptr;
    GroupRefresh* lastGroup = nullptr;
    for (AbstractRefreshableResult* object : objects) {
        const std::type_info& type = typeid(*object);  // std::bad_typeid for a null entry
        if (&type != lastType) {
            lastGroup = nullptr;
            for (const auto& [known, group] : groups)
                if (*known == type) lastGroup = group.get();
            if (lastGroup == nullptr) {
                // Mostly the only class: its group takes every object without regrowing.
                groups.emplace_back(&type, MakeGroupRefresh(type, client, groups.empty() ? objects.size() : 0));
                lastGroup = groups.back().second.get();
            }
            lastType = &type;
        }
        lastGroup->Add(*object);
    }

    std::vector<std::shared_ptr<AbstractAsyncResult>> pending;
    pending.reserve(groups.size());
    for (auto& [type, group] : groups) {
        group->Send();
        pending.push_back(std::move(group));
    }
    return pending;
}

}  // namespace Detail
}  // namespace API
