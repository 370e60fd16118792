/*
 * Keeps the lower and upper bound of a stream's random frame size and writes them to its frames.
 * The constructor and both setters go through Commit, which gets the held pair, a new pair and
 * ReCommitValues as the callback for a frame. That callback reads values_, so the new pair has to
 * be there first.
 */
#include "stream/StreamRandomSizeModifier.h"

#include "frame/FrameSizeModifierRandom.h"

namespace API {

StreamRandomSizeModifier::StreamRandomSizeModifier(Stream& stream)
    : SizeModifier(stream, "StreamRandomSizeModifier", ModifierType::RandomSize) {
    Commit(values_, {60, 1514}, [this](Frame& frame) { ReCommitValues(frame); });
}

StreamRandomSizeModifier::~StreamRandomSizeModifier() = default;

void StreamRandomSizeModifier::RegisterAttributes() {
    SizeModifier::RegisterAttributes();
    RegisterAttribute("Minimum", &StreamRandomSizeModifier::MinimumGet);
    RegisterAttribute("Maximum", &StreamRandomSizeModifier::MaximumGet);
}

// Commit gets both bounds even when one changes: MinimumSet(100) on a new modifier passes {100,
// 1514} beside the held {60, 1514}.
void StreamRandomSizeModifier::set(int index, long long value) {
    std::array<long long, 2> values = values_;
    values[index] = value;
    Commit(values_, values, [this](Frame& frame) { ReCommitValues(frame); });
}

void StreamRandomSizeModifier::ReCommitValues(Frame& frame) {
    // Reuses the frame's random modifier if there is one, otherwise makes it.
    FrameSizeModifierRandom* modifier = frame.ModifierSizeRandomGet();
    if (modifier == nullptr) modifier = frame.ModifierSizeRandomSet();
    // The values kept fit 32 bits: Commit checked them.
    modifier->MinimumSet(static_cast<int>(values_[Minimum]));
    modifier->MaximumSet(static_cast<int>(values_[Maximum]));
}

long long StreamRandomSizeModifier::MinimumGet() const { return values_[Minimum]; }
void StreamRandomSizeModifier::MinimumSet(long long minimum) { set(Minimum, minimum); }
long long StreamRandomSizeModifier::MaximumGet() const { return values_[Maximum]; }
void StreamRandomSizeModifier::MaximumSet(long long maximum) { set(Maximum, maximum); }

}  // namespace API
