#pragma once
// Two small result classes and a server that answers their commands, singly and batched, for
// the tests of batched refresh.
//
// "Tally.GetCounters" takes the object's id; "Gauge.GetReading" takes the id and a scale, so a
// gauge adds its own entry to a batch. The server answers with records made from the ids, counts
// what it received, and can answer batches malformed (more or fewer records than ids, a last
// record cut short or with a value of the wrong kind), with a remote error, or hold every batched reply back until a given number of batches has arrived.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "results/AbstractRefreshableResult.h"
#include "support/ObjectTestSupport.h"
#include "core/Proxy.h"
#include "Quorvane/Communication/Commands/Server.h"
#include "Quorvane/Communication/Exception.h"
#include "Quorvane/RPC/ClientObject.h"
#include "Quorvane/RPC/Server.h"
#include "results/RefreshableResultImpl.h"

namespace Quorvane {
namespace Communication {
namespace Tally {
struct Counters {
    long long timestamp = 0;
    long long frames = 0;
    static constexpr auto fields() { return std::make_tuple(&Counters::timestamp, &Counters::frames); }
};
struct GetCounters : RPC::CommandType<Counters, RPC::RemoteId> {};
}  // namespace Tally
namespace Gauge {
struct Reading {
    long long timestamp = 0;
    std::string level;
    static constexpr auto fields() { return std::make_tuple(&Reading::timestamp, &Reading::level); }
};
struct GetReading : RPC::CommandType<Reading, RPC::RemoteId, int> {};
}  // namespace Gauge
}  // namespace Communication
}  // namespace Quorvane

namespace RefreshTest {

namespace Comm = Quorvane::Communication;
using Quorvane::RPC::Client;
using Quorvane::RPC::CommandCompletion;
using Quorvane::RPC::RecursiveAttribute;
using Quorvane::RPC::RemoteId;
using Quorvane::RPC::Server;
using namespace std::chrono_literals;

// Polls `condition` until it holds or five seconds have passed.
template <class Condition> bool Eventually(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// The order in which results took their data, by object name; shared by the test's results.
using Accepted = std::vector<std::string>;

class TallyResult : public API::AbstractRefreshableResult,
                    private API::RefreshableResultImpl<TallyResult, Comm::Tally::GetCounters>,
                    public Quorvane::RPC::AbstractClientObject,
                    public proxy::Proxiable<TallyResult> {
    friend class API::RefreshableResultImpl<TallyResult, Comm::Tally::GetCounters>;

public:
    using RefreshTraits = API::RefreshTraits;
    TallyResult(API::AbstractObject* parent, const std::string& name, Client& client, long long id, Accepted& accepted)
        : AbstractRefreshableResult(parent, name), AbstractClientObject(&client, RemoteId(id)), accepted_(accepted) {}
    void Initialize() override { AbstractObject::Initialize(); }
    void Finalize() override { AbstractObject::Finalize(); }
    void RefreshImpl() override { RefreshAlone(*this, *getClient()); }

    Comm::Tally::Counters counters;  // timestamp 0: never refreshed
    bool takingFails = false;        // setResult raises std::bad_cast, a fault of the object

private:
    void setResult(const Comm::Tally::Counters& record) {
        if (takingFails) throw std::bad_cast();
        counters = record;
        accepted_.push_back(GetMetaDataName());
    }
    Accepted& accepted_;
};

class GaugeResult : public API::AbstractRefreshableResult,
                    private API::RefreshableResultImpl<GaugeResult, Comm::Gauge::GetReading>,
                    public Quorvane::RPC::AbstractClientObject,
                    public proxy::Proxiable<GaugeResult> {
    friend class API::RefreshableResultImpl<GaugeResult, Comm::Gauge::GetReading>;

public:
    GaugeResult(API::AbstractObject* parent, const std::string& name, Client& client, long long id, int scale,
                Accepted& accepted)
        : AbstractRefreshableResult(parent, name), AbstractClientObject(&client, RemoteId(id)), scale_(scale),
          accepted_(accepted) {}
    void Initialize() override { AbstractObject::Initialize(); }
    void Finalize() override { AbstractObject::Finalize(); }
    void RefreshImpl() override { RefreshAlone(*this, *getClient()); }

    Comm::Gauge::Reading reading;

private:
    struct RefreshTraits : API::RefreshTraits {
        static constexpr API::BatchEntry Entry = API::BatchEntry::Arguments;
    };
    void AppendToBatch(Batch& batch) const { batch.Emplace(getRemoteId(), scale_); }
    void setResult(const Comm::Gauge::Reading& record) {
        reading = record;
        accepted_.push_back(GetMetaDataName());
    }
    int scale_;
    Accepted& accepted_;
};

// Holds batched replies until `expected` batches have arrived, on any of the servers, then sends
// them all; after a time limit it sends what it holds anyway, so a client that waits for one
// reply before sending the next request is not stuck for ever but is seen.
class ReplyGate {
public:
    explicit ReplyGate(std::size_t expected) : expected_(expected) {
        watchdog_ = std::thread([this] {
            std::unique_lock<std::mutex> lock(mutex_);
            if (!changed_.wait_for(lock, 3s, [this] { return open_; })) releaseLocked();
        });
    }
    ~ReplyGate() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            open_ = true;
        }
        changed_.notify_all();
        watchdog_.join();
    }
    void hold(Server& server, CommandCompletion done, RecursiveAttribute reply) {
        std::lock_guard<std::mutex> lock(mutex_);
        held_.push_back({&server, std::move(done), std::move(reply)});
        if (open_) {
            releaseLocked();
        } else if (held_.size() == expected_) {
            openedByCount_ = true;
            releaseLocked();
            changed_.notify_all();
        }
    }
    bool openedByCount() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return openedByCount_;
    }

private:
    struct Held {
        Server* server;
        CommandCompletion done;
        RecursiveAttribute reply;
    };
    void releaseLocked() {
        open_ = true;
        for (Held& h : held_) h.server->post_task([done = h.done, reply = h.reply] { done(reply); });
        held_.clear();
    }

    const std::size_t expected_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Held> held_;
    bool open_ = false;
    bool openedByCount_ = false;
    std::thread watchdog_;
};

// A server on 127.0.0.1 and a free port, run on its own thread.
class ResultServer {
public:
    // LastShort: every record but the last is whole, the last lacks its second member;
    // LastWrongKind: the last one's second member is a text.
    enum class BatchReply { Matching, OneShort, OneExtra, LastShort, LastWrongKind, RemoteError };

    // `batched`: whether the "/Batch" forms are offered; `tag` goes into every record.
    ResultServer(bool batched, long long tag, ReplyGate* gate = nullptr) : tag_(tag), gate_(gate) {
        // A traffic server without interfaces.
        server_.add<Comm::Server::GetInterfaces>([] { return std::vector<Comm::Server::PhysicalInterfaceDescriptor>(); });
        server_.add<Comm::Tally::GetCounters>([this](const RemoteId& id) { return tally(id, "Tally.GetCounters"); });
        server_.add<Comm::Gauge::GetReading>(
            [this](const RemoteId& id, int scale) { return gauge(id, scale, "Gauge.GetReading"); });
        if (batched) {
            server_.registerCommandImpl("Tally.GetCounters/Batch", [this](Quorvane::RPC::ClientSession&,
                                                                          RecursiveAttribute args, CommandCompletion done) {
                std::tuple<std::vector<RemoteId>> columns;
                Quorvane::RPC::Unpack(args, columns);
                answerBatch(std::get<0>(columns), done, [&](std::size_t i, const RemoteId& id) {
                    return Quorvane::RPC::Pack(tally(id, i == 0 ? "Tally.GetCounters/Batch" : ""));
                });
            });
            server_.registerCommandImpl("Gauge.GetReading/Batch", [this](Quorvane::RPC::ClientSession&,
                                                                         RecursiveAttribute args, CommandCompletion done) {
                std::tuple<std::vector<RemoteId>, std::vector<int>> columns;
                Quorvane::RPC::Unpack(args, columns);
                answerBatch(std::get<0>(columns), done, [&](std::size_t i, const RemoteId& id) {
                    const int scale = i < std::get<1>(columns).size() ? std::get<1>(columns)[i] : 0;
                    return Quorvane::RPC::Pack(gauge(id, scale, i == 0 ? "Gauge.GetReading/Batch" : ""));
                });
            });
        }
        thread_ = std::thread([this] { server_.listen(0, "127.0.0.1"); });
        EXPECT_TRUE(server_.waitUntilListening(5s));
    }
    ~ResultServer() {
        server_.stop();
        thread_.join();
    }

    unsigned short port() const { return server_.getListeningPort(); }
    void setBatchReply(BatchReply reply) { batchReply_ = reply; }
    // The commands received, in order (a batch once).
    std::vector<std::string> requests() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }
    void clearRequests() {
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.clear();
    }

private:
    long long stamp() { return ++stamp_; }
    void record(const std::string& name) {
        if (name.empty()) return;
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back(name);
    }
    Comm::Tally::Counters tally(const RemoteId& id, const std::string& name) {
        record(name);
        return {stamp(), tag_ + id.asInt64()};
    }
    Comm::Gauge::Reading gauge(const RemoteId& id, int scale, const std::string& name) {
        record(name);
        return {stamp(), std::to_string(tag_ + id.asInt64() * scale)};
    }
    template <class Entry>
    void answerBatch(const std::vector<RemoteId>& ids, const CommandCompletion& done, Entry entry) {
        if (ids.empty()) record("<empty batch>");
        if (batchReply_ == BatchReply::RemoteError) {
            record("<error>");
            done.fail(std::make_exception_ptr(Comm::ConfigError("no batch today")));
            return;
        }
        std::vector<RecursiveAttribute> entries;
        for (std::size_t i = 0; i < ids.size(); ++i) entries.push_back(entry(i, ids[i]));
        if (batchReply_ == BatchReply::OneShort && !entries.empty()) entries.pop_back();
        if (batchReply_ == BatchReply::OneExtra && !ids.empty()) entries.push_back(entry(1, ids.back()));
        if ((batchReply_ == BatchReply::LastShort || batchReply_ == BatchReply::LastWrongKind) && !entries.empty()) {
            std::vector<RecursiveAttribute> members{entries.back().getVector<RecursiveAttribute>().front()};
            if (batchReply_ == BatchReply::LastWrongKind)
                members.push_back(RecursiveAttribute(std::vector<std::string>{"not a number"}));
            entries.back() = RecursiveAttribute(std::move(members));
        }
        if (gate_ != nullptr) {
            gate_->hold(server_, done, RecursiveAttribute(std::move(entries)));
        } else {
            done(RecursiveAttribute(std::move(entries)));
        }
    }

    const long long tag_;
    ReplyGate* const gate_;
    std::atomic<BatchReply> batchReply_{BatchReply::Matching};
    std::atomic<long long> stamp_{0};
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    Server server_;
    std::thread thread_;
};

}  // namespace RefreshTest
