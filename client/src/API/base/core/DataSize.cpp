/*
 * Converts a byte count to binary units and to text, testing the units from largest to smallest so
 * that the first one reached is used.
 */
#include "core/DataSize.h"

#include "core/DecimalText.h"

namespace API {

namespace {

const long long KiB = 1024LL;
const long long MiB = 1048576LL;
const long long GiB = 1073741824LL;

}  // namespace

double DataSize::KibiBytesGet() const { return static_cast<double>(bytes_) / KiB; }
double DataSize::MebiBytesGet() const { return static_cast<double>(bytes_) / MiB; }
double DataSize::GibiBytesGet() const { return static_cast<double>(bytes_) / GiB; }

std::string DataSize::toString() const {
    if (bytes_ >= GiB) {
        return Detail::TwoDecimals(GibiBytesGet(), " GiB");
    }
    if (bytes_ >= MiB) {
        return Detail::TwoDecimals(MebiBytesGet(), " MiB");
    }
    // The unit is chosen before rounding, so 1048575 bytes stay below MiB and print as "1024.00
    // KiB".
    if (bytes_ >= KiB) {
        return Detail::TwoDecimals(KibiBytesGet(), " KiB");
    }
    // Negative counts of any size end here: -2048 gives "-2048 B".
    return std::to_string(bytes_) + " B";
}

std::ostream& operator<<(std::ostream& out, const DataSize& size) { return out << size.toString(); }

}  // namespace API
