/*
 * Runs an in-process traffic server for client tests: every handler is registered before the
 * listening thread starts, and most handlers write one text line to a shared log before they
 * answer. The test thread steers replies through atomics and mutex-guarded setters (refusals, held
 * replies, counter trees) and reads the log back by copy, or by polling with a time limit. Session
 * ties such a server to the client root for one test. PlainListener covers the connection cases in
 * which nobody speaks the protocol, and the small client classes at the end give schedules and
 * groups something to hang on.
 */
#pragma once
// A traffic server for the tests of the root, the server object and everything below it: it
// answers the server, interface, port, schedule and schedule-group commands from a small
// configurable state and records every request it gets as one line ("Port.Create 11",
// "ScheduleGroup.Start 21,900"). It runs on 127.0.0.1 and a free port, on its own thread.
//
// Also here: plain TCP listeners (one that accepts and closes at once, one whose accept queue is
// full so connects hang), and test classes that own schedules or join schedule groups.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "core/AbstractObject.h"
#include "core/GroupSchedulableObject.h"
#include "Quorvane/Communication/Commands/Ethernet.h"
#include "Quorvane/Communication/Commands/Frame.h"
#include "Quorvane/Communication/Commands/IPv4.h"
#include "Quorvane/Communication/Commands/IPv6.h"
#include "Quorvane/Communication/Commands/Interface.h"
#include "Quorvane/Communication/Commands/OutOfSequence.h"
#include "Quorvane/Communication/Commands/Port.h"
#include "Quorvane/Communication/Commands/VLAN.h"
#include "Quorvane/Communication/Commands/Schedule.h"
#include "Quorvane/Communication/Commands/ScheduleGroup.h"
#include "Quorvane/Communication/Commands/Server.h"
#include "Quorvane/Communication/Commands/SizeDistribution.h"
#include "Quorvane/Communication/Commands/Stream.h"
#include "Quorvane/Communication/Commands/Latency.h"
#include "Quorvane/Communication/Commands/Trigger.h"
#include "Quorvane/Communication/Exception.h"
#include "Quorvane/RPC/ClientObject.h"
#include "Quorvane/RPC/Server.h"
#include "core/SchedulableObject.h"
#include "core/ScheduleHelper.h"
#include "session/Zephrodyne.h"
#include "session/ZephrodyneServer.h"

namespace Quorvane {
namespace Communication {
namespace Test {
// Answers with the remote error of the given chain and message.
struct Fail : RPC::CommandType<void, std::vector<std::string>, std::string> {};
// Creates a server-side schedule and gives its id.
struct CreateSchedule : RPC::CommandType<RPC::RemoteId, RPC::RemoteId> {};
// Creates an object of the given kind on a port and gives its id; destroys it.
struct CreateChild : RPC::CommandType<RPC::RemoteId, RPC::RemoteId, int> {};
struct DestroyChild : RPC::CommandType<void, RPC::RemoteId> {};
}  // namespace Test
}  // namespace Communication
}  // namespace Quorvane

namespace ServerTest {

namespace Comm = Quorvane::Communication;
using Descriptor = Comm::Server::PhysicalInterfaceDescriptor;
using Quorvane::RPC::RemoteId;
using namespace std::chrono_literals;

// In nanoseconds, the unit in which Session passes it to ServerAdd: 5,000,000,000 ns is 5 s.
constexpr long long FiveSeconds = 5000000000LL;

// Only type, MAC, ids and link vary; the other fields are fixed. The physical interface id is
// built from the MAC, so two descriptors made with the same MAC also share that id.
inline Descriptor MakeDescriptor(const std::string& type, const std::string& mac, std::vector<RemoteId> ids,
                                 const std::string& link = "Online") {
    Descriptor d;
    d.setServerId(RemoteId(1LL));
    d.setPhysicalInterfaceId(RemoteId("phys-" + mac));
    d.setInterfaceIds(ids);
    d.setInterfaceType(type);
    d.setLinkStatus(link);
    d.setMACAddress(mac);
    d.setVendorName("Vendor");
    d.setProductName("Product");
    return d;
}

// Ids 21 and 900 give "21,900", without a space. An empty list gives an empty text, so a line
// recorded as name, space and Join(ids) then ends in the space, and a test that compares whole
// lines has to include it.
inline std::string Join(const std::vector<RemoteId>& ids) {
    std::string text;
    for (const RemoteId& id : ids) text += (text.empty() ? "" : ",") + id.toString();
    return text;
}

// What the server offers is decided once, in the TrafficServer constructor: a switch left false
// means its commands are not registered at all, which is different from a registered command that
// refuses. Of these values only `interfaces` can be replaced later, through setInterfaces().
struct ServerOptions {
    std::vector<Descriptor> interfaces;
    bool speedAndSwitch = false;            // Interface.GetSpeed and Interface.GetSwitchId
    bool serviceTypeAndSeries = false;      // Server.GetServiceType and Server.GetSeries
    bool machineAndServiceId = false;       // Server.GetMachineId and Server.GetServiceID
    bool malformedInterfaces = false;       // Server.GetInterfaces answers a text
    std::map<RemoteId, std::vector<std::string>> users;
    bool reportCapabilities = false;                    // Port.CapabilitiesGet, answering `capabilities`
    Comm::CapabilityList capabilities;
    bool portBatches = false;                           // Port.GetCounters/Batch and Port.GetHistoryCounters/Batch
    bool vlanStacking = true;                           // VLAN.GetCount and the per-index VLAN commands
    // Holds wire names such as "VLAN.GetCount". Only commands registered through addressing() or
    // registerAddressing() look here; a name like "Port.GetMDL" has no effect.
    std::set<std::string> malformedReplies;             // addressing commands answering a nested list
    // Registers further commands (an area's own) before the server listens.
    std::function<void(Quorvane::RPC::Server&)> moreCommands;
    bool frameSwitchQueries = false;                    // Frame.GetL3AutoChecksumEnabled and the three others
};

class TrafficServer {
public:
    using Options = ServerOptions;

    TrafficServer() : TrafficServer(Options()) {}
    // Registration comes first and the thread last, so a client that manages to connect finds
    // every command in place and no handler is added while the server thread is running.
    explicit TrafficServer(Options options) : options_(std::move(options)) {
        namespace S = Comm::Server;
        // This variant takes the place of the normal handler and does not record, so requests()
        // shows no "Server.GetInterfaces" line and failInterfaces has no effect with it.
        if (options_.malformedInterfaces) {
            server_.registerCommandImpl("Server.GetInterfaces",
                                        [](Quorvane::RPC::ClientSession&, Quorvane::RPC::RecursiveAttribute,
                                           Quorvane::RPC::CommandCompletion done) {
                                            done(Quorvane::RPC::Pack(std::string("garbage")));
                                        });
        } else {
            server_.add<S::GetInterfaces>([this] {
                // Recorded before the refusal, so a refused request is in the log too. It must
                // also come before the lock below: record() takes mutex_ itself, and std::mutex
                // cannot be locked twice by one thread.
                record("Server.GetInterfaces");
                if (failInterfaces) throw Comm::ConfigError("no interfaces today");
                std::lock_guard<std::mutex> lock(mutex_);
                return options_.interfaces;
            });
        }
        server_.add<S::GetCurrentTimestamp>([this] {
            record("Server.GetCurrentTimestamp");
            return 1700000000123456789LL;
        });
        server_.add<S::StartPorts>([this](const std::vector<RemoteId>& ids) { record("Server.StartPorts " + Join(ids)); });
        server_.add<S::StopPorts>([this](const std::vector<RemoteId>& ids) { record("Server.StopPorts " + Join(ids)); });
        server_.add<S::GetUsers>([this] {
            record("Server.GetUsers");
            // Read without the lock because nothing changes `users` once the constructor has taken
            // the options.
            return options_.users;
        });
        server_.add<S::GetType>([this] {
            record("Server.GetType");
            std::lock_guard<std::mutex> lock(mutex_);
            return typeText_;
        });
        server_.add<S::GetVersion>([this]() -> std::string {
            record("Server.GetVersion");
            if (failVersion) throw Comm::TechnicalError("busy");
            std::lock_guard<std::mutex> lock(mutex_);
            return version_;
        });
        if (options_.serviceTypeAndSeries) {
            server_.add<S::GetServiceType>([this] {
                record("Server.GetServiceType");
                return std::string("Traffic");
            });
            server_.add<S::GetSeries>([this] {
                record("Server.GetSeries");
                return std::string("Series 7");
            });
        }
        if (options_.machineAndServiceId) {
            // Neither of these two is recorded, so a test can check their values but cannot wait
            // for them with received().
            server_.add<S::GetMachineId>([] { return std::string("machine-9"); });
            server_.add<S::GetServiceID>([] { return std::string("service-9"); });
        }
        if (options_.speedAndSwitch) {
            server_.add<Comm::Interface::GetSpeed>([this](const RemoteId& id) {
                record("Interface.GetSpeed " + id.toString());
                return 10000000000LL;
            });
            server_.add<Comm::Interface::GetSwitchId>([this](const RemoteId& id) {
                record("Interface.GetSwitchId " + id.toString());
                return switchIdReply.load();
            });
        }
        server_.add<Comm::Port::Create>([this](const RemoteId& interface, const std::string& user) {
            record("Port.Create " + interface.toString());
            if (failPortCreate) throw Comm::UnsupportedConfig("no more ports");
            lastUser = user;
            // One counter serves every kind of object the server creates. It starts at 10 and is
            // raised before use, so the first id is 11, and a port, a stream and a schedule cannot
            // get the same id.
            return RemoteId(++nextId_);
        });
        server_.add<Comm::Port::Destroy>([this](const RemoteId& id) { record("Port.Destroy " + id.toString()); });
        addPortCommands();
        addAddressingCommands();
        addStreamCommands();
        addTriggerCommands();
        addLatencyCommands();
        // Throws back the type chain and message the client sent, so a test can have any remote
        // error raised without a switch for it on the server.
        server_.add<Comm::Test::Fail>([](const std::vector<std::string>& types, const std::string& message) {
            throw Quorvane::RPC::Exception(types, message);
        });
        server_.add<Comm::Test::CreateSchedule>([this](const RemoteId& owner) {
            record("Test.CreateSchedule " + owner.toString());
            return RemoteId(++nextId_);
        });
        namespace Sch = Comm::Schedule;
        server_.add<Sch::SetInitialTimeToWait>([this](const RemoteId& id, long long ns) {
            record("Schedule.SetInitialTimeToWait " + id.toString() + " " + std::to_string(ns));
            // A wait of exactly 13 ns is the trigger for this refusal; 12 and 14 are accepted. The
            // request has been recorded by then.
            if (ns == 13) throw Comm::InvalidConfig("unlucky wait");
        });
        server_.add<Sch::Prepare>([this](const RemoteId& id) { record("Schedule.Prepare " + id.toString()); });
        server_.add<Sch::Start>([this](const RemoteId& id) {
            record("Schedule.Start " + id.toString());
            // Refuses the start of this one schedule while the others still start, which lets a
            // test see a partial failure. The Start line is in the log in both cases.
            if (id == failScheduleId) throw Comm::InProgressError("already running");
        });
        server_.add<Sch::Stop>([this](const RemoteId& id) { record("Schedule.Stop " + id.toString()); });
        server_.add<Sch::Destroy>([this](const RemoteId& id) { record("Schedule.Destroy " + id.toString()); });
        namespace G = Comm::ScheduleGroup;
        server_.add<G::Prepare>([this](const std::vector<RemoteId>& ids) { group("ScheduleGroup.Prepare", ids); });
        server_.add<G::Start>([this](const std::vector<RemoteId>& ids) { group("ScheduleGroup.Start", ids); });
        server_.add<G::Stop>([this](const std::vector<RemoteId>& ids) { group("ScheduleGroup.Stop", ids); });

        // The last registration step, still ahead of the listening thread. Handlers added here run
        // on the server thread like the built-in ones, so state they share with the test needs its
        // own protection.
        if (options_.moreCommands) options_.moreCommands(server_);
        // Port 0 lets the system pick a free port, so several servers can run side by side. The
        // number is known only once listening has begun, which is why the constructor waits before
        // anyone can call port().
        thread_ = std::thread([this] { server_.listen(0, "127.0.0.1"); });
        // An EXPECT because gtest's fatal ASSERT macros return from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(server_.waitUntilListening(5s));
    }
    // The order matters: stop the loop, join the thread so that no handler runs any more, then
    // drop the held replies. held_ is declared before server_ and would be destroyed after it, so
    // without the clear the completions inside it would outlive the server they came from.
    ~TrafficServer() {
        server_.stop();
        thread_.join();
        std::lock_guard<std::mutex> lock(mutex_);
        held_.clear();
    }

    unsigned short port() const { return server_.getListeningPort(); }
    // Takes effect with the next Server.GetInterfaces; a reply already given is not touched.
    void setInterfaces(std::vector<Descriptor> interfaces) {
        std::lock_guard<std::mutex> lock(mutex_);
        options_.interfaces = std::move(interfaces);
    }

    // Every request received, in order; the one-way ones included once they arrived.
    std::vector<std::string> requests() const {
        // Returns a copy made under the lock, so the caller can walk it while the server thread
        // goes on appending.
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }
    void clearRequests() {
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.clear();
    }
    // Waits (bounded) until `line` has arrived.
    bool received(const std::string& line) const {
        // Polls every 2 ms for at most 5 s. Each round looks at a fresh copy of the log and the
        // lock is free during the sleep, so the server thread can record the line being waited
        // for. The whole line must match, id and value included.
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        for (;;) {
            for (const std::string& r : requests())
                if (r == line) return true;
            if (std::chrono::steady_clock::now() >= deadline) return false;
            std::this_thread::sleep_for(2ms);
        }
    }
    std::size_t count(const std::string& prefix) const {
        std::size_t n = 0;
        // A plain prefix test: "Stream.Get" counts every Stream getter, and "Port.Start 1" also
        // counts "Port.Start 11". Give the full name and id, and mind longer ids, when one object
        // is meant. An empty prefix counts all lines.
        for (const std::string& r : requests()) n += r.compare(0, prefix.size(), prefix) == 0 ? 1 : 0;
        return n;
    }

    // These switches are atomics, so a test can flip them while the server runs. Each stays in
    // force until it is set back, and each gives its own error: ConfigError here, TechnicalError
    // for the version, UnsupportedConfig for Port.Create and ConfigError for the group commands.
    std::atomic<bool> failInterfaces{false};
    std::atomic<bool> failVersion{false};
    std::atomic<bool> failPortCreate{false};
    std::atomic<bool> failGroups{false};
    // What Interface.GetSwitchId answers (with ServerOptions::speedAndSwitch).
    std::atomic<long long> switchIdReply{0x123456789ALL};
    RemoteId failScheduleId;  // set before use, read on the server thread
    void setTypeText(const std::string& text) {
        std::lock_guard<std::mutex> lock(mutex_);
        typeText_ = text;
    }
    std::string lastUser;  // written before the reply to Port.Create

    void setVersion(const std::string& text) {
        std::lock_guard<std::mutex> lock(mutex_);
        version_ = text;
    }
    // The port commands named here answer with a remote ConfigError.
    void failCommand(const std::string& name) {
        std::lock_guard<std::mutex> lock(mutex_);
        // Seen by the handlers that go through port(), by the two counter commands and by
        // IPv6.StatelessAutoconfiguration, which answers RouterSolicitationFailed instead.
        // Commands that call record() directly do not look here; Port.Create, for one, has
        // failPortCreate.
        failing_.insert(name);
    }
    void healCommand(const std::string& name) {
        std::lock_guard<std::mutex> lock(mutex_);
        failing_.erase(name);
    }
    // The replies to Port.GetCounters and Port.GetHistoryCounters (and to each entry of their
    // batches), as records or as any value tree.
    void setCounters(const Comm::Port::Result& reply) { setCountersTree(Quorvane::RPC::Pack(reply)); }
    void setCountersTree(Quorvane::RPC::RecursiveAttribute tree) {
        std::lock_guard<std::mutex> lock(mutex_);
        // The counter handlers refer to this member and not to a copy, so the new tree is what the
        // next request gets, single or batched. The lock keeps a handler from reading it half
        // replaced.
        counters_ = std::move(tree);
    }
    void setHistory(const Comm::Port::History& reply) { setHistoryTree(Quorvane::RPC::Pack(reply)); }
    void setHistoryTree(Quorvane::RPC::RecursiveAttribute tree) {
        std::lock_guard<std::mutex> lock(mutex_);
        history_ = std::move(tree);
    }
    // ---- addressing: Port.SetMAC and the VLAN, IPv4 and IPv6 commands --------------------------
    // Port.SetMAC of this text answers the remote BadMACAddress error.
    void refuseMac(const std::string& mac) {
        std::lock_guard<std::mutex> lock(mutex_);
        // Compared as text, so the same address in another letter case or with other separators is
        // not refused.
        refusedMacs_.insert(mac);
    }
    // Tags a port may stack; VLAN.AddVLANTag beyond it answers MaxVLANCountExceeded.
    std::atomic<int> maxVlanTags{4};
    // When set, VLAN.GetCount answers vlanCountReply instead of the port's count.
    std::atomic<bool> overrideVlanCount{false};
    // Used only while overrideVlanCount is set, so set this value first and the switch second. It
    // lets a test answer a count that does not fit the tags added.
    std::atomic<int> vlanCountReply{0};
    // The value a VLAN getter answers before any set: "Id", "Priority", "DropEligible" or
    // "ProtocolId" of a port and index (-1 without stacking).
    void setVlanValue(const std::string& field, const RemoteId& port, int index, int value) {
        std::lock_guard<std::mutex> lock(mutex_);
        // Writes the entry that the set commands write and the getters read, so a later VLAN set
        // from the client replaces this value.
        vlanValues_[vlanKey(field, port, index)] = value;
    }
    // Replies of the command named here ("IPv4.ResolveIP", "IPv6.StatelessAutoconfiguration")
    // are held until released; held() counts the waiting ones.
    void holdReplies(const std::string& name) {
        std::lock_guard<std::mutex> lock(mutex_);
        // Looked up when a request arrives, so requests already answered are not affected. Only
        // commands registered with addHoldable check this set; holding another name does nothing.
        holding_.insert(name);
    }
    std::size_t held() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return held_.size();
    }
    // Stops holding and answers every held request (on the server's thread).
    void releaseHeld() {
        // The replies are swapped out under the lock and posted after it is released. Clearing
        // holding_ in the same locked step means a request arriving later is answered directly,
        // and none can be added to a list that has already been emptied.
        std::vector<std::function<void()>> replies;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            holding_.clear();
            replies.swap(held_);
        }
        for (auto& reply : replies) server_.post_task(std::move(reply));
    }
    // Waits (bounded) until `n` replies are held.
    bool heldAtLeast(std::size_t n) const {
        // held() takes the lock for each look only, so the server thread can add replies between
        // polls. False after 5 s means fewer than `n` were waiting; more than `n` also counts as
        // success.
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (held() < n) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }
    std::string ipv6Gateway;  // IPv6.GetGateway's reply; set before use

    // These four values belong to the whole server and not to a port: an MDL set on port 11 is
    // also what port 12 reports. A test can preset them or read back what the client sent.
    std::atomic<int> mdl{1518};
    std::atomic<int> maximumMdl{9018};
    // Also the answer of the interval duration getters of streams, frames, triggers and
    // out-of-sequence analysers, so one change here shows in all of them.
    std::atomic<long long> intervalDuration{1000000000LL};
    std::atomic<long long> intervalCount{60};

private:
    // Handlers call port() first, then touch state. As port() throws when the command is set to
    // fail, a refused set is recorded but leaves the old value in place.
    void addPortCommands() {
        namespace P = Comm::Port;
        server_.add<P::GetMDL>([this](const RemoteId& id) {
            port("Port.GetMDL", id);
            return mdl.load();
        });
        server_.add<P::SetMDL>([this](const RemoteId& id, int value) {
            port("Port.SetMDL", id, std::to_string(value));
            mdl = value;
        });
        server_.add<P::GetMaximumMDL>([this](const RemoteId& id) {
            port("Port.GetMaximumMDL", id);
            return maximumMdl.load();
        });
        server_.add<P::Start>([this](const RemoteId& id) { port("Port.Start", id); });
        server_.add<P::Stop>([this](const RemoteId& id) { port("Port.Stop", id); });
        server_.add<Comm::Test::CreateChild>([this](const RemoteId& id, int kind) {
            port("Test.CreateChild", id, std::to_string(kind));
            return RemoteId(++nextId_);
        });
        server_.add<Comm::Test::DestroyChild>([this](const RemoteId& id) { port("Test.DestroyChild", id); });
        server_.add<P::ResetCounters>([this](const RemoteId& id) { port("Port.ResetCounters", id); });
        if (options_.reportCapabilities) {
            server_.add<P::CapabilitiesGet>([this](const RemoteId& id) {
                port("Port.CapabilitiesGet", id);
                return options_.capabilities;
            });
        }
        server_.add<P::GetIntervalDuration>([this](const RemoteId& id) {
            port("Port.GetIntervalDuration", id);
            return intervalDuration.load();
        });
        server_.add<P::SetIntervalDuration>([this](const RemoteId& id, long long value) {
            port("Port.SetIntervalDuration", id, std::to_string(value));
            intervalDuration = value;
        });
        server_.add<P::GetIntervalCount>([this](const RemoteId& id) {
            port("Port.GetIntervalCount", id);
            return intervalCount.load();
        });
        server_.add<P::SetIntervalCount>([this](const RemoteId& id, long long value) {
            port("Port.SetIntervalCount", id, std::to_string(value));
            intervalCount = value;
        });
        // Passes the member itself, which the handlers keep by reference. The member must outlive
        // server_, and it does: it is declared earlier and so destroyed later.
        addResultCommand("Port.GetCounters", counters_);
        addResultCommand("Port.GetHistoryCounters", history_);
    }
    static std::string vlanKey(const std::string& field, const RemoteId& port, int index) {
        // Field "Id" of port 11 at index 0 becomes "Id 11 0"; the commands without an index use
        // -1, giving "Id 11 -1".
        return field + " " + port.toString() + " " + std::to_string(index);
    }
    int vlanValue(const std::string& field, const RemoteId& port, int index) {
        std::lock_guard<std::mutex> lock(mutex_);
        // find() and not operator[], so asking for a value does not store one and the default
        // still applies next time.
        const auto it = vlanValues_.find(vlanKey(field, port, index));
        if (it != vlanValues_.end()) return it->second;
        // Defaults for a tag nobody has set: the protocol id is 0x8100 (802.1Q) at index 0 and
        // 0x88a8 (802.1ad) from index 1 on; every other field is 0.
        return field == "ProtocolId" ? (index > 0 ? 0x88a8 : 0x8100) : 0;
    }
    // A command recorded on arrival as the line `describe` makes of its arguments, then answered
    // through `answer`, or held until released when asked to.
    template <class C, class Describe, class Answer>
    void addHoldable(const std::string& name, Describe describe, Answer answer) {
        using Quorvane::RPC::CommandCompletion;
        using Quorvane::RPC::RecursiveAttribute;
        registerAddressing(name, [this, name, describe, answer](Quorvane::RPC::ClientSession&,
                                                                         RecursiveAttribute args, CommandCompletion done) {
            typename C::argument_type tuple;
            Quorvane::RPC::Unpack(args, tuple);
            // Recorded on arrival, before it is known whether the reply will be held. A test can
            // therefore wait for the line with received() while the client is still waiting for
            // its answer.
            record(std::apply(describe, tuple));
            // Captures copies of the arguments and the completion, because a held reply runs long
            // after this handler has returned. `answer` is evaluated when the reply runs, not when
            // the request arrives, so state changed while the reply is held counts.
            std::function<void()> reply = [answer, tuple, done] {
                try {
                    done(std::apply(answer, tuple));
                } catch (...) {
                    // A throw from `answer` becomes the failed reply here. A held reply runs as a
                    // posted task, outside the command handler, so the error has to be tied to its
                    // completion at this point.
                    done.fail(std::current_exception());
                }
            };
            // The look at holding_ and the push happen under one lock. With two separate locks,
            // releaseHeld() could run in between and empty held_, and this reply would then wait
            // for a second release.
            std::unique_lock<std::mutex> lock(mutex_);
            if (holding_.count(name) != 0) {
                held_.push_back(std::move(reply));
                return;
            }
            // Must be unlocked before the direct reply: the StatelessAutoconfiguration answer
            // locks mutex_ itself and would block on this very thread.
            lock.unlock();
            reply();
        });
    }
    // A reply of the wrong shape for every non-void result.
    static Quorvane::RPC::RecursiveAttribute Malformed() {
        return Quorvane::RPC::Pack(std::vector<std::vector<std::string>>{{"garbage"}, {"more", "garbage"}});
    }
    // Registers an addressing command, or its malformed stand-in when the options name it.
    void registerAddressing(const std::string& name, Quorvane::RPC::CommandFunction function) {
        // Names not listed in malformedReplies get their real function. For a listed name
        // `function` is dropped unused, so the caller may pass a null one.
        if (options_.malformedReplies.count(name) == 0) {
            server_.registerCommandImpl(name, std::move(function));
            return;
        }
        server_.registerCommandImpl(name, [this, name](Quorvane::RPC::ClientSession&, Quorvane::RPC::RecursiveAttribute,
                                                       Quorvane::RPC::CommandCompletion done) {
            // The arguments are not unpacked, so the line carries no id: "VLAN.GetCount
            // (malformed)" and not "VLAN.GetCount 11". Tests that use malformed replies have to
            // look for this form.
            record(name + " (malformed)");
            done(Malformed());
        });
    }
    template <class C, class Handler> void addressing(Handler handler) {
        using Comm::GetTypeName;
        // The wire name comes from the command type, so it is the same text the client sends and
        // the text that malformedReplies must contain.
        const std::string name = GetTypeName(Quorvane::RPC::Identity<C>());
        if (options_.malformedReplies.count(name) != 0) {
            // The null function is not kept: registerAddressing finds the name in the same set and
            // installs its malformed reply instead.
            registerAddressing(name, nullptr);
            return;
        }
        server_.add<C>(std::move(handler));
    }
    void addAddressingCommands() {
        using Quorvane::RPC::Pack;
        using Quorvane::RPC::RecursiveAttribute;
        // Two ways to refuse, in this order: failCommand("Port.SetMAC") gives ConfigError for any
        // address, then refuseMac() gives BadMACAddress for one. port() has released the lock when
        // it returns, so it can be taken again here.
        addressing<Comm::Port::SetMAC>([this](const RemoteId& id, const std::string& mac) {
            port("Port.SetMAC", id, mac);
            std::lock_guard<std::mutex> lock(mutex_);
            if (refusedMacs_.count(mac) != 0) throw Comm::BadMACAddress(mac);
        });

        namespace V = Comm::VLAN;
        addressing<V::AddVLANTag>([this](const RemoteId& id) {
            port("VLAN.AddVLANTag", id);
            std::lock_guard<std::mutex> lock(mutex_);
            // A port seen for the first time starts at 0 through operator[]. With the default
            // limit of 4, the counts 0 to 3 pass and the fifth AddVLANTag finds 4 and is refused,
            // leaving the count at 4. Each port has its own count; the limit is shared.
            if (vlanCounts_[id.toString()] >= maxVlanTags) throw Comm::MaxVLANCountExceeded(maxVlanTags.load());
            ++vlanCounts_[id.toString()];
        });
        // Builds a getter handler: `wire` is the name recorded and checked for failure, `name` the
        // field in vlanValues_. Both are kept as bare pointers, so pass string literals only.
        const auto field = [this](const char* wire, const char* name) {
            return [this, wire, name](const RemoteId& id, int index) {
                port(wire, id, std::to_string(index));
                return vlanValue(name, id, index);
            };
        };
        // The counterpart of `field`: it stores under the same key, so a get after a set on the
        // same port and index returns the value just sent. A refused set throws in port() and
        // stores nothing.
        const auto store = [this](const char* wire, const char* name) {
            return [this, wire, name](const RemoteId& id, int index, int value) {
                port(wire, id, std::to_string(index) + " " + std::to_string(value));
                setVlanValue(name, id, index, value);
            };
        };
        // Without stacking, the count and per-index commands are not registered, while AddVLANTag
        // and the commands without an index below still are. A client can then be tested against a
        // server that knows single tags only.
        if (options_.vlanStacking) {
            addressing<V::GetCount>([this](const RemoteId& id) {
                port("VLAN.GetCount", id);
                // The override wins over the port's own count, which goes on being kept and is
                // answered again once the switch is cleared.
                if (overrideVlanCount) return vlanCountReply.load();
                std::lock_guard<std::mutex> lock(mutex_);
                return vlanCounts_[id.toString()];
            });
            addressing<V::GetIdByIndex>(field("VLAN.GetIdByIndex", "Id"));
            addressing<V::SetIdByIndex>(store("VLAN.SetIdByIndex", "Id"));
            addressing<V::GetPriorityByIndex>(field("VLAN.GetPriorityByIndex", "Priority"));
            addressing<V::SetPriorityByIndex>(store("VLAN.SetPriorityByIndex", "Priority"));
            // Sent as a plain integer so that tests can answer a negative TPID.
            registerAddressing("VLAN.GetProtocolIdByIndex",
                                        [field](Quorvane::RPC::ClientSession&, RecursiveAttribute args,
                                                      Quorvane::RPC::CommandCompletion done) {
                                            std::tuple<RemoteId, int> t;
                                            Quorvane::RPC::Unpack(args, t);
                                            // Reuses the common getter, so this command is
                                            // recorded, refused and given defaults like its
                                            // neighbours; only the type that is packed differs.
                                            done(Pack(field("VLAN.GetProtocolIdByIndex", "ProtocolId")(
                                                std::get<0>(t), std::get<1>(t))));
                                        });
            addressing<V::SetProtocolIdByIndex>(store("VLAN.SetProtocolIdByIndex", "ProtocolId"));
            addressing<V::GetDropEligibleByIndex>([this](const RemoteId& id, int index) {
                port("VLAN.GetDropEligibleByIndex", id, std::to_string(index));
                return vlanValue("DropEligible", id, index) != 0;
            });
            addressing<V::SetDropEligibleByIndex>([this](const RemoteId& id, int index, bool flag) {
                port("VLAN.SetDropEligibleByIndex", id, std::to_string(index) + " " + (flag ? "1" : "0"));
                setVlanValue("DropEligible", id, index, flag ? 1 : 0);
            });
        }
        // Index -1 keeps these values apart from the stacked ones: an id set with VLAN.SetId is
        // not what VLAN.GetIdByIndex answers for index 0.
        const auto single = [this](const char* wire, const char* name) {
            return [this, wire, name](const RemoteId& id) {
                port(wire, id);
                return vlanValue(name, id, -1);
            };
        };
        const auto storeSingle = [this](const char* wire, const char* name) {
            return [this, wire, name](const RemoteId& id, int value) {
                port(wire, id, std::to_string(value));
                setVlanValue(name, id, -1, value);
            };
        };
        addressing<V::GetId>(single("VLAN.GetId", "Id"));
        addressing<V::SetId>(storeSingle("VLAN.SetId", "Id"));
        addressing<V::GetPriority>(single("VLAN.GetPriority", "Priority"));
        addressing<V::SetPriority>(storeSingle("VLAN.SetPriority", "Priority"));
        addressing<V::GetDropEligible>([this](const RemoteId& id) {
            port("VLAN.GetDropEligible", id);
            return vlanValue("DropEligible", id, -1) != 0;
        });
        addressing<V::SetDropEligible>([this](const RemoteId& id, bool flag) {
            port("VLAN.SetDropEligible", id, flag ? "1" : "0");
            setVlanValue("DropEligible", id, -1, flag ? 1 : 0);
        });

        namespace I4 = Comm::IPv4;
        addressing<I4::AddIPv4Protocol>([this](const RemoteId& id) {
            port("IPv4.AddIPv4Protocol", id);
            return RemoteId(++nextId_);
        });
        // Takes a pointer to the string member, so one factory serves address, netmask and
        // gateway. There is one string per server, not one per id: what is set through one
        // protocol object is read back through every other.
        const auto text = [this](const char* wire, std::string TrafficServer::*value) {
            return [this, wire, value](const RemoteId& id, const std::string& v) {
                port(wire, id, v);
                std::lock_guard<std::mutex> lock(mutex_);
                this->*value = v;
            };
        };
        const auto read = [this](const char* wire, std::string TrafficServer::*value) {
            return [this, wire, value](const RemoteId& id) {
                port(wire, id);
                std::lock_guard<std::mutex> lock(mutex_);
                return this->*value;
            };
        };
        addressing<I4::SetIP>(text("IPv4.SetIP", &TrafficServer::ipv4Address_));
        addressing<I4::GetIP>(read("IPv4.GetIP", &TrafficServer::ipv4Address_));
        addressing<I4::SetNetmask>(text("IPv4.SetNetmask", &TrafficServer::ipv4Netmask_));
        addressing<I4::GetNetmask>(read("IPv4.GetNetmask", &TrafficServer::ipv4Netmask_));
        addressing<I4::SetGateway>(text("IPv4.SetGateway", &TrafficServer::ipv4Gateway_));
        addressing<I4::GetGateway>(read("IPv4.GetGateway", &TrafficServer::ipv4Gateway_));
        // Answers 00:00:5e:00:53:<last octet>; the address 10.0.0.99 answers AddressResolutionFailed.
        addHoldable<I4::ResolveIP>(
            "IPv4.ResolveIP",
            [](const RemoteId& id, const std::string& address, int cache) {
                return "IPv4.ResolveIP " + id.toString() + " " + address + " " + std::to_string(cache);
            },
            [](const RemoteId&, const std::string& address, int) {
            // The throw is turned into the failed reply by addHoldable, at once or when released,
            // so a failed resolution can be held like a successful one.
            if (address == "10.0.0.99") throw Comm::AddressResolutionFailed(address);
            return Pack("00:00:5e:00:53:" + address.substr(address.rfind('.') + 1));
        });
        addressing<I4::SendGratuitousARPRequest>([this](const RemoteId& id) { port("IPv4.SendGratuitousARPRequest", id); });
        addressing<I4::SendGratuitousARPReply>([this](const RemoteId& id) { port("IPv4.SendGratuitousARPReply", id); });

        namespace I6 = Comm::IPv6;
        addressing<I6::AddIPv6Protocol>([this](const RemoteId& id) {
            port("IPv6.AddIPv6Protocol", id);
            return RemoteId(++nextId_);
        });
        addressing<I6::GetLinkLocalIP>([this](const RemoteId& id) {
            port("IPv6.GetLinkLocalIP", id);
            return std::string("fe80::1");
        });
        addressing<I6::AddManualIP>([this](const RemoteId& id, const std::string& address, int length) {
            port("IPv6.AddManualIP", id, address + " " + std::to_string(length));
            std::lock_guard<std::mutex> lock(mutex_);
            // Address 2001:db8::5 with length 64 is kept as "2001:db8::5/64", which is also the
            // form GetManualIPs answers. The list belongs to the server, not to one protocol
            // object, and duplicates are kept.
            manualIPv6_.push_back(address + "/" + std::to_string(length));
        });
        addressing<I6::RemoveManualIP>([this](const RemoteId& id, const std::string& address) {
            port("IPv6.RemoveManualIP", id, address);
        });
        addressing<I6::ClearManualIPs>([this](const RemoteId& id) {
            port("IPv6.ClearManualIPs", id);
            std::lock_guard<std::mutex> lock(mutex_);
            manualIPv6_.clear();
        });
        addressing<I6::GetManualIPs>([this](const RemoteId& id) {
            port("IPv6.GetManualIPs", id);
            std::lock_guard<std::mutex> lock(mutex_);
            return manualIPv6_;
        });
        addressing<I6::GetStatelessIPs>([this](const RemoteId& id) {
            port("IPv6.GetStatelessIPs", id);
            return I6::AddressList{"2001:db8::a", "2001:db8::b"};
        });
        addressing<I6::GetDHCPIPs>([this](const RemoteId& id) {
            port("IPv6.GetDHCPIPs", id);
            return I6::AddressList();
        });
        addressing<I6::SetGateway>(text("IPv6.SetGateway", &TrafficServer::ipv6Gateway));
        addressing<I6::GetGateway>(read("IPv6.GetGateway", &TrafficServer::ipv6Gateway));
        addressing<I6::GetRouters>([this](const RemoteId& id) {
            port("IPv6.GetRouters", id);
            return I6::AddressList{"fe80::ff"};
        });
        addHoldable<I6::StatelessAutoconfiguration>(
            "IPv6.StatelessAutoconfiguration",
            [](const RemoteId& id) { return "IPv6.StatelessAutoconfiguration " + id.toString(); },
            [this](const RemoteId&) {
            // The reply locks mutex_ itself, so it must run without it; addHoldable and
            // releaseHeld() both see to that. As the failure is looked up when the reply runs,
            // failCommand() can still change the outcome of a request that is being held.
            std::lock_guard<std::mutex> lock(mutex_);
            if (failing_.count("IPv6.StatelessAutoconfiguration") != 0) throw Comm::RouterSolicitationFailed();
            return RecursiveAttribute();
        });
        addressing<I6::NeighborDiscovery>([this](const RemoteId& id, const std::string& address) {
            port("IPv6.NeighborDiscovery", id, address);
            return std::string("00:00:5e:00:53:01");
        });
        addressing<I6::Resolve>([this](const RemoteId& id, const std::string& address) {
            port("IPv6.Resolve", id, address);
            // Differs in the last byte from the NeighborDiscovery reply, so a test can tell which
            // of the two commands supplied the MAC.
            return std::string("00:00:5e:00:53:02");
        });
        addressing<I6::SelectSourceAddress>([this](const RemoteId& id, const std::string& address) {
            port("IPv6.SelectSourceAddress", id, address);
            return std::string("2001:db8::a");
        });
    }
    // The plain command and, when offered, its batch: one copy of `reply` per id.
    void addResultCommand(const std::string& name, const Quorvane::RPC::RecursiveAttribute& reply) {
        using Quorvane::RPC::CommandCompletion;
        using Quorvane::RPC::RecursiveAttribute;
        // `reply` is itself a reference, so capturing it by reference binds to counters_ or
        // history_ and stays valid after this function returns. A copy would freeze the reply as
        // it was at registration and setCounters() would have no effect.
        const auto answer = [this, name, &reply](const std::string& wire, const std::vector<RemoteId>& ids,
                                                 bool batched, const CommandCompletion& done) {
            // Records the name as sent, so a batch over ports 11 and 12 reads
            // "Port.GetCounters/Batch 11,12" and a test can tell it from two single requests.
            record(wire + " " + Join(ids));
            std::lock_guard<std::mutex> lock(mutex_);
            // Looks up the plain name even for a batch: failCommand("Port.GetCounters") refuses
            // both forms, whereas the name with "/Batch" added is not looked up at all.
            if (failing_.count(name) != 0) {
                done.fail(std::make_exception_ptr(Comm::ConfigError(name + " refused")));
                return;
            }
            if (!batched) {
                done(reply);
                return;
            }
            // One entry per id, in the order asked and all alike. An empty id list gives an empty
            // reply list.
            std::vector<RecursiveAttribute> entries(ids.size(), reply);
            done(RecursiveAttribute(std::move(entries)));
        };
        server_.registerCommandImpl(name, [answer, name](Quorvane::RPC::ClientSession&, RecursiveAttribute args,
                                                         CommandCompletion done) {
            std::tuple<RemoteId> id;
            Quorvane::RPC::Unpack(args, id);
            answer(name, {std::get<0>(id)}, false, done);
        });
        if (!options_.portBatches) return;
        server_.registerCommandImpl(name + "/Batch", [answer, name](Quorvane::RPC::ClientSession&,
                                                                    RecursiveAttribute args, CommandCompletion done) {
            std::tuple<std::vector<RemoteId>> ids;
            Quorvane::RPC::Unpack(args, ids);
            answer(name + "/Batch", std::get<0>(ids), true, done);
        });
    }
    // Streams and frames: each command is recorded as "<name> <id>[ <value>]" and refused when
    // set to fail; the result commands answer empty readings, the switch queries on.
    void addStreamCommands() {
        namespace S = Comm::Stream;
        namespace F = Comm::Frame;
        // The line names the parent and not the new object: creating a stream on port 11 records
        // "Stream.Create 11" and answers the new id. A refused creation throws before the counter
        // is raised, so it uses up no id.
        const auto create = [this](const char* wire) {
            return [this, wire](const RemoteId& parent) {
                port(wire, parent);
                return RemoteId(++nextId_);
            };
        };
        // The same recording and refusal for commands that only need an id. The pointer `wire` is
        // kept as it is, so it has to be a string literal.
        const auto plain = [this](const char* wire) { return [this, wire](const RemoteId& id) { port(wire, id); }; };
        const auto count = [this](const char* wire) {
            return [this, wire](const RemoteId& id, long long value) { port(wire, id, std::to_string(value)); };
        };
        server_.add<S::Create>(create("Stream.Create"));
        server_.add<S::Destroy>(plain("Stream.Destroy"));
        server_.add<S::SetNumberOfFrames>(count("Stream.SetNumberOfFrames"));
        server_.add<S::SetInterFrameGap>(count("Stream.SetInterFrameGap"));
        server_.add<S::SetInitialTimeToWait>(count("Stream.SetInitialTimeToWait"));
        server_.add<S::Start>(plain("Stream.Start"));
        server_.add<S::Stop>(plain("Stream.Stop"));
        server_.add<S::ClearCounters>(plain("Stream.ClearCounters"));
        server_.add<S::GetCounters>([this](const RemoteId& id) {
            port("Stream.GetCounters", id);
            return S::StreamResult();
        });
        server_.add<S::GetHistoryCounters>([this](const RemoteId& id) {
            port("Stream.GetHistoryCounters", id);
            return S::History();
        });
        server_.add<S::GetIntervalDuration>([this](const RemoteId& id) {
            port("Stream.GetIntervalDuration", id);
            // The same server-wide value that Port.SetIntervalDuration changes, so the duration
            // set on a port is the one its streams report.
            return intervalDuration.load();
        });
        server_.add<F::Create>(create("Frame.Create"));
        server_.add<F::Destroy>(plain("Frame.Destroy"));
        server_.add<F::SetBytes>([this](const RemoteId& id, const std::vector<unsigned char>& bytes) {
            // Only the size is recorded, not the content: a 60-byte frame with id 14 gives
            // "Frame.SetBytes 14 60".
            port("Frame.SetBytes", id, std::to_string(bytes.size()));
        });
        // Answering true for all four makes a server that supports the queries differ from one on
        // which they are not registered.
        if (options_.frameSwitchQueries) {
            const auto query = [this](const char* wire) {
                return [this, wire](const RemoteId& id) {
                    port(wire, id);
                    return true;
                };
            };
            server_.add<F::GetL3AutoChecksumEnabled>(query("Frame.GetL3AutoChecksumEnabled"));
            server_.add<F::GetL3AutoLengthEnabled>(query("Frame.GetL3AutoLengthEnabled"));
            server_.add<F::GetL4AutoChecksumEnabled>(query("Frame.GetL4AutoChecksumEnabled"));
            server_.add<F::GetL4AutoLengthEnabled>(query("Frame.GetL4AutoLengthEnabled"));
        }
        server_.add<F::EnableTag>([this](const RemoteId& id, int kind, bool enable) {
            // Enabling kind 2 on frame 14 records "Frame.EnableTag 14 2 1", and disabling it ends
            // in 0.
            port("Frame.EnableTag", id, std::to_string(kind) + " " + (enable ? "1" : "0"));
        });
        server_.add<F::GetCumulativeSnapshot>([this](const RemoteId& id) {
            port("Frame.GetCumulativeSnapshot", id);
            return F::Result();
        });
        server_.add<F::GetHistoryCounters>([this](const RemoteId& id) {
            port("Frame.GetHistoryCounters", id);
            return F::History();
        });
        server_.add<F::GetIntervalDuration>([this](const RemoteId& id) {
            port("Frame.GetIntervalDuration", id);
            return intervalDuration.load();
        });
    }
    // Receive triggers, recorded and refused like the stream commands; SetFilter records its
    // text in quotes, the result commands answer empty readings.
    void addTriggerCommands() {
        namespace T = Comm::Trigger;
        const auto plain = [this](const char* wire) { return [this, wire](const RemoteId& id) { port(wire, id); }; };
        server_.add<T::CreateBasic>([this](const RemoteId& parent) {
            port("Trigger.CreateBasic", parent);
            return RemoteId(++nextId_);
        });
        server_.add<T::Destroy>(plain("Trigger.Destroy"));
        server_.add<T::SetFilter>(
            [this](const RemoteId& id, const std::string& text) { port("Trigger.SetFilter", id, "'" + text + "'"); });
        server_.add<T::ClearCounters>(plain("Trigger.ClearCounters"));
        server_.add<T::GetCounters>([this](const RemoteId& id) {
            port("Trigger.GetCounters", id);
            return T::Result();
        });
        server_.add<T::GetHistoryCounters>([this](const RemoteId& id) {
            port("Trigger.GetHistoryCounters", id);
            return T::History();
        });
        server_.add<T::GetIntervalDuration>([this](const RemoteId& id) {
            port("Trigger.GetIntervalDuration", id);
            return intervalDuration.load();
        });
        // The constructor calls addTriggerCommands() only; these two families are registered
        // through it and so also before the server listens.
        addOutOfSequenceCommands();
        addSizeDistributionCommands();
    }
    // Out-of-sequence analysers, alike; the tag getters answer a sequence tag's defaults.
    void addOutOfSequenceCommands() {
        namespace O = Comm::OutOfSequence;
        const auto plain = [this](const char* wire) { return [this, wire](const RemoteId& id) { port(wire, id); }; };
        server_.add<O::Create>([this](const RemoteId& parent) {
            port("OutOfSequence.Create", parent);
            return RemoteId(++nextId_);
        });
        server_.add<O::Destroy>(plain("OutOfSequence.Destroy"));
        server_.add<O::SetFilter>(
            [this](const RemoteId& id, const std::string& text) { port("OutOfSequence.SetFilter", id, "'" + text + "'"); });
        server_.add<O::ClearCounters>(plain("OutOfSequence.ClearCounters"));
        server_.add<O::GetCounters>([this](const RemoteId& id) {
            port("OutOfSequence.GetCounters", id);
            return O::Result();
        });
        server_.add<O::GetHistoryCounters>([this](const RemoteId& id) {
            port("OutOfSequence.GetHistoryCounters", id);
            return O::History();
        });
        server_.add<O::GetIntervalDuration>([this](const RemoteId& id) {
            port("OutOfSequence.GetIntervalDuration", id);
            return intervalDuration.load();
        });
        server_.add<O::GetTagFormat>([this](const RemoteId& id) {
            port("OutOfSequence.GetTagFormat", id);
            packet::TagFormat format;
            // Only the type is set; the other fields keep the defaults of packet::TagFormat.
            format.type = packet::TagType::SequenceNumber;
            return format;
        });
        server_.add<O::GetTagMetrics>([this](const RemoteId& id) {
            port("OutOfSequence.GetTagMetrics", id);
            return packet::TagMetrics{8, 1};
        });
        server_.add<O::GetTagPosition>([this](const RemoteId& id) {
            port("OutOfSequence.GetTagPosition", id);
            return 0;
        });
    }
    // Frame size distribution triggers, alike.
    void addSizeDistributionCommands() {
        namespace D = Comm::SizeDistribution;
        server_.add<D::Create>([this](const RemoteId& parent) {
            port("SizeDistribution.Create", parent);
            return RemoteId(++nextId_);
        });
        server_.add<D::Destroy>([this](const RemoteId& id) { port("SizeDistribution.Destroy", id); });
        server_.add<D::SetFilter>([this](const RemoteId& id, const std::string& text) {
            port("SizeDistribution.SetFilter", id, "'" + text + "'");
        });
        server_.add<D::ClearCounters>([this](const RemoteId& id) { port("SizeDistribution.ClearCounters", id); });
        server_.add<D::GetCounters>([this](const RemoteId& id) {
            port("SizeDistribution.GetCounters", id);
            return D::SizeDistributionCounters();
        });
    }
    // Latency distribution analysers, recorded and refused like the stream commands: a new one
    // reports the range (0, 1000); the result commands answer empty readings.
    void addLatencyCommands() {
        namespace L = Comm::Latency::Tracker;
        server_.add<L::Create>([this](const RemoteId& parent) {
            port("Latency.Tracker.Create", parent);
            return RemoteId(++nextId_);
        });
        server_.add<L::Destroy>([this](const RemoteId& id) { port("Latency.Tracker.Destroy", id); });
        server_.add<L::SetFilter>([this](const RemoteId& id, const std::string& text) {
            port("Latency.Tracker.SetFilter", id, "'" + text + "'");
        });
        server_.add<L::GetRange>([this](const RemoteId& id) {
            port("Latency.Tracker.GetRange", id);
            // The pair's type is spelled out because the literals alone would make a pair of int,
            // and the reply is packed from the type given here.
            return std::pair<long long, long long>(0, 1000);
        });
        server_.add<L::GetCounters>([this](const RemoteId& id) {
            port("Latency.Tracker.GetCounters", id);
            return L::Result();
        });
        server_.add<L::GetHistoryCounters>([this](const RemoteId& id) {
            port("Latency.Tracker.GetHistoryCounters", id);
            return L::ResultHistory();
        });
    }
    // Records "<name> <id>[ <value>]" and refuses when the command was set to fail.
    void port(const std::string& name, const RemoteId& id, const std::string& value = "") {
        // An empty value is left out together with its space: "Port.Start 11", but "Port.SetMDL 11
        // 1518". record() locks and unlocks mutex_ by itself, so this call has to stay above the
        // lock below.
        record(name + " " + id.toString() + (value.empty() ? "" : " " + value));
        std::lock_guard<std::mutex> lock(mutex_);
        // The name must match exactly. The exception leaves through the calling handler, so
        // whatever follows port() there, such as storing a value or handing out an id, does not
        // happen.
        if (failing_.count(name) != 0) throw Comm::ConfigError(name + " refused");
    }

    void record(const std::string& line) {
        // The mutex is not recursive, so no caller may hold it here; handlers record first and
        // lock afterwards.
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back(line);
    }
    void group(const std::string& name, const std::vector<RemoteId>& ids) {
        record(name + " " + Join(ids));
        // One switch for Prepare, Start and Stop alike, whichever ids are named; the request has
        // been recorded before it is refused.
        if (failGroups) throw Comm::ConfigError("group refused");
    }

    // After construction only `interfaces` changes, and that under mutex_; the other options are
    // read without the lock.
    Options options_;
    std::string typeText_ = "Traffic Series 7";
    std::string version_ = "2.24.1";
    std::set<std::string> failing_;
    std::set<std::string> refusedMacs_;
    std::map<std::string, int> vlanCounts_;
    // Keyed by vlanKey(): field, port and index in one text. Only values that were set are in
    // here; vlanValue() supplies the defaults.
    std::map<std::string, int> vlanValues_;
    std::set<std::string> holding_;
    // Each entry owns the completion of a client that is still waiting. Guarded by mutex_, emptied
    // by releaseHeld() or by the destructor.
    std::vector<std::function<void()>> held_;
    std::string ipv4Address_ = "0.0.0.0";
    std::string ipv4Netmask_ = "255.0.0.0";
    std::string ipv4Gateway_ = "0.0.0.0";
    std::vector<std::string> manualIPv6_;
    // Default readings until a test sets others, so the counter commands work without any
    // preparation. Kept as a packed tree so that a test can also install one that is not a valid
    // record.
    Quorvane::RPC::RecursiveAttribute counters_ = Quorvane::RPC::Pack(Comm::Port::Result());
    Quorvane::RPC::RecursiveAttribute history_ = Quorvane::RPC::Pack(Comm::Port::History());
    std::atomic<long long> nextId_{10};
    // Guards the log, the sets and maps, the held replies, the counter trees and the texts that
    // both threads touch. Mutable because const readers such as requests() and held() lock it.
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    // Declared after the state its handlers use, so it is destroyed before that state.
    Quorvane::RPC::Server server_;
    std::thread thread_;
};

// A traffic server connected through the root for the length of a test.
struct Session {
    Session() : Session(ServerOptions()) {}
    // Members are initialised in the order they are declared, and this relies on it: the server
    // must already listen for port() to be valid, and `root` must be set before ServerAdd is
    // called through it.
    explicit Session(ServerOptions options)
        : server(std::move(options)),
          root(API::Zephrodyne::InstanceGet()),
          api(root->ServerAdd("127.0.0.1", server.port(), FiveSeconds)) {}
    // Runs before the members are destroyed, so the client side is removed while the server can
    // still answer it. The root outlives the session, so a server left in it would be carried into
    // the next test.
    ~Session() {
        if (api != nullptr) root->ServerRemove(*api);
    }

    // Declared first, and so built before the connection and destroyed last.
    TrafficServer server;
    API::Zephrodyne* root;
    API::ZephrodyneServer* api;
};

// A TCP listener on 127.0.0.1 that speaks no protocol. Accepting: every connection is taken and
// closed at once, and counted. Not accepting: the accept queue is filled, so that further
// connects hang until their deadline.
class PlainListener {
public:
    enum class Mode { Accepting, Full };

    // The port is left at 0 so that the system picks one; getsockname() then reads it back, in
    // network byte order, hence the ntohs below.
    explicit PlainListener(Mode mode) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // The backlog of 0 makes the queue as short as the system allows; on Linux it still takes
        // one connection, which is why Full mode also has to fill it.
        EXPECT_EQ(::listen(fd_, mode == Mode::Full ? 0 : 16), 0);
        if (mode == Mode::Accepting) {
            thread_ = std::thread([this] {
                while (!stop_) {
                    pollfd p{fd_, POLLIN, 0};
                    // Wakes at least every 10 ms so that stop_ is noticed; a bare accept() would
                    // block until somebody connected. A timeout (0) and an error (-1) both go
                    // round again.
                    if (::poll(&p, 1, 10) <= 0) continue;
                    const int connection = ::accept(fd_, nullptr, nullptr);
                    if (connection < 0) continue;
                    // Counted before the close, so a client that sees its connection closed can
                    // rely on the count having gone up already.
                    ++accepted_;
                    ::close(connection);
                }
            });
        } else {
            // Four connects are more than the shortened queue takes. They do not block, because
            // those that find no room would not complete and would hang the constructor.
            for (int i = 0; i < 4; ++i) fill_.push_back(connectNonBlocking());
        }
    }
    ~PlainListener() {
        // The thread is stopped and joined before fd_ is closed, since it polls that descriptor
        // and the number could otherwise be reused for something else. In Full mode there is no
        // thread, hence the joinable() check.
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        for (int fd : fill_) ::close(fd);
        ::close(fd_);
    }
    unsigned short port() const { return port_; }
    int accepted() const { return accepted_; }
    // Waits (bounded) until `n` connections were accepted.
    bool acceptedAtLeast(int n) const {
        // Polls every 2 ms for at most 5 s. In Full mode nothing is accepted, so any `n` above 0
        // runs into the limit and gives false.
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (accepted_ < n) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }

private:
    // With SOCK_NONBLOCK connect() returns at once and the kernel carries on with the handshake,
    // so its result is of no use here. The caller owns the descriptor and has to keep it open for
    // as long as the queue is to stay full.
    int connectNonBlocking() const {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port_);
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        return fd;
    }

    int fd_ = -1;
    unsigned short port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> accepted_{0};
    // Kept open until the destructor, so that these connections go on occupying the accept queue.
    std::vector<int> fill_;
    std::thread thread_;
};

// An owner of schedules on the server's connection (as an HTTP client or a multicast session
// is), below `parent`.
class ScheduleOwner : public API::SchedulableObject, public Quorvane::RPC::AbstractClientObject {
public:
    // The test picks the id; nothing is created on the server for the owner itself. `client` is
    // kept by address and has to outlive the owner.
    ScheduleOwner(API::AbstractObject& parent, Quorvane::RPC::Client& client, long long id)
        : SchedulableObject(parent, "ScheduleOwner"), AbstractClientObject(&client, RemoteId(id)) {}
};

class TestSchedule : public API::ScheduleHelper<TestSchedule> {
public:
    static constexpr const char* ObjectName = "TestSchedule";
    TestSchedule(ScheduleOwner& owner, const RemoteId& id) : ScheduleHelper(owner, id) {}

    // Creates the server object, then the schedule in the owner's list.
    static TestSchedule* Create(ScheduleOwner& owner) {
        // The server is asked first because the schedule's constructor needs the id. If the
        // command fails it throws here, before anything has been added to the owner.
        const RemoteId id = owner.send<Comm::Test::CreateSchedule>();
        // The new object is handed straight to addSchedule(), so the returned pointer is for use
        // and not for deleting. The cast back is valid because the object added is the
        // TestSchedule created on this line.
        return static_cast<TestSchedule*>(owner.addSchedule(new TestSchedule(owner, id)));
    }
};

// A timed object that a group holds as a stream or an HTTP client would be held.
class GroupMember : public API::AbstractObject,
                    public API::GroupSchedulableObject,
                    public Quorvane::RPC::AbstractClientObject {
public:
    // Like ScheduleOwner it gets its id from the test and no creation command is sent, so group
    // requests such as "ScheduleGroup.Start 21,900" show exactly the ids the test chose.
    GroupMember(API::AbstractObject* parent, const std::string& name, Quorvane::RPC::Client* client, long long id)
        : AbstractObject(parent, name), AbstractClientObject(client, RemoteId(id)) {}
    void Initialize() override { AbstractObject::Initialize(); }
    void Finalize() override { AbstractObject::Finalize(); }
};

}  // namespace ServerTest
