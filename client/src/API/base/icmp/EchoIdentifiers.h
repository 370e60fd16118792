#pragma once
// A sequence of 16-bit echo identifiers: Next gives the current value (0 to 65535) and moves on
// by one, 65535 being followed by 0. Nothing tests identifiers for uniqueness.
//
// Each echo family has one sequence for the whole process (EchoTraits.h), which starts at the
// low 16 bits of the C library's rand() drawn on its first use; removing servers or ports does
// not reset it. It is used on the script's thread only and takes no lock.

#include <cstdint>

namespace API {

class EchoIdentifiers {
public:
    explicit EchoIdentifiers(std::uint16_t first) noexcept : next_(first) {}

    int Next() noexcept {
        const std::uint16_t current = next_;
        next_ = static_cast<std::uint16_t>(current + 1u);
        return current;
    }

private:
    std::uint16_t next_;
};

}  // namespace API
