#include "Quorvane/RPC/Protocol.h"

#include "Quorvane/RPC/Errors.h"
#include "Quorvane/RPC/RemoteError.h"

namespace Quorvane {
namespace RPC {

std::tuple<ResultCode, RecursiveAttribute> ReadReplyEnvelope(const std::string& body) {
    std::tuple<ResultCode, RecursiveAttribute> reply;
    Unpack(Deserialize(body), reply);
    return reply;
}

void RaiseReplyError(ResultCode code, const RecursiveAttribute& payload, const ExceptionMapper* mapper) {
    if (code == ResultRemoteError) {
        try {
            throw Extract<Exception>(payload);
        } catch (...) {
            RethrowMapped(mapper);
        }
    }
    throw BadResultCode(code);
}

}  // namespace RPC
}  // namespace Quorvane
