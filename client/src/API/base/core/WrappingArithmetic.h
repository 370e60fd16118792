#pragma once
// Sums and differences of 64-bit counters as servers mean them: in two's complement, wrapping
// at the limits instead of overflowing (which would be undefined behaviour in C++); and a 64-bit
// value that an interface gives as a 32-bit int: its low 32 bits, read as signed (2^32 + 1 gives
// 1, 2^31 gives -2^31).

#include <cstdint>

namespace API {

constexpr long long WrappingAdd(long long a, long long b) noexcept {
    return static_cast<long long>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

constexpr long long WrappingSubtract(long long a, long long b) noexcept {
    return static_cast<long long>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

constexpr int Low32(long long value) noexcept { return static_cast<int>(static_cast<std::uint32_t>(value)); }

}  // namespace API
