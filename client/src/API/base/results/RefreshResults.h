#pragma once
// Batched refresh of many results on one connection. Each result class registers, when its first
// object is built, how a refresh of a group of its objects is made (see RefreshableResultImpl.h): a
// GroupRefresh, which takes the group's objects one at a time and builds the request as they
// come, then sends it in one go. ResultGroups groups a connection's results by class; the root's
// ResultsRefresh keeps one per server. Sending and accepting are split: the caller sends every
// group's request, then accepts each group later, once every request to every server is in flight.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Quorvane/RPC/ClientFwd.h"
#include "results/AbstractAsyncResult.h"

namespace API {

class AbstractRefreshableResult;

namespace Detail {

// The refresh of one group of objects of one class on one connection: Add takes the objects in
// order (each must be of the group's class), Send sends the group's request (or, without the
// batched command on the server, refreshes every object alone), then AcceptResults hands out the
// reply.
class GroupRefresh : public AbstractAsyncResult {
public:
    virtual void Add(AbstractRefreshableResult& object) = 0;
    virtual void Send() = 0;
};

// Makes the empty group refresh of one class on `client`, with room for `expected` objects.
using RefreshFunction = std::shared_ptr<GroupRefresh> (*)(const Quorvane::RPC::Client& client, std::size_t expected);

// The registry: result class to batch function. Filled as result objects are built; never
// emptied or destroyed.
std::unordered_map<std::type_index, RefreshFunction>& RefreshFunctions();

// Stores `function` for `type`, replacing an earlier entry.
void RegisterRefreshFunction(std::type_index type, RefreshFunction function);

// The empty group refresh of `type` on `client`; std::logic_error for a class that registered
// none.
std::shared_ptr<GroupRefresh> MakeGroupRefresh(std::type_index type, const Quorvane::RPC::Client& client,
                                               std::size_t expected);

// The results of one connection grouped by dynamic class: one group refresh per class, the
// groups in order of first appearance, each taking its objects in the order they are added and
// writing its request as they come.
class ResultGroups {
public:
    // `owner`: the serial (CountedInstance) of the object whose connection `client` is, or 0;
    // `expected`: room for the objects of the first group.
    ResultGroups(const Quorvane::RPC::Client& client, std::uint64_t owner, std::size_t expected);

    // Adds `object` to the group of its class. A null pointer raises std::bad_typeid.
    void Add(AbstractRefreshableResult* object);
    // Sends each group (a class without the batched command refreshes its objects alone) and
    // appends it to `pending`, but none once the owner has gone (a wait of an earlier group may
    // run a handler that removes it, and its connection with it).
    void Send(std::vector<std::shared_ptr<AbstractAsyncResult>>& pending);
    // Whether the owner (when one was named) is still there.
    bool OwnerLive() const noexcept;

private:
    const Quorvane::RPC::Client& client_;
    const std::uint64_t owner_;
    std::size_t expected_;
    std::vector<std::pair<const std::type_info*, std::shared_ptr<GroupRefresh>>> groups_;
    // Neighbours are mostly of one class: its group is kept at hand.
    const std::type_info* lastType_ = nullptr;
    GroupRefresh* lastGroup_ = nullptr;
};

// The objects of one connection refreshed as a script's grouped refresh does it for each
// server: grouped (ResultGroups) and sent, one pending result per class. Every request has been
// sent, and every result of a class without batched command has been refreshed, when it returns;
// nothing has been accepted yet. A null entry raises std::bad_typeid before anything is sent.
std::vector<std::shared_ptr<AbstractAsyncResult>> RefreshResults(const Quorvane::RPC::Client& client,
                                                                 const std::vector<AbstractRefreshableResult*>& objects);

}  // namespace Detail
}  // namespace API
