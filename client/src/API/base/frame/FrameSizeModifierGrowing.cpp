/*
 * Holds the four numbers of a growing size modifier in one array and hands the whole array to
 * Commit whenever one of them changes. The constructor commits the defaults, and the public
 * setters go through set(), which swaps a single entry. The getters read values_ and issue no
 * command of their own.
 */
#include "frame/FrameSizeModifierGrowing.h"

#include "Quorvane/Communication/Commands/Frame.h"

namespace API {

using Quorvane::Communication::Frame::SetGrowingSizeModifier;

FrameSizeModifierGrowing::FrameSizeModifierGrowing(Frame& frame) : FrameSizeModifier(frame, "FrameSizeModifierGrowing") {
    // The list order has to match the indexes that the accessors use: minimum, maximum, step at 2,
    // iteration at 3.
    Commit<SetGrowingSizeModifier>(values_, {DEFAULT_MIN_SIZE, DEFAULT_MAX_SIZE, DEFAULT_STEP_SIZE, DEFAULT_ITERATION});
}

FrameSizeModifierGrowing::~FrameSizeModifierGrowing() = default;

void FrameSizeModifierGrowing::RegisterAttributes() {
    FrameSizeModifier::RegisterAttributes();
    RegisterAttribute("Minimum", &FrameSizeModifierGrowing::MinimumGet);
    RegisterAttribute("Maximum", &FrameSizeModifierGrowing::MaximumGet);
    RegisterAttribute("Step", &FrameSizeModifierGrowing::StepGet);
    RegisterAttribute("Iteration", &FrameSizeModifierGrowing::IterationGet);
}

void FrameSizeModifierGrowing::set(int index, int value) {
    // The change is made in a copy, so values_ still holds the old numbers when Commit receives
    // both. Step set to 10 on a new modifier passes {60, 1514, 10, 1}. The index is not checked
    // and must lie between 0 and 3.
    std::array<long long, 4> values = values_;
    values[index] = value;
    Commit<SetGrowingSizeModifier>(values_, values);
}

int FrameSizeModifierGrowing::MinimumGet() const { return static_cast<int>(values_[Minimum]); }
void FrameSizeModifierGrowing::MinimumSet(int minimum) { set(Minimum, minimum); }
int FrameSizeModifierGrowing::MaximumGet() const { return static_cast<int>(values_[Maximum]); }
void FrameSizeModifierGrowing::MaximumSet(int maximum) { set(Maximum, maximum); }
int FrameSizeModifierGrowing::StepGet() const { return static_cast<int>(values_[Step]); }
void FrameSizeModifierGrowing::StepSet(int step) { set(Step, step); }
int FrameSizeModifierGrowing::IterationGet() const { return static_cast<int>(values_[Iteration]); }
void FrameSizeModifierGrowing::IterationSet(int iteration) { set(Iteration, iteration); }

}  // namespace API
