#include "tcp/TCPResultSnapshot.h"

#include "results/ResultDataType.h"
#include "tcp/TCPSessionInfo.h"

namespace API {

TCPResultSnapshot::TCPResultSnapshot(TCPSessionInfo& info)
    : AbstractRefreshableResult(info, "TCPResultSnapshot"), info_(info) {
    RefreshImpl();
}

TCPResultSnapshot::~TCPResultSnapshot() = default;

void TCPResultSnapshot::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterAttributeImpl("Cumulative/Interval",
                          [] { return ToStringImpl(ResultDataType::Cumulative, Identity<ResultDataType>()); });
    RegisterCounterAttributes(*this, Attributes::Snapshot);
}

void TCPResultSnapshot::Initialize() { AbstractObject::Initialize(); }


void TCPResultSnapshot::Finalize() { AbstractObject::Finalize(); }

void TCPResultSnapshot::RefreshImpl() { RefreshAlone(*this, *info_.getClient()); }

long long TCPResultSnapshot::RefreshTimestampGet() const { return refreshTimestamp_; }

void TCPResultSnapshot::AppendToBatch(Batch& batch) const { batch.Emplace(info_.getRemoteId()); }

void TCPResultSnapshot::setResult(const Record& record) {
    SetCounters(std::get<1>(record));
    refreshTimestamp_ = std::get<0>(record);
}

}  // namespace API
