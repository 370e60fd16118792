#include "Quorvane/RPC/Compression.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdlib>
#include <memory>
#include <new>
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

namespace {

// A growable byte buffer that is never zero-filled, kept by a thread between messages. A buffer
// grown past KeptCapacity is given back after its use so that one huge message does not pin
// its memory for the thread's lifetime.
class Scratch {
public:
    static constexpr std::size_t KeptCapacity = std::size_t(16) << 20;
    char* reserve(std::size_t n) {
        if (n > capacity_) {
            std::size_t grown = std::max<std::size_t>(n, std::min<std::size_t>(capacity_ * 2, KeptCapacity));
            char* fresh = static_cast<char*>(std::malloc(grown));
            if (fresh == nullptr) throw std::bad_alloc();
            std::free(data_);
            data_ = fresh;
            capacity_ = grown;
        }
        return data_;
    }
    // Keeps the bytes while growing to `n`.
    char* grow(std::size_t n) {
        if (n <= capacity_) return data_;
        char* fresh = static_cast<char*>(std::realloc(data_, n));
        if (fresh == nullptr) throw std::bad_alloc();
        data_ = fresh;
        capacity_ = n;
        return data_;
    }
    std::size_t capacity() const { return capacity_; }
    // Called once the bytes are no longer needed (at the start of the thread's next use).
    void trim() {
        if (capacity_ > KeptCapacity) {
            std::free(data_);
            data_ = nullptr;
            capacity_ = 0;
        }
    }
    ~Scratch() { std::free(data_); }

private:
    char* data_ = nullptr;
    std::size_t capacity_ = 0;
};

// The error of a zlib result of compression other than success, by its code, as Compress raises
// it.
[[noreturn]] void CompressionFailed(int rc) {
    if (rc == Z_MEM_ERROR) throw std::runtime_error("Memory error occurred during compression.");
    if (rc == Z_STREAM_ERROR) throw std::runtime_error("Compression failed due to invalid level parameter.");
    throw std::runtime_error("Unknown error occurred during compression. Error code: " + std::to_string(rc));
}

// The deflate stream of a thread, reset for each body instead of made anew (which allocates
// and clears its window and tables every time).
class Deflater {
public:
    ~Deflater() {
        if (ready_) deflateEnd(&stream_);
    }
    z_stream& start(int wanted) {
        if (ready_ && wanted != level_) {
            deflateEnd(&stream_);
            ready_ = false;
        }
        if (!ready_) {
            stream_ = z_stream{};
            const int rc = deflateInit(&stream_, wanted);
            if (rc != Z_OK) CompressionFailed(rc);
            ready_ = true;
            level_ = wanted;
        } else if (const int rc = deflateReset(&stream_); rc != Z_OK) {
            CompressionFailed(rc);
        }
        return stream_;
    }

private:
    z_stream stream_{};
    bool ready_ = false;
    int level_ = 0;
};

thread_local Scratch scratch;
thread_local Deflater deflater;
thread_local Deflater prober;

// A body in two pieces, the first `size` bytes of which are deflated.
struct Pieces {
    const char* head;
    std::size_t headSize;
    const char* tail;
    std::size_t tailSize;
};

// Deflates the first `size` bytes of `body` into at most `room` bytes at `out`; returns the
// output's length, or 0 when it does not fit. The pieces are fed one after the other without a
// flush between them, so the output is that of the bytes in one piece.
std::size_t DeflateInto(Deflater& with, const Pieces& body, std::size_t size, char* out, std::size_t room,
                        int wanted) {
    z_stream& stream = with.start(wanted);
    stream.next_out = reinterpret_cast<Bytef*>(out);
    const char* const starts[2] = {body.head, body.tail};
    const std::size_t sizes[2] = {std::min(body.headSize, size), size - std::min(body.headSize, size)};
    std::size_t outLeft = room;
    for (int piece = 0; piece < 2; ++piece) {
        const bool last = piece == 1;
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(starts[piece]));
        std::size_t inLeft = sizes[piece];
        if (!last && inLeft == 0) continue;
        for (;;) {
            const uInt in = static_cast<uInt>(std::min<std::size_t>(inLeft, UINT_MAX));
            const uInt outNow = static_cast<uInt>(std::min<std::size_t>(outLeft, UINT_MAX));
            stream.avail_in = in;
            stream.avail_out = outNow;
            const bool finish = last && in == inLeft;
            const int rc = deflate(&stream, finish ? Z_FINISH : Z_NO_FLUSH);
            inLeft -= in - stream.avail_in;
            outLeft -= outNow - stream.avail_out;
            if (rc == Z_STREAM_END) return room - outLeft;
            if (rc == Z_STREAM_ERROR) CompressionFailed(rc);
            // The output reached the room it had.
            if (outLeft == 0) return 0;
            if (!finish && inLeft == 0) break;  // this piece is taken in: on to the next
            // Deflate made no progress, which cannot happen with room and input left.
            if (rc == Z_BUF_ERROR) return 0;
        }
    }
    return 0;
}

}  // namespace

ScratchBytes CompressShorter(const char* data, std::size_t size) { return CompressShorter(data, size, nullptr, 0); }

ScratchBytes CompressShorter(const char* head, std::size_t headSize, const char* tail, std::size_t tailSize) {
    const std::size_t size = headSize + tailSize;
    const int wanted = CompressionLevel();
    if (size < 2 || wanted == 0) return ScratchBytes();
    const Pieces body{head, headSize, tail, tailSize};
    scratch.trim();
    if (size >= ProbeFrom) {
        // The fastest level, which shrinks what any other level shrinks at all.
        char* out = scratch.reserve(ProbeBytes);
        if (DeflateInto(prober, body, ProbeBytes, out, ProbeBytes - 1, Z_BEST_SPEED) == 0) return ScratchBytes();
    }
    // Strictly shorter: at most size - 1 bytes.
    char* out = scratch.reserve(size - 1);
    const std::size_t produced = DeflateInto(deflater, body, size, out, size - 1, wanted);
    if (produced == 0) return ScratchBytes();
    return ScratchBytes{out, produced};
}

ScratchBytes UncompressScratch(const char* begin, const char* end, std::size_t limit) {
    const std::size_t inputSize = static_cast<std::size_t>(end - begin);
    // An empty body flagged as compressed is an empty body: what it says is left to its reader.
    if (inputSize == 0) return ScratchBytes();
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
    scratch.trim();
    std::size_t capacity = std::min(std::max(std::max<std::size_t>(inputSize * 2, 64), scratch.capacity()), limit);
    char* output = scratch.reserve(capacity);
    for (;;) {
        stream.next_out = reinterpret_cast<Bytef*>(output + stream.total_out);
        stream.avail_out = static_cast<uInt>(std::min<std::size_t>(capacity - stream.total_out, UINT_MAX));
        const int rc = inflate(&stream, Z_NO_FLUSH);
        // The body is the first stream; bytes after its end are left unread, as zlib's own
        // uncompress leaves them.
        if (rc == Z_STREAM_END) return ScratchBytes{output, static_cast<std::size_t>(stream.total_out)};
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
        output = scratch.grow(capacity);
    }
}

std::string Uncompress(const char* begin, const char* end, std::size_t limit) {
    const ScratchBytes plain = UncompressScratch(begin, end, limit);
    return plain.empty() ? std::string() : std::string(plain.data, plain.size);
}

std::string Uncompress(const std::string& input, std::size_t limit) {
    return Uncompress(input.data(), input.data() + input.size(), limit);
}

}  // namespace RPC
}  // namespace Quorvane
