#pragma once
// Declarations only, for headers that name a connection or a remote error by reference and leave
// the definitions to their sources (Client.h, Exception.h).

namespace Quorvane {
namespace RPC {

class Client;
class Exception;

}  // namespace RPC
}  // namespace Quorvane
