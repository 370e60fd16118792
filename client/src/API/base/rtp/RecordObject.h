#pragma once
// The bases of the RTP and RTCP result objects: each is a copy of what one reply said (a record,
// or a counter map read by counter id), read by its getters, with nothing to set up or release
// but its attributes (its class's RegisterAttributes).
//
// - RecordObject<Record>: the copy and the object's place below its parent.
// - RTPResultView<Counters>: an RTP result, a counter map (results/CounterValues.h) with the
//   session information and the endpoint it belongs to.

#include <string>
#include <utility>

#include "core/AbstractObject.h"
#include "results/CounterValues.h"

namespace API {

class RTPProtocol;
class RTPSessionInfo;

template <class Record> class RecordObject : public AbstractObject {
public:
    void Finalize() override { AbstractObject::Finalize(); }

protected:
    RecordObject(AbstractObject& parent, const std::string& name, Record record)
        : AbstractObject(parent, name), record_(std::move(record)) {}

    Record record_;
};

template <class Counters> class RTPResultView : public RecordObject<CounterValues<Counters>> {
public:
    RTPSessionInfo& SessionInfoGet() const { return sessionInfo_; }
    RTPProtocol& EndpointGet() const { return endpoint_; }

protected:
    template <class Parent>
    RTPResultView(Parent& sessionInfo, RTPProtocol& endpoint, const std::string& name, Counters counters)
        : RecordObject<CounterValues<Counters>>(sessionInfo, name, CounterValues<Counters>(std::move(counters))),
          sessionInfo_(sessionInfo),
          endpoint_(endpoint) {}

    // The counter's value; CounterUnavailable when the server did not report it.
    long long At(typename Counters::key_type id) const { return this->record_.At(id); }

private:
    RTPSessionInfo& sessionInfo_;
    RTPProtocol& endpoint_;
};

}  // namespace API
