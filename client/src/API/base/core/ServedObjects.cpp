#include "core/ServedObjects.h"

#include "core/CountedInstance.h"

namespace API {
namespace {

// The innermost named object of the thread, and the level of script runs it is in.
thread_local ServedObject* tInnermost = nullptr;
thread_local int tLevel = 0;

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

}  // namespace API
