/*
 * Translates tag kinds and formats to and from text through three constant tables, one per
 * enumeration. The public converters are thin wrappers around two templates, ToText and FromText,
 * which search the table they are given, so both directions share one spelling. TagFormatFromReply
 * stands apart: it turns the two numbers of a server reply into a tag format.
 */
#include "frame/FrameTagConversions.h"

#include <cstddef>
#include <utility>

#include "core/Exception.h"
#include "core/InvalidEnumException.h"
#include "core/PrivateExceptions.h"
#include "core/TextUtilities.h"

namespace API {
namespace {

// N must equal the number of rows written. A surplus row would be value-initialized with a null
// text, which FromText would then try to read.
template <class E, std::size_t N> using Table = std::pair<E, const char*>[N];

const Table<FrameTagType, 2> TagTypes{{FrameTagType::TimeStamp, "TimeStamp"},
                                      {FrameTagType::SequenceNumber, "SequenceNumber"}};
const Table<TimeStampFormat, 3> TimeStampFormats{{TimeStampFormat::Microseconds, "TimeStamp-Microseconds"},
                                                 {TimeStampFormat::Microseconds_CRC, "TimeStamp-Microseconds_CRC"},
                                                 {TimeStampFormat::TenNanoseconds, "TimeStamp-10Nanoseconds"}};
const Table<SequenceNumberFormat, 2> SequenceNumberFormats{
    {SequenceNumberFormat::SequenceNumber_0, "SequenceNumber-0"},
    {SequenceNumberFormat::SequenceNumber_0_CRC, "SequenceNumber-0_CRC"}};

// Compares values instead of indexing with them, so a number cast into the enumeration from
// outside its range reaches the throw and never reads past the table.
template <class E, std::size_t N> std::string ToText(const Table<E, N>& table, E value) {
    for (const auto& [v, text] : table)
        if (v == value) return text;
    throw InvalidEnumerator(value);
}

// The first entry, in value order, whose text equals `text` ignoring case.
template <class E, std::size_t N> E FromText(const Table<E, N>& table, const std::string& text, const char* name) {
    // Lowered once, then compared with each lowered entry as a whole. "timestamp-10NANOSECONDS"
    // gives TenNanoseconds, while "TimeStamp-10" matches no row and raises.
    const std::string lower = StringToLower(text);
    for (const auto& [v, entry] : table)
        if (StringToLower(entry) == lower) return v;
    throw PrivateExceptions::ParseEnumException(std::string(name) + ": " + text);
}

}  // namespace

std::string ConvertFrameTagTypeToString(FrameTagType type) { return ToText(TagTypes, type); }
FrameTagType ConvertFrameTagTypeFromString(const std::string& text) { return FromText(TagTypes, text, "FrameTagType"); }

std::string ConvertTimeStampFormatToString(TimeStampFormat format) { return ToText(TimeStampFormats, format); }
TimeStampFormat ConvertTimeStampFormatFromString(const std::string& text) {
    return FromText(TimeStampFormats, text, "TimeStampFormat");
}

std::string ConvertSequenceNumberFormatToString(SequenceNumberFormat format) {
    return ToText(SequenceNumberFormats, format);
}
SequenceNumberFormat ConvertSequenceNumberFormatFromString(const std::string& text) {
    return FromText(SequenceNumberFormats, text, "SequenceNumberFormat");
}

packet::TagFormat TagFormatFromReply(const std::string& command, int kind, int number) {
    // The kind is tested as a plain number, before it is cast to the enumeration: 0 and 1 pass, 2
    // raises.
    if (kind != static_cast<int>(packet::TagType::TimeStamp) &&
        kind != static_cast<int>(packet::TagType::SequenceNumber))
        throw TechnicalError(command + " answered the unknown tag kind " + std::to_string(kind));
    packet::TagFormat format;
    format.type = static_cast<packet::TagType>(kind);
    // The format number is taken over unchecked. Kind 0 with number 7 gets through here and raises
    // only when a FrameTagFormat made from it is asked for its format or text.
    format.format = number;
    return format;
}

}  // namespace API
