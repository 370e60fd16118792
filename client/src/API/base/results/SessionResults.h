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

#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/AbstractObject.h"
#include "core/Duration.h"
#include "core/Proxy.h"
#include "results/OwnedResult.h"
#include "results/MergeSample.h"
#include "results/ResultDataType.h"
#include "results/SampledResultHistory.h"
#include "results/TakingTraits.h"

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

    // Takes `counters`, a newer reading of the same time stamp, as they came: counters that it
    // lacks become absent. Anything else of the sample stays. (The history's merge; the sample
    // class publishes it as its `update`.)
    void TakeCounters(const typename Counters::Counters& counters) { this->SetCounters(counters); }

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
// history). A sample without its time stamp (Traits::TimestampId) is placed by the rule that
// the traits name (`Untimed`, CounterHistory.h). A reply is taken whole or not at all: a failed
// request, a reply that does not decode, or a sample that the rule refuses leaves both lists and
// the refresh time stamp as they were.
template <class T, class Cmd, class Sample, class Traits, class Info>
class SessionResultHistory : public OwnedResult<T, Cmd, Info>,
                             public SampledResultHistory<Sample, Traits>,
                             public proxy::Proxiable<T> {
    friend class API::RefreshableResultImpl<T, Cmd>;
    using Owned = OwnedResult<T, Cmd, Info>;

public:
    // A batched refresh has every history check its record (CheckAccept) before any takes one.
    struct RefreshTraits : Owned::RefreshTraits {
        static constexpr bool ChecksAccept = true;
    };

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

    // Raises what taking `record` would raise here (a sample that the rule refuses), changing
    // nothing; a batched refresh runs it on every history before any takes its record.
    void CheckAccept(const typename Owned::Record& record) const {
        const auto& [timestamp, interval, cumulative] = record;
        this->samples_.Check(Taking(const_cast<T&>(static_cast<const T&>(*this)), interval, cumulative));
    }

protected:
    // Object `name`, below `info`; sends nothing.
    SessionResultHistory(Info& info, const std::string& name)
        : Owned(info, info, name), SampledResultHistory<Sample, Traits>(info) {}
    ~SessionResultHistory() override = default;

private:
    using Counters = typename Sample::Counters;

    // The samples of one record as the history takes them (CounterHistory.h).
    class Taking {
    public:
        using TakingTraits = API::TakingTraits;
        using Reading = Counters;

        Taking(T& history, const std::vector<Counters>& interval, const std::vector<Counters>& cumulative)
            : history_(history), interval_(interval), cumulative_(cumulative) {}

        std::size_t Count(ResultDataType list) const { return Maps(list).size(); }
        Reading Read(ResultDataType list, std::size_t index) const { return Maps(list)[index]; }
        std::optional<long long> Place(Reading& counters, bool empty) const {
            return PlacingTime<Traits::Untimed>(counters, Traits::TimestampId, empty);
        }
        [[noreturn]] void Untimed() const { throw PrivateExceptions::CounterUnavailable(Traits::TimestampId); }
        // A sample class that tells cumulative from interval readings takes the kind of each.
        ChildObject<Sample> Make(Reading&& counters, ResultDataType list) {
            if constexpr (std::is_constructible_v<Sample, T&, Counters, bool>)
                return ChildObject<Sample>(new Sample(history_, std::move(counters), list == ResultDataType::Cumulative));
            else
                return ChildObject<Sample>(new Sample(history_, std::move(counters)));
        }
        void Update(Sample& held, Reading&& counters) { held.TakeCounters(counters); }

    private:
        const std::vector<Counters>& Maps(ResultDataType list) const {
            return list == ResultDataType::Interval ? interval_ : cumulative_;
        }

        T& history_;
        const std::vector<Counters>& interval_;
        const std::vector<Counters>& cumulative_;
    };

    void setResult(const typename Owned::Record& record) {
        const auto& [timestamp, interval, cumulative] = record;
        Taking taking(static_cast<T&>(*this), interval, cumulative);
        this->samples_.Accept(timestamp, taking);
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
