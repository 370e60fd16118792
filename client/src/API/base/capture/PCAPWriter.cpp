#include "capture/PCAPWriter.h"

#include <cerrno>
#include <cstring>

#include "core/PrivateExceptions.h"

namespace API {
namespace Detail {

namespace {

constexpr long long NanosecondsPerSecond = 1000000000LL;
// The last nanosecond that a 32-bit seconds field can hold.
constexpr long long LastTimestamp = (1LL << 32) * NanosecondsPerSecond - 1;
constexpr std::size_t BufferSize = 1 << 20;

struct GlobalHeader {
    std::uint32_t magic;
    std::uint16_t major;
    std::uint16_t minor;
    std::int32_t zone;
    std::uint32_t accuracy;
    std::uint32_t snapLength;
    std::uint32_t linkType;
};
static_assert(sizeof(GlobalHeader) == 24, "the pcap global header has 24 bytes");

struct RecordHeader {
    std::uint32_t seconds;
    std::uint32_t fraction;
    std::uint32_t capturedLength;
    std::uint32_t length;
};
static_assert(sizeof(RecordHeader) == 16, "a pcap record header has 16 bytes");

}  // namespace

PCAPWriter::PCAPWriter(const std::string& path, PCAPPrecision precision) : precision_(precision), path_(path) {
    file_ = std::fopen(path.c_str(), "wb");
    if (file_ == nullptr) throw PrivateExceptions::InvalidArgumentException("Could not open " + path);
    std::setvbuf(file_, nullptr, _IOFBF, BufferSize);
    const GlobalHeader header{precision == PCAPPrecision::Nanoseconds ? 0xa1b23c4du : 0xa1b2c3d4u,
                              2,
                              4,
                              0,
                              0,
                              MaximumCapturedLength,
                              1};
    put(&header, sizeof header);
}

PCAPWriter::~PCAPWriter() {
    if (file_ != nullptr) std::fclose(file_);
}

void PCAPWriter::SplitTimestamp(long long timestamp, PCAPPrecision precision, std::uint32_t& seconds,
                                std::uint32_t& fraction) {
    if (timestamp < 0) timestamp = 0;
    if (timestamp > LastTimestamp) timestamp = LastTimestamp;
    seconds = static_cast<std::uint32_t>(timestamp / NanosecondsPerSecond);
    const long long rest = timestamp % NanosecondsPerSecond;
    fraction = static_cast<std::uint32_t>(precision == PCAPPrecision::Nanoseconds ? rest : rest / 1000);
}

void PCAPWriter::write(long long timestamp, const unsigned char* data, unsigned int length) {
    RecordHeader record{};
    SplitTimestamp(timestamp, precision_, record.seconds, record.fraction);
    record.capturedLength = length < MaximumCapturedLength ? length : MaximumCapturedLength;
    record.length = length;
    put(&record, sizeof record);
    put(data, record.capturedLength);
}

void PCAPWriter::Close() {
    std::FILE* file = file_;
    if (file == nullptr) return;
    file_ = nullptr;
    errno = 0;
    const bool flushed = std::fflush(file) == 0 && !std::ferror(file);
    const int flushError = errno;
    errno = 0;
    const bool closed = std::fclose(file) == 0;
    if (!flushed) failWrite(flushError);
    if (!closed) failWrite(errno);
}

void PCAPWriter::put(const void* data, std::size_t size) {
    if (size == 0) return;
    errno = 0;
    if (std::fwrite(data, 1, size, file_) != size) failWrite(errno);
}

void PCAPWriter::failWrite(int error) {
    throw PrivateExceptions::SystemError("Could not write " + path_ + ": " +
                                         std::strerror(error != 0 ? error : EIO));
}

}  // namespace Detail
}  // namespace API
