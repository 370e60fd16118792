#pragma once
// The field modifier that steps a field's value: from the initial value by `step` at each change
// (positive or negative), between the minimum and the maximum. See FrameFieldModifier.h.

#include "core/Proxy.h"
#include "frame/FrameFieldModifier.h"

namespace API {

class FrameFieldModifierIncremental : public FrameFieldModifier, public proxy::Proxiable<FrameFieldModifierIncremental> {
public:
    // Object name "FrameFieldModifierIncremental", below `frame`; made by the frame only. Sends
    // "FrameModifier.AddIncrementalFieldModifier" and reads the six settings back.
    explicit FrameFieldModifierIncremental(Frame& frame);
    ~FrameFieldModifierIncremental() override;


    int OffsetGet() const override;
    void OffsetSet(int offset) override;
    int LengthGet() const override;
    void LengthSet(int length) override;
    // Setting one of the three values reads all three back from the server.
    long long InitialValueGet() const;
    void InitialValueSet(long long value);
    long long MinimumGet() const;
    void MinimumSet(long long value);
    long long MaximumGet() const;
    void MaximumSet(long long value);
    long long StepGet() const;
    void StepSet(long long step);
};

}  // namespace API
