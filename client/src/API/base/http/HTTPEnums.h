#pragma once
// The request vocabulary of the HTTP endpoints and their results: the method, the status that the
// server reports and whether the request is bounded by a size or a duration, each with its text
// converter, parser (letter case ignored) and stream output, and the mappings of the wire numbers
// of a status (100 to 160) and a request type (1, 2).
//
// A value without a text raises API::InvalidEnumException of its enumeration; a text that names
// no value raises API::PrivateExceptions::ParseEnumException whose info is the text as given
// (for a status: "HTTPRequestStatus: " and the text).

#include <ostream>
#include <string>

namespace API {

enum class HTTPRequestMethod : int { Undefined = 0, Options = 1, Get = 2, Head = 3, Post = 4, Put = 5, Delete = 6, Trace = 7 };

enum class HTTPRequestStatus : int {
    Configuration = 0,
    Scheduled = 1,
    Connecting = 2,
    Running = 3,
    Finished = 4,
    Stopped = 5,
    Error = 6,
};

enum class HTTPRequestType : int { Size = 0, Duration = 1 };

// Upper case: "UNDEFINED", "OPTIONS", "GET", "HEAD", "POST", "PUT", "DELETE", "TRACE".
std::string ConvertHTTPRequestMethodToString(HTTPRequestMethod method);
HTTPRequestMethod ParseHTTPRequestMethodFromString(const std::string& text);
std::ostream& operator<<(std::ostream& out, HTTPRequestMethod method);

// "Configuration", "Scheduled", "Connecting", "Running", "Finished", "Stopped", "Error".
std::string ConvertHTTPRequestStatusToString(HTTPRequestStatus status);
HTTPRequestStatus ParseHTTPRequestStatusFromString(const std::string& text);
std::ostream& operator<<(std::ostream& out, HTTPRequestStatus status);

// "Size", "Duration".
std::string ConvertHTTPRequestTypeToString(HTTPRequestType type);
HTTPRequestType ParseHTTPRequestTypeFromString(std::string text);
std::ostream& operator<<(std::ostream& out, HTTPRequestType type);

// A wire status: 100, 110, ... 160 give Configuration to Error; any other number raises
// API::InvalidEnumException<Quorvane::Communication::HTTP::RequestStatus> naming it.
HTTPRequestStatus HTTPRequestStatusFromWire(long long number);
// A wire request type: 1 is Size, 2 is Duration; any other number raises
// API::InvalidEnumException<Quorvane::Communication::HTTP::RequestType> naming it.
HTTPRequestType HTTPRequestTypeFromWire(long long number);

}  // namespace API
