#include "results/AbstractAsyncResult.h"

namespace API {

AbstractAsyncResult::~AbstractAsyncResult() = default;

void Detail::AsyncNoResult::AcceptResults() {}

}  // namespace API
