#include "tcp/ChunkPool.h"

namespace API {
namespace Detail {
namespace {

// The buffers of ended connections, for the next ones (ChunkPool). Never destroyed: a tunnel may
// go at process exit, after function-local statics made later than it.
struct KeptChunks {
    std::mutex mutex;
    std::vector<std::unique_ptr<ChunkPool::Chunk>> chunks;

    static KeptChunks& instance() {
        static KeptChunks* const kept = new KeptChunks();
        return *kept;
    }
    std::unique_ptr<ChunkPool::Chunk> take(std::size_t size) {
        const std::lock_guard<std::mutex> lock(mutex);
        while (!chunks.empty()) {
            std::unique_ptr<ChunkPool::Chunk> chunk = std::move(chunks.back());
            chunks.pop_back();
            if (chunk->size() == size) return chunk;
        }
        return nullptr;
    }
    void keep(std::vector<std::unique_ptr<ChunkPool::Chunk>>& left) {
        const std::lock_guard<std::mutex> lock(mutex);
        while (!left.empty() && chunks.size() < ChunkPool::MaxChunks) {
            chunks.push_back(std::move(left.back()));
            left.pop_back();
        }
    }
};

}  // namespace

ChunkPool::~ChunkPool() { KeptChunks::instance().keep(free_); }

std::unique_ptr<ChunkPool::Chunk> ChunkPool::take() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (!free_.empty()) {
            std::unique_ptr<Chunk> chunk = std::move(free_.back());
            free_.pop_back();
            return chunk;
        }
        if (made_ == MaxChunks) return nullptr;
        ++made_;
    }
    if (std::unique_ptr<Chunk> kept = KeptChunks::instance().take(chunkSize_)) return kept;
    return std::make_unique<Chunk>(chunkSize_);
}

std::shared_ptr<const void> ChunkPool::lend(std::unique_ptr<Chunk> chunk) {
    // The deleter keeps the pool alive: a request may outlive the connection that made it.
    return std::shared_ptr<const Chunk>(chunk.release(), [pool = shared_from_this()](const Chunk* lent) {
        pool->give(std::unique_ptr<Chunk>(const_cast<Chunk*>(lent)));
    });
}

void ChunkPool::give(std::unique_ptr<Chunk> chunk) {
    const std::lock_guard<std::mutex> lock(mutex_);
    free_.push_back(std::move(chunk));
}

}  // namespace Detail
}  // namespace API
