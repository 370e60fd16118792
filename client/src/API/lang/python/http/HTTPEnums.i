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

%feature("docstring") ConvertHTTPRequestMethodToString "The upper-case text of a method (GET, PUT, ...); ``RuntimeError`` for any other value.\n\n:param method: an ``HTTPRequestMethod_`` constant\n:type method: int\n:rtype: str"
%feature("docstring") ParseHTTPRequestMethodFromString "The method of a text, in any case; ``ConfigError`` for a text that names none.\n\n:param text: get, put, ...\n:type text: str\n:rtype: int (an ``HTTPRequestMethod_`` constant)"
%feature("docstring") ConvertHTTPRequestStatusToString "The text of a request status (Configuration, ... Error); ``RuntimeError`` for any other value.\n\n:param status: an ``HTTPRequestStatus_`` constant\n:type status: int\n:rtype: str"
%feature("docstring") ParseHTTPRequestStatusFromString "The request status of a text, in any case; ``ConfigError`` for a text that names none.\n\n:param text: the status's text\n:type text: str\n:rtype: int (an ``HTTPRequestStatus_`` constant)"
%feature("docstring") ConvertHTTPRequestTypeToString "The text of a request type (Size or Duration); ``RuntimeError`` for any other value.\n\n:param type: an ``HTTPRequestType_`` constant\n:type type: int\n:rtype: str"
%feature("docstring") ParseHTTPRequestTypeFromString "The request type of a text, in any case; ``ConfigError`` for a text that names none.\n\n:param text: size or duration\n:type text: str\n:rtype: int (an ``HTTPRequestType_`` constant)"

std::string ConvertHTTPRequestMethodToString(HTTPRequestMethod method);
HTTPRequestMethod ParseHTTPRequestMethodFromString(const std::string& text);
std::string ConvertHTTPRequestStatusToString(HTTPRequestStatus status);
HTTPRequestStatus ParseHTTPRequestStatusFromString(const std::string& text);
std::string ConvertHTTPRequestTypeToString(HTTPRequestType type);
HTTPRequestType ParseHTTPRequestTypeFromString(std::string text);

}  // namespace API
