#pragma once
// The size modifier that grows a frame: from the minimum size by `step` bytes up to the maximum,
// each size sent `iteration` times. See FrameSizeModifier.h.

#include <array>

#include "core/Proxy.h"
#include "frame/FrameSizeModifier.h"
#include "Quorvane/Communication/Commands/Frame.h"

namespace API {

// Minimum 60, maximum 1514, step 1, iteration 1 at first; step and iteration are not checked.
struct GrowingSizeTraits : SizeModifierTraits {
    using Command = Quorvane::Communication::Frame::SetGrowingSizeModifier;
    static constexpr const char* Name = "FrameSizeModifierGrowing";
    static constexpr auto Get = &Frame::ModifierSizeGrowingGet;
    static constexpr auto Make = &Frame::ModifierSizeGrowingSet;
    static constexpr std::array<SizeModifierValue, 2> Extra{{
        {"Step", 1},
        {"Iteration", 1},
    }};
};

class FrameSizeModifierGrowing : public FrameSizeModifierOf<GrowingSizeTraits>,
                                 public proxy::Proxiable<FrameSizeModifierGrowing> {
public:
    // The step and the iteration a new modifier starts with.
    static constexpr int DEFAULT_ITERATION = static_cast<int>(GrowingSizeTraits::Extra[1].initial);
    static constexpr int DEFAULT_STEP_SIZE = static_cast<int>(GrowingSizeTraits::Extra[0].initial);

    explicit FrameSizeModifierGrowing(Frame& frame) : FrameSizeModifierOf(frame) {}

    int StepGet() const { return ValueGet(2); }
    void StepSet(int step) { ValueSet(2, step); }
    int IterationGet() const { return ValueGet(3); }
    void IterationSet(int iteration) { ValueSet(3, iteration); }
};

}  // namespace API
