/*
 * Gives named, typed accessors to the kind that has all six settings. Each getter goes to
 * SettingGet and so sends nothing; each setter goes to SettingSet, which throws before the cache
 * changes if the server refuses the value.
 */
#include "frame/FrameFieldModifierIncremental.h"

namespace API {

// The kind passed here selects the Add command and the settings that the base reads.
FrameFieldModifierIncremental::FrameFieldModifierIncremental(Frame& frame)
    : FrameFieldModifier(frame, "FrameFieldModifierIncremental", Kind::Incremental) {}

FrameFieldModifierIncremental::~FrameFieldModifierIncremental() = default;

// The base keeps every setting as long long, hence the cast back to int; the values and the step
// are returned uncast.
int FrameFieldModifierIncremental::OffsetGet() const { return static_cast<int>(SettingGet(Setting::Offset)); }
void FrameFieldModifierIncremental::OffsetSet(int offset) { SettingSet(Setting::Offset, offset); }
int FrameFieldModifierIncremental::LengthGet() const { return static_cast<int>(SettingGet(Setting::Length)); }
void FrameFieldModifierIncremental::LengthSet(int length) { SettingSet(Setting::Length, length); }
long long FrameFieldModifierIncremental::InitialValueGet() const { return SettingGet(Setting::InitialValue); }
void FrameFieldModifierIncremental::InitialValueSet(long long value) { SettingSet(Setting::InitialValue, value); }
long long FrameFieldModifierIncremental::MinimumGet() const { return SettingGet(Setting::Minimum); }
void FrameFieldModifierIncremental::MinimumSet(long long value) { SettingSet(Setting::Minimum, value); }
long long FrameFieldModifierIncremental::MaximumGet() const { return SettingGet(Setting::Maximum); }
void FrameFieldModifierIncremental::MaximumSet(long long value) { SettingSet(Setting::Maximum, value); }
long long FrameFieldModifierIncremental::StepGet() const { return SettingGet(Setting::Step); }
// The step is kept as sent, without a read-back, and leaves the three values' cache alone.
void FrameFieldModifierIncremental::StepSet(long long step) { SettingSet(Setting::Step, step); }

}  // namespace API
