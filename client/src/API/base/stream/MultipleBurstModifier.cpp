/*
 * Sends the gap and the burst size as one command and keeps them as one pair. Both setters pass
 * through send, which fills in the value that was not changed from the pair kept.
 */
#include "stream/MultipleBurstModifier.h"

#include "core/Duration.h"
#include "Quorvane/Communication/Commands/Stream.h"
#include "stream/Stream.h"

namespace API {

MultipleBurstModifier::MultipleBurstModifier(Stream& stream)
    : AbstractModifier(stream, "MultipleBurstModifier", ModifierType::MultiBurst) {
    // A failure here leaves the constructor by exception, so the stream never gets to replace its
    // previous timing modifier.
    send(1000000000, 100);
}

MultipleBurstModifier::~MultipleBurstModifier() = default;

void MultipleBurstModifier::RegisterAttributes() {
    AbstractModifier::RegisterAttributes();
    RegisterAttribute("BurstSize", &MultipleBurstModifier::BurstSizeGet);
    RegisterAttributeImpl("InterBurstGap",
                          [this] { return ToStringImpl(Duration(InterBurstGapGet()), Identity<Duration>()); });
}

void MultipleBurstModifier::send(long long gap, long long size) {
    setting_.set({gap, size}, [&] {
        GetZephrodyneStream().send<Quorvane::Communication::Stream::SetMultipleBurstModifier>(gap, size);
    });
}

long long MultipleBurstModifier::InterBurstGapGet() const { return setting_.get().first; }
void MultipleBurstModifier::InterBurstGapSet(long long gap) { send(gap, BurstSizeGet()); }
long long MultipleBurstModifier::BurstSizeGet() const { return setting_.get().second; }
// On a new modifier, BurstSizeSet(50) sends the gap 1000000000 with the size 50.
void MultipleBurstModifier::BurstSizeSet(long long size) { send(InterBurstGapGet(), size); }

}  // namespace API
