// Whether a transmit stream transmits and why it failed, as last read; owned by the stream
// (Stream_StatusGet) and refreshed like a result.

%{
#include "stream/StreamRuntimeStatus.h"
%}

// Not for scripts: the refresh plumbing and the stream operators.
%ignore API::StreamRuntimeStatus::AcceptResult;
%ignore API::StreamRuntimeStatus::AppendToBatch;
%ignore API::operator<<(std::ostream&, StreamRuntimeStatus::transmit_status);
%ignore API::operator<<(std::ostream&, StreamRuntimeStatus::transmit_error_status);
%ignore API::operator<<(std::ostream&, StreamRuntimeStatus::transmit_error_source);
%zeph_header("stream/StreamRuntimeStatus.h")
