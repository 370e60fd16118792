// The TCP vocabulary: connection states and congestion-avoidance algorithms, their constants and
// their text converters and parsers.

%{
#include "tcp/TCPEnums.h"
%}

// `None` is a keyword of the interpreter.
%rename(_None) API::TCPCongestionAvoidanceAlgorithm::None;

// Not for scripts: the stream operators and the reader of the wire number.
%ignore API::operator<<(std::ostream&, TCPConnectionState);
%ignore API::operator<<(std::ostream&, TCPCongestionAvoidanceAlgorithm);
%zeph_header("tcp/TCPEnums.h")
