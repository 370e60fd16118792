/*
 * Decodes a reply body into its code and payload, and turns an error payload into a raised C++
 * exception.
 */
#include "Quorvane/RPC/Protocol.h"

#include "Quorvane/RPC/RemoteError.h"

namespace Quorvane {
namespace RPC {

std::tuple<ResultCode, RecursiveAttribute> ReadReplyEnvelope(const std::string& body) {
    std::tuple<ResultCode, RecursiveAttribute> reply;
    Unpack(Deserialize(body), reply);
    return reply;
}

void RaiseRemoteError(const RecursiveAttribute& payload, const ExceptionMapper* mapper) {
    try {
        // Thrown only to become the current exception, which RethrowMapped works on.
        throw Extract<Exception>(payload);
    } catch (...) {
        RethrowMapped(mapper);
    }
}

}  // namespace RPC
}  // namespace Quorvane
