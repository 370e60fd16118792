#pragma once
// The arithmetic of slices over the list types, after the interpreter has read the slice's
// members (Slices.h) and before the list code walks it.
//
// Needs no interpreter.

#include <cstddef>

namespace Zephrodyne {
namespace Python {

// A step that the list code's arithmetic takes without overflow, for a slice over `length`
// elements: a step as long as the list selects one element at most, so a longer one is cut to
// that. A step other than 1 stays one (an extended slice, whose assignment needs as many
// elements as it selects), also over an empty or one-element list.
std::ptrdiff_t BoundedStep(std::ptrdiff_t step, std::ptrdiff_t length) noexcept;

// Where a slice [start:stop:step] of a list of `size` elements begins and ends, as the list code
// walks it. Forward: both in [0, size] with stop >= start, so a start at or beyond the end selects
// nothing when reading and appends when writing. Backward: both in [-1, size - 1] with
// stop <= start. A step of zero raises std::invalid_argument "slice step cannot be zero".
struct SliceRange {
    std::ptrdiff_t start;
    std::ptrdiff_t stop;
};
SliceRange ClampSlice(std::ptrdiff_t start, std::ptrdiff_t stop, std::ptrdiff_t step, std::size_t size);

}  // namespace Python
}  // namespace Zephrodyne
