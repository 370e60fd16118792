/*
 * Keeps one variance and sends it to the server through the owning stream, from the constructor as
 * well as from the setter.
 */
#include "stream/NormalDistributionTimingModifier.h"

#include "Quorvane/Communication/Commands/Stream.h"
#include "stream/Stream.h"

namespace API {

NormalDistributionTimingModifier::NormalDistributionTimingModifier(Stream& stream)
    : AbstractModifier(stream, "NormalDistributionTimingModifier", ModifierType::NormalDistributionTiming) {
    // Replaces the 0 that variance_ starts with, so VarianceGet on a finished modifier gives
    // 10000000 until another value is accepted.
    VarianceSet(10000000);
}

NormalDistributionTimingModifier::~NormalDistributionTimingModifier() = default;

void NormalDistributionTimingModifier::RegisterAttributes() {
    AbstractModifier::RegisterAttributes();
    RegisterAttribute("Variance", &NormalDistributionTimingModifier::VarianceGet);
}

long long NormalDistributionTimingModifier::VarianceGet() const { return variance_.get(); }

void NormalDistributionTimingModifier::VarianceSet(long long variance) {
    variance_.set(variance, [&] {
        GetZephrodyneStream().send<Quorvane::Communication::Stream::SetNormalDistributionModifier>(variance);
    });
}

}  // namespace API
