/*
 * Wraps an out-of-range number in InvalidConfig for HandleError, which must throw because
 * RefuseRangedValue is declared noreturn.
 */
#include "tcp/TCPPortNumber.h"

#include "Quorvane/Communication/Exception.h"
#include "session/ZephrodyneServer.h"

namespace API {
namespace Detail {

void RefuseRangedValue(const ZephrodyneServer& server, long long value) {
    server.HandleError(Quorvane::Communication::InvalidConfig(value));
}

}  // namespace Detail
}  // namespace API
