/*
 * Collects pcap output in a buffer and hands it to the file whenever more bytes arrive than fit.
 * The constructor queues the global header first, so it precedes every record. Close has to end
 * the sequence, because the destructor does not write out buffered bytes.
 */
#include "capture/PCAPWriter.h"

#include <algorithm>
#include <cstring>

namespace API {
namespace Detail {

namespace {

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

}  // namespace

PCAPWriter::PCAPWriter(const std::string& path, PCAPPrecision precision) : precision_(precision), file_(path) {
    buffer_.resize(BufferSize);
    const GlobalHeader header{precision == PCAPPrecision::Nanoseconds ? 0xa1b23c4du : 0xa1b2c3d4u,
                              2,
                              4,
                              0,
                              0,
                              MaximumCapturedLength,
                              1};
    put(&header, sizeof header);
}

PCAPWriter::~PCAPWriter() = default;

void PCAPWriter::Close() {
    flush();
    file_.Close();
}

void PCAPWriter::put(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    while (size > 0) {
        // Data may straddle two writes: with 10 bytes free, a 16-byte record header goes in as 10
        // bytes, then 6 after the flush.
        if (used_ == buffer_.size()) flush();
        const std::size_t n = std::min(size, buffer_.size() - used_);
        std::memcpy(buffer_.data() + used_, bytes, n);
        used_ += n;
        bytes += n;
        size -= n;
    }
}

void PCAPWriter::flush() {
    const std::size_t used = used_;
    // Reset before the write, so that a later flush does not repeat bytes whose write failed.
    used_ = 0;
    file_.Write(buffer_.data(), used);
}

}  // namespace Detail
}  // namespace API
