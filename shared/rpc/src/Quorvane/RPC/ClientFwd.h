#pragma once
// Declarations only, for headers that name a connection, a remote error or a left reply by
// reference or pointer and leave the definitions to their sources (Client.h, Exception.h).

namespace Quorvane {
namespace RPC {

class Client;
class Exception;

namespace Detail {
class LeftReply;
}  // namespace Detail

}  // namespace RPC
}  // namespace Quorvane
