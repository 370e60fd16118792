#pragma once
// Commands of a frame's field modifier: the server object that varies one field of the frame's
// bytes while the stream sends it, stepping its value (incremental) or drawing it (random). The
// Add commands name the frame and give the modifier's own remote id, which every other command
// names. Offset and length are 32-bit, the values 64-bit; the client checks none of them.

#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/RemoteId.h"

namespace Quorvane {
namespace Communication {
namespace FrameModifier {

// Optional: a server that does not list the Add command of a kind has no modifiers of that kind.
struct AddIncrementalFieldModifier : RPC::CommandType<RPC::RemoteId, RPC::RemoteId> {};
struct AddRandomFieldModifier : RPC::CommandType<RPC::RemoteId, RPC::RemoteId> {};
struct DestroyFieldModifier : RPC::CommandType<void, RPC::RemoteId> {};

// The field: its first byte, counted from the start of the frame, and its size in bytes.
struct GetFieldModifierOffset : RPC::CommandType<int, RPC::RemoteId> {};
struct SetFieldModifierOffset : RPC::CommandType<void, RPC::RemoteId, int> {};
struct GetFieldModifierLength : RPC::CommandType<int, RPC::RemoteId> {};
struct SetFieldModifierLength : RPC::CommandType<void, RPC::RemoteId, int> {};

// The values: where an incremental modifier starts, the bounds of both kinds, and the amount an
// incremental modifier adds at each change.
struct GetFieldModifierInitialValue : RPC::CommandType<long long, RPC::RemoteId> {};
struct SetFieldModifierInitialValue : RPC::CommandType<void, RPC::RemoteId, long long> {};
struct GetFieldModifierMinimumValue : RPC::CommandType<long long, RPC::RemoteId> {};
struct SetFieldModifierMinimumValue : RPC::CommandType<void, RPC::RemoteId, long long> {};
struct GetFieldModifierMaximumValue : RPC::CommandType<long long, RPC::RemoteId> {};
struct SetFieldModifierMaximumValue : RPC::CommandType<void, RPC::RemoteId, long long> {};
struct GetFieldModifierValueStep : RPC::CommandType<long long, RPC::RemoteId> {};
struct SetFieldModifierValueStep : RPC::CommandType<void, RPC::RemoteId, long long> {};

}  // namespace FrameModifier
}  // namespace Communication
}  // namespace Quorvane
