#include "http/HTTPResultSnapshot.h"

#include "http/HTTPSessionInfo.h"
#include "results/ResultDataType.h"

namespace API {

HTTPResultSnapshot::HTTPResultSnapshot(HTTPSessionInfo& session)
    : AbstractRefreshableResult(session, "HTTPResultSnapshot"), HTTPResultCounters(session, true, {}), session_(session) {
    RefreshImpl();
}

HTTPResultSnapshot::~HTTPResultSnapshot() = default;

void HTTPResultSnapshot::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterAttributeImpl("Cumulative/Interval",
                          [] { return ToStringImpl(ResultDataType::Cumulative, Identity<ResultDataType>()); });
    RegisterCounterAttributes(*this, Attributes::Snapshot);
}

void HTTPResultSnapshot::Initialize() { AbstractObject::Initialize(); }


void HTTPResultSnapshot::Finalize() { AbstractObject::Finalize(); }

void HTTPResultSnapshot::RefreshImpl() { RefreshAlone(*this, *session_.getClient()); }

long long HTTPResultSnapshot::RefreshTimestampGet() const {
    return at(CounterId::TimeSnapshotRequested);
}

long long HTTPResultSnapshot::TimeSnapshotRequested() const { return refreshTimestamp_; }

void HTTPResultSnapshot::AppendToBatch(Batch& batch) const { batch.Emplace(session_.getRemoteId()); }

void HTTPResultSnapshot::setResult(const Record& record) {
    SetCounters(record.counters);
    refreshTimestamp_ = record.timestamp;
}

}  // namespace API
