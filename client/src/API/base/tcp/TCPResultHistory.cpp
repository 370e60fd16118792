/*
 * Ties the shared history base to one TCP session information, which it hands back as the base's
 * `owner_`.
 */
#include "tcp/TCPResultHistory.h"

#include "tcp/TCPSessionInfo.h"

namespace API {

TCPResultHistory::TCPResultHistory(TCPSessionInfo& info) : SessionResultHistory(info, "TCPResultHistory") {}

TCPResultHistory::~TCPResultHistory() = default;

TCPSessionInfo& TCPResultHistory::GetTCPSessionInfo() const { return owner_; }

}  // namespace API
