#pragma once
// The body that both DHCP session information classes share: the session's counters by name as
// the server last reported them, with the server's time stamp of that reading, and the
// attributes that print them.
//
// A reading replaces the counters whole: a counter that the server no longer reports is gone.
// Reading a counter that the last reading lacks raises PrivateExceptions::CounterUnavailable with
// the counter's name (printed as "(unavailable)" in a description).

#include <array>
#include <map>
#include <string>
#include <tuple>

#include "Quorvane/Communication/FastMap.h"
#include "results/CounterValues.h"

namespace API {

class MetaData;

class DHCPSessionCounters {
public:
    // (server time stamp in ns, counter name to value), as GetCurrentStats answers.
    using Reading = std::tuple<long long, std::map<std::string, long long>>;

    void Accept(const Reading& reading);

    long long CounterGet(const std::string& name) const { return counters_.At(name); }
    long long RefreshTimestampGet() const noexcept { return refreshTimestamp_; }

    // Registers "Refresh timestamp" and one attribute per counter name on `object`, each printed
    // from the counters held when the description is printed.
    void RegisterAttributes(MetaData& object, const std::array<const char*, 6>& names) const;

private:
    using Counters = Quorvane::Communication::FastMap<std::string, long long>;

    CounterValues<Counters> counters_;
    long long refreshTimestamp_ = 0;
};

}  // namespace API
