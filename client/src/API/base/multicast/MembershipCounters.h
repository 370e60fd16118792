#pragma once
// The mechanism of the four multicast counters classes (the IGMP and MLD protocol counters and
// session counters). Each has its own server object, made by the constructor (`Create` with the
// owner's id) together with a first reading; a refresh, alone or batched with the other objects
// of its class, takes a new reading whole: the server's time and the counter map, replaced
// entirely. Getters read the last reading and send nothing; a counter that it lacks raises
// std::runtime_error "Key not found in stats: <id>" (MissingCounter::KeyNotFound). Finalize destroys the server object and
// waits for the reply (a failure leaves Finalize; the owner's handle logs it).
//
// A concrete class names its commands and lists its counters (attribute name and id, in the
// order they are registered), and gives one getter per counter:
//
//     class IGMPProtocolInfo : public MembershipCounters<IGMPProtocolInfo, IGMPInfoCommands> {
//         static const std::vector<Counter>& Counters();
//         long long RxGet() const { return read(Id::Rx); }
//     };

#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/Proxy.h"
#include "core/RemoteObject.h"
#include "results/AbstractRefreshableResult.h"
#include "results/CounterValues.h"
#include "results/RefreshableResultImpl.h"

namespace API {

// Commands: Create (owner's id → counters id), Snapshot (counters id → a reading with
// `timestamp` and `counters`), Destroy (counters id).
template <class T, class Commands>
class MembershipCounters : public RemoteObject<T, typename Commands::Destroy, DestroyWait::Reply>,
                           public AbstractRefreshableResult,
                           private RefreshableResultImpl<T, typename Commands::Snapshot>,
                           public proxy::Proxiable<T> {
    using Impl = RefreshableResultImpl<T, typename Commands::Snapshot>;

public:
    // A batch's entry is the object's own remote id.
    using RefreshTraits = API::RefreshTraits;
    using Record = typename Commands::Snapshot::result_type;
    using Id = typename decltype(Record::counters)::key_type;
    struct Counter {
        const char* attribute;
        Id id;
    };

    ~MembershipCounters() override = default;

    // Registers "Refresh timestamp" and one attribute per counter of T::Counters(), after the
    // base's attributes.
    void RegisterAttributes() override {
        AbstractRefreshableResult::RegisterAttributes();
        RegisterAttributeImpl("Refresh timestamp", [this] { return std::to_string(RefreshTimestampGet()); });
        for (const Counter& counter : T::Counters())
            RegisterAttributeImpl(counter.attribute, [this, id = counter.id] { return std::to_string(read(id)); });
    }

    void Finalize() override {
        this->releaseRemote();
        AbstractObject::Finalize();
    }

    // One plain request; a failure keeps the last reading.
    void RefreshImpl() override {
        AcceptResult(Impl::Fetch(*this->getClient(), std::make_tuple(this->getRemoteId())));
    }

    // Takes a reading: its time, and its map in place of the whole map.
    void AcceptResult(const Record& record) {
        timestamp_ = record.timestamp;
        counters_.Set(record.counters);
    }
    // The same, for the refresh machinery.
    void setResult(const Record& record) { AcceptResult(record); }

    // The server's time of the last reading, in nanoseconds since the epoch.
    long long RefreshTimestampGet() const noexcept { return timestamp_; }

protected:
    // Object `name` below `owner`; makes the server object and takes the first reading. When the
    // reading fails, the new server object is destroyed (one-way) and the error passes on.
    template <class Owner>
    MembershipCounters(Owner& owner, const char* name)
        : MembershipCounters::RemoteObject(
              owner.getClient(), MembershipCounters::RemoteObject::template created<typename Commands::Create>(owner)),
          AbstractRefreshableResult(owner, name) {
        RefreshImpl();
    }

    long long read(Id id) const { return counters_.At(id); }

private:
    friend Impl;

    long long timestamp_ = 0;
    CounterValues<decltype(Record::counters), MissingCounter::KeyNotFound> counters_;
};

}  // namespace API
