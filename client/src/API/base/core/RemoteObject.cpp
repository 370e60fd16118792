/*
 * Holds the non-template helpers behind RemoteObject and PrivateState: the two error raisers,
 * which share one class-name formatter, and the process-wide exit deadline that releaseRemote
 * reads before an awaited Destroy.
 */
#include "core/RemoteObject.h"

#include <atomic>

#include "core/Exception.h"
#include "core/TextUtilities.h"

namespace API {
namespace Detail {
namespace {

// Nanoseconds of the steady clock; 0: no deadline.
std::atomic<long long> sExitReleaseDeadline{0};

std::string ApiClassName(const std::type_info& type) {
    std::string name = Demangle(type.name());
    const std::string prefix = "API::";
    // Only a leading prefix goes: "API::TriggerBasic" becomes "TriggerBasic", while a name from
    // another namespace stays whole.
    if (name.compare(0, prefix.size(), prefix) == 0) name.erase(0, prefix.size());
    return name;
}

}  // namespace

void ThrowUsedAfterFinalize(const std::type_info& type) {
    throw std::runtime_error(ApiClassName(type) + ": used after Finalize");
}

void ThrowNoRemoteId(const std::type_info& type) {
    throw TechnicalError(ApiClassName(type) + ": the server gave no id for the object");
}

void SetExitReleaseDeadline(std::chrono::steady_clock::time_point deadline) noexcept {
    const long long ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline.time_since_epoch()).count();
    // A deadline exactly at the clock's epoch would read as "no deadline", so it is stored as 1
    // ns.
    sExitReleaseDeadline.store(ticks != 0 ? ticks : 1);
}

std::optional<std::chrono::steady_clock::time_point> ExitReleaseDeadline() noexcept {
    const long long ticks = sExitReleaseDeadline.load();
    // Without a deadline, releaseRemote falls back to an ordinary send.
    if (ticks == 0) return std::nullopt;
    return std::chrono::steady_clock::time_point(
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::nanoseconds(ticks)));
}

}  // namespace Detail
}  // namespace API
