/*
 * Ties a sampled history to its session, which the base holds as owner_ and the getter hands back.
 */
#include "http/HTTPResultHistory.h"

#include "http/HTTPSessionInfo.h"

namespace API {

HTTPResultHistory::HTTPResultHistory(HTTPSessionInfo& session) : SessionResultHistory(session, "HTTPResultHistory") {}

HTTPResultHistory::~HTTPResultHistory() = default;

HTTPSessionInfo& HTTPResultHistory::GetHTTPSessionInfo() const { return owner_; }

}  // namespace API
