/*
 * Keeps the four growing-size values of a stream and writes them to its frames. The constructor
 * and each setter hand Commit the held set, a complete new set and a callback. The callback,
 * ReCommitValues, reads values_ and not the new set, so the new set has to be in values_ before a
 * frame is written.
 */
#include "stream/StreamGrowingSizeModifier.h"

#include "frame/FrameSizeModifierGrowing.h"

namespace API {

StreamGrowingSizeModifier::StreamGrowingSizeModifier(Stream& stream)
    : SizeModifier(stream, "StreamGrowingSizeModifier", ModifierType::GrowingSize) {
    // Sizes start at 60 and go up by 1 towards 1514, each sent once. An exception from Commit
    // leaves the constructor, so no modifier comes into being.
    Commit(values_, {60, 1514, 1, 1}, [this](Frame& frame) { ReCommitValues(frame); });
}

StreamGrowingSizeModifier::~StreamGrowingSizeModifier() = default;

void StreamGrowingSizeModifier::RegisterAttributes() {
    SizeModifier::RegisterAttributes();
    RegisterAttribute("Minimum", &StreamGrowingSizeModifier::MinimumGet);
    RegisterAttribute("Maximum", &StreamGrowingSizeModifier::MaximumGet);
    RegisterAttribute("Step", &StreamGrowingSizeModifier::StepGet);
    RegisterAttribute("Iteration", &StreamGrowingSizeModifier::IterationGet);
}

// Changes a copy, so values_ still holds the old set when Commit is called: MaximumSet(1000) on a
// new modifier passes {60, 1514, 1, 1} as held and {60, 1000, 1, 1} as new.
void StreamGrowingSizeModifier::set(int index, long long value) {
    std::array<long long, 4> values = values_;
    values[index] = value;
    Commit(values_, values, [this](Frame& frame) { ReCommitValues(frame); });
}

void StreamGrowingSizeModifier::ReCommitValues(Frame& frame) {
    // A growing modifier the frame already has is reused; one is made just for a frame without it.
    FrameSizeModifierGrowing* modifier = frame.ModifierSizeGrowingGet();
    if (modifier == nullptr) modifier = frame.ModifierSizeGrowingSet();
    // The values kept fit 32 bits: Commit checked them.
    modifier->MinimumSet(static_cast<int>(values_[Minimum]));
    modifier->MaximumSet(static_cast<int>(values_[Maximum]));
    modifier->StepSet(static_cast<int>(values_[Step]));
    modifier->IterationSet(static_cast<int>(values_[Iteration]));
}

long long StreamGrowingSizeModifier::MinimumGet() const { return values_[Minimum]; }
void StreamGrowingSizeModifier::MinimumSet(long long minimum) { set(Minimum, minimum); }
long long StreamGrowingSizeModifier::MaximumGet() const { return values_[Maximum]; }
void StreamGrowingSizeModifier::MaximumSet(long long maximum) { set(Maximum, maximum); }
long long StreamGrowingSizeModifier::StepGet() const { return values_[Step]; }
void StreamGrowingSizeModifier::StepSet(long long step) { set(Step, step); }
long long StreamGrowingSizeModifier::IterationGet() const { return values_[Iteration]; }
void StreamGrowingSizeModifier::IterationSet(long long iteration) { set(Iteration, iteration); }

}  // namespace API
