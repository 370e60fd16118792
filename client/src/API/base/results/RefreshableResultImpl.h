#pragma once
// The refresh machinery of one result class T whose data come from the server command Cmd (a
// command type: its wire name and the record type it returns). T derives from it privately and
// befriends it, takes a record in `void setResult(const Record& record)`, and names its optional
// parts in `using RefreshTraits = ...;` (RefreshTraits.h); grouping, batching, sending and
// accepting are done here. Building any T registers T's batch function (MakeGroup).
//
// When the server lists the batched command (the wire name followed by "/Batch"), a group of T
// objects is refreshed with one request that carries one entry per object, and AcceptResults
// hands out the reply, record i to object i, in order, each through its own store step; a server
// without it gets one plain request per object, each refreshed at once. Alone, an object
// refreshes with RefreshAlone (its entry's arguments) or Fetch (arguments of its own). A reply
// is read whole, and every record checked, before any object takes one: a refused reply leaves
// every object as it was. docs/results.md has the rules (reading, counts, requests made while a
// record is taken, objects that die while a reply is awaited).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "results/AbstractAsyncResult.h"
#include "results/AbstractRefreshableResult.h"
#include "core/CountedInstance.h"
#include "core/Exception.h"
#include "core/MakeString.h"
#include "core/ServedObjects.h"
#include "Quorvane/RPC/Client.h"
#include "Quorvane/RPC/CommandName.h"
#include "Quorvane/RPC/Future.h"
#include "Quorvane/RPC/RemoteId.h"
#include "Quorvane/RPC/WireReading.h"
#include "Quorvane/RPC/ResultReading.h"
#include "results/RefreshResults.h"
#include "results/RefreshTraits.h"

namespace API {

template <class T, class Cmd> class RefreshableResultImpl {
public:
    using Command = Cmd;
    using Record = typename Cmd::result_type;
    using Batch = Quorvane::Communication::Batch<Quorvane::Communication::Bound<Cmd>>;
    using Records = std::vector<Record>;

    static_assert(!std::is_void_v<Record>, "a result command returns a record");

    // An object of a group, with its serial: whether it is still alive is asked without reading
    // it, and only when some object has died since it was added (a batch takes thousands).
    // While a reply is awaited the wait check runs, and with it a script's signal handlers, which
    // may destroy objects of a group: an object that died before its group was sent gets no
    // entry when the entry is an id (which may have gone with it), and one that died before its
    // record came takes nothing (its record is checked with the others all the same).
    struct Member {
        T* object;
        std::uint64_t serial;
        std::uint64_t departures;
        bool Live() const noexcept {
            return CountedInstance::Departures() == departures || CountedInstance::IsLiveSerial(serial);
        }
    };

    // The refresh of a group of T objects on one connection (RefreshResults.h): the entries of
    // the batched request are written as the objects are added, then sent in one request.
    // Without the batched command on the server, Send refreshes every object alone.
    class AsyncResult : public Detail::GroupRefresh {
    public:
        AsyncResult(const Quorvane::RPC::Client& client, std::size_t expected)
            : client_(client), batched_(client.hasCommandImpl(BatchName())) {
            objects_.reserve(expected);
            if (!batched_) return;
            if constexpr (ById()) {
                ids_.reserve(expected);
            } else {
                std::apply([expected](auto&... columns) { (columns.reserve(expected), ...); }, batch_.arguments());
            }
        }
        // The object must be a T (std::bad_cast otherwise).
        void Add(AbstractRefreshableResult& object) override {
            T& typed = As(object);
            objects_.push_back(Member{&typed, typed.InstanceSerial(), CountedInstance::Departures()});
            if (!batched_) return;
            if constexpr (ById()) {
                ids_.push_back(&BatchIdOf(typed));
            } else {
                AppendEntry(typed, batch_);
            }
        }
        void Send() override {
            if (!batched_) {
                for (const Member& member : objects_) TakeLive(member, [](T& object) { object.Refresh(); });
                return;
            }
            if constexpr (ById()) {
                // An object that died since it was added (waits ran in between) is left out: its
                // id may have gone with it.
                std::size_t kept = 0;
                for (std::size_t i = 0; i < objects_.size(); ++i) {
                    if (!objects_[i].Live()) continue;
                    objects_[kept] = objects_[i];
                    ids_[kept++] = ids_[i];
                }
                objects_.resize(kept);
                ids_.resize(kept);
                // The one column of ids, packed as Pack(batch.arguments()) packs it.
                std::vector<Quorvane::RPC::RecursiveAttribute> columns;
                columns.push_back(Quorvane::RPC::RemoteId::packMany(ids_));
                future_ = SendPacked(Quorvane::RPC::RecursiveAttribute(std::move(columns)));
                ids_ = {};
            } else {
                future_ = SendPacked(Quorvane::RPC::Pack(batch_.arguments()));
                batch_ = Batch();  // written out: the entries are not needed any more
            }
            sent_ = true;
        }
        // Waits for the batched reply, checks it whole, then hands record i to object i: the
        // reply's decoder (HandOut) does, with the objects as the request's context.
        void AcceptResults() override {
            if (sent_) future_.get();
        }

    private:
        // Sends the batch, its arguments packed, and answers the Future of its reply, which
        // HandOut reads with the objects as the request's context. AcceptResults waits for it on
        // this thread, so the reply may be read here (waitedHere).
        Quorvane::RPC::Future<std::size_t> SendPacked(Quorvane::RPC::RecursiveAttribute arguments) const {
            return Quorvane::RPC::Future<std::size_t>(
                client_.sendRequest(Quorvane::RPC::Request<Batch>::packed(std::move(arguments)).waitedHere()), &HandOut,
                &objects_);
        }

        const Quorvane::RPC::Client& client_;
        const bool batched_;
        bool sent_ = false;
        // Left as they are once sent: the pending reply refers to them.
        std::vector<Member> objects_;
        // The entries: the ids of the objects (read when sent, of the objects alive then),
        // or the batch.
        std::vector<const Quorvane::RPC::RemoteId*> ids_;
        Batch batch_;
        Quorvane::RPC::Future<std::size_t> future_;
    };

    RefreshableResultImpl() {
        static_assert(std::is_base_of_v<RefreshTraits, Traits<>>, "a result class names its RefreshTraits");
        Detail::RegisterRefreshFunction(typeid(T), &RefreshableResultImpl::MakeGroup);
    }

    // The batch function of T.
    static std::shared_ptr<Detail::GroupRefresh> MakeGroup(const Quorvane::RPC::Client& client, std::size_t expected) {
        return std::make_shared<AsyncResult>(client, expected);
    }

    // The group of `objects` (each a T, std::bad_cast otherwise) made, filled and sent in one call:
    // the request has gone (or, without the batched command, every object has refreshed alone)
    // when it returns, and AcceptResults of the result hands out the reply.
    static std::shared_ptr<AbstractAsyncResult> RefreshObjects(const Quorvane::RPC::Client& client,
                                                               const std::vector<AbstractRefreshableResult*>& objects) {
        const std::shared_ptr<Detail::GroupRefresh> group = MakeGroup(client, objects.size());
        for (AbstractRefreshableResult* object : objects) group->Add(*object);
        group->Send();
        return group;
    }

protected:
    ~RefreshableResultImpl() = default;

    // Refreshes `self` alone: Cmd with the arguments of its batch entry, waited for, then stored.
    static void RefreshAlone(T& self, const Quorvane::RPC::Client& client) {
        Batch entry;
        AppendEntry(self, entry);
        typename Cmd::argument_type arguments = std::apply(
            [](auto&... columns) { return typename Cmd::argument_type(std::move(columns.at(0))...); }, entry.arguments());
        self.setResult(Fetch(client, std::move(arguments)));
    }

    // Sends Cmd with `arguments`, waits for the reply, decodes it (as a record of a batched reply
    // is read) and has T check it (ChecksResult).
    static Record Fetch(const Quorvane::RPC::Client& client, typename Cmd::argument_type arguments) {
        Record record = client.do_send<Cmd>(std::move(arguments));
        if constexpr (Traits<>::ChecksResult) T::CheckResult(record);
        return record;
    }

private:
    // T's RefreshTraits, read where T is complete.
    template <class U = T> using Traits = typename U::RefreshTraits;

    static const std::string& BatchName() {
        using Quorvane::Communication::GetTypeName;
        return GetTypeName(Quorvane::RPC::Identity<Batch>());
    }

    // Object `index` takes its record through its own store step, which may make requests of its
    // own (the sampling interval of a reading that lacks it): when one fails, the objects before
    // keep what they took, this one what its store step keeps, and the later ones take nothing.
    static void Take(const Member& member, const Record& record) {
        TakeLive(member, [&record](T& object) { object.setResult(record); });
    }

    // Hands the records of a batched reply to the objects of its group (`context`, the group's
    // members), record i to object i, once the whole reply has been found good: every record
    // whole and checked by T, one record per object. Returns the number of records.
    //
    // The reply is read where it lies (WireReading.h) in two passes: the first reads every record
    // into one scratch record, checks it and counts them (CheckInPlace), the second reads each
    // record again and hands it straight to its object, so no array of the reply's records is
    // built. A reply that the first pass gives up on (a short record among them) is read through
    // its value tree, which decides and raises. A record is read as every reply is: a LIST
    // shorter than the record leaves the missing members at their defaults; a value of the wrong
    // kind, a map of unequal lists, a counter list beyond its kind's capacity raise the value
    // tree's own error, unmapped.
    static std::size_t HandOut(const Quorvane::RPC::Client& client, const std::string& body,
                               const Quorvane::RPC::ExceptionMapperPtr& mapper, const void* context) {
        if (context == nullptr) throw std::logic_error(BatchName() + ": a reply with no objects to take it");
        const std::vector<Member>& objects = *static_cast<const std::vector<Member>*>(context);
        Quorvane::RPC::Wire::Node records;
        std::size_t count = 0;
        if (!CheckInPlace(body, records, count, objects)) return HandOutFromTree(objects, client, body, mapper);
        RequireCount(count, objects.size());
        std::size_t i = 0;
        const bool read = Quorvane::RPC::Wire::ForEachChild(records, [&](const Quorvane::RPC::Wire::Node& entry) {
            Record record{};
            if (!Quorvane::RPC::WireRead(entry, record)) return false;
            Take(objects[i], record);
            ++i;
            return true;
        });
        // The first pass read the same bytes.
        if (!read) throw std::logic_error(BatchName() + ": a record read once could not be read again");
        return count;
    }

    // The first pass over a reply body LIST [INT32 [100], LIST [record...], ...]: every record
    // read (into one scratch record) and checked by T, every byte in the canonical form.
    // `records` is then the node of the records and `count` their number. False for any other
    // reply, which the value tree decides on. T's check raises as it would on the tree path.
    // Each object of `objects` checks its own (CheckAccept).
    static bool CheckInPlace(const std::string& body, Quorvane::RPC::Wire::Node& records, std::size_t& count,
                             const std::vector<Member>& objects) {
        if (!Quorvane::RPC::WireOpenBatchReply(body, records)) return false;
        return Quorvane::RPC::Wire::ForEachChild(records, [&](const Quorvane::RPC::Wire::Node& entry) {
            Record record{};
            if (!Quorvane::RPC::WireRead(entry, record)) return false;
            if constexpr (Traits<>::ChecksResult) T::CheckResult(record);
            CheckAccept(objects, count, record);
            ++count;
            return true;
        });
    }

    // A reply that the in-place reader gave up on, decoded through its value tree: every record
    // first, then the count, then the objects take theirs.
    static std::size_t HandOutFromTree(const std::vector<Member>& objects, const Quorvane::RPC::Client& client,
                                       const std::string& body, const Quorvane::RPC::ExceptionMapperPtr& mapper) {
        const Quorvane::RPC::RecursiveAttribute payload = client.replyPayload(body, mapper);
        const auto& entries = payload.getVector<Quorvane::RPC::RecursiveAttribute>();
        Records decoded;
        decoded.reserve(entries.size());
        for (const Quorvane::RPC::RecursiveAttribute& entry : entries) decoded.push_back(Decode(entry));
        RequireCount(decoded.size(), objects.size());
        for (std::size_t i = 0; i < decoded.size(); ++i) CheckAccept(objects, i, decoded[i]);
        for (std::size_t i = 0; i < objects.size(); ++i) Take(objects[i], decoded[i]);
        return decoded.size();
    }

    // Runs `take` on a member that is alive. The member is served meanwhile (ServedObjects.h):
    // when script code that a wait of `take` runs destroys it (while it takes its record, or
    // refreshes alone), it is passed over as a member that died before.
    template <class F> static void TakeLive(const Member& member, F&& take) {
        if (!member.Live()) return;
        try {
            ServedObject served;
            served.Serve(member.serial);
            take(*member.object);
        } catch (const ServedObjectDied& died) {
            if (died.serial != member.serial) throw;
        }
    }

    // One record per object. A record beyond the last object has no object to take it
    // (std::out_of_range, as an index past the objects); too few records would leave the last
    // objects with their earlier readings beside the new ones of the others: refused.
    static void RequireCount(std::size_t records, std::size_t objects) {
        if (records > objects) Quorvane::RPC::ThrowOutOfRange();
        if (records < objects) {
            throw TechnicalError(MakeString() << BatchName() << ": " << records << " results for " << objects
                                              << " objects");
        }
    }

    // One record of a reply, decoded and checked by T (the value tree's errors leave as they are).
    static Record Decode(const Quorvane::RPC::RecursiveAttribute& tree) {
        Record record = Quorvane::RPC::UnpackingReply(
            [&tree] { return Quorvane::RPC::ReadResult(tree, Quorvane::RPC::Identity<Record>()); });
        if constexpr (Traits<>::ChecksResult) T::CheckResult(record);
        return record;
    }

    // Object `index` of a batch, when there is one and it lives, checks its record (CheckAccept).
    static void CheckAccept(const std::vector<Member>& objects, std::size_t index, const Record& record) {
        if constexpr (Traits<>::ChecksAccept) {
            if (index < objects.size() && objects[index].Live()) objects[index].object->CheckAccept(record);
        }
    }

    // The object as a T. A group holds objects of exactly the class T (its callers group them
    // by their dynamic class), which needs no search of the class tree; any other object takes
    // the checked cast.
    static T& As(AbstractRefreshableResult& object) {
        if (typeid(object) == typeid(T)) return static_cast<T&>(object);
        return dynamic_cast<T&>(object);
    }

    // An entry that is one id that the object holds (RefreshTraits::Entry) is written as a
    // reference to the id, read when the group is sent.
    static constexpr bool ById() {
        return Traits<>::Entry != BatchEntry::Arguments &&
               std::is_same_v<typename Cmd::argument_type, std::tuple<Quorvane::RPC::RemoteId>>;
    }
    static const Quorvane::RPC::RemoteId& BatchIdOf(const T& object) {
        if constexpr (Traits<>::Entry == BatchEntry::HeldId) {
            return object.BatchId();
        } else {
            return object.getRemoteId();
        }
    }

    static void AppendEntry(const T& object, Batch& batch) {
        if constexpr (Traits<>::Entry == BatchEntry::Arguments) {
            object.AppendToBatch(batch);
        } else {
            batch.Emplace(BatchIdOf(object));
        }
    }
};

}  // namespace API
