#pragma once
// The vocabulary of frame tags, shared by transmit tags and the receive analysers that read
// them: the kind of a tag and the formats of each kind, with their fixed texts. The parsers
// compare case-insensitively and exactly (no trimming, no prefix match).

#include <string>

#include "packet/TagFormat.h"

namespace API {

// Numbered as packet::TagType.
enum class FrameTagType : int { TimeStamp = 0, SequenceNumber = 1 };
// Numbered as packet::TagFormat::TimeStampFormat; the "_CRC" formats carry a value that keeps
// the frame's payload checksum unchanged.
enum class TimeStampFormat : int { Microseconds = 0, Microseconds_CRC = 1, TenNanoseconds = 2 };
// Numbered as packet::TagFormat::SequenceNumberFormat.
enum class SequenceNumberFormat : int { SequenceNumber_0 = 0, SequenceNumber_0_CRC = 1 };

// "TimeStamp", "SequenceNumber"; API::InvalidEnumException for a value outside the table.
std::string ConvertFrameTagTypeToString(FrameTagType type);
// API::PrivateExceptions::ParseEnumException "FrameTagType: <text>" when nothing matches.
FrameTagType ConvertFrameTagTypeFromString(const std::string& text);

// "TimeStamp-Microseconds", "TimeStamp-Microseconds_CRC", "TimeStamp-10Nanoseconds".
std::string ConvertTimeStampFormatToString(TimeStampFormat format);
// ParseEnumException "TimeStampFormat: <text>" when nothing matches.
TimeStampFormat ConvertTimeStampFormatFromString(const std::string& text);

// "SequenceNumber-0", "SequenceNumber-0_CRC".
std::string ConvertSequenceNumberFormatToString(SequenceNumberFormat format);
// ParseEnumException "SequenceNumberFormat: <text>" when nothing matches.
SequenceNumberFormat ConvertSequenceNumberFormatFromString(const std::string& text);

// The tag format that the server answered to `command`, given as its kind and format numbers.
// A kind that is neither tag kind raises API::TechnicalError
// "<command> answered the unknown tag kind <kind>", instead of reading as a time tag.
packet::TagFormat TagFormatFromReply(const std::string& command, int kind, int number);

}  // namespace API
