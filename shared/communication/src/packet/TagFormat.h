#pragma once
// The format and the metrics of a frame tag (a time tag or a sequence number tag), as client and
// servers exchange them.

#include "Quorvane/RPC/Pack.h"

namespace packet {

enum class TagType : unsigned int { TimeStamp = 0, SequenceNumber = 1 };

struct TagFormat {
    // The meaning of `format` for a time tag.
    enum TimeStampFormat : unsigned int { Microseconds = 0, Microseconds_CRC = 1, TenNanoseconds = 2 };
    // The meaning of `format` for a sequence number tag.
    enum SequenceNumberFormat : unsigned int { SequenceNumber_0 = 0, SequenceNumber_0_CRC = 1 };

    TagType type = TagType::TimeStamp;
    int format = 0;
};

struct TagMetrics {
    int length = 0;     // bytes of the frame that the tag overwrites
    int alignment = 0;  // the tag starts at a multiple of this many bytes; 1: anywhere
};

// LIST [INT32 length, INT32 alignment].
Quorvane::RPC::RecursiveAttribute Pack(TagMetrics metrics);
// Reads the first two children of a LIST; fewer children raise std::out_of_range, a child of
// another kind std::bad_cast; further children are ignored.
void Unpack(const Quorvane::RPC::RecursiveAttribute& node, TagMetrics& metrics);

// LIST [INT32 type, INT32 format]; a type other than the two tag types raises std::logic_error
// "Invalid tag format".
Quorvane::RPC::RecursiveAttribute Pack(TagFormat format);
// Reads as for TagMetrics; a type other than the two tag types leaves `format` unchanged.
void Unpack(const Quorvane::RPC::RecursiveAttribute& node, TagFormat& format);

}  // namespace packet

namespace Quorvane {
namespace RPC {

template <> struct Codec<packet::TagFormat> {
    static RecursiveAttribute pack(const packet::TagFormat& v) { return packet::Pack(v); }
    static void unpack(const RecursiveAttribute& n, packet::TagFormat& v) { packet::Unpack(n, v); }
};

template <> struct Codec<packet::TagMetrics> {
    static RecursiveAttribute pack(const packet::TagMetrics& v) { return packet::Pack(v); }
    static void unpack(const RecursiveAttribute& n, packet::TagMetrics& v) { packet::Unpack(n, v); }
};

}  // namespace RPC
}  // namespace Quorvane
