#pragma once
// Captured frames held as the records of a classic pcap file (version 2.4, Ethernet link type),
// so that saving them writes the held bytes as they are: time stamps in microseconds or
// nanoseconds, every field in the byte order of the writing machine (readers tell it from the
// magic number).
//
// The header's snap length and each record's captured length are capped at 128000 bytes: a
// longer frame keeps its first 128000 bytes and its full length in the record (the frame's other
// bytes are held beside the records). A time stamp (nanoseconds since the epoch) is clamped into
// what the 32-bit seconds field can hold, from 0 to its last nanosecond, and split by floor
// division, so the fraction is always below one second in the file's unit; the frame keeps the
// time stamp it came with.
//
// The records lie in blocks of at least 1 MiB, in the order they came. Their headers hold the
// time stamps in the unit of the last save (nanoseconds before the first): a save in the other
// unit rewrites them first.
//
// Failures of a save are reported as OutputFile.h says: it raises for a file it cannot open, and
// for one the system does not take.
//
//     Detail::PCAPRecords records;
//     records.Append(timestamp, data, length);
//     records.Save(path, Detail::PCAPPrecision::Nanoseconds);

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace API {
namespace Detail {

enum class PCAPPrecision : std::int32_t { Microseconds = 0, Nanoseconds = 1 };

class PCAPRecords {
public:
    static constexpr std::uint32_t MaximumCapturedLength = 128000;

    PCAPRecords() = default;
    PCAPRecords(const PCAPRecords&) = delete;
    PCAPRecords& operator=(const PCAPRecords&) = delete;

    // Appends the record of one frame; a failure leaves the records as they were.
    void Append(long long timestamp, const unsigned char* data, std::size_t length);
    std::size_t Size() const noexcept { return records_.size(); }
    long long Timestamp(std::size_t index) const { return timestamps_[index]; }
    // Every byte of frame `index`.
    std::vector<unsigned char> Bytes(std::size_t index) const;
    // Releases every record.
    void Clear() noexcept;

    // Creates or truncates the file and writes the 24-byte global header, then every record. A
    // file that takes bytes only as a reader reads them (a pipe) is waited for with the wait
    // check of Quorvane/RPC/Wait.h (a script's Ctrl-C ends the wait); records appended or
    // cleared by code that the check ran end the save with a SystemError.
    void Save(const std::string& path, PCAPPrecision precision);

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
    static constexpr std::size_t BlockSize = std::size_t(1) << 20;

    // A record's header, as the file holds it.
    struct Record {
        std::uint32_t seconds;
        std::uint32_t fraction;
        std::uint32_t capturedLength;
        std::uint32_t length;
    };
    static_assert(sizeof(Record) == 16, "a pcap record header has 16 bytes");

    struct Block {
        std::unique_ptr<unsigned char[]> bytes;  // not cleared: records fill them
        std::size_t used;
        std::size_t capacity;
    };

    std::vector<Block> blocks_;
    std::vector<unsigned char*> records_;  // where each record starts
    std::vector<long long> timestamps_;    // as each frame came
    // The full bytes of frames longer than the cap, by index.
    std::unordered_map<std::size_t, std::vector<unsigned char>> longFrames_;
    PCAPPrecision unit_ = PCAPPrecision::Nanoseconds;  // of the headers' fractions
    unsigned long long changes_ = 0;                   // appends and clears so far
};

}  // namespace Detail
}  // namespace API
