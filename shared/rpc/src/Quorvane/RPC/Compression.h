#pragma once
// zlib compression of message bodies.

#include <cstddef>
#include <string>

namespace Quorvane {
namespace RPC {

std::string Compress(const std::string& input);
std::string Compress(const char* data, std::size_t size);

// Compressed bytes that live in a buffer of the calling thread until its next CompressShorter
// or UncompressScratch; empty when the input is not worth sending compressed.
struct ScratchBytes {
    const char* data = nullptr;
    std::size_t size = 0;
    bool empty() const { return size == 0; }
};

// Compresses a message body at CompressionLevel for sending when that makes it strictly
// shorter: gives up (and answers empty) as soon as the output reaches the input's length, at
// once for level 0 (whose output is never shorter), and after a probe when the body's first
// ProbeBytes do not shrink at all at the fastest level (a body that long is then taken to be
// incompressible, as random or already compressed bytes are). The stream and the output buffer are kept per thread
// and reused: nothing is allocated or zero-filled per body once the thread has seen one as
// large.
ScratchBytes CompressShorter(const char* data, std::size_t size);
// The same for a body held in two pieces, `head` followed by `tail`: the same decision and the
// same bytes as for the body in one piece.
ScratchBytes CompressShorter(const char* head, std::size_t headSize, const char* tail, std::size_t tailSize);
// Bodies from this size on are probed first, on this many leading bytes.
constexpr std::size_t ProbeFrom = std::size_t(32) << 10;
constexpr std::size_t ProbeBytes = std::size_t(4) << 10;

// The zlib level of Compress for the whole process: -1 (zlib's default, the level of the
// protocol) unless a program chooses another, as a server may that trades size for speed.
// Raises std::invalid_argument for a level outside -1 to 9.
void SetCompressionLevel(int level);
int CompressionLevel();

// Decompresses the zlib stream at the start of the input; bytes after the stream's end are left
// unread, and an empty input gives an empty output. A result longer than `limit` bytes is refused
// with std::runtime_error, so a small hostile body cannot inflate without bound; so is an input
// that ends before its stream does.
std::string Uncompress(const char* begin, const char* end, std::size_t limit);
std::string Uncompress(const std::string& input, std::size_t limit);
// As Uncompress, into a buffer of the calling thread (valid until its next CompressShorter or
// UncompressScratch), for a caller that copies the bytes to their place at once.
ScratchBytes UncompressScratch(const char* begin, const char* end, std::size_t limit);

}  // namespace RPC
}  // namespace Quorvane
