/*
 * Pins the texts of two TCP enumerations in both directions: value to text, text back to value,
 * and value to stream. The first test walks the numbers 1 to 11 and 0 to 4 and checks that the
 * three agree. The other two go past those limits, with text that must not parse and numbers that
 * must not convert. The tests share no state, but the loop limits of the first and the raising
 * numbers of the last describe the same edges and have to move together.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/InvalidEnumException.h"
#include "core/PrivateExceptions.h"
#include "Quorvane/Communication/TCP.h"
#include "tcp/TCPEnums.h"

namespace {

using API::TCPCongestionAvoidanceAlgorithm;
using API::TCPConnectionState;

// An exception thrown by the enumeration's `<<` passes through to the caller, which the check of
// state 12 relies on.
template <class E> std::string Printed(E value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

TEST(TCPEnumsTest, EveryValueRoundTripsThroughItsTextAndPrintsIt) {
    // States start at 1; 0 and 12 are the neighbours that raise in the last test.
    for (int n = 1; n <= 11; ++n) {
        const auto state = static_cast<TCPConnectionState>(n);
        const std::string text = API::ConvertTCPConnectionStateToString(state);
        EXPECT_EQ(API::ParseTCPConnectionStateFromString(text), state) << text;
        EXPECT_EQ(Printed(state), text);
    }
    // Here 0 is a real value, None, and 5 is the first number past the end.
    for (int n = 0; n <= 4; ++n) {
        const auto algorithm = static_cast<TCPCongestionAvoidanceAlgorithm>(n);
        const std::string text = API::ConvertTCPCongestionAvoidanceAlgorithmToString(algorithm);
        EXPECT_EQ(API::ParseTCPCongestionAvoidanceAlgorithmFromString(text), algorithm) << text;
        EXPECT_EQ(Printed(algorithm), text);
    }
    // The numbering is the wire's, not the order of the state machine.
    EXPECT_EQ(API::ConvertTCPConnectionStateToString(TCPConnectionState(3)), "SYN_RECEIVED");
    EXPECT_EQ(API::ConvertTCPConnectionStateToString(TCPConnectionState(4)), "SYN_SENT");
    EXPECT_EQ(API::ConvertTCPCongestionAvoidanceAlgorithmToString(TCPCongestionAvoidanceAlgorithm::None), "none");
}

TEST(TCPEnumsTest, StatesParseExactlyAlgorithmsIgnoringCase) {
    EXPECT_EQ(API::ParseTCPCongestionAvoidanceAlgorithmFromString("NewReno-With-CUBIC"),
              TCPCongestionAvoidanceAlgorithm::NewRenoWithCubic);
    EXPECT_EQ(API::ParseTCPCongestionAvoidanceAlgorithmFromString("SACK"), TCPCongestionAvoidanceAlgorithm::Sack);
    // An empty info leaves the message without ": " (the message table's rule).
    for (const char* text : {"time_wait", "TIME_WAIT ", ""}) {
        try {
            API::ParseTCPConnectionStateFromString(text);
            // Reached only when the parse returns; it records the text and lets the loop go on.
            ADD_FAILURE() << text;
        } catch (const API::PrivateExceptions::ParseEnumException& e) {
            EXPECT_EQ(e.getInfo(), text);
        }
    }
    // Ignoring case does not mean trimming or matching a part: the leading blank of " sack" and
    // the bare "cubic" both fail.
    for (const char* text : {"cubic", "", " sack"}) {
        try {
            API::ParseTCPCongestionAvoidanceAlgorithmFromString(text);
            ADD_FAILURE() << text;
        } catch (const API::PrivateExceptions::InvalidCongestionAvoider& e) {
            EXPECT_EQ(e.getInfo(), text);
            if (*text != '\0') {
                EXPECT_EQ(std::string(e.what()), std::string("Invalid TCP congestion avoidance algorithm: ") + text);
            }
        }
    }
}

TEST(TCPEnumsTest, NumbersOutsideTheTablesRaise) {
    EXPECT_THROW(API::ConvertTCPConnectionStateToString(TCPConnectionState(0)),
                 API::InvalidEnumException<TCPConnectionState>);
    EXPECT_THROW(Printed(TCPConnectionState(12)), API::InvalidEnumException<TCPConnectionState>);
    EXPECT_THROW(API::ConvertTCPCongestionAvoidanceAlgorithmToString(TCPCongestionAvoidanceAlgorithm(5)),
                 API::InvalidEnumException<TCPCongestionAvoidanceAlgorithm>);
}

}  // namespace
