// The arithmetic of slices over the list types.
#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <stdexcept>

#include "runtime/SliceBounds.h"

namespace {

using Zephrodyne::Python::BoundedStep;
using Zephrodyne::Python::ClampSlice;

// The extremes are tried because negating Least overflows, so its size cannot be found by a plain
// change of sign.
constexpr std::ptrdiff_t Most = std::numeric_limits<std::ptrdiff_t>::max();
constexpr std::ptrdiff_t Least = std::numeric_limits<std::ptrdiff_t>::min();

// The sign is kept and the size is cut to the length, but a step other than 1 or -1 never gets
// below 2 in size, so 3 over a length of 1 becomes 2. The cut doesn't change what is selected:
// over 5 elements, steps of 6 and 5 both reach only the first.
TEST(SliceBounds, AStepIsCutToTheLengthOfTheListAndStaysExtended) {
    const struct {
        std::ptrdiff_t step, length, bounded;
    } cases[] = {
        {1, 5, 1},      {-1, 5, -1},    {5, 5, 5},   {6, 5, 5},     {-6, 5, -5},   {Most, 5, 5},
        {Least, 5, -5}, {Most, 0, 2},   {3, 1, 2},   {-3, 0, -2},   {2, 0, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BoundedStep(c.step, c.length), c.bounded) << c.step << " over " << c.length;
    }
}

// Negative bounds are not counted from the end here: a start of -2 becomes 0. Going forward,
// bounds stay within 0 to size; going backward, within -1 to size - 1, where -1 means before the
// first element. Bounds that face the wrong way give an empty range, as 4:2:1 becomes 4, 4 and
// 1:3:-2 becomes 3, 3.
TEST(SliceBounds, BoundsAreClampedToWhereTheListCodeWalks) {
    const struct {
        std::ptrdiff_t start, stop, step;
        std::size_t size;
        std::ptrdiff_t first, last;
    } cases[] = {
        {1, 3, 1, 5, 1, 3},    {-2, 9, 1, 5, 0, 5},  {7, 9, 1, 5, 5, 5},    {4, 2, 1, 5, 4, 4},
        {0, 0, 1, 0, 0, 0},    {4, 1, -1, 5, 4, 1},  {9, -5, -1, 5, 4, -1}, {1, 3, -2, 5, 3, 3},
        {-1, -1, -1, 0, -1, -1},
    };
    for (const auto& c : cases) {
        const auto range = ClampSlice(c.start, c.stop, c.step, c.size);
        EXPECT_EQ(range.start, c.first) << c.start << ":" << c.stop << ":" << c.step << " of " << c.size;
        EXPECT_EQ(range.stop, c.last) << c.start << ":" << c.stop << ":" << c.step << " of " << c.size;
    }
    try {
        ClampSlice(0, 1, 0, 1);
        FAIL() << "a step of zero passed";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "slice step cannot be zero");
    }
}

}  // namespace
