/*
 * Fits slice steps and bounds to ranges that the list code can walk, by integer arithmetic alone.
 */
#include "runtime/SliceBounds.h"

#include <stdexcept>

namespace Zephrodyne {
namespace Python {

std::ptrdiff_t BoundedStep(std::ptrdiff_t step, std::ptrdiff_t length) noexcept {
    // The floor of 2 keeps a step of 5 over one element from being cut to 1, which would make the
    // slice a plain one.
    const std::ptrdiff_t longest = length > 1 ? length : 2;
    if (step > longest) {
        return longest;
    }
    if (step < -longest) {
        return -longest;
    }
    return step;
}

SliceRange ClampSlice(std::ptrdiff_t start, std::ptrdiff_t stop, std::ptrdiff_t step, std::size_t size) {
    const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(size);
    SliceRange range{};
    if (step == 0) {
        throw std::invalid_argument("slice step cannot be zero");
    } else if (step > 0) {
        range.start = start < 0 ? 0 : (start < n ? start : n);
        range.stop = stop < 0 ? 0 : (stop < n ? stop : n);
        if (range.stop < range.start) {
            range.stop = range.start;
        }
    } else {
        // Over 5 elements, a start of 9 becomes 4 and a stop of -7 becomes -1, the place before
        // the first element.
        range.start = start < -1 ? -1 : (start < n ? start : n - 1);
        range.stop = stop < -1 ? -1 : (stop < n ? stop : n - 1);
        if (range.start < range.stop) {
            range.start = range.stop;
        }
    }
    return range;
}

}  // namespace Python
}  // namespace Zephrodyne
