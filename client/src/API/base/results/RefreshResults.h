#pragma once
// Batched refresh of many results on one connection. The results are grouped by their dynamic
// class, and each group goes to the batch function that its class registered (every result
// class registers one when its first object is built, see RefreshByCommand.h). Sending and
// accepting are split: RefreshResults sends every request and returns the pending results; the
// caller accepts them later, once every request to every server is in flight.

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Quorvane/RPC/ClientFwd.h"
#include "results/AbstractAsyncResult.h"

namespace API {

class AbstractRefreshableResult;

namespace Detail {

using RefreshFunction = std::shared_ptr<AbstractAsyncResult> (*)(const Quorvane::RPC::Client& client,
                                                                 const std::vector<AbstractRefreshableResult*>& objects);

// The registry: result class to batch function. Filled as result objects are built; never
// emptied or destroyed.
std::unordered_map<std::type_index, RefreshFunction>& RefreshFunctions();

// Stores `function` for `type`, replacing an earlier entry.
void RegisterRefreshFunction(std::type_index type, RefreshFunction function);

// Groups `objects` by dynamic class (each group in input order, the groups in order of first
// appearance) and runs each class's batch function with `client`: one pending result per class.
// Every request has been sent, and every result of a class without batched command has been
// refreshed, when it returns; nothing has been accepted yet. A null entry raises
// std::bad_typeid before anything is sent.
std::vector<std::shared_ptr<AbstractAsyncResult>> RefreshResults(const Quorvane::RPC::Client& client,
                                                                 const std::vector<AbstractRefreshableResult*>& objects);

}  // namespace Detail
}  // namespace API
