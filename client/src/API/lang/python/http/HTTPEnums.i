// The request vocabulary of the HTTP classes as module constants: methods, statuses and request
// types (scripts pass and receive them as integers).

%{
#include "http/HTTPEnums.h"
%}

namespace API {

// Declared scoped for the binding, so that their constants carry the enumeration's name.
enum class HTTPRequestMethod : int { Undefined = 0, Options = 1, Get = 2, Head = 3, Post = 4, Put = 5, Delete = 6, Trace = 7 };
enum class HTTPRequestStatus : int { Configuration = 0, Scheduled = 1, Connecting = 2, Running = 3, Finished = 4, Stopped = 5, Error = 6 };
enum class HTTPRequestType : int { Size = 0, Duration = 1 };

std::string ConvertHTTPRequestMethodToString(HTTPRequestMethod method);
HTTPRequestMethod ParseHTTPRequestMethodFromString(const std::string& text);
std::string ConvertHTTPRequestStatusToString(HTTPRequestStatus status);
HTTPRequestStatus ParseHTTPRequestStatusFromString(const std::string& text);
std::string ConvertHTTPRequestTypeToString(HTTPRequestType type);
HTTPRequestType ParseHTTPRequestTypeFromString(std::string text);

}  // namespace API
