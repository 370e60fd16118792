/*
 * Converts tag metrics and tag formats to and from a list of two integers, checking the type
 * number of formats in both directions.
 */
#include "packet/TagFormat.h"

#include <stdexcept>
#include <tuple>

namespace packet {

namespace {

using Quorvane::RPC::RecursiveAttribute;

// Clears bit 0 and tests the rest, so only 0 and 1 pass: 2 leaves 2, and -1 becomes a large
// unsigned number and is refused.
bool IsTagType(unsigned int type) { return (type & ~1u) == 0; }

// Both records travel as two INT32 values, read strictly.
std::tuple<int, int> ReadPair(const RecursiveAttribute& node) {
    // Reading into a local first means that an exception leaves the caller's record as it was.
    std::tuple<int, int> values;
    Quorvane::RPC::Unpack(node, values);
    return values;
}

}  // namespace

RecursiveAttribute Pack(TagMetrics metrics) {
    return Quorvane::RPC::Pack(std::make_tuple(metrics.length, metrics.alignment));
}

void Unpack(const RecursiveAttribute& node, TagMetrics& metrics) {
    std::tie(metrics.length, metrics.alignment) = ReadPair(node);
}

RecursiveAttribute Pack(TagFormat format) {
    if (!IsTagType(static_cast<unsigned int>(format.type))) throw std::logic_error("Invalid tag format");
    return Quorvane::RPC::Pack(std::make_tuple(static_cast<int>(format.type), format.format));
}

void Unpack(const RecursiveAttribute& node, TagFormat& format) {
    const auto [type, value] = ReadPair(node);
    // Checked before either member is written, so an unknown type cannot leave a half-updated
    // format.
    if (!IsTagType(static_cast<unsigned int>(type))) return;
    format.type = static_cast<TagType>(type);
    format.format = value;
}

}  // namespace packet
