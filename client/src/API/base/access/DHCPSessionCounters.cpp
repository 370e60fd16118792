/*
 * Stores each reading of a DHCP session's counters and registers attributes that print from it.
 */
#include "access/DHCPSessionCounters.h"

#include <utility>

#include "core/MetaData.h"

namespace API {

void DHCPSessionCounters::Accept(const Reading& reading) {
    // The reading is const, so the map is copied first and the copy is moved into the lookup
    // container.
    std::map<std::string, long long> byName = std::get<1>(reading);
    Counters counters(std::move(byName));
    counters_.Set(counters);
    refreshTimestamp_ = std::get<0>(reading);
}

void DHCPSessionCounters::RegisterAttributes(MetaData& object, const std::array<const char*, 6>& names) const {
    // Captures this object, which must outlive the registered attributes.
    object.RegisterAttributeImpl("Refresh timestamp", [this] { return std::to_string(refreshTimestamp_); });
    for (const char* name : names)
        object.RegisterAttributeImpl(name, [this, counter = std::string(name)] {
            return std::to_string(CounterGet(counter));
        });
}

}  // namespace API
