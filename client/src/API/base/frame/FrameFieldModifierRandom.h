#pragma once
// The field modifier that draws a field's value between the minimum and the maximum. See
// FrameFieldModifier.h.

#include "core/Proxy.h"
#include "frame/FrameFieldModifier.h"

namespace API {

class FrameFieldModifierRandom : public FrameFieldModifier, public proxy::Proxiable<FrameFieldModifierRandom> {
public:
    // Object name "FrameFieldModifierRandom", below `frame`; made by the frame only. Sends
    // "FrameModifier.AddRandomFieldModifier" and reads the four settings back.
    explicit FrameFieldModifierRandom(Frame& frame);
    ~FrameFieldModifierRandom() override;


    int OffsetGet() const override;
    void OffsetSet(int offset) override;
    int LengthGet() const override;
    void LengthSet(int length) override;
    // Setting either bound reads both back from the server.
    long long MinimumGet() const;
    void MinimumSet(long long value);
    long long MaximumGet() const;
    void MaximumSet(long long value);
};

}  // namespace API
