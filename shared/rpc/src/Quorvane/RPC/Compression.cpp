#include "Quorvane/RPC/Compression.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace Quorvane {
namespace RPC {

namespace {
std::atomic<int> level{Z_DEFAULT_COMPRESSION};
}

void SetCompressionLevel(int value) {
    if (value < Z_DEFAULT_COMPRESSION || value > Z_BEST_COMPRESSION)
        throw std::invalid_argument("Compression level out of range: " + std::to_string(value));
    level.store(value, std::memory_order_relaxed);
}

int CompressionLevel() { return level.load(std::memory_order_relaxed); }

std::string Compress(const std::string& input) { return Compress(input.data(), input.size()); }

std::string Compress(const char* data, std::size_t size) {
    if (size == 0) return std::string();
    std::string output(std::max<std::size_t>(size * 2, 64), '\0');
    for (;;) {
        uLongf produced = static_cast<uLongf>(output.size());
        const int rc = compress2(reinterpret_cast<Bytef*>(&output[0]), &produced,
                                 reinterpret_cast<const Bytef*>(data), static_cast<uLong>(size),
                                 CompressionLevel());
        switch (rc) {
            case Z_OK:
                output.resize(produced);
                return output;
            case Z_BUF_ERROR:
                output.resize(output.size() * 2);
                continue;
            case Z_MEM_ERROR:
                throw std::runtime_error("Memory error occurred during compression.");
            case Z_STREAM_ERROR:
                throw std::runtime_error("Compression failed due to invalid level parameter.");
            default:
                throw std::runtime_error("Unknown error occurred during compression. Error code: " +
                                         std::to_string(rc));
        }
    }
}

std::string Uncompress(const char* begin, const char* end, std::size_t limit) {
    const std::size_t inputSize = static_cast<std::size_t>(end - begin);
    if (inputSize == 0) return std::string();
    if (inputSize > UINT_MAX) throw std::runtime_error("Data error occurred during decompression.");

    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) throw std::runtime_error("Memory error occurred during decompression.");
    struct End {
        z_stream* s;
        ~End() { inflateEnd(s); }
    } guard{&stream};

    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(begin));
    stream.avail_in = static_cast<uInt>(inputSize);

    // The output grows in a plain buffer: realloc moves a large block without copying it and
    // nothing is zero-filled first, which keeps an input that expands past the limit cheap to
    // refuse.
    struct Free {
        void operator()(char* p) const { std::free(p); }
    };
    std::size_t capacity = std::min(std::max<std::size_t>(inputSize * 2, 64), limit);
    std::unique_ptr<char, Free> output(static_cast<char*>(std::malloc(capacity)));
    if (!output) throw std::runtime_error("Memory error occurred during decompression.");
    for (;;) {
        stream.next_out = reinterpret_cast<Bytef*>(output.get() + stream.total_out);
        stream.avail_out = static_cast<uInt>(capacity - stream.total_out);
        const int rc = inflate(&stream, Z_NO_FLUSH);
        if (rc == Z_STREAM_END) return std::string(output.get(), stream.total_out);
        if (rc == Z_MEM_ERROR) throw std::runtime_error("Memory error occurred during decompression.");
        if (rc == Z_DATA_ERROR || rc == Z_NEED_DICT) throw std::runtime_error("Data error occurred during decompression.");
        if (rc != Z_OK && rc != Z_BUF_ERROR) {
            throw std::runtime_error("Unknown error occurred during decompression. Error code: " + std::to_string(rc));
        }
        if (stream.avail_out != 0) {
            // The input ended before the stream did.
            throw std::runtime_error("Data error occurred during decompression.");
        }
        if (capacity >= limit) {
            throw std::runtime_error("Decompressed data exceeds the limit of " + std::to_string(limit) + " bytes.");
        }
        capacity = std::min(capacity * 2, limit);
        char* grown = static_cast<char*>(std::realloc(output.get(), capacity));
        if (!grown) throw std::runtime_error("Memory error occurred during decompression.");
        output.release();
        output.reset(grown);
    }
}

std::string Uncompress(const std::string& input, std::size_t limit) {
    return Uncompress(input.data(), input.data() + input.size(), limit);
}

}  // namespace RPC
}  // namespace Quorvane
