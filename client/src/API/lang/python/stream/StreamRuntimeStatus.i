// Whether a transmit stream transmits and why it failed, as last read; owned by the stream
// (Stream_StatusGet) and refreshed like a result.

%{
#include "stream/StreamRuntimeStatus.h"
%}

namespace API {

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

std::string ConvertRuntimeTransmitStatus(StreamRuntimeStatus::transmit_status status);
std::string ConvertRuntimeTransmitErrorStatus(StreamRuntimeStatus::transmit_error_status status);
std::string ConvertRuntimeTransmitErrorSource(StreamRuntimeStatus::transmit_error_source source);

}  // namespace API
