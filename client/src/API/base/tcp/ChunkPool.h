#pragma once
// The buffers that one relayed connection of a TCP tunnel reads its local socket into
// (TCPTunnelLocalToRemote). A buffer lent to a request comes back when the request lets it go,
// on whichever thread that is. At most MaxChunks exist, so requests that wait to be written pin
// at most that many buffers.
//
// A buffer's bytes are not cleared: the socket fills them. When a connection's pool goes, its
// buffers are kept for the next connection (at most MaxChunks for the process): memory touched
// for the first time costs a page fault per page, many times what copying the same bytes costs,
// and every connection of a fast program would otherwise fault in MaxChunks new buffers.

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace API {
namespace Detail {

class ChunkPool : public std::enable_shared_from_this<ChunkPool> {
public:
    class Chunk {
    public:
        explicit Chunk(std::size_t size) : bytes_(new char[size]), size_(size) {}
        char* data() { return bytes_.get(); }
        std::size_t size() const { return size_; }

    private:
        std::unique_ptr<char[]> bytes_;
        std::size_t size_;
    };
    static constexpr std::size_t MaxChunks = 8;

    explicit ChunkPool(std::size_t chunkSize) : chunkSize_(chunkSize) {}
    // Hands the buffers it holds on to the process's keep.
    ~ChunkPool();
    ChunkPool(const ChunkPool&) = delete;
    ChunkPool& operator=(const ChunkPool&) = delete;
    // A buffer of the chunk size: a returned one, else (while fewer than MaxChunks exist) one
    // that an ended connection left, or a new one; null when every buffer is lent.
    std::unique_ptr<Chunk> take();
    // An owner of `chunk` for a request: releasing it gives the buffer back.
    std::shared_ptr<const void> lend(std::unique_ptr<Chunk> chunk);
    void give(std::unique_ptr<Chunk> chunk);

private:
    const std::size_t chunkSize_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Chunk>> free_;
    std::size_t made_ = 0;
};

}  // namespace Detail
}  // namespace API
