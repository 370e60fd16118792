/*
 * Sorts the result objects of one connection by dynamic class and sends one refresh per class. A
 * registry maps each class to the function that makes its group; it must hold a class before the
 * first object of that class is added. Adding fills the groups, sending starts them, and the
 * caller then accepts each group handed back.
 */
#include "results/RefreshResults.h"

#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "results/AbstractRefreshableResult.h"
#include "core/CountedInstance.h"
#include "core/TextUtilities.h"

namespace API {
namespace Detail {

std::unordered_map<std::type_index, RefreshFunction>& RefreshFunctions() {
    // Created on first use and never deleted, so it can be reached during static construction and
    // destruction alike.
    static auto* functions = new std::unordered_map<std::type_index, RefreshFunction>();
    return *functions;
}

// Runs again for each result object built, so storing the same function twice must stay harmless.
void RegisterRefreshFunction(std::type_index type, RefreshFunction function) { RefreshFunctions()[type] = function; }

std::shared_ptr<GroupRefresh> MakeGroupRefresh(std::type_index type, const Quorvane::RPC::Client& client,
                                               std::size_t expected) {
    const auto function = RefreshFunctions().find(type);
    if (function == RefreshFunctions().end())
        throw std::logic_error("RefreshResults: no refresh function for " + Demangle(type.name()));
    return function->second(client, expected);
}

ResultGroups::ResultGroups(const Quorvane::RPC::Client& client, std::uint64_t owner, std::size_t expected)
    : client_(client), owner_(owner), expected_(expected) {}

void ResultGroups::Add(AbstractRefreshableResult* object) {
    const std::type_info& type = typeid(*object);  // std::bad_typeid for a null entry
    // Equal addresses are only a shortcut; a miss falls back to comparing by value. For classes A,
    // A, B, A the groups are searched three times and two are made.
    if (&type != lastType_) {
        lastGroup_ = nullptr;
        for (const auto& [known, group] : groups_)
            if (*known == type) lastGroup_ = group.get();
        if (lastGroup_ == nullptr) {
            // Mostly the only class: its group takes every object without regrowing.
            groups_.emplace_back(&type, MakeGroupRefresh(type, client_, std::exchange(expected_, 0)));
            lastGroup_ = groups_.back().second.get();
        }
        lastType_ = &type;
    }
    lastGroup_->Add(*object);
}

void ResultGroups::Send(std::vector<std::shared_ptr<AbstractAsyncResult>>& pending) {
    for (auto& [type, group] : groups_) {
        if (!OwnerLive()) return;
        group->Send();
        // The shared pointer keeps the group, whose members the awaited reply refers to, alive
        // after this ResultGroups is gone.
        pending.push_back(group);
    }
}

bool ResultGroups::OwnerLive() const noexcept { return owner_ == 0 || CountedInstance::IsLiveSerial(owner_); }

std::vector<std::shared_ptr<AbstractAsyncResult>> RefreshResults(const Quorvane::RPC::Client& client,
                                                                 const std::vector<AbstractRefreshableResult*>& objects) {
    // Owner 0 turns the liveness check off, so the caller must keep the client alive throughout.
    ResultGroups groups(client, 0, objects.size());
    for (AbstractRefreshableResult* object : objects) groups.Add(object);
    std::vector<std::shared_ptr<AbstractAsyncResult>> pending;
    groups.Send(pending);
    return pending;
}

}  // namespace Detail
}  // namespace API
