/*
 * Derives a rate from a byte count and a duration: decimal bit units for the numeric getters,
 * binary byte units for the text.
 */
#include "core/DataRate.h"

#include "core/DecimalText.h"

namespace API {

double DataRate::seconds() const {
    const double seconds = duration_.SecondsGet();
    // Keeps the getters from dividing by zero: 500 bytes in 0 seconds read as 500 bytes per
    // second, where toString gives "(unknown)".
    return seconds == 0.0 ? 1.0 : seconds;
}

double DataRate::ByteRateGet() const { return static_cast<double>(size_.BytesGet()) / seconds(); }
double DataRate::BitRateGet() const { return (static_cast<double>(size_.BytesGet()) * 8.0) / seconds(); }
double DataRate::KbpsGet() const { return BitRateGet() / 1000; }
double DataRate::MbpsGet() const { return BitRateGet() / 1000000; }
double DataRate::GbpsGet() const { return BitRateGet() / 1000000000; }

std::string DataRate::toString() const {
    const double seconds = duration_.SecondsGet();
    if (seconds <= 0.0) {
        return "(unknown)";
    }
    const double rate = static_cast<double>(size_.BytesGet()) / seconds;
    // Tested from the largest unit down: 1572864 bytes in 1 second miss GiB and give 1.5 in MiB/s.
    if (rate >= 1073741824.0) {
        return Detail::TwoDecimals(rate / 1073741824, " GiB/s");
    }
    if (rate >= 1048576.0) {
        return Detail::TwoDecimals(rate / 1048576, " MiB/s");
    }
    if (rate >= 1024.0) {
        return Detail::TwoDecimals(rate / 1024, " KiB/s");
    }
    return Detail::TwoDecimals(rate, " B/s");
}

std::ostream& operator<<(std::ostream& out, const DataRate& rate) { return out << rate.toString(); }

}  // namespace API
