// Rates: an amount of data over a span of time. Sizes and durations cross the binding as
// values without a script class of their own.

%{
#include "core/DataRate.h"
%}

namespace API {
class DataSize;
class Duration;

class DataRate {
public:
    DataRate(DataSize size, Duration duration);
    ~DataRate();

    double ByteRateGet() const;
    double BitRateGet() const;
    double KbpsGet() const;
    double MbpsGet() const;
    double GbpsGet() const;
    double byterate() const;
    double bitrate() const;
    std::string toString() const;
};
}
