#pragma once
// The stream's growing size modifier: every frame of the stream grows from the minimum size by
// `step` bytes up to the maximum, each size sent `iteration` times. See SizeModifier.h.

#include "core/Proxy.h"
#include "frame/FrameSizeModifierGrowing.h"
#include "stream/SizeModifier.h"

namespace API {

// Commits the frame modifier's initial values at first.
struct StreamGrowingSize {
    using FrameModifier = FrameSizeModifierGrowing;
    static constexpr auto Get = &Frame::ModifierSizeGrowingGet;
    static constexpr auto Make = &Frame::ModifierSizeGrowingSet;
    static constexpr const char* Name = "StreamGrowingSizeModifier";
    static constexpr ModifierType Type = ModifierType::GrowingSize;
};

class StreamGrowingSizeModifier : public SizeModifierOf<StreamGrowingSize>,
                                  public proxy::Proxiable<StreamGrowingSizeModifier> {
public:
    explicit StreamGrowingSizeModifier(Stream& stream) : SizeModifierOf(stream) {}

    long long StepGet() const { return get(2); }
    void StepSet(long long step) { set(2, step); }
    long long IterationGet() const { return get(3); }
    void IterationSet(long long iteration) { set(3, iteration); }
};

}  // namespace API
