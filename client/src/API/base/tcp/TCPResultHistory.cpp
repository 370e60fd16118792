#include "tcp/TCPResultHistory.h"

#include "core/Duration.h"
#include "tcp/TCPSessionInfo.h"

namespace API {

TCPResultHistory::TCPResultHistory(TCPSessionInfo& info)
    : AbstractRefreshableResult(info, "TCPResultHistory"), SampledResultHistory(info), info_(info) {}

TCPResultHistory::~TCPResultHistory() = default;

void TCPResultHistory::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterAttribute("Refresh timestamp", &TCPResultHistory::RefreshTimestampGet);
    RegisterAttributeImpl("Sampling interval duration", [this] {
        return ToStringImpl(Duration(SamplingIntervalDurationGet()), Identity<Duration>());
    });
    RegisterAttribute("Sampling buffer length", &TCPResultHistory::SamplingBufferLengthGet);
}

void TCPResultHistory::Initialize() {
    Refresh();
    AbstractObject::Initialize();
}

void TCPResultHistory::Finalize() { AbstractObject::Finalize(); }

void TCPResultHistory::RefreshImpl() { RefreshAlone(*this, *info_.getClient()); }

TCPSessionInfo& TCPResultHistory::GetTCPSessionInfo() const { return info_; }

void TCPResultHistory::AppendToBatch(Batch& batch) const { batch.Emplace(info_.getRemoteId()); }

void TCPResultHistory::setResult(const Record& record) {
    AcceptReply(std::get<0>(record), std::get<1>(record), std::get<2>(record),
                [this](const TCPResultData::Counters& counters, bool) { return new TCPResultData(*this, counters); });
}

}  // namespace API
