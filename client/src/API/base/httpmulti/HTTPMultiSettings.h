#pragma once
// How the enumerated settings of the HTTP multi-client and multi-server travel (RemoteSetting.h):
// the HTTP method as its upper-case text, the congestion-avoidance algorithm as its lower-case
// text; texts from the server are parsed ignoring letter case. A value without a text raises
// InvalidEnumException and a text that names none raises the parser's error, before anything is
// sent or kept.

#include <string>
#include <tuple>

#include "core/TextUtilities.h"
#include "http/HTTPEnums.h"
#include "tcp/TCPEnums.h"

namespace API {

struct MethodText {
    template <class Owner> static std::tuple<std::string> ToWire(const Owner&, HTTPRequestMethod method) {
        return std::tuple<std::string>(ConvertHTTPRequestMethodToString(method));
    }
    static HTTPRequestMethod FromWire(const std::string& text) { return ParseHTTPRequestMethodFromString(text); }
};

struct AlgorithmText {
    template <class Owner>
    static std::tuple<std::string> ToWire(const Owner&, TCPCongestionAvoidanceAlgorithm algorithm) {
        return std::tuple<std::string>(StringToLower(ConvertTCPCongestionAvoidanceAlgorithmToString(algorithm)));
    }
    static TCPCongestionAvoidanceAlgorithm FromWire(const std::string& text) {
        return ParseTCPCongestionAvoidanceAlgorithmFromString(text);
    }
};

}  // namespace API
