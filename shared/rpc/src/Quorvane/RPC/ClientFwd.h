#pragma once
// Declarations only, for headers that name a connection, a remote error or a late reply by
// reference or pointer and leave the definitions to their sources (Client.h, Exception.h,
// LateReply.h).

namespace Quorvane {
namespace RPC {

class Client;
class Exception;
class LateReply;

}  // namespace RPC
}  // namespace Quorvane
