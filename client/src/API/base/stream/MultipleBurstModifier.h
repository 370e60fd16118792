#pragma once
// The stream's timing modifier that sends bursts: `burst size` frames, then a gap from the end
// of one burst to the start of the next. It sends its whole setting with the stream's id at every
// change and keeps it once the server accepted; nothing is checked on the client.

#include <utility>

#include "core/CachedSetting.h"
#include "core/Proxy.h"
#include "stream/AbstractModifier.h"

namespace API {

class MultipleBurstModifier : public AbstractModifier, public proxy::Proxiable<MultipleBurstModifier> {
public:
    // Object name "MultipleBurstModifier", below `stream`; made by the stream only. Sends a gap of
    // one second and bursts of 100 frames.
    explicit MultipleBurstModifier(Stream& stream);
    ~MultipleBurstModifier() override;

    // Registers "BurstSize" and "InterBurstGap" (a duration).
    void RegisterAttributes() override;

    // Nanoseconds. Each setter sends the gap and the burst size, the new value with the other kept.
    long long InterBurstGapGet() const;
    void InterBurstGapSet(long long gap);
    long long BurstSizeGet() const;
    void BurstSizeSet(long long size);

private:
    void send(long long gap, long long size);

    // The gap and the burst size, sent together.
    CachedSetting<std::pair<long long, long long>, GetterRule::Cache> setting_{{0, 0}};
};

}  // namespace API
