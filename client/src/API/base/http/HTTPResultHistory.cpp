#include "http/HTTPResultHistory.h"

#include "core/Duration.h"
#include "http/HTTPSessionInfo.h"

namespace API {

HTTPResultHistory::HTTPResultHistory(HTTPSessionInfo& session)
    : AbstractRefreshableResult(session, "HTTPResultHistory"), SampledResultHistory(session), session_(session) {}

HTTPResultHistory::~HTTPResultHistory() = default;

void HTTPResultHistory::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterAttribute("Refresh timestamp", &HTTPResultHistory::RefreshTimestampGet);
    RegisterAttributeImpl("Sampling interval duration", [this] {
        return ToStringImpl(Duration(SamplingIntervalDurationGet()), Identity<Duration>());
    });
    RegisterAttribute("Sampling buffer length", &HTTPResultHistory::SamplingBufferLengthGet);
}

void HTTPResultHistory::Initialize() {
    Refresh();
    AbstractObject::Initialize();
}

void HTTPResultHistory::Finalize() { AbstractObject::Finalize(); }

void HTTPResultHistory::RefreshImpl() { RefreshAlone(*this, *session_.getClient()); }

HTTPSessionInfo& HTTPResultHistory::GetHTTPSessionInfo() const { return session_; }

void HTTPResultHistory::AppendToBatch(Batch& batch) const { batch.Emplace(session_.getRemoteId()); }

void HTTPResultHistory::setResult(const Record& record) {
    AcceptReply(record.timestamp, record.interval, record.cumulative,
                [this](const HTTPResultData::Counters& counters, bool cumulative) {
                    return new HTTPResultData(*this, counters, cumulative);
                });
}

}  // namespace API
