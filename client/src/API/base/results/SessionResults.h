#pragma once
// The result classes of a session that a session information object reports (HTTP and TCP
// sessions): the counters of one reading, a sample of the session's history, the history and
// the cumulative snapshot. None has a server object: each asks with the session information's
// connection and remote id. A concrete class derives from the template of its kind and names
// its session information, its commands and its counters class (which derives from
// SessionCounters.h's SessionCounters and adds the area's getters and its attribute table):
//
//     class TCPResultSnapshot
//         : public SessionResultSnapshot<TCPResultSnapshot, TCP::SessionInfo::GetCumulativeSnapshot, TCPResultCounters,
//                                        TCPSessionInfo> {
//     public:
//         explicit TCPResultSnapshot(TCPSessionInfo& info)
//             : SessionResultSnapshot(info, "TCPResultSnapshot") { RefreshImpl(); }
//     };
//
// The counters class declares `enum class Attributes { Sample, Snapshot };` and
// `void RegisterCounterAttributes(MetaData& object, Attributes which) const;`.

#include <string>
#include <type_traits>
#include <utility>

#include "core/AbstractObject.h"
#include "core/Duration.h"
#include "core/Proxy.h"
#include "results/OwnedResult.h"
#include "results/MergeSample.h"
#include "results/ResultDataType.h"
#include "results/SampledResultHistory.h"

namespace API {

// One sample of a session's history: the counters of one sampling interval (interval sample) or
// since the session started (cumulative sample). The history creates, updates and owns its
// samples; a sample's parent is the history, but it stays out of the history's child list, so
// descriptions and refreshes of the history do not visit it. A sample sends nothing.
template <class T, class History, class Counters>
class SessionResultSample : public AbstractObject, public Counters, public proxy::Proxiable<T> {
public:
    // Registers the counter attributes of a sample.
    void RegisterAttributes() override {
        AbstractObject::RegisterAttributes();
        this->RegisterCounterAttributes(*this, Counters::Attributes::Sample);
    }
    void Finalize() override { AbstractObject::Finalize(); }

    // Takes every counter of `other`, a newer reading of the same time stamp; counters that
    // `other` lacks become absent. Anything else of the sample stays.
    void UpdateCounters(const T& other) { this->SetCounters(other.CountersGet()); }

protected:
    // Object `name`, below `history` but not in its child list; `counterArguments` build the
    // counters.
    template <class... CounterArguments>
    SessionResultSample(History& history, const std::string& name, CounterArguments&&... counterArguments)
        : AbstractObject(history, name), Counters(std::forward<CounterArguments>(counterArguments)...) {
        history.UnregisterChild(this);
    }
    ~SessionResultSample() override = default;
};

// A session's counters sampled by the server at a fixed interval: each refresh fetches the
// server's sample buffer and merges it into two lists kept on the client, one of cumulative and
// one of interval samples, by the one insert rule of the result histories (MergeSample.h: a
// sample whose time stamp is held updates that sample in place, an older one is dropped with a
// warning, a newer one is appended). The lists grow until Clear or a new sampling interval
// empties them. The sampling settings are asked from the server once and then answered from the
// copy that reads and successful sets keep (SampledResultHistory.h).
//
// It sends nothing when built and refreshes once in Initialize (a failure there leaves no
// history). A reply is taken whole or not at all: a failed request, a reply that does not
// decode, or a sample without its time stamp (Traits::TimestampId) leaves both lists and the
// refresh time stamp as they were.
template <class T, class Cmd, class Sample, class Traits, class Info>
class SessionResultHistory : public OwnedResult<T, Cmd, Info>,
                             public SampledResultHistory<Sample, Traits>,
                             public proxy::Proxiable<T> {
    friend class API::RefreshableResultImpl<T, Cmd>;
    using Owned = OwnedResult<T, Cmd, Info>;

public:
    // "Refresh timestamp", "Sampling interval duration" and "Sampling buffer length" (the last
    // two ask the server while unknown).
    void RegisterAttributes() override {
        this->AbstractObject::RegisterAttributes();
        this->RegisterAttribute("Refresh timestamp", &T::RefreshTimestampGet);
        this->RegisterAttributeImpl("Sampling interval duration", [this] {
            const Duration interval(this->SamplingIntervalDurationGet());
            return MetaData::ToStringImpl(interval, MetaData::Identity<Duration>());
        });
        this->RegisterAttribute("Sampling buffer length", &T::SamplingBufferLengthGet);
    }
    // Refreshes once.
    void Initialize() override {
        this->Refresh();
        this->AbstractObject::Initialize();
    }
    void Finalize() override { this->AbstractObject::Finalize(); }

    // Raises for a reply with a sample without its time stamp; a batched refresh runs it on every
    // record of the reply before any history takes one.
    static void CheckResult(const typename Owned::Record& record) {
        const auto& [timestamp, interval, cumulative] = record;
        RequireTimestamps(interval, cumulative, Traits::TimestampId);
    }

protected:
    // Object `name`, below `info`; sends nothing.
    SessionResultHistory(Info& info, const std::string& name)
        : Owned(info, info, name), SampledResultHistory<Sample, Traits>(info) {}
    ~SessionResultHistory() override = default;

private:
    // A sample class that tells cumulative from interval readings takes the kind of each.
    void setResult(const typename Owned::Record& record) {
        const auto& [timestamp, interval, cumulative] = record;
        this->AcceptReply(timestamp, interval, cumulative, [this](const auto& counters, bool isCumulative) {
            T& self = static_cast<T&>(*this);
            if constexpr (std::is_constructible_v<Sample, T&, decltype(counters), bool>)
                return new Sample(self, counters, isCumulative);
            else
                return new Sample(self, counters);
        });
    }
};

// The cumulative counters of a session as of its last refresh, with the getters and attributes
// of its counters class. Refreshed on its own, by a description, or batched with the other
// snapshots of its kind on its server. A refresh is taken whole or not at all: a failed request
// or a reply that does not decode leaves the counters and the reply's time stamp as they were.
template <class T, class Cmd, class Counters, class Info>
class SessionResultSnapshot : public OwnedResult<T, Cmd, Info>, public Counters, public proxy::Proxiable<T> {
    friend class API::RefreshableResultImpl<T, Cmd>;
    using Owned = OwnedResult<T, Cmd, Info>;

public:
    // Registers "Cumulative/Interval" ("Cumulative") and the counter attributes of a snapshot.
    void RegisterAttributes() override {
        this->AbstractObject::RegisterAttributes();
        this->RegisterAttributeImpl("Cumulative/Interval", [] {
            return MetaData::ToStringImpl(ResultDataType::Cumulative, MetaData::Identity<ResultDataType>());
        });
        this->RegisterCounterAttributes(*this, Counters::Attributes::Snapshot);
    }
    void Finalize() override { this->AbstractObject::Finalize(); }

protected:
    // Object `name`, below `info`; `counterArguments` build the (empty) counters. Sends nothing:
    // the concrete class refreshes once when it is built.
    template <class... CounterArguments>
    SessionResultSnapshot(Info& info, const std::string& name, CounterArguments&&... counterArguments)
        : Owned(info, info, name), Counters(std::forward<CounterArguments>(counterArguments)...) {}
    ~SessionResultSnapshot() override = default;

    // The server's time of the last reply taken; 0 before the first.
    long long ReplyTimestampGet() const noexcept { return replyTimestamp_; }

private:
    void setResult(const typename Owned::Record& record) {
        const auto& [timestamp, counters] = record;
        this->SetCounters(counters);
        replyTimestamp_ = timestamp;
    }

    long long replyTimestamp_ = 0;
};

}  // namespace API
