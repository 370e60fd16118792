// Conversion between value trees and PbMessage body bytes.
//
// Bodies are written directly in the protocol-buffer encoding of PbMessage, byte for byte what
// the runtime writes (fields in number order, numbers packed, empty fields left out): building a
// PbMessage tree first would cost an allocation per node, which is most of the cost of a large
// batched reply. Reading takes the same direct path for bodies in exactly that form, which is how
// peers write them, and leaves every other body to the runtime's parser, so that what is
// accepted and what is refused is the runtime's decision. The runtime parses into an arena: the
// PbMessage tree lives only while the body is converted.
#include <google/protobuf/arena.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "Quorvane/RPC/RecursiveAttribute.h"
#include "Quorvane/RPC/WireReading.h"
#include "proto/PbMessage.pb.h"

namespace Quorvane {
namespace RPC {
namespace {

using Kind = RecursiveAttribute::Kind;

using Wire::DoubleTag;
using Wire::Int32Tag;
using Wire::Int64Tag;
using Wire::ListTag;
using Wire::MaxDepth;
using Wire::MaxParsedBytes;
using Wire::StringTag;
using Wire::TypeTag;

// One byte per started group of 7 bits (a zero takes one byte), without a loop: a body of
// counters is mostly nine-byte time stamps, and each number is measured twice.
std::size_t VarintSize(std::uint64_t value) {
    return 1 + static_cast<std::size_t>(63 - __builtin_clzll(value | 1)) / 7;
}

// Writes `value` as a varint at `p`; returns the byte after it.
unsigned char* PutVarint(unsigned char* p, std::uint64_t value) {
    for (; value >= 0x80; value >>= 7) *p++ = static_cast<unsigned char>(value | 0x80);
    *p++ = static_cast<unsigned char>(value);
    return p;
}

// A number as its varint holds it: negative 32-bit numbers are written sign-extended, in ten
// bytes.
std::uint64_t WireBits(int value) { return static_cast<std::uint64_t>(static_cast<std::int64_t>(value)); }
std::uint64_t WireBits(long long value) { return static_cast<std::uint64_t>(value); }

// The bytes of a packed run of `values`.
template <class T> std::size_t PackedPayload(const std::vector<T>& values) {
    std::size_t payload = 0;
    for (const T v : values) payload += VarintSize(WireBits(v));
    return payload;
}

// Writes a packed run of `values` at `p`; returns the byte after it.
template <class T> unsigned char* PutVarints(unsigned char* p, const std::vector<T>& values) {
    for (const T v : values) p = PutVarint(p, WireBits(v));
    return p;
}

// ---- writing ---------------------------------------------------------------------------------

// The encoded size of every node, in pre-order, so that each message's length is known before
// it is written.
class Sizes {
public:
    std::size_t measure(const RecursiveAttribute& node) {
        if (node.isEmpty()) throw std::logic_error("Cannot serialize an empty RecursiveAttribute.");
        const std::size_t slot = sizes_.size();
        sizes_.push_back(0);
        std::size_t size = 2;  // the type
        switch (node.kind()) {
            case Kind::LIST:
                for (const RecursiveAttribute& child : node.getVector<RecursiveAttribute>()) {
                    const std::size_t n = measure(child);
                    size += 1 + VarintSize(n) + n;
                }
                break;
            case Kind::INT32:
                size += packedSize(PackedPayload(node.getVector<int>()));
                break;
            case Kind::INT64:
                size += packedSize(PackedPayload(node.getVector<long long>()));
                break;
            case Kind::DOUBLE:
                size += packedSize(8 * node.size());
                break;
            case Kind::STRING:
                for (const std::string& v : node.getVector<std::string>()) size += 1 + VarintSize(v.size()) + v.size();
                break;
        }
        sizes_[slot] = size;
        return size;
    }
    std::size_t operator[](std::size_t i) const { return sizes_[i]; }

private:
    static std::size_t packedSize(std::size_t payload) { return payload == 0 ? 0 : 1 + VarintSize(payload) + payload; }
    std::vector<std::size_t> sizes_;
};

// Where a Writer puts its bytes: straight into room already made for them.
class RoomOut {
public:
    explicit RoomOut(char* at) : p_(reinterpret_cast<unsigned char*>(at)) {}
    void byte(unsigned char b) { *p_++ = b; }
    void varint(std::uint64_t v) { p_ = PutVarint(p_, v); }
    // A packed run of `payload` bytes.
    template <class T> void varints(const std::vector<T>& values, std::size_t) { p_ = PutVarints(p_, values); }
    void bytes(const void* data, std::size_t n) {
        std::memcpy(p_, data, n);
        p_ += n;
    }

private:
    unsigned char* p_;
};

// Or appended to a string, whose capacity the caller has reserved: unlike room made by resize,
// nothing is zero-filled before it is written. Small pieces gather in a block that is appended
// when full (finish appends the rest); a piece that does not fit is appended from where it is.
class AppendOut {
public:
    explicit AppendOut(std::string& out) : out_(out) {}
    AppendOut(const AppendOut&) = delete;
    AppendOut& operator=(const AppendOut&) = delete;

    void byte(unsigned char b) {
        if (p_ == end()) flush();
        *p_++ = b;
    }
    void varint(std::uint64_t v) {
        if (end() - p_ < MaxVarintSize) flush();
        p_ = PutVarint(p_, v);
    }
    // A packed run of `payload` bytes, written without a check per value when the block has
    // room for all of it.
    template <class T> void varints(const std::vector<T>& values, std::size_t payload) {
        if (payload > static_cast<std::size_t>(end() - p_)) flush();
        if (payload <= static_cast<std::size_t>(end() - p_)) {
            p_ = PutVarints(p_, values);
            return;
        }
        for (const T v : values) varint(WireBits(v));
    }
    void bytes(const void* data, std::size_t n) {
        if (n <= static_cast<std::size_t>(end() - p_)) {
            std::memcpy(p_, data, n);
            p_ += n;
            return;
        }
        flush();
        out_.append(static_cast<const char*>(data), n);
    }
    void finish() { flush(); }

private:
    static constexpr std::ptrdiff_t MaxVarintSize = 10;
    static constexpr std::size_t BlockSize = 512;
    unsigned char* end() { return block_ + BlockSize; }
    void flush() {
        out_.append(reinterpret_cast<const char*>(block_), static_cast<std::size_t>(p_ - block_));
        p_ = block_;
    }

    std::string& out_;
    unsigned char block_[BlockSize];
    unsigned char* p_ = block_;
};

template <class Out> class Writer {
public:
    Writer(const Sizes& sizes, Out& out) : sizes_(sizes), out_(out) {}

    void message(const RecursiveAttribute& node) {
        ++next_;  // this node's own size was written by its parent (or is the body's)
        out_.byte(TypeTag);
        out_.byte(static_cast<unsigned char>(node.kind()));
        switch (node.kind()) {
            case Kind::LIST:
                for (const RecursiveAttribute& child : node.getVector<RecursiveAttribute>()) {
                    out_.byte(ListTag);
                    out_.varint(sizes_[next_]);
                    message(child);
                }
                break;
            case Kind::INT32:
                numbers(node.getVector<int>(), Int32Tag);
                break;
            case Kind::INT64:
                numbers(node.getVector<long long>(), Int64Tag);
                break;
            case Kind::DOUBLE: {
                const std::vector<double>& values = node.getVector<double>();
                if (values.empty()) break;
                out_.byte(DoubleTag);
                out_.varint(8 * values.size());
                for (double v : values) {
                    std::uint64_t bits;
                    std::memcpy(&bits, &v, sizeof bits);
                    unsigned char little[8];
                    for (int i = 0; i < 8; ++i) little[i] = static_cast<unsigned char>(bits >> (8 * i));
                    out_.bytes(little, sizeof little);
                }
                break;
            }
            case Kind::STRING:
                for (const std::string& v : node.getVector<std::string>()) {
                    out_.byte(StringTag);
                    out_.varint(v.size());
                    out_.bytes(v.data(), v.size());
                }
                break;
        }
    }

private:
    // A number node's one packed field; none for a node without values.
    template <class T> void numbers(const std::vector<T>& values, unsigned char tag) {
        const std::size_t payload = PackedPayload(values);
        if (payload == 0) return;
        out_.byte(tag);
        out_.varint(payload);
        out_.varints(values, payload);
    }

    const Sizes& sizes_;
    Out& out_;
    std::size_t next_ = 0;
};

// One entry of a LIST: its tag, its measured size, then the node itself.
template <class Out> void WriteEntry(Out& out, const Sizes& sizes, const RecursiveAttribute& node) {
    out.byte(ListTag);
    out.varint(sizes[0]);
    Writer<Out>(sizes, out).message(node);
}

// ---- reading ---------------------------------------------------------------------------------

// Reads a body written in exactly the form above. Any other form (fields in another order,
// unpacked or empty numbers, fields of another kind, unknown fields, a missing or unknown type,
// nesting deeper than the runtime allows) makes it give up, and the runtime's parser decides.
class DirectReader {
public:
    // On success `out` holds the body's tree as its one element.
    static bool read(const char* data, std::size_t size, std::vector<RecursiveAttribute>& out) {
        if (size > MaxParsedBytes) return false;
        const auto* p = reinterpret_cast<const unsigned char*>(data);
        return message(p, p + size, 0, out);
    }

private:
    using Byte = const unsigned char*;

    // One packed run of varints, non-empty, filling `values` through `convert`.
    template <class T> static bool numbers(Byte& p, Byte end, unsigned char tag, std::vector<T>& values) {
        if (p == end) return true;
        Byte begin, stop;
        if (*p++ != tag || !Wire::Field(p, end, begin, stop) || begin == stop) return false;
        std::size_t count = 0;
        for (Byte q = begin; q != stop; ++q) count += *q < 0x80;
        values.reserve(count);
        while (begin != stop) {
            std::uint64_t v;
            if (!Wire::Varint(begin, stop, v)) return false;
            values.push_back(static_cast<T>(static_cast<std::int64_t>(v)));
        }
        return true;
    }

    // Appends the node to `out` (a default node would cost an allocation of its own).
    static bool message(Byte p, Byte end, int depth, std::vector<RecursiveAttribute>& out) {
        if (depth > MaxDepth || end - p < 2 || *p++ != TypeTag) return false;
        std::uint64_t type;
        if (!Wire::Varint(p, end, type) || type < 1 || type > 5) return false;
        return fields(static_cast<Kind>(type), p, end, depth, out);
    }

public:
    // The node of kind `kind` whose fields after the type are [p, end).
    static bool fields(Kind kind, Byte p, Byte end, int depth, std::vector<RecursiveAttribute>& out) {
        switch (kind) {
            case Kind::LIST: {
                // Counted first: a list that grew child by child would cost reallocations.
                std::size_t count = 0;
                for (Byte q = p; q != end; ++count) {
                    Byte begin, stop;
                    if (*q++ != ListTag || !Wire::Field(q, end, begin, stop)) return false;
                }
                std::vector<RecursiveAttribute> children;
                children.reserve(count);
                while (p != end) {
                    Byte begin, stop;
                    if (*p++ != ListTag || !Wire::Field(p, end, begin, stop)) return false;
                    if (!message(begin, stop, depth + 1, children)) return false;
                }
                out.emplace_back(std::move(children));
                return true;
            }
            case Kind::INT32: {
                std::vector<int> values;
                if (!numbers(p, end, Int32Tag, values) || p != end) return false;
                out.emplace_back(std::move(values));
                return true;
            }
            case Kind::INT64: {
                std::vector<long long> values;
                if (!numbers(p, end, Int64Tag, values) || p != end) return false;
                out.emplace_back(std::move(values));
                return true;
            }
            case Kind::DOUBLE: {
                std::vector<double> values;
                if (p != end) {
                    Byte begin, stop;
                    if (*p++ != DoubleTag || !Wire::Field(p, end, begin, stop) || begin == stop || (stop - begin) % 8 != 0)
                        return false;
                    values.resize(static_cast<std::size_t>(stop - begin) / 8);
                    for (double& v : values) {
                        std::uint64_t bits = 0;
                        for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(*begin++) << (8 * i);
                        std::memcpy(&v, &bits, sizeof v);
                    }
                }
                if (p != end) return false;
                out.emplace_back(std::move(values));
                return true;
            }
            case Kind::STRING: {
                std::vector<std::string> values;
                while (p != end) {
                    Byte begin, stop;
                    if (*p++ != StringTag || !Wire::Field(p, end, begin, stop)) return false;
                    values.emplace_back(reinterpret_cast<const char*>(begin), static_cast<std::size_t>(stop - begin));
                }
                out.emplace_back(std::move(values));
                return true;
            }
        }
        return false;
    }
};

}  // namespace

bool Wire::Check(const Node& node) {
    switch (node.kind) {
        case Kind::LIST:
            return ForEachChild(node, [](const Node& child) { return Check(child); });
        case Kind::INT32:
            return ForEachInteger<int>(node, [](int) {});
        case Kind::INT64:
            return ForEachInteger<long long>(node, [](long long) {});
        case Kind::DOUBLE:
            return ForEachDouble(node, [](double) {});
        case Kind::STRING:
            return ForEachString(node, [](const char*, std::size_t) {});
    }
    return false;
}

bool Wire::ToTree(const Node& node, RecursiveAttribute& out) {
    std::vector<RecursiveAttribute> read;
    if (!DirectReader::fields(node.kind, node.begin, node.end, node.depth, read)) return false;
    out = std::move(read.front());
    return true;
}

namespace {

RecursiveAttribute DecomposePbMessage(const PbMessage& message) {
    switch (message.type()) {
        case PbMessage::LIST: {
            std::vector<RecursiveAttribute> children;
            children.reserve(static_cast<std::size_t>(message.list_size()));
            for (const PbMessage& child : message.list()) children.push_back(DecomposePbMessage(child));
            return RecursiveAttribute(std::move(children));
        }
        case PbMessage::INT32:
            return RecursiveAttribute(
                std::vector<int>(message.int32value().begin(), message.int32value().end()));
        case PbMessage::INT64:
            return RecursiveAttribute(
                std::vector<long long>(message.int64value().begin(), message.int64value().end()));
        case PbMessage::DOUBLE:
            return RecursiveAttribute(
                std::vector<double>(message.doublevalue().begin(), message.doublevalue().end()));
        case PbMessage::STRING:
            return RecursiveAttribute(
                std::vector<std::string>(message.stringvalue().begin(), message.stringvalue().end()));
    }
    throw std::logic_error("Invalid PbMessage type.");
}

}  // namespace

void SerializeAppend(const RecursiveAttribute& tree, std::string& out) {
    Sizes sizes;
    const std::size_t size = sizes.measure(tree);
    if (out.size() + size > out.capacity()) out.reserve(out.size() + size);
    AppendOut o(out);
    Writer<AppendOut>(sizes, o).message(tree);
    o.finish();
}

void SerializeListAppend(const RecursiveAttribute* const* children, std::size_t count, std::string& out) {
    std::vector<Sizes> sizes(count);
    std::size_t size = 2;  // the type
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t n = sizes[i].measure(*children[i]);
        size += 1 + VarintSize(n) + n;
    }
    // Appended into room reserved once: a large request is written where it stays, and the
    // room is not zero-filled first.
    if (out.size() + size > out.capacity()) out.reserve(out.size() + size);
    AppendOut o(out);
    o.byte(TypeTag);
    o.byte(static_cast<unsigned char>(Kind::LIST));
    for (std::size_t i = 0; i < count; ++i) WriteEntry(o, sizes[i], *children[i]);
    o.finish();
}

void SerializeRequestBorrowing(const RecursiveAttribute& command, const RecursiveAttribute& head, std::size_t tailSize,
                               std::string& out) {
    if (head.kind() != Kind::LIST) throw std::logic_error("SerializeRequestBorrowing: the head is not a LIST.");
    const std::vector<RecursiveAttribute>& children = head.getVector<RecursiveAttribute>();
    Sizes commandSizes;
    const std::size_t commandSize = commandSizes.measure(command);
    std::vector<Sizes> sizes(children.size());
    std::size_t argsSize = 2;  // the type
    for (std::size_t i = 0; i < children.size(); ++i) {
        const std::size_t n = sizes[i].measure(children[i]);
        argsSize += 1 + VarintSize(n) + n;
    }
    const std::size_t tailNode = 2 + 1 + VarintSize(tailSize) + tailSize;
    argsSize += 1 + VarintSize(tailNode) + tailNode;
    const std::size_t bodySize = 2 + 1 + VarintSize(commandSize) + commandSize + 1 + VarintSize(argsSize) + argsSize;

    const std::size_t start = out.size();
    out.resize(start + bodySize - tailSize);
    RoomOut o(&out[start]);
    o.byte(TypeTag);
    o.byte(static_cast<unsigned char>(Kind::LIST));
    WriteEntry(o, commandSizes, command);
    o.byte(ListTag);
    o.varint(argsSize);
    o.byte(TypeTag);
    o.byte(static_cast<unsigned char>(Kind::LIST));
    for (std::size_t i = 0; i < children.size(); ++i) WriteEntry(o, sizes[i], children[i]);
    o.byte(ListTag);
    o.varint(tailNode);
    o.byte(TypeTag);
    o.byte(static_cast<unsigned char>(Kind::STRING));
    o.byte(StringTag);
    o.varint(tailSize);
}

std::string Serialize(const RecursiveAttribute& tree) {
    std::string out;
    SerializeAppend(tree, out);
    return out;
}

RecursiveAttribute Deserialize(const char* data, std::size_t size) {
    std::vector<RecursiveAttribute> read;
    if (DirectReader::read(data, size, read)) return std::move(read.front());

    google::protobuf::Arena arena;
    PbMessage& message = *google::protobuf::Arena::CreateMessage<PbMessage>(&arena);
    // A partial parse followed by the required-field check refuses the same bodies as a full
    // parse, without the runtime printing a line for every body a peer gets wrong.
    if (size > static_cast<std::size_t>(INT32_MAX) ||
        !message.ParsePartialFromArray(data, static_cast<int>(size)) || !message.IsInitialized()) {
        throw std::runtime_error("Failed to deserialize message.");
    }
    return DecomposePbMessage(message);
}

RecursiveAttribute Deserialize(const std::string& bytes) { return Deserialize(bytes.data(), bytes.size()); }

void Deserialize(const std::string& bytes, RecursiveAttribute& target) { target = Deserialize(bytes); }

namespace {
// Shuts the Protocol Buffers library down at process exit.
struct Cleanup {
    ~Cleanup() { google::protobuf::ShutdownProtobufLibrary(); }
};
Cleanup cleanup;
}  // namespace
}  // namespace RPC
}  // namespace Quorvane
