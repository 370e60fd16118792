/*
 * Holds the two bounds of a random size modifier and hands both to Commit, even when only one
 * changes. Construction commits the default bounds; later changes pass through set(), while the
 * getters just read values_.
 */
#include "frame/FrameSizeModifierRandom.h"

#include "Quorvane/Communication/Commands/Frame.h"

namespace API {

using Quorvane::Communication::Frame::SetRandomSizeModifier;

FrameSizeModifierRandom::FrameSizeModifierRandom(Frame& frame) : FrameSizeModifier(frame, "FrameSizeModifierRandom") {
    Commit<SetRandomSizeModifier>(values_, {DEFAULT_MIN_SIZE, DEFAULT_MAX_SIZE});
}

FrameSizeModifierRandom::~FrameSizeModifierRandom() = default;

void FrameSizeModifierRandom::RegisterAttributes() {
    FrameSizeModifier::RegisterAttributes();
    RegisterAttribute("Minimum", &FrameSizeModifierRandom::MinimumGet);
    RegisterAttribute("Maximum", &FrameSizeModifierRandom::MaximumGet);
}

void FrameSizeModifierRandom::set(int index, int value) {
    // Edits a copy, leaving values_ as it was until Commit has been given both arrays. A maximum
    // of 512 on a new modifier passes {60, 512}. The index must be 0 or 1, as nothing checks it.
    std::array<long long, 2> values = values_;
    values[index] = value;
    Commit<SetRandomSizeModifier>(values_, values);
}

int FrameSizeModifierRandom::MinimumGet() const { return static_cast<int>(values_[Minimum]); }
void FrameSizeModifierRandom::MinimumSet(int minimum) { set(Minimum, minimum); }
int FrameSizeModifierRandom::MaximumGet() const { return static_cast<int>(values_[Maximum]); }
void FrameSizeModifierRandom::MaximumSet(int maximum) { set(Maximum, maximum); }

Stream& FrameSizeModifierRandom::StreamGet() const { return FrameGet().StreamGet(); }

}  // namespace API
