/*
 * Builds outgoing messages as a header followed by the body, and checks and unpacks incoming ones.
 * On the way out the body is compressed if it is large enough and that pays, then measured against
 * the limit, and the header comes last because it records the final size. On the way in the header
 * is checked first, the body is added behind it, and decode_body undoes the compression. The id
 * counter and the growth probe are shared by all messages, hence atomic.
 */
#include "Quorvane/RPC/MessageProtocol/Message.h"

#include <atomic>
#include <cstring>
#include <new>
#include <stdexcept>

#include "Quorvane/Logging/Logging.h"
#include "Quorvane/RPC/Compression.h"

namespace Quorvane {
namespace RPC {
namespace MessageProtocol {

namespace {
std::atomic<unsigned int> nextId{0};
std::atomic<GrowthProbe> growthProbe{nullptr};
}  // namespace

GrowthProbe SetGrowthProbe(GrowthProbe probe) noexcept { return growthProbe.exchange(probe); }

void SetNextMessageId(unsigned int id) noexcept { nextId.store(id); }

char* Message::grow(std::size_t n) {
    const std::size_t at = buffer_.size();
    const GrowthProbe probe = growthProbe.load(std::memory_order_relaxed);
    // The probe is asked about the size the buffer would reach, not the increase, and before the
    // resize, so a refusal leaves the message as it was and looks like a failed allocation. The
    // pointer returned below holds only until the buffer next changes size.
    if (probe != nullptr && !probe(at + n)) throw std::bad_alloc();
    buffer_.resize(at + n);
    return &buffer_[at];
}

// Returns the value before the addition: after SetNextMessageId(7) the ids are 7, 8 and so on.
// Past the largest unsigned value the count goes on from 0.
unsigned int Message::get_unique_id() { return nextId.fetch_add(1); }

Message::Message() : buffer_(HeaderLength, '\0') {}

Message::Message(const std::string& body) { build(body, get_unique_id()); }

Message::Message(const std::string& body, unsigned int id) { build(body, id); }

void Message::build(const std::string& body, unsigned int id) {
    unsigned char flags = 0;
    const char* kept = body.data();
    std::size_t keptSize = body.size();
    if (body.size() >= CompressionThreshold) {
        const ScratchBytes compressed = CompressShorter(body.data(), body.size());
        if (!compressed.empty()) {
            kept = compressed.data;
            keptSize = compressed.size;
            flags = FlagCompressed;
        }
    }
    // The limit applies to what is sent, so a body above it still passes when its compressed form
    // fits.
    if (keptSize > MaxBodyLength) {
        throw std::runtime_error("Message is too long: " + std::to_string(keptSize));
    }
    buffer_.reserve(HeaderLength + keptSize);
    buffer_.assign(HeaderLength, '\0');
    buffer_.append(kept, keptSize);
    writeHeader(flags, id);
}

Message::Message(Framed, std::string&& framed) : buffer_(std::move(framed)) { frame(); }

Message::Message(Framed, std::string&& framed, Borrowed tail) : buffer_(std::move(framed)), tail_(std::move(tail)) {
    if (tail_.size == 0) tail_ = Borrowed();
    frame();
}

void Message::frame() {
    if (buffer_.size() < HeaderLength) throw std::logic_error("Message: framed buffer without header room");
    const std::size_t headSize = buffer_.size() - HeaderLength;
    const std::size_t bodySize = headSize + tail_.size;
    unsigned char flags = 0;
    // Head and tail count together, and are compressed as one body, although they lie in separate
    // memory.
    if (bodySize >= CompressionThreshold) {
        const ScratchBytes compressed = CompressShorter(buffer_.data() + HeaderLength, headSize, tail_.data, tail_.size);
        if (!compressed.empty()) {
            buffer_.resize(HeaderLength);
            buffer_.append(compressed.data, compressed.size);
            // The compressed bytes already contain the tail; keeping it would send it a second
            // time and count it in the length.
            tail_ = Borrowed();
            flags = FlagCompressed;
        }
    }
    if (wireSize() - HeaderLength > MaxBodyLength) {
        throw std::runtime_error("Message is too long: " + std::to_string(wireSize() - HeaderLength));
    }
    writeHeader(flags, get_unique_id());
}

void Message::writeHeader(unsigned char flags, unsigned int id) {
    buffer_[0] = static_cast<char>(ProtocolVersion);
    buffer_[1] = static_cast<char>(flags);
    buffer_[2] = 0;
    buffer_[3] = 0;
    write32(4, id);
    // The length covers header, body and tail, so this must run after the last change to any of
    // them.
    write32(8, static_cast<unsigned int>(wireSize()));
}

// Hands over the buffer's own storage, shifting the body down over the header. The assign gives
// the moved-from string a defined state again: a blank header and no body.
std::string Message::releaseBody() {
    std::string body = std::move(buffer_);
    body.erase(0, HeaderLength);
    buffer_.assign(HeaderLength, '\0');
    return body;
}

std::string Message::takeBody() {
    std::string body(buffer_.data() + HeaderLength, buffer_.size() - HeaderLength);
    // The body was copied out so that the buffer can keep its room for the next message. Only room
    // above KeptReadRoom is given up, by the swap, since assigning a shorter string need not free
    // anything.
    if (buffer_.capacity() > KeptReadRoom) std::string().swap(buffer_);
    buffer_.assign(HeaderLength, '\0');
    return body;
}

unsigned int Message::read32(std::size_t offset) const {
    return (static_cast<unsigned int>(byte(offset)) << 24) | (static_cast<unsigned int>(byte(offset + 1)) << 16) |
           (static_cast<unsigned int>(byte(offset + 2)) << 8) | static_cast<unsigned int>(byte(offset + 3));
}

// Most significant byte first, whatever the machine's own order: 300 is stored as 0, 0, 1, 44, and
// read32 puts it together as 1 * 256 + 44.
void Message::write32(std::size_t offset, unsigned int value) {
    buffer_[offset] = static_cast<char>((value >> 24) & 0xFF);
    buffer_[offset + 1] = static_cast<char>((value >> 16) & 0xFF);
    buffer_[offset + 2] = static_cast<char>((value >> 8) & 0xFF);
    buffer_[offset + 3] = static_cast<char>(value & 0xFF);
}

bool Message::decode_header() {
    if (!checkHeader()) return false;
    // Makes room for the whole body at once, while startMessage calls checkHeader alone and grows
    // the message by the bytes at hand.
    buffer_.resize(totalLength());
    return true;
}

bool Message::checkHeader() const {
    if (version() != ProtocolVersion) {
        QUORVANE_LOG(Logging::ERROR) << "RPC Error: unsupported version: " << static_cast<unsigned>(version());
        return false;
    }
    if (options() != 0) {
        QUORVANE_LOG(Logging::ERROR) << "RPC Error: Unsupported Message options detected.";
        return false;
    }
    const unsigned int total = totalLength();
    if (total > MaxMessageLength) {
        QUORVANE_LOG(Logging::ERROR) << "RPC Error: Message exceeds maximum allowed length " << total << "/"
                                     << MaxBodyLength;
        return false;
    }
    // Callers subtract HeaderLength from the total in unsigned arithmetic; a total of 0 would turn
    // into a huge body size.
    if (total < HeaderLength) {
        QUORVANE_LOG(Logging::ERROR) << "RPC Error: Message shorter than its header: " << total;
        return false;
    }
    return true;
}

bool Message::decode_body() {
    if (!compressed()) return true;
    try {
        const ScratchBytes plain = UncompressScratch(bodyData(), bodyData() + bodySize(), MaxMessageLength);
        buffer_.resize(HeaderLength);
        if (!plain.empty()) buffer_.append(plain.data, plain.size);
        // With the flag cleared, a second call returns true and does nothing. The length field
        // keeps the size on the wire, which takeOwnReply relies on after decoding to consume the
        // right number of buffered bytes.
        buffer_[1] = static_cast<char>(flags() & ~FlagCompressed);
        return true;
    } catch (const std::exception& e) {
        QUORVANE_LOG(Logging::CRITICAL) << "RPC Error: Message decompression failed. Reason: " << e.what();
        return false;
    } catch (...) {
        QUORVANE_LOG(Logging::CRITICAL) << "RPC Error: Message decompression failed. Reason: unknown error";
        return false;
    }
}

void Message::reset() {
    buffer_.assign(HeaderLength, '\0');
}

}  // namespace MessageProtocol
}  // namespace RPC
}  // namespace Quorvane
