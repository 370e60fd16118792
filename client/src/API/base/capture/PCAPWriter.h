#pragma once
// Writes captured frames into a file of the classic pcap format (version 2.4, Ethernet link
// type), with time stamps in microseconds or nanoseconds, every field in the byte order of the
// writing machine (readers tell it from the magic number).
//
// The header's snap length and each record's captured length are capped at 128000 bytes: a
// longer frame keeps its first 128000 bytes and its full length in the record. A time stamp
// (nanoseconds since the epoch) is clamped into what the 32-bit seconds field can hold, from 0
// to its last nanosecond, and split by floor division, so the fraction is always below one
// second in the file's unit.
//
// Failures are reported as OutputFile.h says: the constructor raises for a file it cannot open,
// write and Close for one the system does not take. A writer that is destroyed without Close
// closes its file quietly.
//
//     Detail::PCAPWriter writer(path, Detail::PCAPPrecision::Nanoseconds);
//     for (...) writer.write(timestamp, data, length);
//     writer.Close();

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "capture/OutputFile.h"

namespace API {
namespace Detail {

enum class PCAPPrecision : std::int32_t { Microseconds = 0, Nanoseconds = 1 };

class PCAPWriter {
public:
    static constexpr std::uint32_t MaximumCapturedLength = 128000;

    // Creates or truncates the file and writes the 24-byte global header.
    PCAPWriter(const std::string& path, PCAPPrecision precision);
    ~PCAPWriter();
    PCAPWriter(const PCAPWriter&) = delete;
    PCAPWriter& operator=(const PCAPWriter&) = delete;

    // Appends one record: 16 bytes of record header, then the first captured-length bytes.
    void write(long long timestamp, const unsigned char* data, unsigned int length) {
        Record record;
        SplitTimestamp(timestamp, precision_, record.seconds, record.fraction);
        record.capturedLength = length < MaximumCapturedLength ? length : MaximumCapturedLength;
        record.length = length;
        if (buffer_.size() - used_ >= sizeof record + record.capturedLength) {
            // The common case, without the checks of put.
            unsigned char* at = buffer_.data() + used_;
            std::memcpy(at, &record, sizeof record);
            std::memcpy(at + sizeof record, data, record.capturedLength);
            used_ += sizeof record + record.capturedLength;
            return;
        }
        put(&record, sizeof record);
        put(data, record.capturedLength);
    }
    // Writes out what is buffered and closes the file; raises when either fails.
    // Nothing more can be written; a second call does nothing.
    void Close();

    // The seconds and the fraction (in the precision's unit) that a time stamp is written as.
    static void SplitTimestamp(long long timestamp, PCAPPrecision precision, std::uint32_t& seconds,
                               std::uint32_t& fraction) {
        if (timestamp < 0) timestamp = 0;
        if (timestamp > LastTimestamp) timestamp = LastTimestamp;
        seconds = static_cast<std::uint32_t>(timestamp / NanosecondsPerSecond);
        const long long rest = timestamp % NanosecondsPerSecond;
        fraction = static_cast<std::uint32_t>(precision == PCAPPrecision::Nanoseconds ? rest : rest / 1000);
    }

private:
    static constexpr long long NanosecondsPerSecond = 1000000000LL;
    // The last nanosecond that a 32-bit seconds field can hold.
    static constexpr long long LastTimestamp = (1LL << 32) * NanosecondsPerSecond - 1;

    // A record's header, as the file holds it.
    struct Record {
        std::uint32_t seconds;
        std::uint32_t fraction;
        std::uint32_t capturedLength;
        std::uint32_t length;
    };
    static_assert(sizeof(Record) == 16, "a pcap record header has 16 bytes");

    // Appends to the buffer, writing it out whenever it is full.
    void put(const void* data, std::size_t size);
    void flush();

    PCAPPrecision precision_;
    OutputFile file_;
    std::vector<unsigned char> buffer_;
    std::size_t used_ = 0;
};

}  // namespace Detail
}  // namespace API
