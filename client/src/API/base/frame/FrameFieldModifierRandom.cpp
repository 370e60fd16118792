/*
 * Gives named accessors to the four settings of the random kind, forwarding to the base's
 * SettingGet and SettingSet. Initial value and step have no accessor here, because the base never
 * reads them for this kind.
 */
#include "frame/FrameFieldModifierRandom.h"

namespace API {

FrameFieldModifierRandom::FrameFieldModifierRandom(Frame& frame)
    : FrameFieldModifier(frame, "FrameFieldModifierRandom", Kind::Random) {}

FrameFieldModifierRandom::~FrameFieldModifierRandom() = default;

int FrameFieldModifierRandom::OffsetGet() const { return static_cast<int>(SettingGet(Setting::Offset)); }
void FrameFieldModifierRandom::OffsetSet(int offset) { SettingSet(Setting::Offset, offset); }
int FrameFieldModifierRandom::LengthGet() const { return static_cast<int>(SettingGet(Setting::Length)); }
void FrameFieldModifierRandom::LengthSet(int length) { SettingSet(Setting::Length, length); }
// After MinimumSet(50), MaximumGet answers what the server reported following that change, not
// necessarily the maximum set earlier.
long long FrameFieldModifierRandom::MinimumGet() const { return SettingGet(Setting::Minimum); }
void FrameFieldModifierRandom::MinimumSet(long long value) { SettingSet(Setting::Minimum, value); }
long long FrameFieldModifierRandom::MaximumGet() const { return SettingGet(Setting::Maximum); }
void FrameFieldModifierRandom::MaximumSet(long long value) { SettingSet(Setting::Maximum, value); }

}  // namespace API
