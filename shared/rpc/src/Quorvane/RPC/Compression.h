#pragma once
// zlib compression of message bodies.

#include <cstddef>
#include <string>

namespace Quorvane {
namespace RPC {

std::string Compress(const std::string& input);
std::string Compress(const char* data, std::size_t size);

// The zlib level of Compress for the whole process: -1 (zlib's default, the level of the
// protocol) unless a program chooses another, as a server may that trades size for speed.
// Raises std::invalid_argument for a level outside -1 to 9.
void SetCompressionLevel(int level);
int CompressionLevel();

// Decompresses a zlib stream. A result longer than `limit` bytes is refused with
// std::runtime_error, so a small hostile body cannot inflate without bound.
std::string Uncompress(const char* begin, const char* end, std::size_t limit);
std::string Uncompress(const std::string& input, std::size_t limit);

}  // namespace RPC
}  // namespace Quorvane
