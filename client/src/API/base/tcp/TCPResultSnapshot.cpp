/*
 * Fills the counters by a refresh inside the constructor, so a finished snapshot has had one
 * successful reply; `update` replaces the counters without asking the server.
 */
#include "tcp/TCPResultSnapshot.h"

#include "tcp/TCPSessionInfo.h"

namespace API {

TCPResultSnapshot::TCPResultSnapshot(TCPSessionInfo& info) : SessionResultSnapshot(info, "TCPResultSnapshot") {
    RefreshImpl();
}

TCPResultSnapshot::~TCPResultSnapshot() = default;

long long TCPResultSnapshot::RefreshTimestampGet() const { return ReplyTimestampGet(); }

void TCPResultSnapshot::update(std::map<CounterId, long long> counters) { SetCounters(Counters(std::move(counters))); }

}  // namespace API
