#include "core/CountedInstance.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

#include "core/LeakChecker.h"

namespace API {
namespace {

// Never destroyed: objects may leave it, and the leak report reads it, while the process exits.
std::unordered_set<const CountedInstance*>& Register() {
    static auto* live = new std::unordered_set<const CountedInstance*>();
    return *live;
}

// The serials of the live objects; never destroyed either.
std::unordered_set<std::uint64_t>& Serials() {
    static auto* live = new std::unordered_set<std::uint64_t>();
    return *live;
}

std::uint64_t sNextSerial = 1;
std::uint64_t sDepartures = 0;

// Never destroyed either: objects die during process exit.
std::vector<CountedInstance::DeathWatcher>& Watchers() {
    static auto* watchers = new std::vector<CountedInstance::DeathWatcher>();
    return *watchers;
}

}  // namespace

namespace Detail {

void EnterLiveInstance(const CountedInstance* instance) {
    Register().insert(instance);
    try {
        Serials().insert(instance->InstanceSerial());
    } catch (...) {
        Register().erase(instance);
        throw;
    }
}

void LeaveLiveInstance(const CountedInstance* instance) noexcept {
    if (Register().erase(instance) != 0) {
        Serials().erase(instance->InstanceSerial());
        ++sDepartures;
    }
}

}  // namespace Detail

CountedInstance::CountedInstance() : serial_(sNextSerial++) { LeakChecker::Instance().Push(this); }

CountedInstance::CountedInstance(const CountedInstance&) : CountedInstance() {}

// The LeakChecker is not touched here: it may already be gone when an object dies at exit.
CountedInstance::~CountedInstance() {
    for (const DeathWatcher watcher : Watchers()) watcher(this);
    Detail::LeaveLiveInstance(this);
}

void CountedInstance::AddDeathWatcher(DeathWatcher watcher) {
    std::vector<DeathWatcher>& watchers = Watchers();
    if (std::find(watchers.begin(), watchers.end(), watcher) == watchers.end()) watchers.push_back(watcher);
}

void CountedInstance::RemoveDeathWatcher(DeathWatcher watcher) noexcept {
    std::vector<DeathWatcher>& watchers = Watchers();
    watchers.erase(std::remove(watchers.begin(), watchers.end(), watcher), watchers.end());
}

bool CountedInstance::IsLive(const CountedInstance* instance) noexcept {
    return instance != nullptr && Register().count(instance) != 0;
}

bool CountedInstance::IsLiveSerial(std::uint64_t serial) noexcept { return Serials().count(serial) != 0; }

std::uint64_t CountedInstance::Departures() noexcept { return sDepartures; }

const std::type_info* CountedInstance::LiveType(const CountedInstance* instance) noexcept {
    if (!IsLive(instance)) return nullptr;
    return &typeid(*instance);
}

std::size_t CountedInstance::LiveCount() noexcept { return Register().size(); }

std::vector<const CountedInstance*> CountedInstance::LiveInstances() {
    std::vector<const CountedInstance*> instances(Register().begin(), Register().end());
    std::sort(instances.begin(), instances.end(), std::less<const CountedInstance*>());
    return instances;
}

}  // namespace API
