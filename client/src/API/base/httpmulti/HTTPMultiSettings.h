#pragma once
// How the HTTP method of the multi-client travels (core/RemoteSetting.h): as its upper-case text;
// a text from the server is parsed ignoring letter case. A value without a text raises
// InvalidEnumException and a text that names none raises the parser's error, before anything is
// sent or kept. (The congestion-avoidance algorithm's form is tcp/TCPOptions.h's AlgorithmText.)

#include <string>
#include <tuple>

#include "http/HTTPEnums.h"

namespace API {

struct MethodText {
    template <class Owner> static std::tuple<std::string> toWire(const Owner&, HTTPRequestMethod method) {
        return std::tuple<std::string>(ConvertHTTPRequestMethodToString(method));
    }
    static HTTPRequestMethod fromWire(const std::string& text) { return ParseHTTPRequestMethodFromString(text); }
};

}  // namespace API
