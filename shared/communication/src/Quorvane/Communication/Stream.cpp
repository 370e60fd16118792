/*
 * Turns stream counter ids into text through one compile-time name table and fills the runtime
 * status record, whose map stores plain ints, so error enumerators are cast on the way in.
 */
#include "Quorvane/Communication/Stream.h"

#include <chrono>

namespace Quorvane {
namespace Communication {
namespace Stream {

namespace {
constexpr auto kNames = FrameLevelNames<CounterId>({{CounterId::IntervalDuration, "IntervalDuration"}});

// The states are 1 and 2, not 0 and 1, so a bool cannot be stored by a plain cast.
constexpr int kNotTransmitting = 1;
constexpr int kTransmitting = 2;
}  // namespace

std::string ConvertCounterId(CounterId const& id) { return NameOr(kNames, id, "UNKNOWN"); }
std::ostream& operator<<(std::ostream& os, CounterId id) { return os << ConvertCounterId(id); }

RuntimeStatusResult::RuntimeStatusResult()
    : timestamp(std::chrono::duration_cast<std::chrono::microseconds>(
                    std::chrono::system_clock::now().time_since_epoch())
                    .count()),
      status{{RuntimeStatusId::TransmitState, kNotTransmitting},
             {RuntimeStatusId::ErrorStatus, static_cast<int>(TransmitErrorStatus::None)},
             {RuntimeStatusId::ErrorSource, static_cast<int>(TransmitErrorSource::None)}} {}

void RuntimeStatusResult::setActive(bool active) {
    status[RuntimeStatusId::TransmitState] = active ? kTransmitting : kNotTransmitting;
}

// Writes both error keys together so that status and source describe the same event. TransmitState
// is not touched; passing None for both clears the error.
void RuntimeStatusResult::setError(TransmitErrorStatus errorStatus, TransmitErrorSource source) {
    status[RuntimeStatusId::ErrorStatus] = static_cast<int>(errorStatus);
    status[RuntimeStatusId::ErrorSource] = static_cast<int>(source);
}

}  // namespace Stream
}  // namespace Communication
}  // namespace Quorvane
