#pragma once
// A number of nanoseconds; every value, zero and negative ones included, is accepted.

#include <ostream>
#include <string>

namespace API {

class Duration {
public:
    explicit Duration(long long nanoseconds = 0) : nanoseconds_(nanoseconds) {}

    long long NanosecondsGet() const { return nanoseconds_; }
    double MicrosecondsGet() const;
    double MillisecondsGet() const;
    double SecondsGet() const;

    // In the largest unit that the count reaches, with two decimals and no blank before the
    // unit ("1.50ms", "999.00ns"); counts below 1000 (also zero and negative ones) in ns.
    std::string toString() const;

    bool operator<(const Duration& other) const { return nanoseconds_ < other.nanoseconds_; }
    bool operator==(const Duration& other) const { return nanoseconds_ == other.nanoseconds_; }

private:
    long long nanoseconds_;
};

std::ostream& operator<<(std::ostream& out, const Duration& duration);

}  // namespace API
