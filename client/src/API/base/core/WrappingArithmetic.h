#pragma once
// Sums and differences of 64-bit counters as servers mean them: in two's complement, wrapping
// at the limits instead of overflowing (which would be undefined behaviour in C++).

#include <cstdint>

namespace API {

constexpr long long WrappingAdd(long long a, long long b) noexcept {
    return static_cast<long long>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

constexpr long long WrappingSubtract(long long a, long long b) noexcept {
    return static_cast<long long>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

}  // namespace API
