#include "core/ServedObjects.h"

#include <mutex>
#include <utility>
#include <vector>

#include "Quorvane/RPC/Client.h"
#include "core/CountedInstance.h"

namespace API {

namespace Detail {

__thread ServedObject* tInnermost __attribute__((tls_model("initial-exec"))) = nullptr;
__thread int tLevel __attribute__((tls_model("initial-exec"))) = 0;
std::atomic<bool> gLingering{false};

}  // namespace Detail

using Detail::tInnermost;
using Detail::tLevel;

namespace {

// Connections whose owners went while objects were named or script code ran in a wait: closed,
// kept until neither is so.
std::vector<std::unique_ptr<Quorvane::RPC::Client>>& Lingering() {
    static std::vector<std::unique_ptr<Quorvane::RPC::Client>> clients;
    return clients;
}
std::mutex lingeringMutex;

// The script runs (ScriptRun) in progress on all threads.
std::atomic<int> scriptRuns{0};

}  // namespace

ServedObject::ServedObject(const CountedInstance& object) noexcept { Serve(object.InstanceSerial()); }

void ServedObject::unlinkInside() noexcept {
    for (ServedObject** link = &tInnermost; *link != nullptr; link = &(*link)->outer_) {
        if (*link == this) {
            *link = outer_;
            return;
        }
    }
}

void ServedObject::releaseLingering() noexcept {
    // No call of this thread names anything any more; unless another thread's call waits in
    // script code (and lets them go when it ends), the connections can go (each closed already).
    std::vector<std::unique_ptr<Quorvane::RPC::Client>> clients;
    {
        const std::lock_guard<std::mutex> lock(lingeringMutex);
        if (scriptRuns.load() != 0) return;
        Detail::gLingering.store(false, std::memory_order_relaxed);
        clients.swap(Lingering());
    }
}

ScriptRun::ScriptRun() noexcept : departures_(CountedInstance::Departures()) {
    for (ServedObject* served = tInnermost; served != nullptr && served->level_ == tLevel; served = served->outer_)
        served->liveBefore_ = CountedInstance::IsLiveSerial(served->serial_);
    ++tLevel;
    ++scriptRuns;
}

ScriptRun::~ScriptRun() {
    --scriptRuns;
    --tLevel;
}

void ScriptRun::Check() {
    if (CountedInstance::Departures() == departures_) return;
    const ServedObject* died = nullptr;
    for (ServedObject* served = tInnermost; served != nullptr; served = served->outer_) {
        // Objects named by the script code itself are its own calls' to check.
        if (served->level_ >= tLevel) continue;
        if (served->level_ < tLevel - 1) break;
        if (served->liveBefore_ && !CountedInstance::IsLiveSerial(served->serial_)) died = served;
    }
    if (died != nullptr) throw ServedObjectDied{died->serial_};
}

void ReleaseConnection(std::unique_ptr<Quorvane::RPC::Client> client) noexcept {
    if (client == nullptr) return;
    if (tInnermost == nullptr && scriptRuns.load() == 0) {
        client.reset();
        return;
    }
    client->close();
    try {
        const std::lock_guard<std::mutex> lock(lingeringMutex);
        Lingering().push_back(std::move(client));
        Detail::gLingering.store(true, std::memory_order_relaxed);
    } catch (...) {
        // No room to keep it: it goes now, as it would without a call waiting.
    }
}

}  // namespace API
