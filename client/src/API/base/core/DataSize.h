#pragma once
// A number of bytes; every value, zero and negative ones included, is accepted.

#include <ostream>
#include <string>

namespace API {

class DataSize {
public:
    explicit DataSize(long long bytes = 0) : bytes_(bytes) {}

    long long BytesGet() const { return bytes_; }
    double KibiBytesGet() const;
    double MebiBytesGet() const;
    double GibiBytesGet() const;

    // In the largest binary unit that the count reaches, with two decimals ("1.50 KiB"); counts
    // below 1024 as whole bytes ("1023 B", "-5 B").
    std::string toString() const;

    bool operator<(const DataSize& other) const { return bytes_ < other.bytes_; }
    bool operator==(const DataSize& other) const { return bytes_ == other.bytes_; }

private:
    long long bytes_;
};

std::ostream& operator<<(std::ostream& out, const DataSize& size);

}  // namespace API
