/*
 * Checks the conversions between the HTTP request enums, their texts and the numbers used on the
 * wire. Values are turned into text and parsed back, then bad texts and numbers outside the tables
 * are expected to raise errors with exact details. Parsing failures and invalid enum values arrive
 * as different exception types, so each has its own table and catch clause. The last test fixes
 * which wire number stands for which API value.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <type_traits>

#include "core/InvalidEnumException.h"
#include "core/PrivateExceptions.h"
#include "http/HTTPClient.h"
#include "http/HTTPEnums.h"
#include "Quorvane/Communication/HTTP.h"

namespace {

using API::HTTPRequestMethod;
using API::HTTPRequestStatus;
using API::HTTPRequestType;
using StartType = API::HTTPClient::RequestStartType;

// Besides testing the stream operator, this gives conversions with different enum results a common
// string result, so that they fit in one table. An error raised while printing passes through to
// the caller.
template <class E> std::string Printed(E value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Every value's text parses back to it, in the case given and in other cases, and prints the same.
template <class E, class Convert, class Parse>
void RoundTrips(int first, int last, Convert convert, Parse parse) {
    // Both ends are included, and the enum values are expected to be consecutive.
    for (int n = first; n <= last; ++n) {
        const auto value = static_cast<E>(n);
        const std::string text = convert(value);
        // The start type is left out of the stream check. With if constexpr the branch is not
        // instantiated for it, so the template needs no stream operator for that type.
        if constexpr (!std::is_same_v<E, StartType>) {
            EXPECT_EQ(Printed(value), text);
        }
        std::string lower = text, upper = text;
        // The cast to unsigned char is needed because tolower and toupper have undefined behaviour
        // for negative char values other than EOF.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        for (const std::string& t : {text, lower, upper}) EXPECT_EQ(parse(t), value) << t;
    }
}

TEST(HTTPEnumsTest, EveryValueRoundTripsInAnyLetterCase) {
    // The bounds are written by hand: a value added at the end of an enum is not covered until its
    // upper bound is raised here.
    RoundTrips<HTTPRequestMethod>(0, 7, API::ConvertHTTPRequestMethodToString, API::ParseHTTPRequestMethodFromString);
    RoundTrips<HTTPRequestStatus>(0, 6, API::ConvertHTTPRequestStatusToString, API::ParseHTTPRequestStatusFromString);
    RoundTrips<HTTPRequestType>(0, 1, API::ConvertHTTPRequestTypeToString, API::ParseHTTPRequestTypeFromString);
    RoundTrips<StartType>(0, 1, API::ConvertRequestStartTypeToString, API::ParseRequestStartType);
    // A round trip would also pass with a wrong spelling used in both directions, so one literal
    // text per enum is pinned down. Only the start type's text here begins in lower case.
    EXPECT_EQ(API::ConvertHTTPRequestMethodToString(HTTPRequestMethod::Get), "GET");
    EXPECT_EQ(API::ConvertHTTPRequestStatusToString(HTTPRequestStatus::Error), "Error");
    EXPECT_EQ(API::ConvertHTTPRequestTypeToString(HTTPRequestType::Duration), "Duration");
    EXPECT_EQ(API::ConvertRequestStartTypeToString(StartType::Scheduled), "scheduled");
}

TEST(HTTPEnumsTest, ParseErrorsKeepTheTextAsGiven) {
    // Method and request type errors carry the bare text, whereas status and start type errors put
    // the enum's name before it. The two spaces in the last info are the separator and the leading
    // space of " Direct", which shows that the input is not trimmed.
    const struct {
        std::string (*parse)(const std::string&);
        const char* text;
        const char* info;
    } cases[] = {
        {[](const std::string& t) { return Printed(API::ParseHTTPRequestMethodFromString(t)); }, " GET", " GET"},
        {[](const std::string& t) { return Printed(API::ParseHTTPRequestMethodFromString(t)); }, "", ""},
        {[](const std::string& t) { return Printed(API::ParseHTTPRequestMethodFromString(t)); }, "patch", "patch"},
        {[](const std::string& t) { return Printed(API::ParseHTTPRequestStatusFromString(t)); }, "Sched",
         "HTTPRequestStatus: Sched"},
        {[](const std::string& t) { return Printed(API::ParseHTTPRequestTypeFromString(t)); }, "bytes", "bytes"},
        {[](const std::string& t) { return API::ConvertRequestStartTypeToString(API::ParseRequestStartType(t)); }, " Direct",
         "RequestStartType:  Direct"},
    };
    for (const auto& c : cases) {
        try {
            c.parse(c.text);
            // Reached only if the parser accepted the text, which would otherwise pass unnoticed.
            ADD_FAILURE() << c.text;
        } catch (const API::PrivateExceptions::ParseEnumException& e) {
            EXPECT_EQ(e.getInfo(), c.info);
            // With an empty info only getInfo is compared, not the full message.
            if (*c.info != '\0') {
                EXPECT_EQ(std::string(e.what()), std::string("Failed to parse enum string: ") + c.info);
            }
        }
    }
}

TEST(HTTPEnumsTest, ValuesOutsideTheTablesRaiseNamingTheirType) {
    // Numbers lie just outside the ranges or between valid steps: 8 follows the last method, 7,
    // and wire status 155 falls between 150 and 160. Errors for wire numbers name the wire enum,
    // not the API one.
    const struct {
        std::string (*convert)();
        const char* info;
    } cases[] = {
        {[] { return API::ConvertHTTPRequestMethodToString(HTTPRequestMethod(8)); }, "API::HTTPRequestMethod: 8"},
        {[] { return API::ConvertHTTPRequestMethodToString(HTTPRequestMethod(-1)); }, "API::HTTPRequestMethod: -1"},
        {[] { return API::ConvertHTTPRequestStatusToString(HTTPRequestStatus(7)); }, "API::HTTPRequestStatus: 7"},
        {[] { return Printed(HTTPRequestType(2)); }, "API::HTTPRequestType: 2"},
        {[] { return API::ConvertRequestStartTypeToString(StartType(2)); }, "API::HTTPClient::RequestStartType: 2"},
        {[] { return Printed(API::HTTPRequestStatusFromWire(155)); }, "Quorvane::Communication::HTTP::RequestStatus: 155"},
        {[] { return Printed(API::HTTPRequestStatusFromWire(0)); }, "Quorvane::Communication::HTTP::RequestStatus: 0"},
        {[] { return Printed(API::HTTPRequestStatusFromWire(170)); }, "Quorvane::Communication::HTTP::RequestStatus: 170"},
        {[] { return Printed(API::HTTPRequestTypeFromWire(0)); }, "Quorvane::Communication::HTTP::RequestType: 0"},
        {[] { return Printed(API::HTTPRequestTypeFromWire(3)); }, "Quorvane::Communication::HTTP::RequestType: 3"},
    };
    for (const auto& c : cases) {
        try {
            c.convert();
            ADD_FAILURE() << c.info;
        } catch (const RemoteException& e) {
            // The handler catches the general RemoteException, so the code is what proves the
            // error is of the invalid enum kind.
            EXPECT_EQ(e.GetCode(), "InvalidEnumException");
            EXPECT_EQ(e.GetAdditionalInfo(), c.info);
        }
    }
}

TEST(HTTPEnumsTest, WireNumbersMapOntoTheApiValues) {
    // The order matters, because the index gives the wire number: entry 3, Running, is expected
    // for 100 + 10 * 3 = 130.
    const HTTPRequestStatus statuses[] = {HTTPRequestStatus::Configuration, HTTPRequestStatus::Scheduled,
                                          HTTPRequestStatus::Connecting,    HTTPRequestStatus::Running,
                                          HTTPRequestStatus::Finished,      HTTPRequestStatus::Stopped,
                                          HTTPRequestStatus::Error};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(API::HTTPRequestStatusFromWire(100 + 10 * i), statuses[i]);
    // Wire numbers for the request type start at 1, while the API values start at 0, so a plain
    // cast between them would be wrong.
    EXPECT_EQ(API::HTTPRequestTypeFromWire(1), HTTPRequestType::Size);
    EXPECT_EQ(API::HTTPRequestTypeFromWire(2), HTTPRequestType::Duration);
}

}  // namespace
