#include "core/DecimalText.h"

#include <cstdio>

namespace API {
namespace Detail {

std::string TwoDecimals(double value, const char* unit) {
    // Wide enough for the largest double in fixed notation (309 digits) and its sign.
    char text[400];
    std::snprintf(text, sizeof text, "%.2f", value);
    return std::string(text) + unit;
}

}  // namespace Detail
}  // namespace API
