#pragma once
// The scenario children of an endpoint agent, one list per kind, held by the agent
// (API::Ambrovant::ChildAdd, ChildGet, ChildRemove).
//
// A class joins by naming its kind and taking the agent in its constructor, which creates its
// server object with the agent's remote id; its add, list and remove functions are then one line
// each, defined in wiring/AmbrovantChildren.cpp:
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

struct AgentKindOf {
    template <class T> static constexpr AgentChildKind Of = T::AgentKind;
    static constexpr const char* Clash = "AgentChildLists: two classes share one kind";
};

// The agent's lists by kind (port/PortChildLists.h), released the highest kind first.
class AgentChildLists : public ChildListsByKind<AgentChildKind, AgentKindOf> {
public:
    ~AgentChildLists() { clear(); }
};

}  // namespace Detail
}  // namespace API
