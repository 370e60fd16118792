/*
 * Names the trigger counters from a compile-time table that takes IntervalDuration, the id
 * declared beside the shared macro, as an extra entry; streaming uses the same text.
 */
#include "Quorvane/Communication/Trigger.h"

namespace Quorvane {
namespace Communication {
namespace Trigger {

namespace {
constexpr auto kNames = FrameLevelNames<CounterId>({{CounterId::IntervalDuration, "IntervalDuration"}});
}  // namespace

std::string ConvertTriggerCounterId(CounterId id) { return NameOrNumber(kNames, id, "Trigger::CounterId"); }
std::ostream& operator<<(std::ostream& os, CounterId id) { return os << ConvertTriggerCounterId(id); }

}  // namespace Trigger
}  // namespace Communication
}  // namespace Quorvane
