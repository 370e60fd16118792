/*
 * Compiles the result base's destructor once, for derived destructors to call.
 */
#include "results/AbstractRefreshableResult.h"

namespace API {

AbstractRefreshableResult::~AbstractRefreshableResult() = default;

}  // namespace API
