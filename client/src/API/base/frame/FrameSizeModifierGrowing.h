#pragma once
// The size modifier that grows a frame: from the minimum size by `step` bytes up to the maximum,
// each size sent `iteration` times. See FrameSizeModifier.h.

#include <array>

#include "core/Proxy.h"
#include "frame/FrameSizeModifier.h"

namespace API {

class FrameSizeModifierGrowing : public FrameSizeModifier, public proxy::Proxiable<FrameSizeModifierGrowing> {
public:
    // The step and the iteration a new modifier starts with.
    static constexpr int DEFAULT_ITERATION = 1;
    static constexpr int DEFAULT_STEP_SIZE = 1;

    // Object name "FrameSizeModifierGrowing", below `frame`; made by the frame only. Commits
    // minimum 60, maximum 1514, step 1, iteration 1 (so a port whose largest frame is below 1514
    // refuses it with FrameSizeExceedsMDL).
    explicit FrameSizeModifierGrowing(Frame& frame);
    ~FrameSizeModifierGrowing() override;

    // Registers "Minimum", "Maximum", "Step", "Iteration".
    void RegisterAttributes() override;

    // Each setter commits the new value with the three others kept: both sizes are checked,
    // then "Frame.SetGrowingSizeModifier" is sent. Step and iteration are not checked.
    int MinimumGet() const;
    void MinimumSet(int minimum);
    int MaximumGet() const;
    void MaximumSet(int maximum);
    int StepGet() const;
    void StepSet(int step);
    int IterationGet() const;
    void IterationSet(int iteration);

private:
    enum { Minimum, Maximum, Step, Iteration };
    void set(int index, int value);

    std::array<long long, 4> values_{};
};

}  // namespace API
