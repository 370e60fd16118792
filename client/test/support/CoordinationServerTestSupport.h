#pragma once
// A coordination server for the tests of endpoint agents: it makes agent objects, answers the
// heartbeat queries and the run-control steps, and records every request as one line
// ("MobileDevice.Prepare 11"). The replies of the run-control steps can be held until released,
// or refused with a remote ConfigError. It runs on 127.0.0.1 and a free port, on its own thread.
//
// Also here: a response clock that needs no real waiting for a time-out, and a session that
// connects one agent through the root.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "coordination/Ambrovant.h"
#include "coordination/Convallo.h"
#include "coordination/ResponseClock.h"
#include "Quorvane/Communication/Commands/MobileDevice.h"
#include "Quorvane/Communication/Exception.h"
#include "Quorvane/RPC/Server.h"
#include "session/Zephrodyne.h"

namespace CoordinationTest {

namespace Comm = Quorvane::Communication;
namespace MD = Quorvane::Communication::MobileDevice;
using Quorvane::RPC::RemoteId;
using namespace std::chrono_literals;

struct Options {
    bool stop = true;                 // MobileDevice.Stop
    bool prepare = true;              // MobileDevice.Prepare
    bool scenarioHeartbeat = true;    // MobileDevice.GetScenarioHeartbeatInterval
    // Adds further commands before the server listens (the test records what it needs).
    std::function<void(Quorvane::RPC::Server&)> commands;
};

class CoordinationServer {
public:
    explicit CoordinationServer(Options options = Options()) {
        server_.add<MD::Create>([this](const std::string& device, const std::string&) {
            record("MobileDevice.Create " + device);
            return RemoteId(++nextId_);
        });
        server_.add<MD::Destroy>([this](const RemoteId& id) { record("MobileDevice.Destroy " + id.toString()); });
        server_.add<MD::DeviceIPv4Get>([](const RemoteId&) { return std::string("192.0.2.7"); });
        server_.add<MD::GetHeartbeatInterval>([this](const RemoteId& id) {
            record("MobileDevice.GetHeartbeatInterval " + id.toString());
            return heartbeatInterval.load();
        });
        if (options.scenarioHeartbeat) {
            server_.add<MD::GetScenarioHeartbeatInterval>([this](const RemoteId&) { return scenarioHeartbeatInterval.load(); });
        }
        server_.add<MD::ClearResult>([this](const RemoteId& id) { record("MobileDevice.ClearResult " + id.toString()); });
        if (options.prepare) addStep("MobileDevice.Prepare", false);
        addStep("MobileDevice.Start", true);
        if (options.stop) addStep("MobileDevice.Stop", false);
        addStep("MobileDevice.GetResult", false);
        if (options.commands) options.commands(server_);

        thread_ = std::thread([this] { server_.listen(0, "127.0.0.1"); });
        EXPECT_TRUE(server_.waitUntilListening(5s));
    }
    ~CoordinationServer() {
        server_.stop();
        thread_.join();
        std::lock_guard<std::mutex> lock(mutex_);
        held_.clear();
    }

    unsigned short port() const { return server_.getListeningPort(); }

    std::vector<std::string> requests() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }
    std::size_t count(const std::string& prefix) const {
        std::size_t n = 0;
        for (const std::string& r : requests()) n += r.compare(0, prefix.size(), prefix) == 0 ? 1 : 0;
        return n;
    }
    // Waits (bounded) until `line` has arrived.
    bool received(const std::string& line) const {
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        for (;;) {
            for (const std::string& r : requests())
                if (r == line) return true;
            if (std::chrono::steady_clock::now() >= deadline) return false;
            std::this_thread::sleep_for(2ms);
        }
    }

    // The replies of that step ("MobileDevice.Prepare", ...) are held until released.
    void holdReplies(const std::string& name) {
        std::lock_guard<std::mutex> lock(mutex_);
        holding_.insert(name);
    }
    bool heldAtLeast(std::size_t n) const {
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        for (;;) {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                if (held_.size() >= n) return true;
            }
            if (std::chrono::steady_clock::now() >= deadline) return false;
            std::this_thread::sleep_for(2ms);
        }
    }
    // Stops holding and answers the held requests (on the server's thread).
    void releaseHeld() {
        std::vector<std::function<void()>> replies;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            holding_.clear();
            replies.swap(held_);
        }
        for (auto& reply : replies) server_.post_task(std::move(reply));
    }
    // That step answers with a remote ConfigError until healed.
    void failStep(const std::string& name) {
        std::lock_guard<std::mutex> lock(mutex_);
        failing_.insert(name);
    }
    void healStep(const std::string& name) {
        std::lock_guard<std::mutex> lock(mutex_);
        failing_.erase(name);
    }

    std::atomic<long long> heartbeatInterval{1000000000LL};
    std::atomic<long long> scenarioHeartbeatInterval{0};
    std::atomic<long long> startTime{1700000000500000000LL};

private:
    // A run-control step: recorded on arrival, answered (Start with startTime), refused or held.
    void addStep(const std::string& name, bool answersTime) {
        using Quorvane::RPC::CommandCompletion;
        using Quorvane::RPC::RecursiveAttribute;
        server_.registerCommandImpl(name, [this, name, answersTime](Quorvane::RPC::ClientSession&, RecursiveAttribute args,
                                                                    CommandCompletion done) {
            std::tuple<RemoteId> id;
            Quorvane::RPC::Unpack(args, id);
            record(name + " " + std::get<0>(id).toString());
            std::unique_lock<std::mutex> lock(mutex_);
            const bool fail = failing_.count(name) != 0;
            const long long time = startTime.load();
            std::function<void()> reply = [done, fail, answersTime, time, name] {
                if (fail) {
                    done.fail(std::make_exception_ptr(Comm::ConfigError(name + " refused")));
                } else if (answersTime) {
                    done(Quorvane::RPC::Pack(time));
                } else {
                    done(RecursiveAttribute(std::vector<RecursiveAttribute>()));
                }
            };
            if (holding_.count(name) != 0) {
                held_.push_back(std::move(reply));
                return;
            }
            lock.unlock();
            reply();
        });
    }
    void record(const std::string& line) {
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back(line);
    }

    std::atomic<long long> nextId_{10};
    std::set<std::string> holding_;
    std::set<std::string> failing_;
    std::vector<std::function<void()>> held_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    Quorvane::RPC::Server server_;
    std::thread thread_;
};

// A response clock whose time stands still. Waiting gives up at once (ExpireAtOnce: only a
// reply that is there already counts), or waits a real, bounded while for the reply
// (WaitForReply). It records the time-out that each wait was given.
class FakeResponseClock : public API::Detail::ResponseClock {
public:
    enum class Mode { ExpireAtOnce, WaitForReply };

    FakeResponseClock() : previous_(API::Detail::InstallResponseClock(this)) {}
    ~FakeResponseClock() override { API::Detail::InstallResponseClock(previous_); }

    time_point now() const override { return start_; }
    bool waitUntil(const ReadyWithin& ready, time_point deadline) override {
        timeouts.push_back(deadline - start_);
        ++waits;
        return ready(mode == Mode::ExpireAtOnce ? duration::zero() : duration(5s));
    }

    Mode mode = Mode::WaitForReply;
    int waits = 0;
    std::vector<duration> timeouts;

private:
    const time_point start_ = time_point() + 1000h;
    API::Detail::ResponseClock* previous_;
};

// A coordination server connected through the root, with one agent made for "agent-1".
struct AgentSession {
    explicit AgentSession(Options options = Options())
        : server(options),
          root(API::Zephrodyne::InstanceGet()),
          convallo(root->ConvalloAdd("127.0.0.1", server.port(), 5000000000LL)),
          agent(convallo->DeviceGet("agent-1")) {}
    ~AgentSession() { root->ConvalloRemove(*convallo); }

    std::string line(const std::string& command) const { return command + " " + agent->getRemoteId().toString(); }

    CoordinationServer server;
    API::Zephrodyne* root;
    API::Convallo* convallo;
    API::Ambrovant* agent;
};

}  // namespace CoordinationTest
