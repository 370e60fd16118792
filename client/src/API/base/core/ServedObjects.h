#pragma once
// The objects that the calls running on a thread act on, for waits that run a script's code.
//
// A blocking wait runs the wait check, and with it (in the scripting module) the script's signal
// handlers, which may destroy any object: the one the waiting call acts on among them. A call
// names the objects it acts on with a ServedObject each (the binding does it for a method's
// object and its object arguments; a batch for the member it is refreshing). Script code that
// a wait runs is bracketed by a ScriptRun, whose Check then raises ServedObjectDied when an
// object named at that level of runs died during it: the waiting call then leaves before
// touching it.
//
//     ScriptRun run;                // before the handlers run
//     RunTheHandlers();
//     run.Check();                  // raises ServedObjectDied for a served object they destroyed
//
// A connection whose owner goes while a call is waiting on the thread (a server removed by a
// signal handler) may still be named by that call: ReleaseConnection closes it at once but keeps
// the object until the thread's last ServedObject goes; every request on it fails meanwhile as on
// a lost connection. Script code that a wait runs may let other threads of the script run, and a
// connection that one of them lets go may be the one the waiting call uses: while any thread runs
// script code inside a wait, a connection let go on any thread is kept likewise, until a thread's
// last ServedObject goes when no thread does.
//
// The named objects and the levels of script runs are per thread and take no lock; the kept
// connections are the process's.

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Quorvane/RPC/ClientFwd.h"
#include "core/CountedInstance.h"

namespace API {

class CountedInstance;

// Raised out of a wait whose served object (serial `serial`) was destroyed by the script code
// that the wait ran. Deliberately no std::exception: handlers for those let it pass.
struct ServedObjectDied {
    std::uint64_t serial;
};

class ServedObject;

namespace Detail {

// The thread's innermost named object, the level of script runs it is in, and whether closed
// connections wait for the thread's last named object to go (ReleaseConnection). Every call of
// the scripting module names its objects, so these are read in the initial-exec model: a plain
// load, where the default model of a loaded module calls a function for each.
extern __thread ServedObject* tInnermost __attribute__((tls_model("initial-exec")));
extern __thread int tLevel __attribute__((tls_model("initial-exec")));
// Whether connections are kept (ReleaseConnection): read as every call ends.
extern std::atomic<bool> gLingering;

}  // namespace Detail

// Names one object that the running call acts on, from Serve until it goes. Objects of one call
// are named outermost first and go in the reverse order (as the locals of a function do).
class ServedObject {
public:
    ServedObject() noexcept = default;
    explicit ServedObject(const CountedInstance& object) noexcept;
    ~ServedObject() {
        if (serial_ == 0) return;
        if (Detail::tInnermost != this) {
            unlinkInside();
        } else if ((Detail::tInnermost = outer_) == nullptr && Detail::gLingering.load(std::memory_order_relaxed)) {
            releaseLingering();
        }
    }
    ServedObject(const ServedObject&) = delete;
    ServedObject& operator=(const ServedObject&) = delete;

    // Names the object with serial `serial` (0 names none). Once only.
    void Serve(std::uint64_t serial) noexcept {
        if (serial == 0 || serial_ != 0) return;
        serial_ = serial;
        level_ = Detail::tLevel;
        outer_ = Detail::tInnermost;
        // The destructor takes the address out again: the list only ever holds live objects.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
        Detail::tInnermost = this;
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    }
    std::uint64_t Serial() const noexcept { return serial_; }

private:
    friend class ScriptRun;
    // The slow paths of the destructor: not the innermost, and the last with connections kept.
    void unlinkInside() noexcept;
    static void releaseLingering() noexcept;

    std::uint64_t serial_ = 0;
    // The level of script runs at which the object was named.
    int level_ = 0;
    // Whether the object was alive when the current script run began.
    bool liveBefore_ = false;
    ServedObject* outer_ = nullptr;
};

// Brackets script code that a wait runs (see the top of the file).
class ScriptRun {
public:
    ScriptRun() noexcept;
    ~ScriptRun();
    ScriptRun(const ScriptRun&) = delete;
    ScriptRun& operator=(const ScriptRun&) = delete;

    // After the script code: raises ServedObjectDied for the outermost object named at the
    // level of this run that was alive when the run began and is dead now.
    void Check();

private:
    std::uint64_t departures_;
};

// Runs `step`, one turn of a walk over objects listed before it began, for the object of serial
// `serial` unless it died since, naming it meanwhile: when script code that a wait of `step` runs
// destroys it, the step ends as for an object that died before (the death of any other named
// object ends the call). Serial 0 is an object that nothing destroys: its step just runs.
// Returns whether the step ran to its end.
template <class Step> bool StepWhileLive(std::uint64_t serial, Step&& step) {
    if (serial == 0) {
        step();
        return true;
    }
    if (!CountedInstance::IsLiveSerial(serial)) return false;
    try {
        ServedObject served;
        served.Serve(serial);
        step();
        return true;
    } catch (const ServedObjectDied& died) {
        if (died.serial != serial) throw;
        return false;
    }
}

// Runs `step(object)` for each of `objects` in turn, each turn by StepWhileLive: an object that
// script code run by a wait of the walk destroys before or during its turn is passed over. A null
// entry's step just runs (with null).
template <class T, class Step> void EachWhileLive(const std::vector<T*>& objects, Step&& step) {
    std::vector<std::pair<T*, std::uint64_t>> listed;
    listed.reserve(objects.size());
    for (T* object : objects) listed.emplace_back(object, object != nullptr ? object->InstanceSerial() : 0);
    for (const auto& [object, serial] : listed) StepWhileLive(serial, [&step, object = object] { step(object); });
}

// Lets a connection go whose owner is being destroyed (see the top of the file).
void ReleaseConnection(std::unique_ptr<Quorvane::RPC::Client> client) noexcept;

}  // namespace API
