#include "core/ServedObjects.h"

#include <utility>
#include <vector>

#include "Quorvane/RPC/Client.h"
#include "core/CountedInstance.h"

namespace API {

namespace Detail {

__thread ServedObject* tInnermost __attribute__((tls_model("initial-exec"))) = nullptr;
__thread int tLevel __attribute__((tls_model("initial-exec"))) = 0;
__thread bool tLingering __attribute__((tls_model("initial-exec"))) = false;

}  // namespace Detail

using Detail::tInnermost;
using Detail::tLevel;

namespace {

// Connections whose owners went while objects were named: closed, kept until none is.
std::vector<std::unique_ptr<Quorvane::RPC::Client>>& Lingering() {
    static thread_local std::vector<std::unique_ptr<Quorvane::RPC::Client>> clients;
    return clients;
}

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
    // No call names anything any more: the connections can go (each closed already).
    Detail::tLingering = false;
    std::vector<std::unique_ptr<Quorvane::RPC::Client>> clients;
    clients.swap(Lingering());
}

ScriptRun::ScriptRun() noexcept : departures_(CountedInstance::Departures()) {
    for (ServedObject* served = tInnermost; served != nullptr && served->level_ == tLevel; served = served->outer_)
        served->liveBefore_ = CountedInstance::IsLiveSerial(served->serial_);
    ++tLevel;
}

ScriptRun::~ScriptRun() { --tLevel; }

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
    if (tInnermost == nullptr) {
        client.reset();
        return;
    }
    client->close();
    try {
        Lingering().push_back(std::move(client));
        Detail::tLingering = true;
    } catch (...) {
        // No room to keep it: it goes now, as it would without a call waiting.
    }
}

}  // namespace API
