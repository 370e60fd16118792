#pragma once
// The stream's timing modifier that varies the frames' times along a normal distribution of the
// given variance. It sends its setting with the stream's id at every change and keeps it once
// the server accepted; nothing is checked on the client.

#include "core/CachedSetting.h"
#include "core/Proxy.h"
#include "stream/AbstractModifier.h"

namespace API {

class NormalDistributionTimingModifier : public AbstractModifier,
                                         public proxy::Proxiable<NormalDistributionTimingModifier> {
public:
    // Object name "NormalDistributionTimingModifier", below `stream`; made by the stream only.
    // Sends a variance of 10000000.
    explicit NormalDistributionTimingModifier(Stream& stream);
    ~NormalDistributionTimingModifier() override;

    // Registers "Variance".
    void RegisterAttributes() override;

    long long VarianceGet() const;
    void VarianceSet(long long variance);

private:
    CachedSetting<long long, GetterRule::Cache> variance_{0};
};

}  // namespace API
