/*
 * Defines the out-of-line virtual destructor of the pending-refresh interface.
 */
#include "results/AbstractAsyncResult.h"

namespace API {

AbstractAsyncResult::~AbstractAsyncResult() = default;

}  // namespace API
