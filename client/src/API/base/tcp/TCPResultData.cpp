#include "tcp/TCPResultData.h"

#include "tcp/TCPResultHistory.h"

namespace API {

TCPResultData::TCPResultData(TCPResultHistory& history, Counters counters)
    : AbstractObject(history, "TCPResultData"), TCPResultCounters(std::move(counters)) {
    history.UnregisterChild(this);
}

TCPResultData::~TCPResultData() = default;

void TCPResultData::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterCounterAttributes(*this, Attributes::Sample);
}

void TCPResultData::Initialize() { AbstractObject::Initialize(); }


void TCPResultData::Finalize() { AbstractObject::Finalize(); }

void TCPResultData::UpdateCounters(const TCPResultData& other) { SetCounters(other.CountersGet()); }

}  // namespace API
