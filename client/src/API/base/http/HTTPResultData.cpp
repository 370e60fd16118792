#include "http/HTTPResultData.h"

#include "http/HTTPResultHistory.h"

namespace API {

HTTPResultData::HTTPResultData(HTTPResultHistory& history, Counters counters, bool cumulative)
    : AbstractObject(history, "HTTPResultData"),
      HTTPResultCounters(history.GetHTTPSessionInfo(), cumulative, std::move(counters)) {
    history.UnregisterChild(this);
}

HTTPResultData::~HTTPResultData() = default;

void HTTPResultData::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterCounterAttributes(*this, Attributes::Sample);
}

void HTTPResultData::Initialize() { AbstractObject::Initialize(); }


void HTTPResultData::Finalize() { AbstractObject::Finalize(); }

long long HTTPResultData::TimeSnapshotRequested() const {
    return at(CounterId::TimeSnapshotRequested);
}

void HTTPResultData::UpdateCounters(const HTTPResultData& other) { SetCounters(other.CountersGet()); }

}  // namespace API
