/*
 * Gathers queued messages into one write and drops them as their bytes go out. nextWrite marks the
 * front messages as in flight, and a written overload or clear must follow before the next one,
 * since the pieces point into the queued messages. frontOffset_ concerns the front message alone.
 */
#include "Quorvane/RPC/MessageProtocol/WriteQueue.h"

#include <algorithm>
#include <cassert>

namespace Quorvane {
namespace RPC {
namespace MessageProtocol {

std::string SpareBuffers::take() {
    std::string buffer;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (!buffers_.empty()) {
            buffer = std::move(buffers_.back());
            buffers_.pop_back();
        }
    }
    buffer.assign(HeaderLength, '\0');
    return buffer;
}

void SpareBuffers::keep(std::string&& buffer) {
    if (buffer.capacity() < MinCapacity || buffer.capacity() > MaxCapacity) return;
    // Declared before the lock, so a buffer that finds no room is freed after the mutex is
    // released.
    std::string kept = std::move(buffer);
    const std::lock_guard<std::mutex> lock(mutex_);
    if (buffers_.size() < MaxBuffers) buffers_.push_back(std::move(kept));
}

void WriteQueue::pushFrontRest(Message&& message, std::size_t written) {
    assert(inFlight_ == 0);
    queue_.push_front(std::move(message));
    frontOffset_ = written;
}

WriteQueue::Gather WriteQueue::nextWrite() {
    Gather gather;
    std::size_t messages = 0;
    for (const Message& m : queue_) {
        // Stops before a message whose pieces might not all fit, so none is gathered in part.
        if (gather.count + (m.tailSize() > 0 ? 2 : 1) > MaxGather) break;
        std::size_t skip = messages == 0 ? frontOffset_ : 0;
        if (skip < m.size()) gather.buffers[gather.count++] = boost::asio::const_buffer(m.data() + skip, m.size() - skip);
        // The rest of the skip falls in the tail: with 120 bytes written of a 100-byte buffer and
        // a 50-byte tail, the tail starts at 20.
        skip -= std::min(skip, m.size());
        if (m.tailSize() > skip) {
            gather.buffers[gather.count++] = boost::asio::const_buffer(m.tailData() + skip, m.tailSize() - skip);
        }
        ++messages;
    }
    inFlight_ = messages;
    return gather;
}

void WriteQueue::written(SpareBuffers& spare) {
    for (; inFlight_ > 0 && !queue_.empty(); --inFlight_) {
        spare.keep(queue_.front().releaseBuffer());
        queue_.pop_front();
    }
    inFlight_ = 0;
    frontOffset_ = 0;
}

void WriteQueue::written(std::size_t bytes) {
    for (; inFlight_ > 0 && !queue_.empty(); --inFlight_) {
        const std::size_t left = queue_.front().wireSize() - frontOffset_;
        if (bytes < left) {
            // With a wire size of 150, offset 120 and 10 bytes out, 30 were left and the offset
            // becomes 130.
            frontOffset_ += bytes;
            break;
        }
        bytes -= left;
        queue_.pop_front();
        frontOffset_ = 0;
    }
    inFlight_ = 0;
}

void WriteQueue::clear() {
    queue_.clear();
    frontOffset_ = 0;
    inFlight_ = 0;
}

}  // namespace MessageProtocol
}  // namespace RPC
}  // namespace Quorvane
