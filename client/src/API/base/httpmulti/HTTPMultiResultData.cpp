/*
 * Makes a set of counters into an object below its history; new values arrive only as whole
 * readings.
 */
#include "httpmulti/HTTPMultiResultData.h"

#include "httpmulti/HTTPMultiResultHistory.h"

namespace API {

HTTPMultiResultData::HTTPMultiResultData(HTTPMultiResultHistory& history, const Counters& counters)
    : AbstractObject(history, "HTTPMultiResultData"), HTTPMultiResultCounters(counters) {
    // Has to follow the base constructor, which is given the history as parent. Ownership rests
    // with the ChildObject from Taking::Make instead.
    history.UnregisterChild(this);
}

HTTPMultiResultData::~HTTPMultiResultData() = default;

void HTTPMultiResultData::RegisterAttributes() {
    AbstractObject::RegisterAttributes();
    RegisterCounterAttributes(*this);
}


void HTTPMultiResultData::Finalize() { AbstractObject::Finalize(); }

void HTTPMultiResultData::UpdateCounters(const Counters& counters) { SetCounters(counters); }

}  // namespace API
