#pragma once
// A sampled result history without a server object of its own: it refreshes with its owner's
// connection and remote id (OwnedResult.h) and keeps its samples in the two lists of
// SampleLists.h. The history class adds its object name, its attributes and the store step that
// RefreshableResultImpl calls:
//
//     class ZephrodynePortResultHistory
//         : public OwnedHistory<ZephrodynePortResultHistory, Port::GetHistoryCounters, ZephrodynePort,
//                               ZephrodynePortResultData, ZephrodynePortHistoryTraits> {
//         friend class API::RefreshableResultImpl<ZephrodynePortResultHistory, Port::GetHistoryCounters>;
//         void setResult(const Record& record);
//     };
//
// The sampling settings are the server's, asked on every call with the commands that `Traits`
// names (ZEPH_SAMPLING_COMMANDS); a history class may answer them otherwise by overriding them.

#include <string>

#include "core/AbstractObject.h"
#include "core/Proxy.h"
#include "results/CounterHistory.h"
#include "results/OwnedResult.h"
#include "results/SampleLists.h"

namespace API {

template <class T, class Cmd, class Owner, class Sample, class Traits>
class OwnedHistory : public OwnedResult<T, Cmd, Owner>,
                     public SampleLists<Sample, Traits>,
                     public proxy::Proxiable<T> {
public:
    using Samples = CounterHistory<Sample, Traits>;

    long long SamplingIntervalDurationGet() const override {
        return Samples::SamplingIntervalDurationGet(this->owner_);
    }
    // Empties both lists as Clear does once the server took the new interval.
    void SamplingIntervalDurationSet(long long duration) override {
        this->samples_.SamplingIntervalDurationSet(this->owner_, duration);
    }
    long long SamplingBufferLengthGet() const override { return Samples::SamplingBufferLengthGet(this->owner_); }
    // Changes only the server's buffer; the lists stay.
    void SamplingBufferLengthSet(long long length) override { Samples::SamplingBufferLengthSet(this->owner_, length); }

    // Empties both lists, then finalizes as every object does.
    void Finalize() override {
        this->samples_.Clear();
        AbstractObject::Finalize();
    }

protected:
    // Object `name` below `owner`; sends nothing (the history class refreshes once it is built).
    OwnedHistory(Owner& owner, const std::string& name) : OwnedResult<T, Cmd, Owner>(owner, owner, name) {}
    ~OwnedHistory() override = default;
};

}  // namespace API
