#pragma once
// Batched refresh of many results on one connection. Each result class registers, when its first
// object is built, how a refresh of a group of its objects is made (see RefreshableResultImpl.h): a
// GroupRefresh, which takes the group's objects one at a time and builds the request as they
// come, then sends it in one go. Sending and accepting are split: the caller sends every group's
// request, then accepts each group later, once every request to every server is in flight.

#include <cstddef>
#include <memory>
#include <typeindex>
#include <unordered_map>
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

// Groups `objects` by dynamic class (each group in input order, the groups in order of first
// appearance) and sends each group: one pending result per class. Every request has been sent,
// and every result of a class without batched command has been refreshed, when it returns;
// nothing has been accepted yet. A null entry raises std::bad_typeid before anything is sent.
std::vector<std::shared_ptr<AbstractAsyncResult>> RefreshResults(const Quorvane::RPC::Client& client,
                                                                 const std::vector<AbstractRefreshableResult*>& objects);

}  // namespace Detail
}  // namespace API
