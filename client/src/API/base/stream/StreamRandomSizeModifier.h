#pragma once
// The stream's random size modifier: every frame of the stream takes sizes drawn between the
// minimum and the maximum. See SizeModifier.h.

#include <array>

#include "core/Proxy.h"
#include "frame/FrameSizeModifierRandom.h"
#include "stream/SizeModifier.h"

namespace API {

// Commits minimum 60 and maximum 1514 at first.
struct StreamRandomSize {
    using FrameModifier = FrameSizeModifierRandom;
    static constexpr auto Get = &Frame::ModifierSizeRandomGet;
    static constexpr auto Make = &Frame::ModifierSizeRandomSet;
    static constexpr const char* Name = "StreamRandomSizeModifier";
    static constexpr ModifierType Type = ModifierType::RandomSize;
    static constexpr std::array<SizeModifierValue<FrameModifier>, 2> Values{{
        {"Minimum", &FrameModifier::MinimumSet, 60},
        {"Maximum", &FrameModifier::MaximumSet, 1514},
    }};
};

class StreamRandomSizeModifier : public SizeModifierOf<StreamRandomSize>,
                                 public proxy::Proxiable<StreamRandomSizeModifier> {
public:
    explicit StreamRandomSizeModifier(Stream& stream) : SizeModifierOf(stream) {}
};

}  // namespace API
