#pragma once
// The scenario children of an endpoint agent, one list per kind, held by the agent
// (API::Ambrovant::ChildAdd, ChildGet, ChildRemove).
//
// A class joins by naming its kind and taking the agent in its constructor, which creates its
// server object with the agent's remote id; its add, list and remove functions are then one line
// each, defined beside the class:
//
//     class StreamMobile : public AbstractObject, ... {
//     public:
//         static constexpr AgentChildKind AgentKind = AgentChildKind::Stream;
//         explicit StreamMobile(Ambrovant& agent);
//     };
//     StreamMobile* Ambrovant::TxStreamAdd() { return ChildAdd<StreamMobile>(); }
//
// The numbers of the kinds fix the order of tear-down: the agent releases its lists from the
// highest number to the lowest (streams first, HTTP clients last), each list from its last
// object to its first, and only then destroys itself on the server.

#include <map>
#include <memory>

#include "core/ChildObjects.h"
#include "port/PortChildLists.h"

namespace API {

enum class AgentChildKind : int {
    HTTPClient = 1,
    TriggerBasic = 2,
    LatencyBasic = 3,
    LatencyDistribution = 4,
    Stream = 5,
};

namespace Detail {

// The agent's lists by kind; a kind's list is made when its first object is added.
class AgentChildLists {
public:
    AgentChildLists() = default;
    AgentChildLists(const AgentChildLists&) = delete;
    AgentChildLists& operator=(const AgentChildLists&) = delete;
    ~AgentChildLists() { clear(); }

    template <class T> ChildObjects<T>* find() const {
        const auto it = lists_.find(T::AgentKind);
        return it == lists_.end() ? nullptr : &checked<T>(*it->second).objects;
    }
    template <class T> ChildObjects<T>& get() {
        std::unique_ptr<PortChildListBase>& list = lists_[T::AgentKind];
        if (!list) list = std::make_unique<PortChildList<T>>();
        return checked<T>(*list).objects;
    }

    // Releases every list, the highest kind first.
    void clear() noexcept {
        for (auto it = lists_.rbegin(); it != lists_.rend(); ++it) it->second->clear();
    }

private:
    template <class T> static PortChildList<T>& checked(PortChildListBase& list) {
        auto* typed = dynamic_cast<PortChildList<T>*>(&list);
        if (typed == nullptr) throw std::logic_error("AgentChildLists: two classes share one kind");
        return *typed;
    }

    std::map<AgentChildKind, std::unique_ptr<PortChildListBase>> lists_;
};

}  // namespace Detail
}  // namespace API
