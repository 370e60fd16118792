#include "core/ServedObjects.h"

#include <utility>
#include <vector>

#include "Quorvane/RPC/Client.h"
#include "core/CountedInstance.h"

namespace API {
namespace {

// The innermost named object of the thread, and the level of script runs it is in.
thread_local ServedObject* tInnermost = nullptr;
thread_local int tLevel = 0;

// Connections whose owners went while objects were named: closed, kept until none is.
std::vector<std::unique_ptr<Quorvane::RPC::Client>>& Lingering() {
    static thread_local std::vector<std::unique_ptr<Quorvane::RPC::Client>> clients;
    return clients;
}

}  // namespace

ServedObject::ServedObject(const CountedInstance& object) noexcept { Serve(object.InstanceSerial()); }

void ServedObject::Serve(std::uint64_t serial) noexcept {
    if (serial == 0 || serial_ != 0) return;
    serial_ = serial;
    level_ = tLevel;
    outer_ = tInnermost;
    tInnermost = this;
}

ServedObject::~ServedObject() {
    if (serial_ == 0) return;
    // Mostly the innermost; otherwise unlinked where it is.
    for (ServedObject** link = &tInnermost; *link != nullptr; link = &(*link)->outer_) {
        if (*link == this) {
            *link = outer_;
            break;
        }
    }
    if (tInnermost == nullptr && !Lingering().empty()) {
        // No call names anything any more: the connections can go (each closed already).
        std::vector<std::unique_ptr<Quorvane::RPC::Client>> clients;
        clients.swap(Lingering());
    }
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
    } catch (...) {
        // No room to keep it: it goes now, as it would without a call waiting.
    }
}

}  // namespace API
