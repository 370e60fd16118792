// Whether a transmit stream transmits and why it failed, as last read; owned by the stream
// (Stream_StatusGet) and refreshed like a result.

%{
#include "stream/StreamRuntimeStatus.h"
%}

namespace API {

%feature("docstring") StreamRuntimeStatus "Whether a transmit stream transmits, whether it ran into an error and where the error came from, as of the last refresh."
%feature("docstring") StreamRuntimeStatus::StatusGet "Whether the stream transmits: a ``StreamRuntimeStatus_transmit_status_`` constant.\n\n:rtype: int"
%feature("docstring") StreamRuntimeStatus::ErrorStatusGet "The stream's error: a ``StreamRuntimeStatus_transmit_error_status_`` constant.\n\n:rtype: int"
%feature("docstring") StreamRuntimeStatus::ErrorSourceGet "Where the stream's error came from: a ``StreamRuntimeStatus_transmit_error_source_`` constant.\n\n:rtype: int"
%feature("docstring") StreamRuntimeStatus::RefreshTimestampGet "The server's time of the last refresh, in nanoseconds since the epoch.\n\n:rtype: int"

class StreamRuntimeStatus : public AbstractRefreshableResult {
public:
    enum class transmit_status : int { UNKNOWN = -1, INACTIVE = 0, ACTIVE = 1 };
    enum class transmit_error_status : int { UNKNOWN = -1, NONE = 0, OUT_OF_RESOURCES = 1 };
    enum class transmit_error_source : int { UNKNOWN = -1, NONE = 0, INTERFACE_HARDWARE = 1, SCHEDULING_CONFLICT = 2, TXUSER = 3 };

    transmit_status StatusGet() const;
    transmit_error_status ErrorStatusGet() const;
    transmit_error_source ErrorSourceGet() const;
    int64_t RefreshTimestampGet() const;
};

%feature("docstring") ConvertRuntimeTransmitStatus "The text of a transmit status.\n\n:param status: a ``StreamRuntimeStatus_transmit_status_`` constant\n:type status: int\n:rtype: str"
%feature("docstring") ConvertRuntimeTransmitErrorStatus "The text of a transmit error status.\n\n:param status: a ``StreamRuntimeStatus_transmit_error_status_`` constant\n:type status: int\n:rtype: str"
%feature("docstring") ConvertRuntimeTransmitErrorSource "The text of a transmit error source.\n\n:param source: a ``StreamRuntimeStatus_transmit_error_source_`` constant\n:type source: int\n:rtype: str"
std::string ConvertRuntimeTransmitStatus(StreamRuntimeStatus::transmit_status status);
std::string ConvertRuntimeTransmitErrorStatus(StreamRuntimeStatus::transmit_error_status status);
std::string ConvertRuntimeTransmitErrorSource(StreamRuntimeStatus::transmit_error_source source);

}  // namespace API
