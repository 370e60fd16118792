/*
 * Translates the HTTP request enumerations to and from text and from the server's numbers, using
 * one constant table per translation. Converter, parser and stream operator of an enumeration look
 * into the same text table, so a new enumerator needs one row there to work in all three. Status
 * and request type also have a wire map, which needs its own row. The method has none here,
 * because it travels to the server as its text.
 */
#include "http/HTTPEnums.h"

#include "core/EnumText.h"
#include "core/WireEnum.h"
#include "Quorvane/Communication/HTTP.h"

namespace API {
namespace {

namespace Wire = Quorvane::Communication::HTTP;
using Method = HTTPRequestMethod;
using Status = HTTPRequestStatus;
using Type = HTTPRequestType;

// Undefined has a row like the real methods, so it converts without an exception and "undefined"
// parses to it. Since case is ignored, "get" parses to Get, which converts back to "GET".
const auto sMethods = MakeEnumTextTable<Method>({{Method::Undefined, "UNDEFINED"},
                                                 {Method::Options, "OPTIONS"},
                                                 {Method::Get, "GET"},
                                                 {Method::Head, "HEAD"},
                                                 {Method::Post, "POST"},
                                                 {Method::Put, "PUT"},
                                                 {Method::Delete, "DELETE"},
                                                 {Method::Trace, "TRACE"}},
                                                EnumTextMatch::IgnoreCase);

// The last argument is no part of a status text; it only precedes a rejected text in the parse
// exception. Parsing "Paused" reports "HTTPRequestStatus: Paused", while the other two tables
// report the bare text.
const auto sStatuses = MakeEnumTextTable<Status>({{Status::Configuration, "Configuration"},
                                                  {Status::Scheduled, "Scheduled"},
                                                  {Status::Connecting, "Connecting"},
                                                  {Status::Running, "Running"},
                                                  {Status::Finished, "Finished"},
                                                  {Status::Stopped, "Stopped"},
                                                  {Status::Error, "Error"}},
                                                 EnumTextMatch::IgnoreCase, "HTTPRequestStatus: ");

const auto sTypes = MakeEnumTextTable<Type>({{Type::Size, "Size"}, {Type::Duration, "Duration"}},
                                            EnumTextMatch::IgnoreCase);

// The two numberings differ, so a cast cannot replace this map: wire 130 is Running, whose value
// here is 3.
const auto sWireStatuses =
    MakeWireEnumMap<Wire::RequestStatus, Status>({{Wire::RequestStatus::Configuration, Status::Configuration},
                                                  {Wire::RequestStatus::Scheduled, Status::Scheduled},
                                                  {Wire::RequestStatus::Connecting, Status::Connecting},
                                                  {Wire::RequestStatus::Running, Status::Running},
                                                  {Wire::RequestStatus::Finished, Status::Finished},
                                                  {Wire::RequestStatus::Stopped, Status::Stopped},
                                                  {Wire::RequestStatus::Error, Status::Error}});

// Wire numbers start at 1 and the enumerators at 0, so casting wire 1 would give Duration instead
// of Size.
const auto sWireTypes =
    MakeWireEnumMap<Wire::RequestType, Type>({{Wire::RequestType::Size, Type::Size},
                                              {Wire::RequestType::Duration, Type::Duration}});

}  // namespace

std::string ConvertHTTPRequestMethodToString(HTTPRequestMethod method) { return sMethods.text(method); }
HTTPRequestMethod ParseHTTPRequestMethodFromString(const std::string& text) { return sMethods.parse(text); }
std::ostream& operator<<(std::ostream& out, HTTPRequestMethod method) { return sMethods.write(out, method); }

std::string ConvertHTTPRequestStatusToString(HTTPRequestStatus status) { return sStatuses.text(status); }
HTTPRequestStatus ParseHTTPRequestStatusFromString(const std::string& text) { return sStatuses.parse(text); }
std::ostream& operator<<(std::ostream& out, HTTPRequestStatus status) { return sStatuses.write(out, status); }

std::string ConvertHTTPRequestTypeToString(HTTPRequestType type) { return sTypes.text(type); }
HTTPRequestType ParseHTTPRequestTypeFromString(std::string text) { return sTypes.parse(text); }
std::ostream& operator<<(std::ostream& out, HTTPRequestType type) { return sTypes.write(out, type); }

// Takes the number as received, without casting it to the enumeration first, so that a value
// between the steps, such as 105, is rejected by the map.
HTTPRequestStatus HTTPRequestStatusFromWire(long long number) { return sWireStatuses.fromWire(number); }
HTTPRequestType HTTPRequestTypeFromWire(long long number) { return sWireTypes.fromWire(number); }

}  // namespace API
