/*
 * Fills the snapshot by one refresh during construction. RefreshTimestampGet reads the counter
 * TimeSnapshotRequested, while the method of that name returns the reply's own time.
 */
#include "http/HTTPResultSnapshot.h"

#include "http/HTTPSessionInfo.h"

namespace API {

HTTPResultSnapshot::HTTPResultSnapshot(HTTPSessionInfo& session)
    : SessionResultSnapshot(session, "HTTPResultSnapshot", session, true, Counters()) {
    RefreshImpl();
}

HTTPResultSnapshot::~HTTPResultSnapshot() = default;

long long HTTPResultSnapshot::RefreshTimestampGet() const { return at(CounterId::TimeSnapshotRequested); }

long long HTTPResultSnapshot::TimeSnapshotRequested() const { return ReplyTimestampGet(); }

}  // namespace API
