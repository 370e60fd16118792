// The frame tag vocabulary: texts and parsers of the tag kinds and formats, and what a tag
// format object answers for every combination of kind and format number it can hold.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/InvalidEnumException.h"
#include "core/PrivateExceptions.h"
#include "frame/FrameTagConversions.h"
#include "frame/FrameTagFormat.h"
#include "frame/FrameTagMetrics.h"
#include "packet/TagFormat.h"

namespace {

using API::FrameTagType;
using API::SequenceNumberFormat;
using API::TimeStampFormat;

// The error a call raises, as "<code or public name>|<info>"; "" when it raises nothing.
std::string ErrorOf(const std::function<void()>& call) {
    // The two private exceptions are reported under fixed names, while a RemoteException supplies
    // its own code. An exception of another type is not caught here and leaves the function.
    try {
        call();
    } catch (const API::PrivateExceptions::ParseEnumException& e) {
        return "ParseEnumException|" + e.getInfo();
    } catch (const API::PrivateExceptions::BadCastException& e) {
        return "BadCastException|" + e.getInfo();
    } catch (const RemoteException& e) {
        return e.GetCode() + "|" + e.GetAdditionalInfo();
    }
    // An empty result can only mean success, since each error text contains at least the "|"
    // separator.
    return "";
}

// One text is given to all three parsers. Each number is the enum value expected from that parser,
// or -1 where it must raise, so a row also shows that the vocabularies do not accept each other's
// texts.
struct ParseCase {
    std::string text;
    int frameTagType;  // -1: no match
    int timeStampFormat;
    int sequenceNumberFormat;
};

TEST(FrameTagVocabulary, ParsersIgnoreCaseButNothingElse) {
    // Only whole texts match. "timestamp-microseconds_crc" must give 1 and not stop at the shorter
    // "TimeStamp-Microseconds", which is 0, and "SequenceNumber-0_CR" matches neither the plain
    // nor the CRC entry. Surrounding spaces are not trimmed.
    const std::vector<ParseCase> cases = {
        {"TimeStamp", 0, -1, -1},
        {"sequencenumber", 1, -1, -1},
        {"SEQUENCENUMBER", 1, -1, -1},
        {"timestamp-10nanoseconds", -1, 2, -1},
        {"TIMESTAMP-10NANOSECONDS", -1, 2, -1},
        {"TimeStamp-Microseconds", -1, 0, -1},
        {"timestamp-microseconds_crc", -1, 1, -1},
        {"SEQUENCENUMBER-0_CRC", -1, -1, 1},  // the first fourteen letters in upper case
        {"SequenceNumber-0", -1, -1, 0},
        {" TimeStamp", -1, -1, -1},
        {"TimeStamp ", -1, -1, -1},
        {"TimeStam", -1, -1, -1},
        {"SequenceNumber-0_CR", -1, -1, -1},
        {"", -1, -1, -1},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE("'" + c.text + "'");
        // The parser is a generic parameter because the three return different enum types, which
        // are compared as int. The prefix matters only for a row that expects an error; for the
        // empty text the expected info is the prefix alone.
        const auto check = [&](int expected, const char* prefix, auto parse) {
            if (expected >= 0) {
                EXPECT_EQ(static_cast<int>(parse(c.text)), expected);
            } else {
                // The info keeps the text as it was given, upper-case letters included.
                EXPECT_EQ(ErrorOf([&] { parse(c.text); }), std::string("ParseEnumException|") + prefix + c.text);
            }
        };
        check(c.frameTagType, "FrameTagType: ", API::ConvertFrameTagTypeFromString);
        check(c.timeStampFormat, "TimeStampFormat: ", API::ConvertTimeStampFormatFromString);
        check(c.sequenceNumberFormat, "SequenceNumberFormat: ", API::ConvertSequenceNumberFormatFromString);
    }
}

TEST(FrameTagVocabulary, TextsAndValuesOutsideTheTables) {
    EXPECT_EQ(API::ConvertFrameTagTypeToString(FrameTagType::SequenceNumber), "SequenceNumber");
    EXPECT_EQ(API::ConvertTimeStampFormatToString(TimeStampFormat::TenNanoseconds), "TimeStamp-10Nanoseconds");
    EXPECT_EQ(API::ConvertSequenceNumberFormatToString(SequenceNumberFormat::SequenceNumber_0_CRC),
              "SequenceNumber-0_CRC");
    // 2 is the first number past the two sequence number formats, 0 and 1. The error must name the
    // enum with its API:: qualifier and give the number, which tells it apart from the packet::
    // errors expected of the format object below.
    EXPECT_EQ(ErrorOf([] { API::ConvertSequenceNumberFormatToString(static_cast<SequenceNumberFormat>(2)); }),
              "InvalidEnumException|API::SequenceNumberFormat: 2");
    EXPECT_EQ(ErrorOf([] { API::ConvertTimeStampFormatToString(static_cast<TimeStampFormat>(-1)); }),
              "InvalidEnumException|API::TimeStampFormat: -1");
    EXPECT_EQ(ErrorOf([] { API::ConvertFrameTagTypeToString(static_cast<FrameTagType>(7)); }),
              "InvalidEnumException|API::FrameTagType: 7");
}

// Kind and number are raw integers so that a row can hold values outside the enums. Each answer
// column is either a number or text, or the error in the form ErrorOf gives, so one comparison
// covers both outcomes.
struct FormatCase {
    unsigned int kind;
    int number;
    std::string type;  // what TypeGet answers: the value, or the error
    std::string timeStamp;
    std::string sequenceNumber;
    std::string text;
};

TEST(FrameTagFormat, GettersForEveryKindAndFormatNumber) {
    const std::string bad = "BadCastException|ZephrodynePacketTagFormat::";
    // The kind is checked before the number: with kind 0 and number 5, the sequence number getter
    // reports a bad cast, and only the time stamp getter reports the invalid 5. The text fails
    // with the same error as the getter of its kind. Number -1 appears in the error as unsigned
    // 32-bit, 4294967295. With kind 2, TypeGet reports the invalid enum, while the other getters
    // and the text report bad casts.
    const std::vector<FormatCase> cases = {
        {0, 0, "0", "0", bad + "SequenceNumberFormat", "TimeStamp-Microseconds"},
        {0, 2, "0", "2", bad + "SequenceNumberFormat", "TimeStamp-10Nanoseconds"},
        {0, 5, "0", "InvalidEnumException|packet::TagFormat::TimeStampFormat: 5", bad + "SequenceNumberFormat",
         "InvalidEnumException|packet::TagFormat::TimeStampFormat: 5"},
        {1, 1, "1", bad + "TimeStampFormat", "1", "SequenceNumber-0_CRC"},
        {1, -1, "1", bad + "TimeStampFormat",
         "InvalidEnumException|packet::TagFormat::SequenceNumberFormat: 4294967295",
         "InvalidEnumException|packet::TagFormat::SequenceNumberFormat: 4294967295"},
        {2, 0, "InvalidEnumException|packet::TagType: 2", bad + "TimeStampFormat", bad + "SequenceNumberFormat",
         bad + "PacketTagFormat"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + ", format " + std::to_string(c.number));
        packet::TagFormat value;
        value.type = static_cast<packet::TagType>(c.kind);
        value.format = c.number;
        // The first argument is null, so each expected answer here has to come from the held value
        // alone.
        const API::FrameTagFormat format(nullptr, value);
        // Turns a getter call into one comparable string. When the getter raises, the assignment
        // to text never happens and the error is returned instead.
        const auto answer = [](auto get) {
            std::string text;
            const std::string error = ErrorOf([&] { text = get(); });
            return error.empty() ? text : error;
        };
        EXPECT_EQ(answer([&] { return std::to_string(static_cast<int>(format.TypeGet())); }), c.type);
        EXPECT_EQ(answer([&] { return std::to_string(static_cast<int>(format.TimeStampFormatGet())); }), c.timeStamp);
        EXPECT_EQ(answer([&] { return std::to_string(static_cast<int>(format.SequenceNumberFormatGet())); }),
                  c.sequenceNumber);
        EXPECT_EQ(answer([&] { return format.FormatStringGet(); }), c.text);
        // The held value comes back unchecked.
        EXPECT_EQ(static_cast<unsigned int>(format.GetPacketTagFormat().type), c.kind);
        // For number -1 this must give back -1, although the error text shows the same number as
        // 4294967295.
        EXPECT_EQ(format.GetPacketTagFormat().format, c.number);
    }
}

}  // namespace
