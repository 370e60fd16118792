#pragma once
// Commands of the VLAN tags of a port. Every command takes the port's remote id first. Servers
// that list GetCount stack several tags per port and address each by its index (its position
// among the port's tags, from 0); the others keep one tag per port and have no TPID command.
// No command removes a tag. Flags travel as 32-bit integers 0 or 1.

#include "Quorvane/Communication/RangedValue.h"
#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/RemoteId.h"

namespace Quorvane {
namespace Communication {
namespace VLAN {

struct AddVLANTag : RPC::CommandType<void, RPC::RemoteId> {};
// The number of tags of the port, the one just added included.
struct GetCount : RPC::CommandType<int, RPC::RemoteId> {};

// Stacking: (port id, index[, value]).
struct GetIdByIndex : RPC::CommandType<int, RPC::RemoteId, int> {};
struct SetIdByIndex : RPC::CommandType<void, RPC::RemoteId, int, int> {};
struct GetPriorityByIndex : RPC::CommandType<int, RPC::RemoteId, int> {};
struct SetPriorityByIndex : RPC::CommandType<void, RPC::RemoteId, int, int> {};
struct GetDropEligibleByIndex : RPC::CommandType<bool, RPC::RemoteId, int> {};
struct SetDropEligibleByIndex : RPC::CommandType<void, RPC::RemoteId, int, bool> {};
// A negative TPID in the reply raises InvalidConfig while decoding.
struct GetProtocolIdByIndex : RPC::CommandType<RangedValue<int, 0, 2147483647>, RPC::RemoteId, int> {};
struct SetProtocolIdByIndex : RPC::CommandType<void, RPC::RemoteId, int, int> {};

// A single tag per port: (port id[, value]).
struct GetId : RPC::CommandType<int, RPC::RemoteId> {};
struct SetId : RPC::CommandType<void, RPC::RemoteId, int> {};
struct GetPriority : RPC::CommandType<int, RPC::RemoteId> {};
struct SetPriority : RPC::CommandType<void, RPC::RemoteId, int> {};
struct GetDropEligible : RPC::CommandType<bool, RPC::RemoteId> {};
struct SetDropEligible : RPC::CommandType<void, RPC::RemoteId, bool> {};

}  // namespace VLAN
}  // namespace Communication
}  // namespace Quorvane
