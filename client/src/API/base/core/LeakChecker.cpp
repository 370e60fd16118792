/*
 * Forwards objects to the register of live instances and writes out those still in it, at the
 * latest when the single checker is destroyed.
 */
#include "core/LeakChecker.h"

#include <exception>
#include <iostream>
#include <typeinfo>
#include <vector>

#include "core/CountedInstance.h"
#include "core/TextUtilities.h"

namespace API {

LeakChecker& LeakChecker::Instance() {
    static LeakChecker checker;
    return checker;
}

LeakChecker::~LeakChecker() {
    try {
        ReportLeaks();
    } catch (...) {
        // A report that cannot be written at process exit must not end the process in terminate.
    }
}

void LeakChecker::Push(CountedInstance* instance) const { Detail::EnterLiveInstance(instance); }

void LeakChecker::Pop(CountedInstance* instance) const noexcept { Detail::LeaveLiveInstance(instance); }

// The register is not emptied here, so objects still alive at teardown are listed again by the
// destructor.
void LeakChecker::ReportLeaks() const { writeReport(std::cerr); }

void LeakChecker::writeReport(std::ostream& out) {
    const std::vector<const CountedInstance*> live = CountedInstance::LiveInstances();
    if (live.empty()) return;
    out << std::endl;
    out << "*** Leaks detected! ***" << std::endl;
    // typeid looks through the pointer at the object itself, so the listed instances must not be
    // destroyed while this loop runs.
    for (const CountedInstance* instance : live)
        out << static_cast<const void*>(instance) << " " << Demangle(typeid(*instance).name()) << std::endl;
    out << std::endl;
}

}  // namespace API
