#pragma once
// The size modifier that draws a frame's size between the minimum and the maximum. See
// FrameSizeModifier.h.

#include <array>

#include "core/Proxy.h"
#include "frame/FrameSizeModifier.h"

namespace API {

class Stream;

class FrameSizeModifierRandom : public FrameSizeModifier, public proxy::Proxiable<FrameSizeModifierRandom> {
public:
    // Object name "FrameSizeModifierRandom", below `frame`; made by the frame only. Commits
    // minimum 60 and maximum 1514 (so a port whose largest frame is below 1514 refuses it with
    // FrameSizeExceedsMDL).
    explicit FrameSizeModifierRandom(Frame& frame);
    ~FrameSizeModifierRandom() override;

    // Registers "Minimum", "Maximum".
    void RegisterAttributes() override;

    // Each setter commits the new bound with the other one kept: both are checked, then
    // "Frame.SetRandomSizeModifier" is sent.
    int MinimumGet() const;
    void MinimumSet(int minimum);
    int MaximumGet() const;
    void MaximumSet(int maximum);

    // The stream of the frame.
    Stream& StreamGet() const;

private:
    enum { Minimum, Maximum };
    void set(int index, int value);

    std::array<long long, 2> values_{};
};

}  // namespace API
