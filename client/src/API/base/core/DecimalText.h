#pragma once
// Number texts of the value types: fixed-point with exactly two decimals.

#include <string>

namespace API {
namespace Detail {

// `value` as printf's "%.2f" writes it, followed by `unit`.
std::string TwoDecimals(double value, const char* unit);

}  // namespace Detail
}  // namespace API
