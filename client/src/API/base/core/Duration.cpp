/*
 * Converts a nanosecond count to larger units and to text, choosing the unit on the exact integer
 * before the division rounds anything.
 */
#include "core/Duration.h"

#include "core/DecimalText.h"

namespace API {

double Duration::MicrosecondsGet() const { return static_cast<double>(nanoseconds_) / 1000.0; }
double Duration::MillisecondsGet() const { return static_cast<double>(nanoseconds_) / 1000000.0; }
double Duration::SecondsGet() const { return static_cast<double>(nanoseconds_) / 1000000000.0; }

std::string Duration::toString() const {
    if (nanoseconds_ >= 1000000000LL) {
        return Detail::TwoDecimals(SecondsGet(), "s");
    }
    if (nanoseconds_ >= 1000000LL) {
        return Detail::TwoDecimals(MillisecondsGet(), "ms");
    }
    // Tested ahead of microseconds so that zero and negative counts stop here; what remains is
    // 1000 to 999999, so 1500 prints as "1.50us".
    if (nanoseconds_ < 1000LL) {
        return Detail::TwoDecimals(static_cast<double>(nanoseconds_), "ns");
    }
    return Detail::TwoDecimals(MicrosecondsGet(), "us");
}

std::ostream& operator<<(std::ostream& out, const Duration& duration) { return out << duration.toString(); }

}  // namespace API
