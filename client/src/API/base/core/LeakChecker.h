#pragma once
// The leak report: at process exit, every API object that is still alive is listed on standard
// error. The LeakChecker comes into being with the first API object (CountedInstance) and is torn
// down at process exit in reverse order of creation: after the root of the object tree, which is
// created later, has been released, so the report lists only objects that nobody released.
//
// The report, written only when objects are alive, each line flushed:
//
//     (empty line)
//     *** Leaks detected! ***
//     0x55d0c2a4e2b0 API::ZephrodynePort          <- one line per object, ascending address:
//     (empty line)                                   its counted part, its dynamic type

#include <ostream>

namespace API {

class CountedInstance;

class LeakChecker {
public:
    // The one checker, created on first use; its teardown writes the report.
    static LeakChecker& Instance();

    LeakChecker(const LeakChecker&) = delete;
    LeakChecker& operator=(const LeakChecker&) = delete;

    // Enter and remove an object in the register of live objects (CountedInstance.h).
    void Push(CountedInstance* instance) const;
    void Pop(CountedInstance* instance) const noexcept;

    // Writes the report to standard error; nothing when no object is alive.
    void ReportLeaks() const;
    // The same report into `out`.
    static void writeReport(std::ostream& out);

private:
    LeakChecker() = default;
    ~LeakChecker();
};

}  // namespace API
