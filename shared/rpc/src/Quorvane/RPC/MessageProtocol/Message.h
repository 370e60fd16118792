#pragma once
// One framed message: a 12-byte header (version, flags, options, message id, total length; all
// multi-byte fields big-endian) followed by the body, held together in one buffer; an outgoing
// message may borrow the last bytes of its body instead (Borrowed), which then follow the buffer
// on the wire.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace Quorvane {
namespace RPC {
namespace MessageProtocol {

constexpr std::size_t HeaderLength = 12;
constexpr std::size_t MaxMessageLength = 104857600;  // header included
constexpr std::size_t MaxBodyLength = MaxMessageLength - HeaderLength;
constexpr std::size_t CompressionThreshold = 10000;
constexpr unsigned char ProtocolVersion = 1;
constexpr unsigned char FlagCompressed = 0x01;

// Test seam: asked with the new size before a read buffer grows (Message::grow); a probe that
// answers false makes the growth fail with std::bad_alloc, as a failed allocation would. Returns
// the previous probe; null means none.
using GrowthProbe = bool (*)(std::size_t newSize);
GrowthProbe SetGrowthProbe(GrowthProbe probe) noexcept;
// Test seam: the id that the next outgoing message takes from the process-wide counter.
void SetNextMessageId(unsigned int id) noexcept;

class Message {
public:
    // A read buffer: 12 zero bytes, ready for a header.
    Message();
    // An outgoing message with a new id. Bodies of CompressionThreshold bytes or more are
    // compressed when that makes them strictly shorter (CompressShorter, which also gives up on a
    // large body whose first bytes do not shrink). Raises std::runtime_error "Message is too long: "
    // when the body as it would be sent (compressed or not) is over MaxBodyLength: the limit is one
    // of the wire, so a longer body that compresses below it is sent.
    explicit Message(const std::string& body);
    // As above, with a given id (a reply carries the id of its request).
    Message(const std::string& body, unsigned int id);

    // An outgoing message with a new id, built in place from `framed`: HeaderLength bytes of
    // room followed by the body (see framedBuffer). Saves copying an uncompressed body.
    struct Framed {};
    Message(Framed, std::string&& framed);
    // Bytes at the end of a body that a message refers to instead of holding: `owner` keeps them
    // alive and unchanged, and the message releases it when it is destroyed (after it has been
    // written, or when it is dropped unwritten). Nothing else of the bytes' owner is touched.
    struct Borrowed {
        const char* data = nullptr;
        std::size_t size = 0;
        std::shared_ptr<const void> owner;
    };
    // As Message(Framed, framed), the body being the bytes after the header room followed by
    // `tail`. A body that compression makes strictly shorter is held compressed, in the buffer,
    // and the tail is released at once; otherwise the tail stays borrowed.
    Message(Framed, std::string&& framed, Borrowed tail);
    // A buffer with room for the header, ready to have a body appended.
    static std::string framedBuffer() { return std::string(HeaderLength, '\0'); }

    // The next id of the process-wide counter (starts at 0, wraps at 2^32).
    static unsigned int get_unique_id();
    // Gives an outgoing message the next id of the counter instead of its own.
    void renumber() { write32(4, get_unique_id()); }

    // Checks the 12 header bytes just read; on success resizes the buffer to the total length.
    bool decode_header();
    // Checks the 12 header bytes just read and leaves the buffer as it is: a message read piece
    // by piece grows with the bytes that arrive (grow, shrink), not with the announced length.
    bool checkHeader() const;
    // Bytes of the announced total that the buffer does not hold yet.
    std::size_t missing() const { return totalLength() > buffer_.size() ? totalLength() - buffer_.size() : 0; }
    // The room to grow for the next read of a body that arrives piece by piece: at most as much
    // as the buffer holds already, and no more than the socket has (`available`), but at least
    // `least`; never more than is missing. Room that a read leaves unfilled is zero-filled again
    // when it grows next, so it is not made far ahead of the bytes.
    std::size_t readChunk(std::size_t least, std::size_t available) const {
        return std::min(missing(), std::max(least, std::min(bodySize(), available)));
    }
    // `n` more bytes of room at the end of the buffer; returns where they start. Raises
    // std::bad_alloc when the room cannot be had (see SetGrowthProbe).
    char* grow(std::size_t n);
    // Gives back `n` bytes of room that grow made and the read did not fill.
    void shrink(std::size_t n) { buffer_.resize(buffer_.size() - n); }
    // Replaces a compressed body by its decompressed form. The form is bounded by MaxMessageLength,
    // so that a small hostile body cannot make this end hold any amount: a body that expands
    // further fails as a corrupt one does (and closes its connection), although a peer may send
    // one, its limit being on the body as sent.
    bool decode_body();
    // Back to a 12-byte buffer for the next header.
    void reset();

    unsigned char version() const { return byte(0); }
    unsigned char flags() const { return byte(1); }
    unsigned int options() const { return (static_cast<unsigned>(byte(2)) << 8) | byte(3); }
    unsigned int id() const { return read32(4); }
    unsigned int totalLength() const { return read32(8); }
    bool compressed() const { return (flags() & FlagCompressed) != 0; }

    char* data() { return &buffer_[0]; }
    const char* data() const { return buffer_.data(); }
    std::size_t size() const { return buffer_.size(); }
    char* bodyData() { return &buffer_[HeaderLength]; }
    const char* bodyData() const { return buffer_.data() + HeaderLength; }
    std::size_t bodySize() const { return buffer_.size() - HeaderLength; }
    // The room the buffer holds (what it can grow to without reallocating).
    std::size_t capacity() const { return buffer_.capacity(); }
    // The borrowed end of the body (empty for a message without one); the bytes of the message on
    // the wire are [data(), data() + size()) followed by [tailData(), tailData() + tailSize()).
    const char* tailData() const { return tail_.data; }
    std::size_t tailSize() const { return tail_.size; }
    std::size_t wireSize() const { return buffer_.size() + tail_.size; }
    std::string body() const { return buffer_.substr(HeaderLength); }
    // Moves the body out and leaves a 12-byte buffer for the next header.
    std::string releaseBody();
    // Copies the body out and leaves a 12-byte buffer that keeps its room, up to KeptReadRoom
    // bytes, for the next header: for the read buffer of a connection, so that a large message
    // costs no regrowth (reallocation, copies, fresh pages) of the buffer for the next one.
    std::string takeBody();
    static constexpr std::size_t KeptReadRoom = 64u << 20;
    // Moves the whole buffer out (header and body) and leaves the message empty: for a message
    // that has been written, whose buffer can serve the next one.
    std::string releaseBuffer() { return std::move(buffer_); }

private:
    void build(const std::string& body, unsigned int id);
    void frame();
    void writeHeader(unsigned char flags, unsigned int id);
    unsigned char byte(std::size_t i) const { return static_cast<unsigned char>(buffer_[i]); }
    unsigned int read32(std::size_t offset) const;
    void write32(std::size_t offset, unsigned int value);

    std::string buffer_;
    Borrowed tail_;
};

}  // namespace MessageProtocol
}  // namespace RPC
}  // namespace Quorvane
