/*
 * Checks the text that counter and status numbers turn into, across the areas listed in one table.
 * A table row wraps an area's converter, or its stream output where the test has no converter to
 * call, behind a function from a bare int to a string. One test scans a range of numbers through
 * that table, and another looks rows up by name to compare single values. The last two bypass the
 * table and write enum values straight to a stream, which shows where the stream's own number
 * format matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "Quorvane/Communication/Capture.h"
#include "Quorvane/Communication/Frame.h"
#include "Quorvane/Communication/HTTPMultiClient.h"
#include "Quorvane/Communication/InterfaceMonitor.h"
#include "Quorvane/Communication/Latency.h"
#include "Quorvane/Communication/OutOfSequence.h"
#include "Quorvane/Communication/SizeDistribution.h"
#include "Quorvane/Communication/Stream.h"
#include "Quorvane/Communication/TCPSessionInfo.h"
#include "Quorvane/Communication/Trigger.h"

namespace {

namespace QC = Quorvane::Communication;

// Uses a new stream on each call, so the number format is the default one and nothing set by an
// earlier caller can leak into the text.
template <class Id> std::string Streamed(Id id) {
    std::ostringstream os;
    os << id;
    return os.str();
}

// Every way an area prints a counter number, as a function of the bare number.
struct Area {
    const char* name;
    std::function<std::string(int)> print;
    const char* unknownPrefix;  // nullptr: the area prints "UNKNOWN"
    // How many numbers from -1 to 1000 the area must print as a name. Adding or removing an enum
    // member in that range means changing this figure in the table.
    std::size_t members;

    // Builds the text expected for a number without a name: prefix "Frame.CounterId" and 999 give
    // "Frame.CounterId(999)". The inner parentheses matter, because they make the right-hand side
    // a std::string before the prefix, a plain char pointer, is added to it.
    std::string unknown(int n) const {
        return unknownPrefix ? unknownPrefix + ("(" + std::to_string(n) + ")") : "UNKNOWN";
    }
};

// Every row casts the int to the area's enum, so numbers that match no member reach the converter
// too. The HTTP and TCP rows go through Streamed and therefore test operator<< instead of a
// converter.
const Area kAreas[] = {
    {"Frame", [](int n) { return QC::Frame::ConvertCounterId(QC::Frame::CounterId(n)); }, "Frame.CounterId", 8},
    {"Stream", [](int n) { return QC::Stream::ConvertCounterId(QC::Stream::CounterId(n)); }, nullptr, 8},
    {"Trigger", [](int n) { return QC::Trigger::ConvertTriggerCounterId(QC::Trigger::CounterId(n)); },
     "Trigger::CounterId", 8},
    {"Latency::Basic", [](int n) { return QC::Latency::Basic::ConvertCounterId(QC::Latency::Basic::CounterId(n)); },
     "CounterId", 13},
    {"Latency::Tracker",
     [](int n) { return QC::Latency::Tracker::ConvertCounterId(QC::Latency::Tracker::CounterId(n)); },
     "CounterId", 20},
    {"OutOfSequence", [](int n) { return QC::OutOfSequence::ConvertCounterId(QC::OutOfSequence::CounterId(n)); },
     "CounterId", 12},
    {"SizeDistribution",
     [](int n) { return QC::SizeDistribution::ConvertCounterId(QC::SizeDistribution::CounterId(n)); },
     "CounterId", 9},
    {"Capture", [](int n) { return QC::Capture::ConvertStatusInfoId(QC::Capture::StatusInfoId(n)); },
     "StatusInfoId", 5},
    {"InterfaceMonitor",
     [](int n) { return QC::InterfaceMonitor::ConvertCounterId(QC::InterfaceMonitor::CounterId(n)); },
     "CounterId", 14},
    {"HTTP::MultiClient", [](int n) { return Streamed(QC::HTTP::MultiClient::CounterId(n)); }, "CounterId", 45},
    {"TCP::SessionInfo", [](int n) { return Streamed(QC::TCP::SessionInfo::CounterId(n)); }, "CounterId", 43},
};

// Matches the whole name exactly. A misspelt name in a test case throws, so it cannot pass
// unnoticed or be compared with the wrong area.
const Area& AreaNamed(const std::string& name) {
    for (const Area& area : kAreas) {
        if (name == area.name) return area;
    }
    throw std::invalid_argument(name);
}

// Each area names exactly its own members, each differently, and prints its own text for the
// rest of the numbers.
TEST(CounterNameTest, EveryAreaNamesItsMembersOnceAndPrintsOtherNumbersByItsOwnRule) {
    for (const Area& area : kAreas) {
        SCOPED_TRACE(area.name);
        std::set<std::string> names;
        std::size_t named = 0;
        // Both ends are included, and -1 covers a number below zero. A member numbered above 1000
        // would not be counted here.
        for (int n = -1; n <= 1000; ++n) {
            const std::string text = area.print(n);
            // A number counts as named only if its text differs from the area's own fallback text.
            if (text == area.unknown(n)) continue;
            ++named;
            names.insert(text);
            // Catches a fallback in the wrong style. If Trigger printed "CounterId(5)", that would
            // differ from "Trigger::CounterId(5)" and be counted as a name, but its parenthesis
            // gives it away.
            EXPECT_EQ(text.find('('), std::string::npos) << n << " printed as " << text;
        }
        // The first count is of numbers and the second of different texts. If two of eight members
        // shared one name, named would still be 8 while names.size() would be 7.
        EXPECT_EQ(named, area.members);
        EXPECT_EQ(names.size(), area.members);
    }
}

TEST(CounterNameTest, NumbersMeanDifferentCountersInDifferentAreas) {
    struct Case {
        const char* area;
        int number;
        const char* text;
    };
    // The number 170 shows why the area matters: it is IntervalDuration for Frame, MinimumLatency
    // for Latency::Basic and OutOfSequenceCount for OutOfSequence. The smallest int is written as
    // -2147483647 - 1 because the literal 2147483648 does not fit in an int.
    const Case cases[] = {
        {"Frame", 100, "PacketCount"},
        {"Frame", 150, "FramesizeMinimum"},
        {"Frame", 170, "IntervalDuration"},
        {"Stream", 160, "FramesizeMaximum"},
        {"Stream", 170, "IntervalDuration"},
        {"Trigger", 170, "IntervalDuration"},
        {"Trigger", 180, "Trigger::CounterId(180)"},
        {"Latency::Basic", 170, "MinimumLatency"},
        {"Latency::Basic", 200, "Jitter"},
        {"Latency::Basic", 220, "IntervalDuration"},
        {"Latency::Tracker", 210, "Resolution"},
        {"Latency::Tracker", 260, "PacketCountInvalid"},
        {"Latency::Tracker", 290, "IntervalDuration"},
        {"OutOfSequence", 170, "OutOfSequenceCount"},
        {"OutOfSequence", 190, "IntervalDuration"},
        {"OutOfSequence", 210, "BiggestSequenceGap"},
        {"SizeDistribution", 170, "PacketCountBelowMinimum"},
        {"SizeDistribution", 190, "CounterId(190)"},
        {"Capture", 140, "State"},
        {"Capture", 150, "StatusInfoId(150)"},
        {"InterfaceMonitor", 100, "Timestamp"},
        {"InterfaceMonitor", 200, "RxPacketCount"},
        {"InterfaceMonitor", 240, "RxFramesizeMinimum"},
        {"InterfaceMonitor", 350, "TxFramesizeMaximum"},
        {"HTTP::MultiClient", 600, "State_Closed"},
        {"HTTP::MultiClient", 601, "State_Listen"},
        {"HTTP::MultiClient", 610, "State_TimeWait"},
        {"HTTP::MultiClient", 599, "CounterId(599)"},
        {"HTTP::MultiClient", 700, "ConnectionTableSize"},
        {"TCP::SessionInfo", 232, "CurrentFlightSize"},
        {"TCP::SessionInfo", 231, "CounterId(231)"},
        {"TCP::SessionInfo", 402, "NumFinSent"},
        {"TCP::SessionInfo", 440, "RemoteCongestionNotifications"},
        {"Frame", 999, "Frame.CounterId(999)"},
        {"Trigger", 999, "Trigger::CounterId(999)"},
        {"Stream", 999, "UNKNOWN"},
        // Negative numbers keep their sign.
        {"Frame", -7, "Frame.CounterId(-7)"},
        {"Trigger", -7, "Trigger::CounterId(-7)"},
        {"Stream", -7, "UNKNOWN"},
        {"Latency::Tracker", -2147483647 - 1, "CounterId(-2147483648)"},
        {"Capture", -1, "StatusInfoId(-1)"},
        {"TCP::SessionInfo", -1, "CounterId(-1)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AreaNamed(c.area).print(c.number), c.text) << c.area << " " << c.number;
    }
}

TEST(CounterNameTest, StreamOutputWritesTheConvertersText) {
    EXPECT_EQ(Streamed(QC::Frame::CounterId::IntervalDuration), "IntervalDuration");
    EXPECT_EQ(Streamed(QC::Frame::CounterId(-3)), "Frame.CounterId(-3)");
    // Stream's fallback carries no number, so through operator<< too the 5 is lost, while the
    // other areas' fallbacks keep it.
    EXPECT_EQ(Streamed(QC::Stream::CounterId(5)), "UNKNOWN");
    EXPECT_EQ(Streamed(QC::Trigger::CounterId(5)), "Trigger::CounterId(5)");
    EXPECT_EQ(Streamed(QC::Latency::Basic::CounterId::Jitter), "Jitter");
    EXPECT_EQ(Streamed(QC::Latency::Tracker::CounterId(5)), "CounterId(5)");
    EXPECT_EQ(Streamed(QC::OutOfSequence::CounterId::MissingPacketCount), "MissingPacketCount");
    EXPECT_EQ(Streamed(QC::SizeDistribution::CounterId(5)), "CounterId(5)");
    EXPECT_EQ(Streamed(QC::Capture::StatusInfoId::Duration), "Duration");
}

// The converters always print decimal; the HTTP and TCP outputs follow the stream's format.
TEST(CounterNameTest, OnlyTheHttpAndTcpOutputsFollowTheStreamsNumberFormat) {
    std::ostringstream os;
    // The hex and showbase flags stay set for the whole chain. 255 therefore becomes 0xff in the
    // HTTP and TCP fallbacks but stays 255 for Frame, and a named counter has no digits to change.
    os << std::hex << std::showbase << QC::Frame::CounterId(255) << ' ' << QC::HTTP::MultiClient::CounterId(255) << ' '
       << QC::TCP::SessionInfo::CounterId(255) << ' ' << QC::HTTP::MultiClient::CounterId::Retransmissions;
    EXPECT_EQ(os.str(), "Frame.CounterId(255) CounterId(0xff) CounterId(0xff) Retransmissions");
}

}  // namespace
