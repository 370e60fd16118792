#pragma once
// An amount of data over a span of time. Nothing is checked on construction: a zero duration
// reads as one second, a negative one gives a negative rate, and both print as "(unknown)".

#include <ostream>
#include <string>

#include "core/DataSize.h"
#include "core/Duration.h"

namespace API {

class DataRate {
public:
    DataRate(DataSize size, Duration duration) : size_(size), duration_(duration) {}

    double ByteRateGet() const;
    double BitRateGet() const;
    // Bits per second with decimal prefixes.
    double KbpsGet() const;
    double MbpsGet() const;
    double GbpsGet() const;

    double byterate() const { return ByteRateGet(); }
    double bitrate() const { return BitRateGet(); }

    // Bytes per second in the largest binary unit reached, two decimals ("119.21 MiB/s");
    // "(unknown)" when the duration is not positive.
    std::string toString() const;

private:
    double seconds() const;

    DataSize size_;
    Duration duration_;
};

std::ostream& operator<<(std::ostream& out, const DataRate& rate);

}  // namespace API
